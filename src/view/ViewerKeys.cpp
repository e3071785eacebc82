#include "ViewerKeys.h"

#include <cstdlib>

namespace lumeno::view {

ViewerAction actionForKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad sends the same keys with its own modifier.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    if (ctrl) {
        switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            return ViewerAction::ZoomIn;
        case Qt::Key_Minus:
            return ViewerAction::ZoomOut;
        case Qt::Key_0:
            return ViewerAction::ActualSize;
        case Qt::Key_C:
            return ViewerAction::Copy;
        default:
            return ViewerAction::None;
        }
    }
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) {
        return ViewerAction::None;
    }
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        return ViewerAction::Next;
    case Qt::Key_Left:
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
        return ViewerAction::Previous;
    case Qt::Key_Home:
        return ViewerAction::First;
    case Qt::Key_End:
        return ViewerAction::Last;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ViewerAction::ZoomIn;
    case Qt::Key_Minus:
        return ViewerAction::ZoomOut;
    case Qt::Key_1:
        return ViewerAction::ActualSize;
    case Qt::Key_F:
    case Qt::Key_Slash:
        return ViewerAction::Fit;
    case Qt::Key_F11:
        return ViewerAction::ToggleFullScreen;
    case Qt::Key_Escape:
        return ViewerAction::LeaveFullScreen;
    case Qt::Key_S:
        return ViewerAction::ToggleSlideShow;
    case Qt::Key_Delete:
        return ViewerAction::Delete;
    default:
        return ViewerAction::None;
    }
}

ViewerAction actionForWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, int& pending, int& notches) {
    notches = 0;
    const int delta = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    pending += delta;
    const int whole = pending / 120;
    if (whole == 0) {
        return ViewerAction::None;
    }
    pending -= whole * 120;
    notches = std::abs(whole);
    if (modifiers & Qt::ControlModifier) {
        return whole > 0 ? ViewerAction::ZoomIn : ViewerAction::ZoomOut;
    }
    return whole > 0 ? ViewerAction::Previous : ViewerAction::Next;
}

} // namespace lumeno::view
