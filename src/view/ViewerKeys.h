#pragma once

#include <QPoint>
#include <QString>
#include <Qt>
#include <vector>

namespace lumeno::view {

// What a key or the wheel asks of the image view.
enum class ViewerAction {
    None,
    Next,
    Previous,
    First,
    Last,
    ZoomIn,
    ZoomOut,
    ActualSize,
    Fit,
    ToggleFullScreen,
    LeaveFullScreen,
    ToggleSlideShow,
    Delete,
    Copy,
    ShowKeys,
    // The edits of the shown picture.
    RotateRight,
    RotateLeft,
    Save,
    Undo,
    Redo,
    Crop,
};

// The viewer's keys, one table (in ViewerKeys.cpp) they are handled and listed by:
// Right/Space/Page Down next, Left/Backspace/Page Up previous, Home/End first/last; + and − (also
// with Ctrl, and = for +) zoom; 1 or Ctrl+0 actual pixels; F or / fit; F11 full screen, Esc
// leaves it; S slide show; Delete; Ctrl+C copy; F1 or ? the list of keys; Ctrl+R and Ctrl+L turn
// clockwise and counter-clockwise, Ctrl+S saves into the file, Ctrl+Z undoes, Ctrl+Shift+Z (or
// Ctrl+Y) redoes, X starts cropping. A key counts with Ctrl or without; the keypad does not, and
// Shift only where the table asks for it (Ctrl+Shift+Z), so "+" is "+" on every layout.
ViewerAction actionForKey(int key, Qt::KeyboardModifiers modifiers);

// The wheel: without Ctrl it steps (towards the user, that is down, is next), with Ctrl it zooms
// (away from the user is in). Steps of a fine wheel or touch pad add up to whole notches of
// 120; `pending` carries the remainder between events. Returns the action and, through
// `notches`, how many times to do it.
ViewerAction actionForWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, int& pending, int& notches);

// One line of the list of keys: the keys (or mouse gesture) as the user reads them, and what
// they do.
struct ViewerKeyLine {
    QString keys;
    QString does;
};

// The list of keys shown to the user: a line per action of viewerKeys, its keys joined in table
// order, then the mouse's gestures.
std::vector<ViewerKeyLine> viewerKeyList();

} // namespace lumeno::view
