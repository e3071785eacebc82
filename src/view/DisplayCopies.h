#pragma once

#include <QImage>
#include <QSize>

namespace lumeno::view {

// A picture with the copies the image view draws it from: `reduced` is the picture halved as
// long as it stays at least the screen's size (null when no halving is possible: the view then
// draws from the picture itself); `fitted` is the picture placed by the display rule in an
// area of `fittedArea`, ready to be drawn as it is.
struct DisplayPicture {
    QImage full;
    QImage reduced;
    QImage fitted;
    QSize fittedArea;
};

// Makes the copies; safe on any thread, so a preloaded picture is ready to be drawn at once.
DisplayPicture prepareDisplay(const QImage& full, QSize screen, QSize area);

// The screen-sized copy alone (null when the picture is not twice the screen in both directions).
QImage reducedCopy(const QImage& full, QSize screen);

// The picture of `fullSize` scaled by the display rule into `area`, made from `source` (the
// picture itself or its reduced copy); null when nothing is drawn.
QImage fittedCopy(const QImage& source, QSize fullSize, QSize area);

// Bytes the pictures of a DisplayPicture hold.
qint64 displayBytes(const DisplayPicture& picture);

} // namespace lumeno::view
