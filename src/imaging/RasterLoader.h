#pragma once

#include "Animation.h"

#include <QImage>
#include <QString>
#include <memory>

namespace lumeno::imaging {

// What the raster family decoded from one file.
struct RasterResult {
    QImage picture;                             // the new currentPicture; null when none (an
                                                // empty metafile page): keep the old one
    std::shared_ptr<const Animation> animation; // set for GIF, APNG and animated PNG
};

// The raster family's choice of reader by upper-case extension, then by content. Throws
// DecodeError when the file cannot be read.
RasterResult decodeRasterFile(const QString& fileName);

// One still picture by content or extension, no animation (the batch converter's and the
// command line's way in).
QImage decodeStillFile(const QString& fileName);

} // namespace lumeno::imaging
