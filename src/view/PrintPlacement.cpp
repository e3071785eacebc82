#include "PrintPlacement.h"

#include <algorithm>
#include <cmath>

namespace lumeno::view {

namespace {

// Rounds to the nearest integer, halves to even (the default rounding mode).
int roundEven(float value) {
    return static_cast<int>(std::lrintf(value));
}

QRect scaledFrom(QSize picture, float ratio) {
    return {0, 0, roundEven(static_cast<float>(picture.width()) * ratio),
            roundEven(static_cast<float>(picture.height()) * ratio)};
}

} // namespace

std::optional<QRect> printPlacement(QSize picture, QSize page, PrintSize printSize) {
    if (picture.width() <= 0 || picture.height() <= 0) {
        return std::nullopt;
    }
    const float rw = static_cast<float>(page.width()) / static_cast<float>(picture.width());
    const float rh = static_cast<float>(page.height()) / static_cast<float>(picture.height());
    switch (printSize) {
    case PrintSize::StretchToPage:
        return QRect(QPoint(0, 0), page);
    case PrintSize::Original:
        return scaledFrom(picture, rw);
    case PrintSize::BestFit:
        // The smaller ratio, so a wide picture is not cut off at the right edge.
        return scaledFrom(picture, std::min(rw, rh));
    }
    return std::nullopt;
}

} // namespace lumeno::view
