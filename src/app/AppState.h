#pragma once

#include <QImage>
#include <QString>

namespace lumeno::app {

class TAppFrm;

// Process-wide state every part of the program reads: paths, the debug flag, the picture the
// image view shows and the long-lived windows. Created once by the entry; tests make their own.
struct AppState {
    bool DebugMode = false;
    QString CfgDir;       // per-user data folder, ends with '/'; empty when none could be found
    QString CFGFile;      // the settings file
    QString ExifToolPath; // the external metadata tool beside the executable
    QImage CurrentPicture; // QImage::Format_ARGB32
    QString FileOption;   // the file named on the command line, empty when none

    TAppFrm* AppFrm = nullptr;
    QObject* LQBatchFrm = nullptr;
    QObject* QRForm = nullptr;

    QString tempDir() const { return CfgDir + QStringLiteral("Temp"); }

    static AppState& instance();
};

} // namespace lumeno::app
