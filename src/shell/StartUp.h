#pragma once

#include "CommandLine.h"

#include <memory>

namespace lumeno::core {
struct AppState;
}

namespace lumeno::shell {

class MainWindow;

// The start-up sequence up to the event loop: paths, splash, the long-lived windows, the main
// window shown. `state` outlives the window; `splashMs` is how long the splash stays at least.
std::unique_ptr<MainWindow> startUp(const CommandLineOptions& options, core::AppState& state,
                                    int splashMs = 3000);

// For `lumeno2 --reuse`: hands the files named to the copy already running, unless the settings
// turn that off; true when that copy took them (this one then ends). Needs the application.
bool handOverToRunningCopy(const CommandLineOptions& options);

// True when a display (or a platform that needs none) is available to Qt.
bool displayAvailable();

} // namespace lumeno::shell
