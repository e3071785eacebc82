/*
 * Computes where a picture lands inside an area, centred for one view and at the top-left corner
 * for the other, sharing one fitting calculation.
 */
#include "DisplayRule.h"

namespace lumeno::imaging {

namespace {

// Tries full width first, then full height if that is too tall: 900 × 1600 in 800 × 600 gives
// height 1422, so it becomes 337 × 600. The products are 64-bit to avoid overflow.
QSize fitted(int aw, int ah, int pw, int ph) {
    int w = aw;
    int h = static_cast<int>(static_cast<long long>(ph) * aw / pw);
    if (h > ah) {
        h = ah;
        w = static_cast<int>(static_cast<long long>(pw) * ah / ph);
    }
    return {w, h};
}

} // namespace

QRect displayRect(int aw, int ah, int pw, int ph) {
    if (pw <= 0 || ph <= 0) {
        return {};
    }
    const QSize size = (pw > aw || ph > ah) ? fitted(aw, ah, pw, ph) : QSize(pw, ph);
    return {(aw - size.width()) / 2, (ah - size.height()) / 2, size.width(), size.height()};
}

QRect previewRect(int aw, int ah, int pw, int ph, bool stretch) {
    if (pw <= 0 || ph <= 0) {
        return {};
    }
    const bool scale = stretch || pw > aw || ph > ah;
    return {QPoint(0, 0), scale ? fitted(aw, ah, pw, ph) : QSize(pw, ph)};
}

} // namespace lumeno::imaging
