#include "PictureTransform.h"

#include <QTransform>

namespace lumeno::imaging {

bool applyViewTransform(QImage& picture, int tag) {
    if (picture.width() < 1) {
        return false;
    }
    switch (tag) {
    case vtRotateLeft:
        picture = picture.transformed(QTransform().rotate(-90));
        return true;
    case vtRotateRight:
        picture = picture.transformed(QTransform().rotate(90));
        return true;
    case vtMirror:
        picture.mirror(true, false);
        return true;
    case vtFlip:
        picture.mirror(false, true);
        return true;
    default:
        return false;
    }
}

} // namespace lumeno::imaging
