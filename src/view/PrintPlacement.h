#pragma once

#include <QRect>
#include <QSize>
#include <optional>

namespace lumeno::view {

// The stored [Printer] "PrintSize" choices.
enum class PrintSize : int { StretchToPage = 0, Original = 1, BestFit = 2 };

// Where a picture of `picture` goes on a page (or its preview) of `page`, at the top-left corner:
// stretched to the whole page, as wide as the page, or as large as fits wholly inside it; the
// ratios are single precision and sizes round half to even. None for values outside the
// enumeration (a stored number of no choice) and for an empty picture.
std::optional<QRect> printPlacement(QSize picture, QSize page, PrintSize printSize);

} // namespace lumeno::view
