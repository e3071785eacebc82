/*
 * Decides how a thumbnail is obtained, from the cheapest way to the dearest: the cached file, then
 * the failure record, and only then a decode. Both lookups use one stamp, so a changed
 * modification time makes an old thumbnail and an old failure record invalid alike. make() is
 * const and keeps its results in the cache folder, not in the object.
 */
#include "ThumbnailMaker.h"

#include "ThumbnailFile.h"

#include <QFileInfo>
#include <stdexcept>

namespace lumeno::explorer {

ThumbnailMaker::ThumbnailMaker(QString cacheRoot, QString registryFile, Decoder decoder)
    : cacheRoot_(std::move(cacheRoot)), registry_(registryFile), decoder_(std::move(decoder)) {}

ThumbnailMaker::Decoder ThumbnailMaker::standardDecoder() const {
    // The registry is captured by copy, so the decoder stays usable after this maker is gone.
    return [registry = registry_](const QString& path, int side) {
        return decodeForThumbnail(path, side, registry);
    };
}

bool ThumbnailMaker::makesThumbnailOf(const QString& path) const {
    return hasThumbnailKind(path, registry_) && !isInsideThumbnailCache(cacheRoot_, path) &&
           QFileInfo(path).isFile();
}

ThumbnailMaker::Result ThumbnailMaker::make(const QString& path, ThumbnailSize size) const {
    Result result;
    if (!makesThumbnailOf(path)) {
        return result;
    }
    // Taken before decoding: if the file's modification time changes meanwhile, the stored
    // thumbnail carries the old one and won't match next time.
    const SourceStamp stamp = sourceStamp(path);
    const QString file = thumbnailPath(cacheRoot_, size, stamp.uri);
    result.thumbnail = readValidThumbnail(file, stamp);
    if (!result.thumbnail.isNull()) {
        result.outcome = Outcome::Cached;
        return result;
    }
    const QString failFile = failRecordPath(cacheRoot_, stamp.uri);
    // Set ahead for both ways out below, the recorded failure and the exception; only a finished
    // thumbnail changes it to Made.
    result.outcome = Outcome::Failed;
    if (hasFailRecord(failFile, stamp)) {
        return result;
    }
    const int side = int(size);
    QSize fullSize;
    try {
        const ThumbnailSource source =
            decoder_ ? decoder_(path, side) : decodeForThumbnail(path, side, registry_);
        // A decoder that returns a null picture without throwing is treated like one that threw.
        if (source.picture.isNull()) {
            throw std::runtime_error("no picture");
        }
        fullSize = source.fullSize;
        result.thumbnail = scaleToThumbnail(source.picture, side);
    } catch (const std::exception&) {
        // A file the program cannot read is recorded, not reported: the list shows its icon.
        writeFailRecord(failFile, stamp);
        return result;
    }
    // A cache that cannot be written (a read-only home) still gives the thumbnail for this run.
    writeThumbnail(file, result.thumbnail, stamp, fullSize);
    result.outcome = Outcome::Made;
    return result;
}

} // namespace lumeno::explorer
