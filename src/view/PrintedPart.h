#pragma once

#include <QRect>
#include <QSize>

namespace lumeno::view {

// Printing finer than this shows no more on paper and only costs memory.
inline constexpr int kFinestPrintDpi = 600;
// At most this many pixels are rendered for one page (A4 at 600 dots per inch; 140 MB as RGBA).
inline constexpr double kMostPrintPixels = 36.0e6;

// What of a picture of `picture` pixels placed at `placed` lands on paper of `paper` (device
// pixels of a printer of `dpi`), and how many pixels a render of that part needs.
struct PrintedPart {
    QRect onPaper;      // device pixels: the placement within the paper
    QRect ofPicture;    // picture pixels that land there
    QSize render{0, 0}; // the part's pixels for the printer: at most kFinestPrintDpi, the picture's
                        // own pixels and kMostPrintPixels; empty when nothing lands on paper
};

PrintedPart printedPart(QSize picture, QRect placed, QSize paper, int dpi);

} // namespace lumeno::view
