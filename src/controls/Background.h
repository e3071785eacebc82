#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace lumeno::controls {

// Gives a plain widget a solid background of `colour`.
inline void fillBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

} // namespace lumeno::controls
