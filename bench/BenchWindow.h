#pragma once

#include <vector>

namespace lumeno::bench {

// What the benchmarks that show a window share: where it shows, the process's peak memory, and
// the median they print.

// Before the application starts: the screen it is given (DISPLAY, or the platform QT_QPA_PLATFORM
// names), else offscreen.
void useOffscreenWithoutScreen();

// The process's peak resident memory in MB (VmHWM), 0 where the system does not say.
double peakResidentMb();

// Starts the peak over from what is resident now, so a later peakResidentMb measures from here.
void resetPeakResident();

// The middle of `values` (the upper one of an even count), 0 for none.
double median(std::vector<double> values);

} // namespace lumeno::bench
