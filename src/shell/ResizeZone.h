#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace lumeno::shell {

// Where a pointer is on the borderless main window, for resizing it.
enum class ResizeZone { None, TopLeft, TopRight, BottomLeft, BottomRight, Top, Left, Bottom, Right };

// The hit-test rule of the resize zones: with the window's Left, Top, Right and Bottom (Right and
// Bottom one past the last pixel, in screen coordinates) and the pointer at `pointer`, the first
// rule that holds decides — corners before edges, each zone `border` pixels deep.
ResizeZone resizeZoneAt(const QRect& window, const QPoint& pointer, int border = 10);

// The edges a zone drags.
Qt::Edges edgesOf(ResizeZone zone);
Qt::CursorShape cursorOf(ResizeZone zone);

// The geometry after dragging `edges` of `start` by `delta`, never below `minimum`; the opposite
// edges stay where they were.
QRect resizedGeometry(const QRect& start, Qt::Edges edges, const QPoint& delta, const QSize& minimum);

// The index of the work area (or screen) that holds most of `window`; -1 when the list is empty.
// Ties go to the earlier one, and a window off every screen belongs to the first.
int screenHoldingMost(const QRect& window, const QList<QRect>& screens);

} // namespace lumeno::shell
