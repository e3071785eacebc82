#include "PictureLoader.h"

#include "DecodeCancel.h"
#include "ScreenDecode.h"
#include "core/ErrorReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumeno::imaging {

PictureLoader::PictureLoader(QObject* parent) : QObject(parent), decode_(&decodeForScreen) {
    qRegisterMetaType<LoadedPicture>();
    // Two workers: a superseded decode whose reader has no band to stop at runs out on one while
    // the newest request starts on the other.
    pool_.setMaxThreadCount(2);
    pool_.setObjectName(QStringLiteral("pictureLoader"));
}

PictureLoader::~PictureLoader() {
    cancel();
    pool_.clear();
    pool_.waitForDone();
}

void PictureLoader::setDecode(Decode decode) {
    const std::lock_guard lock(mutex_);
    decode_ = std::move(decode);
}

void PictureLoader::setMemoryBudget(qint64 bytes) {
    const std::lock_guard lock(mutex_);
    budget_ = bytes;
}

qint64 PictureLoader::memoryBudget() const {
    const std::lock_guard lock(mutex_);
    return budget_;
}

void PictureLoader::setNiceness(int niceness) {
    niceness_.store(niceness);
}

quint64 PictureLoader::load(const PictureRequest& request) {
    supersede();
    const quint64 ticket = ticket_;
    path_ = request.path;
    state_ = PictureState::Loading;
    busy_ = true;
    auto flag = std::make_shared<std::atomic<bool>>(false);
    qint64 budget = 0;
    {
        const std::lock_guard lock(mutex_);
        cancel_ = flag;
        budget = budget_;
    }
    // Requests not started yet are superseded anyway.
    pool_.clear();
    pool_.start([this, request, ticket, budget, flag] { run(request, ticket, budget, flag); });
    return ticket;
}

void PictureLoader::cancel() {
    const bool wasBusy = busy_;
    supersede();
    if (wasBusy) {
        // Told later, so a request asked for right after this one is seen as in hand.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!busy_) {
                    emit idle();
                }
            },
            Qt::QueuedConnection);
    }
}

void PictureLoader::supersede() {
    ticket_ = latest_.fetch_add(1) + 1;
    path_.clear();
    state_ = PictureState::Idle;
    busy_ = false;
    const std::lock_guard lock(mutex_);
    if (cancel_) {
        cancel_->store(true);
        cancel_.reset();
    }
}

void PictureLoader::waitForAnswers() {
    if (!busy_) {
        return;
    }
    const quint64 ticket = ticket_;
    for (;;) {
        // An answer is posted before it is counted: those counted by now are handed over here.
        quint64 handed = 0;
        {
            const std::lock_guard lock(mutex_);
            handed = handedAnswers_;
        }
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        std::unique_lock lock(mutex_);
        if (endedTicket_ >= ticket) {
            break;
        }
        ended_.wait(lock, [&] { return endedTicket_ >= ticket || handedAnswers_ != handed; });
    }
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void PictureLoader::run(const PictureRequest& request, quint64 ticket, qint64 budget,
                        const std::shared_ptr<std::atomic<bool>>& cancel) {
    // The full decodes give way a little to the first paints decoded beside them (and to the
    // user-interface thread); decodes ahead of the user run further below. Each loader has
    // threads of its own, so a thread's nice value is set once.
    static thread_local int threadNiceness = 0;
    if (const int wanted = niceness_.load(); wanted != threadNiceness) {
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), wanted);
        threadNiceness = wanted;
    }
    if (latest_.load() == ticket) {
        Decode decode;
        {
            const std::lock_guard lock(mutex_);
            decode = decode_;
        }
        const DecodeCancelScope scope(cancel.get());
        const auto deliver = [this, ticket](LoadedPicture answer) {
            answer.ticket = ticket;
            hand(std::move(answer));
        };
        LoadedPicture failure;
        failure.path = request.path;
        failure.state = PictureState::Failed;
        try {
            decode(request, budget, deliver);
            failure.state = PictureState::Idle;
        } catch (const DecodeCancelled&) {
            failure.state = PictureState::Idle; // superseded: nothing to say
        } catch (const std::exception& error) {
            failure.error = core::errorText(error);
        } catch (...) {
            failure.error =
                QCoreApplication::translate("lumeno::imaging::PictureLoader", "The file cannot be read.");
        }
        if (failure.state == PictureState::Failed) {
            deliver(std::move(failure));
        }
    }
    finish(ticket);
}

// On the worker: an answer already superseded is dropped here, so a photograph's memory is given
// back off the user-interface thread.
void PictureLoader::hand(LoadedPicture answer) {
    if (answer.ticket != latest_.load()) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, answer = std::move(answer)] {
            if (answer.ticket != ticket_) {
                return;
            }
            state_ = answer.state;
            emit loaded(answer);
        },
        Qt::QueuedConnection);
    {
        const std::lock_guard lock(mutex_);
        ++handedAnswers_;
    }
    ended_.notify_all();
}

void PictureLoader::finish(quint64 ticket) {
    // Posted before the end is told, so a waiter that wakes finds it among the answers.
    QMetaObject::invokeMethod(
        this,
        [this, ticket] {
            if (ticket == ticket_ && busy_) {
                busy_ = false;
                emit idle();
            }
        },
        Qt::QueuedConnection);
    {
        const std::lock_guard lock(mutex_);
        endedTicket_ = std::max(endedTicket_, ticket);
    }
    ended_.notify_all();
}

} // namespace lumeno::imaging
