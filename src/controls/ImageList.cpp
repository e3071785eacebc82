/*
 * Looks up icons by index and renders them at a requested width in the design proportions.
 */
#include "ImageList.h"

namespace lumeno::controls {

QSize ImageList::sizeForWidth(int width) const {
    // Avoids dividing by zero; otherwise 32 × 20 at width 24 gives height 15.
    if (designSize_.width() <= 0) {
        return {width, width};
    }
    return {width, designSize_.height() * width / designSize_.width()};
}

QPixmap ImageList::image(int index, int width) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    const QSize size = sizeForWidth(width);
    QPixmap pixmap = icons_[index].pixmap(size, 1.0);
    // QIcon may return less than asked, since it does not enlarge pixmaps.
    if (!pixmap.isNull() && pixmap.size() != size) {
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
}

QIcon ImageList::icon(int index) const {
    return index >= 0 && index < count() ? icons_[index] : QIcon();
}

} // namespace lumeno::controls
