#include "Trace.h"

#include "AppState.h"

#include <cstdio>

namespace lumeno::app {

void debugTrace(const QString& line) {
    // DebugMode is set once at start-up, before any worker exists, so reading it here is safe.
    if (!AppState::instance().DebugMode) {
        return;
    }
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace lumeno::app
