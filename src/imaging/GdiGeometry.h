#pragma once

#include "GdiModes.h"

#include <QRect>
#include <QRectF>
#include <QRegion>
#include <optional>
#include <vector>

namespace lumeno::imaging {

// Keeps hostile coordinates from turning into endless rasterising work.
constexpr double kMaxGdiCoordinate = 1e7;

// Finite and within kMaxGdiCoordinate on every side.
bool saneRect(const QRectF& r);
// The pixels of a device rectangle as a region: GDI leaves out the right and bottom edges.
QRect pixelRect(const QRectF& r);
// Unites many rectangles in pairs, so a region of thousands of them costs n log n.
QRegion uniteAll(std::vector<QRegion> parts);
// `area` combined into `current`; nothing for a mode without a name.
std::optional<QRegion> combineRegions(const QRegion& current, const QRegion& area, ClipCombine mode);

} // namespace lumeno::imaging
