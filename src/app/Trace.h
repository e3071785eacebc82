#pragma once

#include <QString>

namespace lumeno::app {

// A diagnostic line on standard output, written only when `DebugMode` is set ("-d").
void debugTrace(const QString& line);

} // namespace lumeno::app
