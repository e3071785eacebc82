/*
 * Runs the maker on threads that share one queue: want sets the waiting work, and each worker
 * takes a job, makes it, emits the result and reports it finished. All workers use the same maker_
 * at once.
 */
#include "ThumbnailService.h"

#include <QThread>

namespace lumeno::explorer {

ThumbnailService::ThumbnailService(ThumbnailMaker maker, int threads, QObject* parent)
    : QObject(parent), maker_(std::move(maker)) {
    const int count = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
    for (int i = 0; i < count; ++i) {
        workers_.emplace_back([this] { work(); });
    }
}

ThumbnailService::~ThumbnailService() {
    // Must come before the joins: a worker asleep in take would otherwise never wake. A thumbnail
    // already being made is finished first, so this can block for that long.
    queue_.close();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void ThumbnailService::want(const QStringList& paths, ThumbnailSize size) {
    queue_.replace(paths, size);
}

void ThumbnailService::cancelAll() {
    queue_.clear();
}

bool ThumbnailService::waitUntilIdle(int milliseconds) {
    return queue_.waitUntilIdle(std::chrono::milliseconds(milliseconds));
}

void ThumbnailService::work() {
    while (const std::optional<ThumbnailQueue::Job> job = queue_.take()) {
        const ThumbnailMaker::Result result = maker_.make(job->path, job->size);
        // Delivered before the job counts as finished, so an idle service has said everything.
        if (!result.thumbnail.isNull()) {
            emit thumbnailReady(job->path, result.thumbnail);
        } else {
            emit thumbnailFailed(job->path);
        }
        queue_.finished(job->path);
    }
}

} // namespace lumeno::explorer
