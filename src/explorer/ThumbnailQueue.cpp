/*
 * Hands jobs from the list to the workers under one mutex. A path moves from jobs_ to running_ in
 * take and leaves in finished, so every job taken needs its finished call, or the path stays
 * barred from replace and waitUntilIdle cannot succeed. Takers and idle waiters share one
 * condition variable, hence notify_all.
 */
#include "ThumbnailQueue.h"

namespace lumeno::explorer {

void ThumbnailQueue::replace(const QStringList& paths, ThumbnailSize size) {
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        // A path listed twice keeps its first place.
        QSet<QString> queued;
        for (const QString& path : paths) {
            if (!running_.contains(path) && !queued.contains(path)) {
                queued.insert(path);
                jobs_.push_back(Job{path, size});
            }
        }
    }
    changed_.notify_all();
}

void ThumbnailQueue::clear() {
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
    }
    changed_.notify_all();
}

std::optional<ThumbnailQueue::Job> ThumbnailQueue::take() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
    // Tested before the jobs, so work queued after close is not taken.
    if (closed_) {
        return std::nullopt;
    }
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    running_.insert(job.path);
    return job;
}

void ThumbnailQueue::finished(const QString& path) {
    {
        std::lock_guard lock(mutex_);
        running_.remove(path);
    }
    changed_.notify_all();
}

void ThumbnailQueue::close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        jobs_.clear();
    }
    changed_.notify_all();
}

int ThumbnailQueue::waiting() const {
    std::lock_guard lock(mutex_);
    return int(jobs_.size());
}

bool ThumbnailQueue::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return jobs_.empty() && running_.isEmpty(); });
}

} // namespace lumeno::explorer
