#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::test {

// A file decoded by ImageMagick (its first frame), as ARGB32; null when convert fails. JPEG XL,
// which this ImageMagick does not read, is decoded by djxl to a PNG first.
QImage readWithImageMagick(const QString& path);

// Deeper samples rounded to the nearest eight-bit level (ImageMagick's own reduction above
// truncates); null when convert fails.
QImage readRoundedWithImageMagick(const QString& path);

// libheif's heif-convert and libjxl's djxl decoding to PNG, read back rounded as above; null when
// the tool fails.
QImage readWithHeifConvert(const QString& path);
QImage readWithDjxl(const QString& path);

// `identify -format FORMAT` of the first frame, trimmed (JPEG XL through djxl as above).
QString identify(const QString& path, const QString& format);

// Writes `picture` with ImageMagick to `path` (the extension or a "FMT:" prefix picks the
// format), with extra convert options before the output; returns true on success.
bool writeWithImageMagick(const QImage& picture, const QString& path, const QStringList& options = {});

// True when the two colours differ by at most `tolerance` in each channel.
bool near(QRgb a, QRgb b, int tolerance);

} // namespace lumeno::test
