#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lumeno::explorer {

// Where the file command panel opens for a point (x, y) in the list's coordinates: below the
// point unless it would not fit above the list's bottom (then above it), right of the point
// unless it would pass the list's right edge (then left of it). `list` is the list's geometry
// in the panel's parent.
QPoint popupPanelPosition(const QRect& list, const QSize& panel, const QPoint& point);

} // namespace lumeno::explorer
