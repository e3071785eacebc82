/*
 * Prepares the scaled copies a picture is drawn from: first a halved one for large pictures, then
 * one fitted to the view area and made from the halved copy where there is one, so that fewer
 * pixels have to be read. QImage shares its pixels between copies, so a picture passed on unscaled
 * takes no further memory.
 */
#include "DisplayCopies.h"

#include "imaging/DisplayRule.h"
#include "imaging/FastScale.h"

namespace lumeno::view {

QImage reducedCopy(const QImage& full, QSize screen) {
    // Both directions must reach twice the screen. For a 1920 by 1080 screen the limits are 3840
    // and 2160: 4000 by 3000 is halved, 4000 by 2000 is not.
    if (full.isNull() || full.width() < 2 * screen.width() || full.height() < 2 * screen.height()) {
        return {};
    }
    return imaging::reduceByHalves(full, screen);
}

QImage fittedCopy(const QImage& source, QSize fullSize, QSize area) {
    // The target comes from the full size, not the source's, so a reduced source fills the same
    // rectangle as the picture itself.
    const QRect target =
        imaging::displayRect(area.width(), area.height(), fullSize.width(), fullSize.height());
    if (target.isEmpty() || source.isNull()) {
        return {};
    }
    if (source.size() == target.size()) {
        return source;
    }
    return imaging::scaleForDisplay(source, target.size());
}

DisplayPicture prepareDisplay(const QImage& full, QSize screen, QSize area) {
    DisplayPicture picture;
    picture.full = full;
    picture.reduced = reducedCopy(full, screen);
    picture.fitted = fittedCopy(picture.reduced.isNull() ? full : picture.reduced, full.size(), area);
    picture.fittedArea = area;
    return picture;
}

qint64 displayBytes(const DisplayPicture& picture) {
    qint64 bytes = picture.full.sizeInBytes() + picture.reduced.sizeInBytes();
    // The fitted copy may be the picture itself.
    if (picture.fitted.constBits() != picture.full.constBits() &&
        picture.fitted.constBits() != picture.reduced.constBits()) {
        bytes += picture.fitted.sizeInBytes();
    }
    return bytes;
}

} // namespace lumeno::view
