#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace lumeno::view {

// The fixed ratios a crop frame can keep (width to height of a frame wider than high; a frame
// drawn higher than wide keeps the ratio turned).
enum class CropRatio { Free, Square, ThreeByTwo, FourByThree, SixteenByNine };

// The ratios in the order the crop tool offers them, with the words it shows ("Free", "1:1", …).
struct CropRatioChoice {
    CropRatio ratio;
    QString caption;
};
std::vector<CropRatioChoice> cropRatioChoices();

// The part of a crop frame the pointer took: nothing (a new frame is drawn from the press), the
// inside (the frame moves), a corner or an edge (that side moves, the opposite one stays).
enum class CropHandle { None, Inside, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

// The handle of `frame` (view coordinates) under `point`, within `reach` pixels of a corner or
// an edge; None outside the frame.
CropHandle cropHandleAt(const QRectF& frame, QPointF point, double reach);

// The frame in picture pixels after a drag of `handle` from `from` to `to` (picture coordinates)
// that started on `start`: within the picture, at least one pixel, and of `ratio` unless free.
// A drag from None draws a new frame with its corners at `from` and `to`.
QRect draggedCropFrame(const QRect& start, CropHandle handle, QPointF from, QPointF to, QSize picture,
                       CropRatio ratio);

// `frame` made of `ratio` about its centre, shrunk as little as needed, within `picture`.
QRect cropFrameWithRatio(const QRect& frame, QSize picture, CropRatio ratio);

} // namespace lumeno::view
