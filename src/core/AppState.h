#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace lumeno::core {

// Process-wide state every part of the program reads: paths, the debug flag, the picture the
// image view shows and the long-lived windows. Created once by the entry and handed to whatever
// reads it; tests make their own.
struct AppState {
    bool debugMode = false;
    QString cfgDir;             // per-user data folder, ends with '/'; empty when none could be found
    QString cfgFile;            // the settings file
    QString exifToolPath;       // the external metadata tool beside the executable
    QImage currentPicture;      // QImage::Format_ARGB32
    QString currentPictureFile; // the file currentPicture was read from; empty when none
    QString fileOption;         // the file named on the command line, empty when none

    QString tempDir() const { return cfgDir + QStringLiteral("Temp"); }
    // Where scratch files go: the Temp folder, or one in the system's when there is no data folder.
    QString scratchDir() const {
        return cfgDir.isEmpty() ? QDir::tempPath() + QStringLiteral("/Lumeno2") : tempDir();
    }

    // The long-lived windows, owned by the main window; null until made and after they are gone.
    QWidget* mainWindow() const { return mainWindow_; }
    QWidget* batchWindow() const { return batchWindow_; }
    QWidget* qrWindow() const { return qrWindow_; }
    void setMainWindow(QWidget* window) { mainWindow_ = window; }
    void setBatchWindow(QWidget* window) { batchWindow_ = window; }
    void setQrWindow(QWidget* window) { qrWindow_ = window; }

private:
    QWidget* mainWindow_ = nullptr;
    QWidget* batchWindow_ = nullptr;
    QWidget* qrWindow_ = nullptr;
};

} // namespace lumeno::core
