#pragma once

#include "ErrorReport.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace lumeno::core {

// Runs work whose size the user chooses (reading and decoding a file) on a worker of the global
// thread pool and hands its plain value to `done` on the receiver's thread. Only the newest work
// counts: starting another supersedes the one before, whose value is dropped; the work can ask
// `superseded()` between its steps to stop early. What the work throws is rethrown on the
// receiver's thread and shown there through the one error report (reportFailures), so a failure
// reads as it did when the work ran on that thread.
template <typename T> class NewestWork {
public:
    // Tells a running work whether a newer one has taken its place.
    using Superseded = std::function<bool()>;
    using Work = std::function<T(const Superseded&)>;
    using Done = std::function<void(T)>;

    explicit NewestWork(QObject* receiver) : receiver_(receiver) {}
    ~NewestWork() { cancel(); }
    NewestWork(const NewestWork&) = delete;
    NewestWork& operator=(const NewestWork&) = delete;

    void start(Work work, Done done) {
        cancel();
        const quint64 ticket = ++*latest_;
        auto promise = std::make_shared<QPromise<Outcome>>();
        auto* watcher = new QFutureWatcher<Outcome>;
        watcher_ = watcher;
        QObject::connect(watcher, &QFutureWatcherBase::finished, receiver_,
                         [this, watcher, done = std::move(done)] {
                             watcher_ = nullptr;
                             watcher->deleteLater();
                             if (watcher->future().resultCount() == 0) {
                                 return;
                             }
                             Outcome outcome = watcher->future().result();
                             reportFailures([&] {
                                 if (outcome.error) {
                                     std::rethrow_exception(outcome.error);
                                 }
                                 done(std::move(*outcome.value));
                             });
                         });
        watcher->setFuture(promise->future());
        QThreadPool::globalInstance()->start([promise, work = std::move(work), latest = latest_, ticket] {
            promise->start();
            Outcome outcome;
            try {
                outcome.value = work([&latest, ticket] { return latest->load() != ticket; });
            } catch (...) {
                outcome.error = std::current_exception();
            }
            promise->addResult(std::move(outcome));
            promise->finish();
        });
    }

    // Drops the running work's value; nothing comes.
    void cancel() {
        ++*latest_;
        delete watcher_;
        watcher_ = nullptr;
    }

    // Whether the newest work's value is still to come.
    bool isBusy() const { return watcher_ != nullptr; }

private:
    // The work's value, or what it threw.
    struct Outcome {
        std::optional<T> value;
        std::exception_ptr error;
    };

    QObject* receiver_;
    QFutureWatcher<Outcome>* watcher_ = nullptr;
    std::shared_ptr<std::atomic<quint64>> latest_ = std::make_shared<std::atomic<quint64>>(0);
};

} // namespace lumeno::core
