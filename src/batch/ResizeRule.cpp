/*
 * Works out the new size of a picture from the chosen mode, deriving the other side from the
 * picture's proportions when the aspect is kept.
 */
#include "ResizeRule.h"

#include <cmath>

namespace lumeno::batch {

namespace {

int roundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

QSize computeResizedSize(QSize picture, const ResizeOptions& o) {
    const double w = picture.width();
    const double h = picture.height();
    if (picture.isEmpty()) {
        return picture;
    }
    switch (static_cast<ResizeMode>(o.mode)) {
    case ResizeMode::WidthHeight:
        return {o.width, o.keepAspect ? roundEven((h / w) * o.width) : o.height};
    case ResizeMode::LongSide:
        // A square goes the landscape way. 3000 x 2000 with longSide 1200 gives 1200 x 800.
        if (h > w) {
            return {o.keepAspect ? roundEven((w / h) * o.longSide) : picture.width(), o.longSide};
        }
        return {o.longSide, o.keepAspect ? roundEven((h / w) * o.longSide) : picture.height()};
    case ResizeMode::ShortSide:
        if (h > w) {
            return {o.shortSide, o.keepAspect ? roundEven((h / w) * o.shortSide) : picture.height()};
        }
        return {o.keepAspect ? roundEven((w / h) * o.shortSide) : picture.width(), o.shortSide};
    case ResizeMode::Percent: {
        const int newWidth = roundEven((w / 100.0) * o.percentWidth);
        // The height follows the rounded width: 14 x 1000 at 10 % gives width 1, then 1 * (1000 /
        // 14), so 71 and not 100.
        const int newHeight =
            o.keepAspect ? roundEven(newWidth * (h / w)) : roundEven((h / 100.0) * o.percentHeight);
        return {newWidth, newHeight};
    }
    }
    return picture;
}

} // namespace lumeno::batch
