#pragma once

#include "DisplayCopies.h"
#include "imaging/PictureLoader.h"
#include "imaging/RasterLoader.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumeno::view {

// A picture decoded ahead of being shown, with its display copies.
struct PreloadedPicture {
    imaging::RasterResult result;
    DisplayPicture display;
};

// Decodes the neighbours of the shown file before they are shown, as requests to a picture
// loader of its own (the loader's decode of the file, FileOpener::decodeAhead, with the display
// copies made on its worker), one at a time and only while the shown picture's loader has
// nothing in hand, so the shown picture always comes first. Neighbours are held within a memory
// budget; the shown picture is held beside them (it is on screen anyway). When the shown picture
// changes, neighbours no longer wanted are not started, and a decode in flight of one stops at
// its reader's next band of rows: it is never held nor announced. A failure says nothing: it is
// left for the open that shows the file.
class Preloader : public QObject {
    Q_OBJECT
public:
    // How a file is decoded ahead: a Full answer is held, no answer means the file is not one to
    // decode ahead (another kind, or too large to hold whole), an exception that it cannot be read.
    using Decode = imaging::PictureLoader::Decode;
    // Bytes a file will take once decoded, 0 when unknown.
    using Estimate = std::function<qint64(const QString& path)>;

    explicit Preloader(Decode decode, QObject* parent = nullptr);
    ~Preloader() override;

    void setDecode(Decode decode);
    void setBudget(qint64 bytes);
    void setEstimate(Estimate estimate);
    // The screen the reduced copies are made for, and the area the fitted copies are placed in.
    void setDisplaySizes(QSize screen, QSize area);
    // The loader of the shown picture: no neighbour starts while it is busy.
    void setShownLoader(const imaging::PictureLoader* loader);
    // The format registry of the open that shows the file, handed to every decode ahead with its
    // request (the decode reads the registry file itself while none is given).
    void setRegistry(std::shared_ptr<const imaging::FormatRegistry> registry) {
        registry_ = std::move(registry);
    }
    // The loader the neighbours are asked of (its memory budget is the viewer's).
    imaging::PictureLoader& loader() { return loader_; }

    // The file now shown and its neighbours to hold, most wanted first.
    void showing(const QString& shown, const QStringList& neighbours);
    // Holds the shown file's picture decoded by its own request, so stepping back needs no decode
    // (a decode ahead of it still in flight is no longer wanted).
    void holdShown(const QString& path, const imaging::RasterResult& result);

    // A held picture of `path` whose file has not changed since it was decoded.
    std::optional<PreloadedPicture> find(const QString& path) const;
    bool holds(const QString& path) const { return find(path).has_value(); }
    // Whether a neighbour is being decoded or waits its turn.
    bool isBusy() const { return loader_.isBusy() || !queue_.empty(); }
    // Bytes held for the neighbours (the shown picture not counted).
    qint64 neighbourBytes() const;

signals:
    // A picture was decoded and is held.
    void ready(const QString& path);

private:
    struct Held {
        PreloadedPicture picture;
        qint64 bytes = 0;
        qint64 fileSize = 0;
        qint64 modified = 0;
    };
    // What the worker shares with this thread: the sizes it makes the display copies for, and
    // the pictures let go, freed before its next decode starts.
    struct WorkerShare;

    void startNext();
    void answered(const imaging::LoadedPicture& answer);
    QHash<QString, qint64> heldBytes() const;
    // Gives a held picture's memory back on a worker (freeing a photograph takes long enough to
    // be felt on the user-interface thread), before the next decode takes more. Returns the entry
    // after it.
    QHash<QString, Held>::iterator drop(QHash<QString, Held>::iterator entry);
    void freeDropped();

    Estimate estimate_;
    std::shared_ptr<WorkerShare> share_;
    std::deque<QString> queue_;
    QString shown_;
    QStringList wanted_;
    QHash<QString, Held> held_;
    std::vector<Held> dropped_;
    qint64 runningSize_ = -1;
    qint64 runningModified_ = -1;
    qint64 budget_ = qint64(512) << 20;
    QPointer<const imaging::PictureLoader> shownLoader_;
    std::shared_ptr<const imaging::FormatRegistry> registry_;
    // Last, so its workers have ended before anything they use goes.
    imaging::PictureLoader loader_;
};

} // namespace lumeno::view
