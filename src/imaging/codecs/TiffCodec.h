#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

bool looksLikeTiff(const QByteArray& head);

// The first page of a TIFF, any layout libtiff understands, as straight BGRA.
QImage decodeTiff(const QByteArray& data);

} // namespace lumeno::imaging::codecs
