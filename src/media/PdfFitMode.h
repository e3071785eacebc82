#pragma once

#include <QSizeF>

namespace lumeno::media {

// How a page is scaled into the view, numbered in the order the scale button cycles through.
enum class PdfFitMode : int {
    WholePage = 0, // the whole page fits (automatic)
    Width = 1,     // the page width fills the view
    Height = 2,    // the page height fills the view
    Zoom = 3,      // the zoom factor at screen resolution
};

// The fit mode a new view starts with.
constexpr PdfFitMode kInitialFitMode = PdfFitMode::Width;

// The next mode of the cycle; zoom wraps to whole page.
PdfFitMode nextFitMode(PdfFitMode mode);

// Pixels per PDF point for a page of `pageSize` points shown in a viewport of `viewport` pixels.
// `zoom` is the factor of the zoom mode (1.0 = 100 %), drawn at `dpi` screen pixels per inch.
// An empty page or viewport yields the zoom mode's scale, so nothing divides by zero.
double pageScale(PdfFitMode mode, QSizeF pageSize, QSizeF viewport, double zoom = 1.0, double dpi = 96.0);

// The most pixels one shown page may have: a document is outside input, and a page of the largest
// size PDF allows would need gigabytes at 100 %.
constexpr double kMaxPagePixels = 40'000'000;

// `scale`, lowered where needed so that the page stays within `maxPixels` pixels.
double limitedScale(QSizeF pageSize, double scale, double maxPixels = kMaxPagePixels);

// The page's size in whole pixels at `scale` (nearest, ties to even), at least 1 × 1.
QSize pagePixelSize(QSizeF pageSize, double scale);

} // namespace lumeno::media
