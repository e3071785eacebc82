#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

bool looksLikePsd(const QByteArray& head);

// The merged composite image of a Photoshop document (PSD, and PSB's large variant): 8- and
// 16-bit RGB, grey, indexed, bitmap, duotone and CMYK, raw or PackBits run-length encoded. An
// extra channel counts as alpha, and its white matte is taken out again.
QImage decodePsd(const QByteArray& data);

} // namespace lumeno::imaging::codecs
