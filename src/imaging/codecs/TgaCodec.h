#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

// Truevision Targa: colour-mapped, true-colour and grey, raw or run-length encoded, 8 to 32
// bits, either origin. Targa has no signature; callers choose it by extension.
QImage decodeTga(const QByteArray& data);

// Writes an uncompressed true-colour Targa, top row first: 24-bit when opaque, 32-bit with
// 8 alpha bits otherwise. Throws UserError.
QByteArray encodeTgaBytes(const QImage& picture);
void encodeTga(const QImage& picture, const QString& path);

} // namespace lumeno::imaging::codecs
