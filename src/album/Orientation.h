#pragma once

#include <QImage>
#include <QString>

namespace lumeno::album {

// The EXIF orientation of a picture file (1–8), 1 when it has none or it cannot be read.
// Browsers show pictures turned upright by it, so the thumbnails must be too.
int exifOrientation(const QString& fileName);

// True for the orientations that turn the picture by a quarter (5–8).
bool orientationSwapsAxes(int orientation);

// The stored picture turned and mirrored as the orientation says it is to be shown.
QImage applyOrientation(const QImage& stored, int orientation);

} // namespace lumeno::album
