/*
 * Fills the shared AppState, then builds the main window behind a splash and shows it once the
 * splash has completed. The state comes first because TAppFrm reads its paths while being
 * constructed and its file option when shown.
 */
#include "StartUp.h"

#include "AppState.h"
#include "Paths.h"
#include "SplashForm.h"
#include "TAppFrm.h"
#include "Trace.h"

#include <QApplication>

namespace lumeno::app {

bool displayAvailable() {
    // Unset, xcb and wayland all need a display, so the variables below decide for them.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true; // offscreen, minimal, vnc, …
    }
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

std::unique_ptr<TAppFrm> startUp(const CommandLineOptions& options, int splashMs) {
    AppState& state = AppState::instance();
    state.DebugMode = options.debug;
    state.FileOption = options.hasFile ? options.file : QString();
    state.CfgDir = computeCfgDir();
    state.CFGFile = configFileFor(state.CfgDir);
    debugTrace(QStringLiteral("Lumeno2 %1: settings in %2").arg(QStringLiteral(LUMENO_VERSION), state.CFGFile));

    auto splash = std::make_unique<TSplashForm>(splashMs);
    splash->show();
    splash->repaint();
    // Lets the splash appear before building the windows keeps this thread busy.
    QApplication::processEvents();

    auto appFrm = std::make_unique<TAppFrm>(state);
    state.AppFrm = appFrm.get();
    appFrm->batchWindow();
    appFrm->qrWindow();

    while (!splash->completed()) {
        // Sleeps until an event arrives instead of spinning.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    splash->hide();
    splash.reset();

    // The output format option dialogs, hidden until save-as or the batch window asks.
    appFrm->formatDialogs();

    // Showing the window runs FormShow, which chooses the start page and opens the command-line
    // file.
    appFrm->show();
    return appFrm;
}

} // namespace lumeno::app
