/*
 * Reads and sets process state for the benchmarks through the environment and Linux's /proc files.
 * Where a /proc file cannot be opened, the reading is 0 and the reset does nothing.
 */
#include "BenchWindow.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <algorithm>

namespace lumeno::bench {

void useOffscreenWithoutScreen() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

double peakResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // The kernel reports kB, so "VmHWM: 204800 kB" gives 204800 / 1024 = 200.
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
        }
    }
    return 0;
}

void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
    }
}

double median(std::vector<double> values) {
    // Sorts its own copy, leaving the caller's order alone; four values give index 2.
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace lumeno::bench
