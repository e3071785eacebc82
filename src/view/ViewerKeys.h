#pragma once

#include <QPoint>
#include <Qt>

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
};

// The viewer's keys: Right/Space/Page Down next, Left/Backspace/Page Up previous, Home/End
// first/last; + and − (also with Ctrl, and = for +) zoom; 1 or Ctrl+0 actual pixels; F or /
// fit; F11 full screen, Esc leaves it; S slide show; Delete; Ctrl+C copy.
ViewerAction actionForKey(int key, Qt::KeyboardModifiers modifiers);

// The wheel: without Ctrl it steps (towards the user, that is down, is next), with Ctrl it zooms
// (away from the user is in). Steps of a fine wheel or touch pad add up to whole notches of
// 120; `pending` carries the remainder between events. Returns the action and, through
// `notches`, how many times to do it.
ViewerAction actionForWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, int& pending, int& notches);

} // namespace lumeno::view
