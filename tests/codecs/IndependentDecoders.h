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

// Ghostscript's Adobe RGB (1998) compatible profile (libgs-common).
inline const QString kAdobeRgbProfileFile = QStringLiteral("/usr/share/color/icc/ghostscript/a98.icc");

// A 64 × 48 PNG of two crossed gradients (yellow to navy, red to green) made by ImageMagick at
// `path`, without metadata: smooth, saturated colours that show a missed or doubled conversion.
// Returns the path, or empty when convert fails.
QString writeColourGradients(const QString& path);

// True when the two colours differ by at most `tolerance` in each channel.
bool near(QRgb a, QRgb b, int tolerance);

} // namespace lumeno::test
