/*
 * Computes crop frames as whole-pixel rectangles within a picture and keeps no state between
 * calls. cropHandleAt tells which part of a frame a point touches, and draggedCropFrame turns that
 * handle and a pointer movement into a new frame. Corner and edge drags and changes of ratio work
 * in floating point and end in roundedInside, the one place where they are rounded and held within
 * the picture. A ratio has no fixed orientation: it is turned to suit the wider or higher shape at
 * hand.
 */
#include "CropFrame.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace lumeno::view {

namespace {

// Width over height of a frame wider than high; 0 for a free frame.
double landscapeRatio(CropRatio ratio) {
    switch (ratio) {
    case CropRatio::Free:
        break;
    case CropRatio::Square:
        return 1.0;
    case CropRatio::ThreeByTwo:
        return 3.0 / 2.0;
    case CropRatio::FourByThree:
        return 4.0 / 3.0;
    case CropRatio::SixteenByNine:
        return 16.0 / 9.0;
    }
    return 0;
}

// The ratio turned to the frame's own shape.
double ratioFor(CropRatio ratio, double width, double height) {
    // With 3:2, a shape of 60 by 40 gives 1.5 and one of 40 by 60 gives 0.667. Callers handle Free
    // beforehand, since its 0 would be divided by here.
    const double r = landscapeRatio(ratio);
    return width >= height ? r : 1.0 / r;
}

QRect roundedInside(double left, double top, double width, double height, QSize picture) {
    // The position is settled first, because the size may only fill what is left beyond it. In a
    // picture 100 wide, a left of 99.6 rounds to 100, is held at 99 and leaves a width of 1; the
    // size never falls below one pixel.
    const int x = std::clamp(int(std::lround(left)), 0, std::max(0, picture.width() - 1));
    const int y = std::clamp(int(std::lround(top)), 0, std::max(0, picture.height() - 1));
    const int w = std::clamp(int(std::lround(width)), 1, std::max(1, picture.width() - x));
    const int h = std::clamp(int(std::lround(height)), 1, std::max(1, picture.height() - y));
    return {x, y, w, h};
}

// A frame with one corner fixed at `anchor` and the other towards `to`, within the picture.
QRect fromCorner(QPointF anchor, QPointF to, QSize picture, CropRatio ratio) {
    const double dx = to.x() - anchor.x();
    const double dy = to.y() - anchor.y();
    double width = std::abs(dx);
    double height = std::abs(dy);
    // Room is measured from the anchor to the picture's edge on the pointer's side. Cutting to it
    // before applying the ratio is enough, as the ratio only shrinks the frame further.
    const double roomX = dx >= 0 ? picture.width() - anchor.x() : anchor.x();
    const double roomY = dy >= 0 ? picture.height() - anchor.y() : anchor.y();
    width = std::min(width, roomX);
    height = std::min(height, roomY);
    if (ratio != CropRatio::Free) {
        // The shape comes from the pointer's full distances, before the cut to the room. For a
        // square, an anchor at (10, 10) and a pointer at (70, 40) give 60 by 30, reduced to 30 by
        // 30.
        const double r = ratioFor(ratio, std::abs(dx), std::abs(dy));
        // The frame stays under the pointer: the shorter side decides.
        if (height * r < width) {
            width = height * r;
        } else {
            height = width / r;
        }
    }
    const double left = dx >= 0 ? anchor.x() : anchor.x() - width;
    const double top = dy >= 0 ? anchor.y() : anchor.y() - height;
    return roundedInside(left, top, width, height, picture);
}

// One edge moved to `to`; with a ratio the frame's other side follows about its middle.
QRect fromEdge(const QRect& start, CropHandle handle, QPointF to, QSize picture, CropRatio ratio) {
    // Right and bottom are taken as position plus size, because QRect::right() and bottom() lie
    // one pixel short of that.
    double left = start.x();
    double top = start.y();
    double right = start.x() + start.width();
    double bottom = start.y() + start.height();
    const bool horizontal = handle == CropHandle::Left || handle == CropHandle::Right;
    // The moved edge stops one pixel before the opposite one, so the frame cannot turn over. The
    // start frame must lie within the picture and be at least one pixel in size, or the bounds
    // given to std::clamp would cross.
    switch (handle) {
    case CropHandle::Left:
        left = std::clamp(to.x(), 0.0, right - 1);
        break;
    case CropHandle::Right:
        right = std::clamp(to.x(), left + 1, double(picture.width()));
        break;
    case CropHandle::Top:
        top = std::clamp(to.y(), 0.0, bottom - 1);
        break;
    case CropHandle::Bottom:
        bottom = std::clamp(to.y(), top + 1, double(picture.height()));
        break;
    default:
        break;
    }
    if (ratio != CropRatio::Free) {
        const double r = ratioFor(ratio, start.width(), start.height());
        if (horizontal) {
            const double middle = (top + bottom) / 2;
            double height = (right - left) / r;
            // The frame grows evenly about its middle, so the nearer picture edge sets the limit.
            // With a square frame from 10 to 30 both ways in a picture of 100 by 100, dragging the
            // right edge to 90 asks for a height of 80; the middle at 20 allows 40, so the width
            // becomes 40 and the edge stops at 50.
            height = std::min(height, 2 * std::min(middle, picture.height() - middle));
            const double width = height * r;
            if (handle == CropHandle::Left) {
                left = right - width;
            } else {
                right = left + width;
            }
            top = middle - height / 2;
            bottom = middle + height / 2;
        } else {
            const double middle = (left + right) / 2;
            double width = (bottom - top) * r;
            width = std::min(width, 2 * std::min(middle, picture.width() - middle));
            // Taken from the limited width, so the ratio holds even when the dragged edge falls
            // behind the pointer.
            const double height = width / r;
            if (handle == CropHandle::Top) {
                top = bottom - height;
            } else {
                bottom = top + height;
            }
            left = middle - width / 2;
            right = middle + width / 2;
        }
    }
    return roundedInside(left, top, right - left, bottom - top, picture);
}

} // namespace

std::vector<CropRatioChoice> cropRatioChoices() {
    // The captions are translated on each call, so a new list follows the language in use.
    return {
        {CropRatio::Free, QCoreApplication::translate("CropFrame", "Free")},
        {CropRatio::Square, QCoreApplication::translate("CropFrame", "1:1")},
        {CropRatio::ThreeByTwo, QCoreApplication::translate("CropFrame", "3:2")},
        {CropRatio::FourByThree, QCoreApplication::translate("CropFrame", "4:3")},
        {CropRatio::SixteenByNine, QCoreApplication::translate("CropFrame", "16:9")},
    };
}

CropHandle cropHandleAt(const QRectF& frame, QPointF point, double reach) {
    // The distance tests below look at one axis each, so a point far above the frame could pass
    // for its left edge without this check.
    if (frame.isEmpty() || !frame.adjusted(-reach, -reach, reach, reach).contains(point)) {
        return CropHandle::None;
    }
    const bool left = std::abs(point.x() - frame.left()) <= reach;
    // Left wins over right, and top over bottom, when a small frame has both within reach. A frame
    // no wider than twice the reach therefore has no inside to grip.
    const bool right = !left && std::abs(point.x() - frame.right()) <= reach;
    const bool top = std::abs(point.y() - frame.top()) <= reach;
    const bool bottom = !top && std::abs(point.y() - frame.bottom()) <= reach;
    if (top) {
        return left ? CropHandle::TopLeft : right ? CropHandle::TopRight : CropHandle::Top;
    }
    if (bottom) {
        return left ? CropHandle::BottomLeft : right ? CropHandle::BottomRight : CropHandle::Bottom;
    }
    if (left) {
        return CropHandle::Left;
    }
    return right ? CropHandle::Right : CropHandle::Inside;
}

QRect draggedCropFrame(const QRect& start, CropHandle handle, QPointF from, QPointF to, QSize picture,
                       CropRatio ratio) {
    if (picture.isEmpty()) {
        return {};
    }
    const QPointF topLeft(start.x(), start.y());
    const QPointF bottomRight(start.x() + start.width(), start.y() + start.height());
    switch (handle) {
    case CropHandle::None:
        // No handle means a new frame is drawn, with its fixed corner where the drag began.
        return fromCorner(from, to, picture, ratio);
    case CropHandle::Inside: {
        // The frame moves without changing size and stops at the border: 20 wide at 70 in a
        // picture of 100, moved by 30, it stops at 80.
        const int x = std::clamp(start.x() + int(std::lround(to.x() - from.x())), 0,
                                 std::max(0, picture.width() - start.width()));
        const int y = std::clamp(start.y() + int(std::lround(to.y() - from.y())), 0,
                                 std::max(0, picture.height() - start.height()));
        // The intersection matters only for a frame that does not fit, such as one larger than the
        // picture.
        return QRect(QPoint(x, y), start.size()) & QRect(QPoint(0, 0), picture);
    }
    case CropHandle::TopLeft:
        // The corner opposite the handle stays fixed. Dragging past it is allowed and opens the
        // frame on its other side.
        return fromCorner(bottomRight, to, picture, ratio);
    case CropHandle::BottomRight:
        return fromCorner(topLeft, to, picture, ratio);
    case CropHandle::TopRight:
        return fromCorner(QPointF(topLeft.x(), bottomRight.y()), to, picture, ratio);
    case CropHandle::BottomLeft:
        return fromCorner(QPointF(bottomRight.x(), topLeft.y()), to, picture, ratio);
    case CropHandle::Top:
    case CropHandle::Bottom:
    case CropHandle::Left:
    case CropHandle::Right:
        return fromEdge(start, handle, to, picture, ratio);
    }
    return start;
}

QRect cropFrameWithRatio(const QRect& frame, QSize picture, CropRatio ratio) {
    if (ratio == CropRatio::Free || frame.isEmpty()) {
        return frame;
    }
    const double r = ratioFor(ratio, frame.width(), frame.height());
    double width = frame.width();
    double height = frame.height();
    // Only the side that is too long is shortened, so the new frame stays within the old one apart
    // from rounding: 120 by 60 made square becomes 60 by 60, with its left edge 30 further in.
    if (width / height > r) {
        width = height * r;
    } else {
        height = width / r;
    }
    // QRect::center() would round to whole pixels and could shift the frame; the floating-point
    // centre is exact.
    const QPointF centre = QRectF(frame).center();
    return roundedInside(centre.x() - width / 2, centre.y() - height / 2, width, height, picture);
}

} // namespace lumeno::view
