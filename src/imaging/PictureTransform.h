#pragma once

#include <QImage>

namespace lumeno::imaging {

// The image view's transforms.
enum class ViewTransform : int {
    RotateLeft,  // counter-clockwise by 90°: the top row becomes the left column, bottom to top
    RotateRight, // clockwise by 90°: the top row becomes the right column, top to bottom
    Mirror,      // left and right exchanged
    Flip,        // top and bottom exchanged
};

// Applies `transform` to `picture` in place. An empty picture and values outside the enumeration
// leave it as it is; returns whether anything was done.
bool applyViewTransform(QImage& picture, ViewTransform transform);

} // namespace lumeno::imaging
