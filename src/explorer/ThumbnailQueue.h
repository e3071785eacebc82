#pragma once

#include "ThumbnailNaming.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace lumeno::explorer {

// The thumbnails still to make, in the order the list wants them (what is on screen first), for
// the worker threads to take. The list replaces the whole wish as it scrolls: files no longer
// wanted are dropped before anyone starts on them. Files being made are not queued again.
class ThumbnailQueue {
public:
    struct Job {
        QString path;
        ThumbnailSize size = ThumbnailSize::Normal;
    };

    // The waiting work becomes `paths`, the first to be taken first.
    void replace(const QStringList& paths, ThumbnailSize size);
    // Drops all waiting work (a folder left behind).
    void clear();
    // The next job, waiting for one; none once the queue is closed.
    std::optional<Job> take();
    // A job taken is done.
    void finished(const QString& path);
    // Wakes every waiting taker with none.
    void close();

    int waiting() const;
    // True once nothing waits and nothing is being made, within the time.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    QSet<QString> running_;
    bool closed_ = false;
};

} // namespace lumeno::explorer
