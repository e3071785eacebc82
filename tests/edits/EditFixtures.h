#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace lumeno::test {

// A photo-like JPEG (ImageMagick's seeded plasma) of the size, chroma subsampling ("2x2" for
// 4:2:0, "1x1" for 4:4:4 …) and quality at `path`; fails the test when convert fails.
void writePhotoJpeg(const QString& path, int width, int height,
                    const QString& sampling = QStringLiteral("2x2"), int quality = 87);

// The photo given the metadata a camera leaves: EXIF orientation, a thumbnail (a 160×120 JPEG
// of the picture), a comment, an XMP title and an ICC profile (Ghostscript's sRGB), written by ExifTool.
// `littleEndian` writes the EXIF block "II" as most cameras do (ExifTool's own default is "MM");
// the XMP carries the orientation too, as photo managers write it.
void addCameraMetadata(const QString& path, int orientation, bool littleEndian = false);

// What libjpeg-turbo's djpeg decodes the file to (a PPM); empty when it fails.
QByteArray djpeg(const QString& path);

// jpegtran with the arguments on `source`, written to `target`; returns whether it succeeded.
bool jpegtran(const QStringList& arguments, const QString& source, const QString& target);

// ExifTool's tags of the file (group:name → value, numbers as stored, -n), without those naming
// the file itself (its name, folder, size and dates).
QMap<QString, QString> exifToolTags(const QString& path);

// The EXIF thumbnail as ExifTool extracts it; empty when there is none.
QByteArray exifThumbnail(const QString& path);

} // namespace lumeno::test
