#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeDds(const QByteArray& head);

// The top mip level of a DirectDraw surface: uncompressed RGB, RGBA, luminance (with alpha)
// and alpha-only surfaces of 8 to 32 bits by their bit masks, and BC1/BC2/BC3 (DXT1 to DXT5).
QImage decodeDds(const QByteArray& data);

// An uncompressed 32-bit A8R8G8B8 texture without mip levels, atomically. Throws UserError.
QByteArray encodeDdsBytes(const QImage& picture);
void encodeDds(const QImage& picture, const QString& path);

} // namespace lumeno::imaging::codecs
