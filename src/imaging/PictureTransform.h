#pragma once

#include <QImage>

namespace lumeno::imaging {

// The image view's transforms, by the tag of the button that asks for them.
enum ViewTransform : int {
    vtRotateLeft = 1,  // counter-clockwise by 90°: the top row becomes the left column, bottom to top
    vtRotateRight = 2, // clockwise by 90°: the top row becomes the right column, top to bottom
    vtMirror = 3,      // left and right exchanged
    vtFlip = 4,        // top and bottom exchanged
};

// Applies the transform of `tag` to `picture` in place. An empty picture and unknown tags leave
// it as it is; returns whether anything was done.
bool applyViewTransform(QImage& picture, int tag);

} // namespace lumeno::imaging
