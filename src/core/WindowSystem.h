#pragma once

namespace lumeno::core {

// Whether the window system places top-level windows itself and ignores a program's own moves
// (Wayland): windows there are moved by the compositor (QWindow::startSystemMove), maximised and
// made full screen by asking it, and placed beside their parent by naming it.
bool windowSystemPlacesWindows();

} // namespace lumeno::core
