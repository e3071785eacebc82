#pragma once

#include "ThumbnailMaker.h"
#include "ThumbnailQueue.h"

#include <QObject>
#include <thread>
#include <vector>

namespace lumeno::explorer {

// Makes thumbnails on a pool of worker threads (one per core unless told otherwise) in the
// order the list asks for them, and hands each one to the user-interface thread by signal.
class ThumbnailService : public QObject {
    Q_OBJECT
public:
    explicit ThumbnailService(ThumbnailMaker maker, int threads = 0, QObject* parent = nullptr);
    ~ThumbnailService() override;

    const ThumbnailMaker& maker() const { return maker_; }

    // The files wanted now, the first first; waiting work for any other file is dropped.
    void want(const QStringList& paths, ThumbnailSize size);
    // Drops all waiting work; thumbnails being made finish and are still delivered.
    void cancelAll();

    int waiting() const { return queue_.waiting(); }
    int threadCount() const { return int(workers_.size()); }
    // Blocks until nothing waits and nothing is being made (tests and benchmarks).
    bool waitUntilIdle(int milliseconds);

signals:
    // Emitted from a worker thread; receivers on the user-interface thread get it queued.
    void thumbnailReady(const QString& path, const QImage& thumbnail);
    void thumbnailFailed(const QString& path);

private:
    void work();

    ThumbnailMaker maker_;
    ThumbnailQueue queue_;
    std::vector<std::thread> workers_;
};

} // namespace lumeno::explorer
