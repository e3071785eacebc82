#pragma once

#include "AlbumPage.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace lumeno::album {

// Everything one run needs, copied from the wizard when the run starts.
struct AlbumInputs {
    PageText page;
    QStringList sourceFiles; // full paths, in list order
    QString outputFolder;
    QString assetArchive; // the "WAC.zip" to unpack into the output folder
    int threads = 0;      // thumbnail decoders; 0 uses every core
    // Copies published without where they were taken (GPS), by ExifTool at `exifToolPath`.
    bool removeLocation = false;
    QString exifToolPath;
};

inline constexpr int kThumbnailWidth = 400;

// 400 wide, the height by the aspect ratio rounded half to even, and at least one pixel so a
// very wide picture still gets a thumbnail.
QSize thumbnailSizeFor(QSize source);

// Copies `source` to `target` (replacing it, creating missing folders) so that a failed copy
// never leaves a torn file. Returns false on failure.
bool copyFileReplacing(const QString& source, const QString& target);

// Decodes a source for its thumbnail (JPEGs reduced in the DCT first), turns it upright by its
// EXIF orientation and resamples it to thumbnailSizeFor with the Lanczos-3 filter. Throws
// DecodeError.
QImage makeThumbnail(const QString& sourceFile, int resampleThreads = 1);

// Writes the thumbnail for `sourceFile` into `thumbFolder` by its lower-cased extension:
// ".jpg" baseline JPEG q95, ".png" PNG, ".webp" lossy WebP q90; others get nothing. Throws
// UserError when the write fails.
void writeThumbnail(const QImage& thumbnail, const QString& sourceFile, const QString& thumbFolder);

// The whole run: copy, thumbnails, assets, page, each step's log lines handed to `log` in
// order. A photo whose copy fails, whose location data was to be removed and could not be (the
// copy is deleted rather than published with it), or which cannot be read for its thumbnail (the
// log names it and says why) is left out of the album and its page; the log ends with how many
// were. A failure of the assets or the page ends the run there. Returns true when the page was
// written.
bool runAlbum(const AlbumInputs& inputs, const std::function<void(const QString&)>& log);

} // namespace lumeno::album
