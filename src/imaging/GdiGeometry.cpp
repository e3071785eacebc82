/*
 * Checks rectangles, rounds them to whole pixels and merges regions; pixelRect casts to int
 * without a range test of its own, so its input must already be bounded, as saneRect tests.
 */
#include "GdiGeometry.h"

#include <cmath>

namespace lumeno::imaging {

bool saneRect(const QRectF& r) {
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom()) && std::abs(r.left()) < kMaxGdiCoordinate &&
           std::abs(r.right()) < kMaxGdiCoordinate && std::abs(r.top()) < kMaxGdiCoordinate &&
           std::abs(r.bottom()) < kMaxGdiCoordinate;
}

QRect pixelRect(const QRectF& r) {
    // QRect's corner constructor includes the bottom-right pixel, hence the minus one: left 10.4
    // and right 20.6 round to 10 and 21, giving pixels 10 to 20. Edges that round to the same
    // value give an empty rectangle.
    const QRectF n = r.normalized();
    return QRect(
        QPoint(static_cast<int>(std::lround(n.left())), static_cast<int>(std::lround(n.top()))),
        QPoint(static_cast<int>(std::lround(n.right())) - 1, static_cast<int>(std::lround(n.bottom())) - 1));
}

QRegion uniteAll(std::vector<QRegion> parts) {
    if (parts.empty()) {
        return QRegion();
    }
    while (parts.size() > 1) {
        std::vector<QRegion> next;
        next.reserve(parts.size() / 2 + 1);
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            next.push_back(parts[i] | parts[i + 1]);
        }
        // An odd region out moves on unmerged: five parts become three, then two, then one.
        if (parts.size() % 2) {
            next.push_back(parts.back());
        }
        parts.swap(next);
    }
    return parts.front();
}

std::optional<QRegion> combineRegions(const QRegion& current, const QRegion& area, ClipCombine mode) {
    switch (mode) {
    case ClipCombine::And:
        return current & area;
    case ClipCombine::Or:
        return current | area;
    case ClipCombine::Xor:
        return current ^ area;
    case ClipCombine::Diff:
        return current - area;
    case ClipCombine::Copy:
        return area;
    default:
        return std::nullopt;
    }
}

} // namespace lumeno::imaging
