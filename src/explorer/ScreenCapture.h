#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace lumeno::explorer {

inline const char* const kScreenCaptureCaption = "Screen Capture";
inline const char* const kScreenCaptureDescription =
    QT_TRANSLATE_NOOP("lumeno::explorer::ScreenCapture", "Screen is saved in Pictures directory");

// Hides `mainWindow`, waits `delayMs`, grabs the whole screen, saves it as a JPEG of quality 100
// named screenshot_YYYYMMDDhhnnss.jpg in the Pictures folder (replacing a file of that name),
// shows the window again and tells the user. Where no screen can be grabbed (no X11 display)
// nothing is saved and the user is told so. Throws UserError when the file cannot be written.
// Returns the file written (empty when none).
QString captureScreen(QWidget* mainWindow, int delayMs = 2000);

} // namespace lumeno::explorer
