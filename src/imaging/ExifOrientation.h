#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace lumeno::imaging {

// The EXIF orientation (1–8) of a JPEG (APP1 Exif), PNG (eXIf), WebP (EXIF chunk) or TIFF (its
// first directory), read from the file's bytes; 1 when it has none, for other formats and for
// damaged values.
int exifOrientation(const QByteArray& fileData);

// The orientation of the EXIF block itself (TIFF-structured, as after "Exif\0\0"); 1 when none.
int orientationInExif(const QByteArray& tiffStructured);

// True for the orientations that turn the picture by a quarter (5–8).
bool orientationSwapsAxes(int orientation);

// The size the picture has once turned upright.
QSize uprightSize(QSize stored, int orientation);

// The stored picture turned and mirrored as the orientation says it is to be shown.
QImage applyOrientation(const QImage& stored, int orientation);

} // namespace lumeno::imaging
