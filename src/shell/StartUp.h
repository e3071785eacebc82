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

// True when a display (or a platform that needs none) is available to Qt.
bool displayAvailable();

} // namespace lumeno::shell
