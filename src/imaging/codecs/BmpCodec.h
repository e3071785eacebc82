#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

// Windows bitmap bytes: 24-bit when the picture is opaque, 32-bit with an alpha mask
// (BITMAPV4HEADER, bit fields) when it is not. Reading is done by Qt (QtReaderCodec).
QByteArray encodeBmpBytes(const QImage& picture);

// Writes the bitmap atomically. Throws UserError.
void encodeBmp(const QImage& picture, const QString& path);

} // namespace lumeno::imaging::codecs
