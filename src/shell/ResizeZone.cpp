/*
 * Does the geometry for resizing and placing a window without touching one: plain rectangles and
 * points go in, results come out, and no state is kept. A pointer position becomes a zone, the
 * zone gives the edges to drag and the cursor to show, and the edges with the pointer's movement
 * give the new rectangle.
 */
#include "ResizeZone.h"

#include <algorithm>

namespace lumeno::shell {

ResizeZone resizeZoneAt(const QRect& window, const QPoint& pointer, int border) {
    const int left = window.x();
    const int top = window.y();
    // Computed from the width because QRect::right() is one less: x 100 and width 800 give 900
    // here, so the last pixel, 899, has a dR of 1.
    const int right = window.x() + window.width();
    const int bottom = window.y() + window.height();
    const int dT = pointer.y() - top;
    const int dL = pointer.x() - left;
    const int dR = right - pointer.x();
    const int dB = bottom - pointer.y();
    // The corners need two short distances and must be tested first, or the single-edge tests
    // below would claim them. With border 10, dT 4 and dL 7 give TopLeft, while dT 4 and dL 10
    // give Top.
    if (dT < border && dL < border) {
        return ResizeZone::TopLeft;
    }
    if (dT < border && dR < border) {
        return ResizeZone::TopRight;
    }
    if (dB < border && dL < border) {
        return ResizeZone::BottomLeft;
    }
    if (dB < border && dR < border) {
        return ResizeZone::BottomRight;
    }
    if (dT < border) {
        return ResizeZone::Top;
    }
    if (dL < border) {
        return ResizeZone::Left;
    }
    if (dB < border) {
        return ResizeZone::Bottom;
    }
    if (dR < border) {
        return ResizeZone::Right;
    }
    return ResizeZone::None;
}

Qt::Edges edgesOf(ResizeZone zone) {
    switch (zone) {
    case ResizeZone::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case ResizeZone::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case ResizeZone::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case ResizeZone::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    case ResizeZone::Top:
        return Qt::TopEdge;
    case ResizeZone::Left:
        return Qt::LeftEdge;
    case ResizeZone::Bottom:
        return Qt::BottomEdge;
    case ResizeZone::Right:
        return Qt::RightEdge;
    case ResizeZone::None:
        break;
    }
    return {};
}

Qt::CursorShape cursorOf(ResizeZone zone) {
    switch (zone) {
    case ResizeZone::TopLeft:
    case ResizeZone::BottomRight:
        return Qt::SizeFDiagCursor;
    case ResizeZone::TopRight:
    case ResizeZone::BottomLeft:
        return Qt::SizeBDiagCursor;
    case ResizeZone::Top:
    case ResizeZone::Bottom:
        return Qt::SizeVerCursor;
    case ResizeZone::Left:
    case ResizeZone::Right:
        return Qt::SizeHorCursor;
    case ResizeZone::None:
        break;
    }
    return Qt::ArrowCursor;
}

QRect resizedGeometry(const QRect& start, Qt::Edges edges, const QPoint& delta, const QSize& minimum) {
    int left = start.x();
    int top = start.y();
    int right = start.x() + start.width();
    int bottom = start.y() + start.height();
    if (edges & Qt::LeftEdge) {
        // Only the dragged edge is held back, so the window doesn't slide at its minimum size.
        // With left 100, right 500, minimum width 300 and a move of 250, left becomes min(350,
        // 200) = 200.
        left = std::min(left + delta.x(), right - minimum.width());
    }
    if (edges & Qt::RightEdge) {
        right = std::max(right + delta.x(), left + minimum.width());
    }
    if (edges & Qt::TopEdge) {
        top = std::min(top + delta.y(), bottom - minimum.height());
    }
    if (edges & Qt::BottomEdge) {
        bottom = std::max(bottom + delta.y(), top + minimum.height());
    }
    return {left, top, right - left, bottom - top};
}

int screenHoldingMost(const QRect& window, const QList<QRect>& screens) {
    int best = screens.isEmpty() ? -1 : 0;
    long long bestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect overlap = window.intersected(screens[i]);
        // 1LL makes the product a long long, so large rectangles cannot overflow an int.
        const long long area = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        // The strict comparison keeps the earlier screen on a tie, and leaves index 0 when nothing
        // overlaps.
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

} // namespace lumeno::shell
