/*
 * Shows the colour by painting it as the frame's own background and turns a left-button press into
 * clicked(); other buttons only reach QFrame.
 */
#include "ColourSwatch.h"

#include <QMouseEvent>
#include <QPalette>

namespace lumeno::album {

ColourSwatch::ColourSwatch(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setFixedSize(48, 24);
    setCursor(Qt::PointingHandCursor);
    // Without this the Window colour that setColour puts in the palette would not be painted.
    setAutoFillBackground(true);
}

void ColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QFrame::mousePressEvent(event);
}

} // namespace lumeno::album
