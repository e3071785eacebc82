#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

bool looksLikeWebp(const QByteArray& head);

// A still WebP, or the first frame of an animated one, as straight BGRA.
QImage decodeWebp(const QByteArray& data);

} // namespace lumeno::imaging::codecs
