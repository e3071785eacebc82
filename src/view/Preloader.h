#pragma once

#include "DisplayCopies.h"
#include "imaging/RasterLoader.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class QThread;

namespace lumeno::view {

// A picture decoded ahead of being shown, with its display copies.
struct PreloadedPicture {
    imaging::RasterResult result;
    DisplayPicture display;
};

// Decodes pictures on one worker thread before they are shown, through the picture loader's own
// decode (FileOpener::decodeAhead): the neighbours of the shown file. Neighbours are held within a memory
// budget; the shown picture is held beside them (it is on screen anyway). When the shown
// picture changes, jobs not started for files no longer wanted are dropped, and a decode in
// flight of such a file stops at its reader's next band of rows (or is thrown away when it
// ends): it is never held nor announced.
class Preloader : public QObject {
    Q_OBJECT
public:
    // How a file is decoded: the loader's own family for it. A null picture means the file is
    // not one to decode ahead (another kind); an exception means it cannot be read, which is
    // left for the moment it is shown.
    using Decode = std::function<imaging::RasterResult(const QString& path)>;
    // Bytes a file will take once decoded, 0 when unknown.
    using Estimate = std::function<qint64(const QString& path)>;

    explicit Preloader(Decode decode, QObject* parent = nullptr);
    ~Preloader() override;

    void setBudget(qint64 bytes);
    void setEstimate(Estimate estimate);
    // The screen the reduced copies are made for, and the area the fitted copies are placed in.
    void setDisplaySizes(QSize screen, QSize area);

    // The file now shown and its neighbours to hold, most wanted first. With `decodeShown` the
    // shown file's full picture is decoded first (its reduced copy is on screen meanwhile).
    void showing(const QString& shown, const QStringList& neighbours, bool decodeShown);
    // Holds the shown file's picture decoded elsewhere, so stepping back needs no decode.
    void holdShown(const QString& path, const imaging::RasterResult& result);

    // A held picture of `path` whose file has not changed since it was decoded.
    std::optional<PreloadedPicture> find(const QString& path) const;
    bool holds(const QString& path) const { return find(path).has_value(); }
    // Blocks until no job of `path` is waiting or running.
    void waitFor(const QString& path);
    // Blocks until the worker has nothing to do.
    void waitUntilIdle();
    // Bytes held for the neighbours (the shown picture not counted).
    qint64 neighbourBytes() const;

signals:
    // A picture was decoded and is held (on the user-interface thread).
    void ready(const QString& path);
    // The full decode of the shown file failed, with the reader's message.
    void shownFailed(const QString& path, const QString& message);

private:
    struct Held {
        PreloadedPicture picture;
        qint64 bytes = 0;
        qint64 fileSize = 0;
        qint64 modified = 0;
    };

    void run();
    QHash<QString, qint64> heldBytesLocked() const;

    Decode decode_;
    Estimate estimate_;
    QThread* worker_ = nullptr;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<QString> queue_;
    QString running_;
    QString shown_;
    QStringList wanted_;
    QHash<QString, Held> held_;
    // Pictures no longer wanted, freed by the worker: giving back a photograph's memory takes
    // long enough to be felt on the user-interface thread.
    std::vector<Held> dropped_;
    qint64 budget_ = qint64(512) << 20;
    QSize screen_{1920, 1080};
    QSize area_{800, 600};
    bool stop_ = false;
    // Set when the decode in flight is no longer wanted; its reader stops at the next band.
    std::atomic<bool> cancelRunning_{false};
};

} // namespace lumeno::view
