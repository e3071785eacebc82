/*
 * Works out how large a PDF page is drawn: the fit mode and viewport give a scale in pixels per
 * point, a pixel budget may lower it, and rounding yields whole pixels.
 */
#include "PdfFitMode.h"

#include <algorithm>
#include <cmath>

namespace lumeno::media {

PdfFitMode nextFitMode(PdfFitMode mode) {
    // The 4 is the number of modes, so their values must stay contiguous from 0: 3 + 1 wraps to 0.
    return static_cast<PdfFitMode>((static_cast<int>(mode) + 1) % 4);
}

double pageScale(PdfFitMode mode, QSizeF pageSize, QSizeF viewport, double zoom, double dpi) {
    const double zoomScale = zoom * dpi / 72.0;
    if (pageSize.width() <= 0 || pageSize.height() <= 0 || viewport.width() <= 0 || viewport.height() <= 0) {
        return zoomScale;
    }
    const double byWidth = viewport.width() / pageSize.width();
    const double byHeight = viewport.height() / pageSize.height();
    switch (mode) {
    case PdfFitMode::WholePage:
        return std::min(byWidth, byHeight);
    case PdfFitMode::Width:
        return byWidth;
    case PdfFitMode::Height:
        return byHeight;
    case PdfFitMode::Zoom:
        break;
    }
    return zoomScale;
}

double limitedScale(QSizeF pageSize, double scale, double maxPixels) {
    const double area = pageSize.width() * pageSize.height();
    if (area <= 0 || area * scale * scale <= maxPixels) {
        return scale;
    }
    // Pixels grow with the square of the scale, hence the root: 1000 × 1000 points at scale 10
    // would be 100 million pixels, so the scale drops to √40 ≈ 6.32.
    return std::sqrt(maxPixels / area);
}

QSize pagePixelSize(QSizeF pageSize, double scale) {
    const long w = std::lrint(pageSize.width() * scale);
    const long h = std::lrint(pageSize.height() * scale);
    return {int(std::max(1L, w)), int(std::max(1L, h))};
}

} // namespace lumeno::media
