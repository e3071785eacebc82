#pragma once

#include "LoadedPicture.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace lumeno::imaging {

// Decodes the pictures that reach a screen on a worker thread and hands each stage back as a
// LoadedPicture through `loaded`, on the thread the loader lives on. One loader serves one
// screen (or the viewer's decodes ahead): a newer request supersedes the one before, whose
// answers are dropped and whose decode stops at the next band of rows its reader checks
// (DecodeCancel). Loaders have workers of their own, so one never waits behind another's.
class PictureLoader : public QObject {
    Q_OBJECT
public:
    using Deliver = DeliverPicture;
    // The decode of one request: hands over its stages in order, throws for a failure. The
    // default is decodeForScreen; tests put in one they hold until they release it.
    using Decode = std::function<void(const PictureRequest&, qint64 budget, const Deliver&)>;

    explicit PictureLoader(QObject* parent = nullptr);
    ~PictureLoader() override;

    void setDecode(Decode decode);
    // Bytes a full decode may take before the answer is OverBudget.
    void setMemoryBudget(qint64 bytes);
    qint64 memoryBudget() const;
    // How far the workers give way to the rest of the program (their nice value): a screen's
    // picture a little, decodes ahead of the user more.
    void setNiceness(int niceness);

    // Asks for a picture; returns the request's ticket. Every earlier request is superseded.
    quint64 load(const PictureRequest& request);
    // Supersedes every request, asking for nothing new (`idle` follows when one was in hand).
    void cancel();

    // The newest request and where it stands on this thread (what `loaded` said last).
    quint64 ticket() const { return ticket_; }
    const QString& path() const { return path_; }
    PictureState state() const { return state_; }
    // Whether the newest request still has answers to come.
    bool isBusy() const { return busy_; }
    // Blocks until the newest request's decode has ended, handing over each of its answers as it
    // comes (a command that needs the whole picture at once): the user-interface work of a first
    // paint runs while the full decode goes on, not after it.
    void waitForAnswers();

signals:
    // An answer to the newest request; those of superseded requests never come.
    void loaded(const lumeno::imaging::LoadedPicture& answer);
    // Nothing is in hand any more: the newest request gave its last answer, or was superseded
    // without a new one.
    void idle();

private:
    void supersede();
    void run(const PictureRequest& request, quint64 ticket, qint64 budget,
             const std::shared_ptr<std::atomic<bool>>& cancel);
    void hand(LoadedPicture answer);
    void finish(quint64 ticket);

    QThreadPool pool_;
    mutable std::mutex mutex_;
    // Signalled when a decode ends or hands over an answer.
    std::condition_variable ended_;
    quint64 endedTicket_ = 0;
    quint64 handedAnswers_ = 0;
    Decode decode_;
    qint64 budget_ = qint64(1024) << 20;
    std::atomic<int> niceness_{3};
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::atomic<quint64> latest_{0};
    // The user-interface thread's view of the newest request.
    quint64 ticket_ = 0;
    QString path_;
    PictureState state_ = PictureState::Idle;
    bool busy_ = false;
};

} // namespace lumeno::imaging

Q_DECLARE_METATYPE(lumeno::imaging::LoadedPicture)
