#pragma once

#include "CommandLine.h"

#include <memory>

namespace lumeno::app {

class TAppFrm;

// The start-up sequence up to the event loop: paths, splash, the long-lived windows, the main
// window shown. `splashMs` is how long the splash stays at least.
std::unique_ptr<TAppFrm> startUp(const CommandLineOptions& options, int splashMs = 3000);

// True when a display (or a platform that needs none) is available to Qt.
bool displayAvailable();

} // namespace lumeno::app
