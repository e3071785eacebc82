/*
 * Shrinks pictures for display in two stages: cheap 2×2 averaging passes bring a large picture
 * near its target, then Qt's smooth scaler makes the remaining step to the exact size.
 */
#include "FastScale.h"

namespace lumeno::imaging {

namespace {

// Needs a 32-bit format, since rows are read as quint32. An odd last column or row is dropped:
// width 5 gives 2.
QImage halve(const QImage& src) {
    const int w = src.width() / 2;
    const int h = src.height() / 2;
    QImage out(w, h, src.format());
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const quint32*>(src.constScanLine(2 * y));
        const auto* b = reinterpret_cast<const quint32*>(src.constScanLine(2 * y + 1));
        auto* o = reinterpret_cast<quint32*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const quint32 p[4] = {a[2 * x], a[2 * x + 1], b[2 * x], b[2 * x + 1]};
            quint32 result = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const quint32 sum = ((p[0] >> shift) & 0xFF) + ((p[1] >> shift) & 0xFF) +
                                    ((p[2] >> shift) & 0xFF) + ((p[3] >> shift) & 0xFF);
                // Adding 2 rounds to nearest: 10, 11, 11, 11 sum to 43, giving 11. Four times 255
                // still gives 255, so no channel spills into the next.
                result |= ((sum + 2) / 4) << shift;
            }
            o[x] = result;
        }
    }
    return out;
}

} // namespace

QImage reduceByHalves(const QImage& picture, QSize atLeast) {
    // Averaging straight channels would darken edges of transparent areas; premultiply first.
    QImage work = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // 4000×3000 for a target of 800×600 passes 2000×1500 and stops at 1000×750, because 1000 is
    // below 1600.
    while (work.width() >= 2 * atLeast.width() && work.height() >= 2 * atLeast.height()) {
        work = halve(work);
    }
    return work;
}

QImage scaleForDisplay(const QImage& picture, QSize target) {
    if (picture.isNull() || target.isEmpty()) {
        return {};
    }
    const QImage work = reduceByHalves(picture, target);
    if (work.size() == target) {
        return work;
    }
    return work.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace lumeno::imaging
