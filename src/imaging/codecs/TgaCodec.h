#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

// Truevision Targa: colour-mapped, true-colour and grey, raw or run-length encoded, 8 to 32
// bits, either origin. Targa has no signature; callers choose it by extension.
QImage decodeTga(const QByteArray& data);

} // namespace lumeno::imaging::codecs
