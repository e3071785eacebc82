#pragma once

#include <QColor>
#include <QPalette>

namespace lumeno::controls {

// The program's dark look, shared by the main window's pages and the tool windows.
QColor darkLookText();
// Every role is set, so the toolkit's own windows (menus, message boxes, file dialogs, tooltips)
// drawn with it have no light part left.
QPalette darkPalette();

// Gives the whole application the dark look: the Fusion style, which draws with the palette
// throughout, and the dark palette for every window and tooltip. Called once at start-up, before
// the first window is made.
void useDarkLookEverywhere();

class FlatButton;
// A framed command button on a dark window: dark face, lighter when the pointer is over it.
void applyDarkCommandLook(FlatButton* button);

} // namespace lumeno::controls
