#pragma once

#include <QString>

namespace lumeno::controls {

// Gives a freshly made widget its object name and hands it back, so a window can build and name
// its controls in one expression; tests find the controls by these names.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace lumeno::controls
