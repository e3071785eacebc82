#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

bool looksLikeAvif(const QByteArray& head);

// The primary picture of an AVIF file as straight 8-bit BGRA.
QImage decodeAvif(const QByteArray& data);

} // namespace lumeno::imaging::codecs
