/*
 * Works out which part of a placed picture lands on the paper, which picture pixels feed it, and
 * how large a render of them is worth making.
 */
#include "PrintedPart.h"

#include <algorithm>
#include <cmath>

namespace lumeno::view {

PrintedPart printedPart(QSize picture, QRect placed, QSize paper, int dpi) {
    PrintedPart part;
    part.onPaper = placed & QRect(QPoint(0, 0), paper);
    if (part.onPaper.isEmpty() || placed.isEmpty() || picture.isEmpty()) {
        return part;
    }
    // Device pixels back to picture pixels, outward, so no picture pixel on paper is left out.
    const double sx = double(picture.width()) / placed.width();
    const double sy = double(picture.height()) / placed.height();
    const QRect fromPlaced = part.onPaper.translated(-placed.topLeft());
    const int left = int(std::floor(fromPlaced.left() * sx));
    const int top = int(std::floor(fromPlaced.top() * sy));
    // QRect::right() is the last pixel inside, so 1 is added to get the edge. Rounding up could
    // pass the picture's border, hence the minimum.
    const int right = std::min(picture.width(), int(std::ceil((fromPlaced.right() + 1) * sx)));
    const int bottom = std::min(picture.height(), int(std::ceil((fromPlaced.bottom() + 1) * sy)));
    part.ofPicture = QRect(left, top, right - left, bottom - top);

    const double coarser = dpi > kFinestPrintDpi ? double(kFinestPrintDpi) / dpi : 1.0;
    double width = std::min(part.onPaper.width() * coarser, double(part.ofPicture.width()));
    double height = std::min(part.onPaper.height() * coarser, double(part.ofPicture.height()));
    // Both sides shrink by the same root, which keeps the shape: 8000 x 6000 is 48 million pixels,
    // the factor is 0.866, and 6928 x 5196 remains.
    if (width * height > kMostPrintPixels) {
        const double fewer = std::sqrt(kMostPrintPixels / (width * height));
        width *= fewer;
        height *= fewer;
    }
    part.render = QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
    return part;
}

} // namespace lumeno::view
