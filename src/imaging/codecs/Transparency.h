#pragma once

#include <QImage>

namespace lumeno::imaging::codecs {

// True when some pixel of an ARGB32 picture is not fully opaque; writers then keep an alpha
// channel, and leave it out otherwise.
inline bool anyTransparent(const QImage& argb) {
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return true;
            }
        }
    }
    return false;
}

} // namespace lumeno::imaging::codecs
