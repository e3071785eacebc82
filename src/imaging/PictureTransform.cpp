/*
 * Turns a picture by a quarter or mirrors it in place; the turns assign a new image because width
 * and height change places.
 */
#include "PictureTransform.h"

#include <QTransform>

namespace lumeno::imaging {

bool applyViewTransform(QImage& picture, ViewTransform transform) {
    if (picture.width() < 1) {
        return false;
    }
    switch (transform) {
    case ViewTransform::RotateLeft:
        // Qt's y axis points down, so a negative angle turns counter-clockwise.
        picture = picture.transformed(QTransform().rotate(-90));
        return true;
    case ViewTransform::RotateRight:
        picture = picture.transformed(QTransform().rotate(90));
        return true;
    case ViewTransform::Mirror:
        picture.mirror(true, false);
        return true;
    case ViewTransform::Flip:
        picture.mirror(false, true);
        return true;
    }
    return false;
}

} // namespace lumeno::imaging
