#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeTiff(const QByteArray& head);

// The first page of a TIFF, any layout libtiff understands, as straight BGRA.
QImage decodeTiff(const QByteArray& data);

// Writes an 8-bit RGB (RGBA with unassociated alpha when the picture is not opaque) TIFF with
// deflate compression, atomically. Throws UserError.
// `iccProfile`, when given, is stored in its tag.
void encodeTiff(const QImage& picture, const QString& path, const QByteArray& iccProfile = {});

} // namespace lumeno::imaging::codecs
