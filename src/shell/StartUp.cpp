#include "StartUp.h"

#include "InstanceService.h"
#include "MainWindow.h"
#include "SplashWindow.h"
#include "StartSettings.h"
#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "imaging/DecodeFidelity.h"

#include <QApplication>

namespace lumeno::shell {

bool displayAvailable() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A platform name such as "offscreen" passes without a display variable, while "xcb" or
    // "wayland-egl" goes on to the check below, as does an unset name.
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true; // offscreen, minimal, vnc, …
    }
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

bool handOverToRunningCopy(const CommandLineOptions& options) {
    if (!readStartSettings(core::configFileFor(core::computeCfgDir())).reuseWindow) {
        return false;
    }
    return handToRunningInstance(options.files) == HandOver::Handed;
}

std::unique_ptr<MainWindow> startUp(const CommandLineOptions& options, core::AppState& state, int splashMs) {
    state.debugMode = options.debug;
    core::setTraceEnabled(options.debug);
    // Several files handed in at once open as dropped ones do, once the window shows.
    const bool severalFiles = options.files.size() > 1;
    state.fileOption = options.hasFile && !severalFiles ? options.file : QString();
    state.cfgDir = core::computeCfgDir();
    state.cfgFile = core::configFileFor(state.cfgDir);
    // Whether pictures are turned by their EXIF orientation everywhere they are decoded.
    imaging::setDecodeFidelity(imaging::readDecodeFidelity(core::IniFile(state.cfgFile)));
    core::debugTrace(
        QStringLiteral("Lumeno2 %1: settings in %2").arg(QStringLiteral(LUMENO_VERSION), state.cfgFile));
    for (const QString& ignored : options.ignoredFiles) {
        core::debugTrace(
            QStringLiteral("Command line: %1 is not opened; one file is opened at start.").arg(ignored));
    }

    const StartSettings settings = readStartSettings(state.cfgFile);
    std::unique_ptr<SplashWindow> splash;
    if (settings.showSplash) {
        splash = std::make_unique<SplashWindow>(splashMs);
        splash->show();
        splash->repaint();
        QApplication::processEvents();
    }

    auto mainWindow = std::make_unique<MainWindow>(state);
    state.setMainWindow(mainWindow.get());
    mainWindow->batchWindow();
    mainWindow->qrWindow();

    if (splash) {
        while (!splash->completed()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        splash->hide();
        splash.reset();
    }

    // The output format option dialogs, hidden until save-as or the batch window asks.
    mainWindow->formatDialogs();

    // The copy that later `lumeno2 --reuse` starts hand their files to; what they hand over
    // waits for the event loop, when the window is up.
    mainWindow->listenForOtherStarts();
    mainWindow->show();
    if (severalFiles) {
        mainWindow->openDroppedFiles(options.files);
    }
    return mainWindow;
}

} // namespace lumeno::shell
