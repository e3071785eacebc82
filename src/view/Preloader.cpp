#include "Preloader.h"

#include "PreloadPlan.h"
#include "imaging/DecodeCancel.h"

#include <QFileInfo>
#include <QImageReader>
#include <QThread>
#include <algorithm>
#include <exception>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumeno::view {

namespace {

struct FileStamp {
    qint64 size = -1;
    qint64 modified = -1;
};

FileStamp stampOf(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {};
    }
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

// The header's size, as Qt's readers see it: the picture plus about a third for its copies.
qint64 estimateFromHeader(const QString& path) {
    const QSize size = QImageReader(path).size();
    return size.isValid() ? qint64(size.width()) * size.height() * 4 * 4 / 3 : 0;
}

} // namespace

Preloader::Preloader(Decode decode, QObject* parent)
    : QObject(parent), decode_(std::move(decode)), estimate_(estimateFromHeader) {
    worker_ = QThread::create([this] { run(); });
    worker_->setObjectName(QStringLiteral("preloadThread"));
    worker_->start(QThread::LowPriority);
}

Preloader::~Preloader() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_->wait();
    delete worker_;
}

void Preloader::setBudget(qint64 bytes) {
    const std::lock_guard lock(mutex_);
    budget_ = bytes;
}

void Preloader::setEstimate(Estimate estimate) {
    const std::lock_guard lock(mutex_);
    estimate_ = std::move(estimate);
}

void Preloader::setDisplaySizes(QSize screen, QSize area) {
    const std::lock_guard lock(mutex_);
    screen_ = screen;
    area_ = area;
}

QHash<QString, qint64> Preloader::heldBytesLocked() const {
    QHash<QString, qint64> bytes;
    for (auto it = held_.constBegin(); it != held_.constEnd(); ++it) {
        if (it.key() != shown_) {
            bytes.insert(it.key(), it->bytes);
        }
    }
    return bytes;
}

void Preloader::showing(const QString& shown, const QStringList& neighbours, bool decodeShown) {
    {
        const std::lock_guard lock(mutex_);
        shown_ = shown;
        QStringList others = neighbours;
        others.removeAll(shown);
        const PreloadPlan plan = planPreload(others, heldBytesLocked(), estimate_, budget_);
        wanted_ = plan.keep;
        wanted_.prepend(shown);
        for (auto it = held_.begin(); it != held_.end();) {
            if (wanted_.contains(it.key())) {
                ++it;
            } else {
                dropped_.push_back(std::move(*it));
                it = held_.erase(it);
            }
        }
        queue_.clear();
        // A decode in flight of a file no longer wanted stops at its reader's next band.
        if (!running_.isEmpty() && !wanted_.contains(running_)) {
            cancelRunning_.store(true);
        }
        if (decodeShown && !held_.contains(shown) && running_ != shown) {
            queue_.push_back(shown);
        }
        for (const QString& path : plan.decode) {
            if (running_ != path) {
                queue_.push_back(path);
            }
        }
    }
    wake_.notify_all();
    done_.notify_all();
}

void Preloader::holdShown(const QString& path, const imaging::RasterResult& result) {
    const FileStamp stamp = stampOf(path);
    const std::lock_guard lock(mutex_);
    if (path != shown_ && !wanted_.contains(path)) {
        shown_ = path;
        wanted_ = {path};
    }
    Held entry;
    entry.picture.result = result;
    entry.picture.display.full = result.picture;
    entry.bytes = result.picture.sizeInBytes();
    entry.fileSize = stamp.size;
    entry.modified = stamp.modified;
    held_.insert(path, entry);
}

std::optional<PreloadedPicture> Preloader::find(const QString& path) const {
    const FileStamp stamp = stampOf(path);
    const std::lock_guard lock(mutex_);
    const auto found = held_.constFind(path);
    if (found == held_.constEnd() || found->fileSize != stamp.size || found->modified != stamp.modified) {
        return std::nullopt;
    }
    return found->picture;
}

void Preloader::waitFor(const QString& path) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] {
        return running_ != path && std::find(queue_.begin(), queue_.end(), path) == queue_.end();
    });
}

void Preloader::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return running_.isEmpty() && queue_.empty(); });
}

qint64 Preloader::neighbourBytes() const {
    const std::lock_guard lock(mutex_);
    qint64 total = 0;
    for (qint64 bytes : heldBytesLocked()) {
        total += bytes;
    }
    return total;
}

void Preloader::run() {
    // Decoding ahead gives way to the user-interface thread (Qt's thread priorities do not
    // reach ordinary Linux threads; their nice value does).
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 10);
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || !queue_.empty() || !dropped_.empty(); });
        if (stop_) {
            return;
        }
        if (!dropped_.empty()) {
            std::vector<Held> freeing;
            freeing.swap(dropped_);
            lock.unlock();
            freeing.clear();
            continue;
        }
        const QString path = queue_.front();
        queue_.pop_front();
        running_ = path;
        cancelRunning_.store(false);
        // The shown file's own picture is wanted as soon as it is decoded: its first paint is
        // on screen and stands in for the copies.
        const bool forShown = path == shown_;
        const QSize screen = screen_;
        const QSize area = area_;
        lock.unlock();

        const FileStamp stamp = stampOf(path);
        std::optional<Held> entry;
        QString failure;
        try {
            const imaging::DecodeCancelScope scope(&cancelRunning_);
            imaging::RasterResult result = decode_(path);
            if (!result.picture.isNull()) {
                entry.emplace();
                if (forShown) {
                    entry->picture.display.full = result.picture;
                } else {
                    entry->picture.display = prepareDisplay(result.picture, screen, area);
                }
                entry->picture.result = std::move(result);
                entry->bytes = displayBytes(entry->picture.display);
                entry->fileSize = stamp.size;
                entry->modified = stamp.modified;
            }
        } catch (const imaging::DecodeCancelled&) {
            // no longer wanted: nothing to hold, nothing to say
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = QStringLiteral("The file cannot be read.");
        }

        lock.lock();
        running_.clear();
        bool announce = false;
        bool failedShown = false;
        if (entry && wanted_.contains(path)) {
            qint64 used = 0;
            for (qint64 bytes : heldBytesLocked()) {
                used += bytes;
            }
            // An estimate may have been short: a neighbour that does not fit after all is dropped.
            if (path == shown_ || used + entry->bytes <= budget_) {
                held_.insert(path, *entry); // QHash copies; the entry is freed below
                announce = true;
            }
        } else if (!entry && !failure.isEmpty() && path == shown_) {
            failedShown = true;
        }
        entry.reset();
        lock.unlock();
        done_.notify_all();
        if (announce) {
            QMetaObject::invokeMethod(
                this, [this, path] { emit ready(path); }, Qt::QueuedConnection);
        } else if (failedShown) {
            QMetaObject::invokeMethod(
                this, [this, path, failure] { emit shownFailed(path, failure); }, Qt::QueuedConnection);
        }
    }
}

} // namespace lumeno::view
