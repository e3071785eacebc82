#include "Trace.h"

#include <atomic>
#include <cstdio>

namespace lumeno::core {

namespace {
// Read by worker threads, so atomic even though it is set once.
std::atomic<bool> enabled{false};
} // namespace

void setTraceEnabled(bool on) {
    enabled.store(on, std::memory_order_relaxed);
}

bool traceEnabled() {
    return enabled.load(std::memory_order_relaxed);
}

void debugTrace(const QString& line) {
    if (!traceEnabled()) {
        return;
    }
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace lumeno::core
