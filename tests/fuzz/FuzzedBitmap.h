#pragma once

// How the bitmap fuzz target reads its input, shared with the test that replays the seeds.

#include "imaging/codecs/DibReader.h"

#include <QByteArray>
#include <algorithm>
#include <optional>

namespace lumeno::imaging::codecs {

// The first byte chooses how the colour table and a fourth byte are read, as the callers
// (bitmap files, icons, metafiles) ask; the rest is a header, its table and the pixels.
inline void decodeFuzzedBitmap(const QByteArray& data) {
    if (data.isEmpty()) {
        return;
    }
    const auto mode = static_cast<unsigned char>(data[0]);
    const QByteArray info = data.mid(1);
    const DibColours colours = (mode & 1) != 0 ? DibColours::PaletteIndices : DibColours::Rgb;
    const auto alpha = static_cast<DibAlpha>((mode >> 1) % 3);
    const std::optional<DibLayout> layout = readDibLayout(info, colours);
    const auto bitsAt =
        static_cast<qsizetype>(layout ? std::min<qint64>(layout->infoBytes(), info.size()) : 0);
    decodeDib(info, QByteArrayView(info).sliced(bitsAt), "DIB", colours, alpha);
}

} // namespace lumeno::imaging::codecs
