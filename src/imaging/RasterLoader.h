#pragma once

#include "Animation.h"
#include "DecodeFidelity.h"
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
    QByteArray iccProfile;                      // empty once decodeRasterFile returns: the
                                                // readers' profiles (HEIF, JPEG XL) are applied
};

// The raster family's choice of reader by upper-case extension, then by content. The embedded
// colour profile and EXIF orientation are applied as `fidelity` says (every frame of an
// animation alike). Throws DecodeError when the file cannot be read.
RasterResult decodeRasterFile(const QString& fileName, const DecodeFidelity& fidelity = decodeFidelity());

// One still picture by content or extension, no animation (the batch converter's and the
// command line's way in), made faithful in the same way.
QImage decodeStillFile(const QString& fileName, const DecodeFidelity& fidelity = decodeFidelity());

// The same with the ICC profile of the pixels where the reader gives one (HEIF, JPEG XL).
codecs::ProfiledPicture decodeProfiledStillFile(const QString& fileName);

} // namespace lumeno::imaging
