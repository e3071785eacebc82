#pragma once

#include <QImage>
#include <QSize>

namespace lumeno::imaging {

// A smooth reduction for the screen: halves by 2×2 averaging while the picture is more than
// twice the target, then one bilinear step. Far cheaper than a single smooth scale of a large
// photo, and as good on screen.
QImage scaleForDisplay(const QImage& picture, QSize target);

// The picture halved (premultiplied) as long as it stays at least `atLeast` in both directions:
// a copy to rescale from on every size change instead of the full picture.
QImage reduceByHalves(const QImage& picture, QSize atLeast);

} // namespace lumeno::imaging
