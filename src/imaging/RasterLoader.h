#pragma once

#include "Animation.h"
#include "imaging/codecs/ProfiledPicture.h"

#include <QImage>
#include <QString>
#include <memory>

namespace lumeno::imaging {

// What the raster family decoded from one file.
struct RasterResult {
    QImage picture;                             // the new currentPicture; null when none (an
                                                // empty metafile page): keep the old one
    std::shared_ptr<const Animation> animation; // set for GIF, APNG and animated PNG
    QByteArray iccProfile;                      // the pixels' profile when the reader gives one
                                                // (HEIF, JPEG XL); not applied yet
};

// The raster family's choice of reader by upper-case extension, then by content. Throws
// DecodeError when the file cannot be read.
RasterResult decodeRasterFile(const QString& fileName);

// One still picture by content or extension, no animation (the batch converter's and the
// command line's way in).
QImage decodeStillFile(const QString& fileName);

// The same with the ICC profile of the pixels where the reader gives one (HEIF, JPEG XL).
codecs::ProfiledPicture decodeProfiledStillFile(const QString& fileName);

} // namespace lumeno::imaging
