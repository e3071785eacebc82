#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace lumeno::explorer {

inline const char* const kScreenCaptureCaption = "Screen Capture";
inline const char* const kScreenCaptureDescription =
    QT_TRANSLATE_NOOP("lumeno::explorer::ScreenCapture", "Screen is saved in Pictures directory");

// Hides `mainWindow`, waits `delayMs`, takes a picture of the whole screen (copied from the X
// server under X11, asked of the desktop's screenshot portal elsewhere), saves it as a JPEG of
// quality 100 named screenshot_YYYYMMDDhhnnss.jpg in the Pictures folder (replacing a file of that
// name), shows the window again and tells the user. Without a portal to ask (checked before the
// window is hidden), or when it takes no picture, nothing is saved and the user is told why; a
// cancel in the portal's own dialog is not reported. Throws UserError when the file cannot be
// written. Returns the file written (empty when none).
QString captureScreen(QWidget* mainWindow, int delayMs = 2000);

} // namespace lumeno::explorer
