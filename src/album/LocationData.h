#pragma once

#include <QString>

namespace lumeno::album {

// Removes where a photo was taken from `file` in place with ExifTool: the GPS tags of EXIF and
// XMP. Every other tag (camera, date, author, orientation…) stays. Returns false when the tool
// could not be run or refused the file.
bool removeLocationData(const QString& exifTool, const QString& file);

} // namespace lumeno::album
