#pragma once

#include <QColor>
#include <QPalette>

namespace lumeno::controls {

// The program's dark look, shared by the main window's pages and the tool windows.
QColor darkLookText();
QPalette darkPalette();

class FlatButton;
// A framed command button on a dark window: dark face, lighter when the pointer is over it.
void applyDarkCommandLook(FlatButton* button);

} // namespace lumeno::controls
