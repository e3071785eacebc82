/*
 * Maps keys and wheel turns to viewer actions and writes the help list from the same table, so a
 * key that works is also a key that is listed. A lookup walks the table from the top and takes the
 * first row that fits, which makes the order of the rows part of the behaviour. The list walks it
 * too, gathering the keys of one action into one line. Wheel turns need no table: their distance
 * is summed in a remainder the caller keeps between events.
 */
#include "ViewerKeys.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace lumeno::view {

namespace {

// One key of the viewer: the key, with Ctrl or without, and what it does.
struct ViewerKey {
    int key = 0;
    // Compared exactly: S without Ctrl turns the slide show on or off, S with Ctrl saves.
    bool ctrl = false;
    ViewerAction action = ViewerAction::None;
    bool shift = false; // Shift needed (otherwise it may be down or not)
};

constexpr ViewerKey kKeys[] = {
    {Qt::Key_Right, false, ViewerAction::Next},
    {Qt::Key_Space, false, ViewerAction::Next},
    {Qt::Key_PageDown, false, ViewerAction::Next},
    {Qt::Key_Left, false, ViewerAction::Previous},
    {Qt::Key_Backspace, false, ViewerAction::Previous},
    {Qt::Key_PageUp, false, ViewerAction::Previous},
    {Qt::Key_Home, false, ViewerAction::First},
    {Qt::Key_End, false, ViewerAction::Last},
    {Qt::Key_Plus, false, ViewerAction::ZoomIn},
    {Qt::Key_Equal, false, ViewerAction::ZoomIn},
    {Qt::Key_Plus, true, ViewerAction::ZoomIn},
    {Qt::Key_Equal, true, ViewerAction::ZoomIn},
    {Qt::Key_Minus, false, ViewerAction::ZoomOut},
    {Qt::Key_Minus, true, ViewerAction::ZoomOut},
    {Qt::Key_1, false, ViewerAction::ActualSize},
    {Qt::Key_0, true, ViewerAction::ActualSize},
    {Qt::Key_F, false, ViewerAction::Fit},
    {Qt::Key_Slash, false, ViewerAction::Fit},
    {Qt::Key_F11, false, ViewerAction::ToggleFullScreen},
    {Qt::Key_Escape, false, ViewerAction::LeaveFullScreen},
    {Qt::Key_S, false, ViewerAction::ToggleSlideShow},
    {Qt::Key_Delete, false, ViewerAction::Delete},
    {Qt::Key_C, true, ViewerAction::Copy},
    {Qt::Key_F1, false, ViewerAction::ShowKeys},
    {Qt::Key_Question, false, ViewerAction::ShowKeys},
    {Qt::Key_R, true, ViewerAction::RotateRight},
    {Qt::Key_L, true, ViewerAction::RotateLeft},
    {Qt::Key_S, true, ViewerAction::Save},
    // Before Ctrl+Z, which would take it with Shift too.
    {Qt::Key_Z, true, ViewerAction::Redo, true},
    {Qt::Key_Y, true, ViewerAction::Redo},
    {Qt::Key_Z, true, ViewerAction::Undo},
    {Qt::Key_X, false, ViewerAction::Crop},
};

// The texts are only marked for translation in the switch; the lookup happens at the end, at each
// call, so the list follows the language in use at that time. There is no default case, so a
// compiler that checks enum switches can point at an action left out.
QString described(ViewerAction action) {
    const char* text = "";
    switch (action) {
    case ViewerAction::None:
        break;
    case ViewerAction::Next:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Next picture");
        break;
    case ViewerAction::Previous:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Previous picture");
        break;
    case ViewerAction::First:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "First picture of the folder");
        break;
    case ViewerAction::Last:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Last picture of the folder");
        break;
    case ViewerAction::ZoomIn:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Zoom in");
        break;
    case ViewerAction::ZoomOut:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Zoom out");
        break;
    case ViewerAction::ActualSize:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Actual pixels (100 %)");
        break;
    case ViewerAction::Fit:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Fit to the window");
        break;
    case ViewerAction::ToggleFullScreen:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Full screen on or off");
        break;
    case ViewerAction::LeaveFullScreen:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Leave full screen and the slide show");
        break;
    case ViewerAction::ToggleSlideShow:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Slide show on or off");
        break;
    case ViewerAction::Delete:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Delete the file (after asking)");
        break;
    case ViewerAction::Copy:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Copy the picture");
        break;
    case ViewerAction::ShowKeys:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "This list of keys");
        break;
    case ViewerAction::RotateRight:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Turn clockwise");
        break;
    case ViewerAction::RotateLeft:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Turn counter-clockwise");
        break;
    case ViewerAction::Save:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Save the edits into the file");
        break;
    case ViewerAction::Undo:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Undo the last edit");
        break;
    case ViewerAction::Redo:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Redo the edit undone last");
        break;
    case ViewerAction::Crop:
        text = QT_TRANSLATE_NOOP("ViewerKeys", "Crop: drag a frame, Enter crops, Esc leaves");
        break;
    }
    return QCoreApplication::translate("ViewerKeys", text);
}

} // namespace

// Ctrl+Shift+Z, for example: Shift is stripped from mods but kept in shift, so the Redo row that
// needs Shift fits before the plain Ctrl+Z row is reached. Without Shift that row is passed over
// and Undo is found.
ViewerAction actionForKey(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad sends the same keys with its own modifier; Shift is how some layouts type + and ?.
    const Qt::KeyboardModifiers mods = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // The table has no column for Alt or Meta, so without this test Alt+F would count as a plain F
    // and fit the picture.
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) {
        return ViewerAction::None;
    }
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    for (const ViewerKey& k : kKeys) {
        if (k.key == key && k.ctrl == ctrl && (shift || !k.shift)) {
            return k.action;
        }
    }
    return ViewerAction::None;
}

ViewerAction actionForWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, int& pending, int& notches) {
    notches = 0;
    // The vertical turn counts first; a purely sideways one is taken in its place, with a positive
    // value read like a turn away from the user.
    const int delta = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    pending += delta;
    const int whole = pending / 120;
    if (whole == 0) {
        return ViewerAction::None;
    }
    // The division rounds towards zero, so the remainder keeps the sign of the turn. With 100
    // pending, a further 50 makes 150: one notch is taken and 30 stay; with -100 and -50 it is one
    // notch the other way and -30.
    pending -= whole * 120;
    notches = std::abs(whole);
    if (modifiers & Qt::ControlModifier) {
        return whole > 0 ? ViewerAction::ZoomIn : ViewerAction::ZoomOut;
    }
    return whole > 0 ? ViewerAction::Previous : ViewerAction::Next;
}

std::vector<ViewerKeyLine> viewerKeyList() {
    // A line per action, in the order the table first names it; its keys joined in table order.
    std::vector<std::pair<ViewerAction, QStringList>> byAction;
    for (const ViewerKey& k : kKeys) {
        Qt::KeyboardModifiers held = k.ctrl ? Qt::ControlModifier : Qt::NoModifier;
        if (k.shift) {
            held |= Qt::ShiftModifier;
        }
        // The modifiers are turned back into a key combination so that Qt writes the text the way
        // the platform does.
        const QKeyCombination combination(held, Qt::Key(k.key));
        const QString text = QKeySequence(combination).toString(QKeySequence::NativeText);
        // A linear search, since the order of first appearance must be kept and the table is
        // short. Redo therefore stands above Undo, whose row comes later, and zooming in collects
        // its four keys on one line.
        const auto at = std::find_if(byAction.begin(), byAction.end(),
                                     [&k](const auto& line) { return line.first == k.action; });
        if (at == byAction.end()) {
            byAction.emplace_back(k.action, QStringList{text});
        } else {
            at->second << text;
        }
    }
    // The mouse, as ViewerInput, the view and the page take it.
    const std::pair<const char*, const char*> mouse[] = {
        {QT_TRANSLATE_NOOP("ViewerKeys", "Wheel"),
         QT_TRANSLATE_NOOP("ViewerKeys", "Next or previous picture")},
        {QT_TRANSLATE_NOOP("ViewerKeys", "Ctrl+Wheel"),
         QT_TRANSLATE_NOOP("ViewerKeys", "Zoom at the pointer")},
        {QT_TRANSLATE_NOOP("ViewerKeys", "Double click"),
         QT_TRANSLATE_NOOP("ViewerKeys", "Full screen on or off")},
        {QT_TRANSLATE_NOOP("ViewerKeys", "Drag"), QT_TRANSLATE_NOOP("ViewerKeys", "Move a zoomed picture")},
        {QT_TRANSLATE_NOOP("ViewerKeys", "Right click"),
         QT_TRANSLATE_NOOP("ViewerKeys", "Menu of the picture")},
    };
    std::vector<ViewerKeyLine> lines;
    lines.reserve(byAction.size() + std::size(mouse));
    for (const auto& [action, keys] : byAction) {
        lines.push_back({keys.join(QStringLiteral(", ")), described(action)});
    }
    // The gestures have no rows in the table, so a change in how the mouse is handled has to be
    // repeated here by hand.
    for (const auto& [gesture, does] : mouse) {
        lines.push_back({QCoreApplication::translate("ViewerKeys", gesture),
                         QCoreApplication::translate("ViewerKeys", does)});
    }
    return lines;
}

} // namespace lumeno::view
