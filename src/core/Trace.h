#pragma once

#include <QString>

namespace lumeno::core {

// Diagnostic lines are written only when the program was started with "-d"; start-up turns
// them on before any worker exists.
void setTraceEnabled(bool enabled);
bool traceEnabled();

// A diagnostic line on standard output, written only while tracing is on.
void debugTrace(const QString& line);

} // namespace lumeno::core
