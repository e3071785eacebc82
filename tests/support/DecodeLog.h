#pragma once

#include "support/DecodeGate.h"

#include <QString>
#include <QStringList>
#include <mutex>

namespace lumeno::test {

// The decodes a loader's worker started, by file, and those held at the gate that found
// themselves no longer wanted once let go; read by the test while the worker writes.
class DecodeLog {
public:
    QStringList startedFiles() {
        const std::lock_guard lock(mutex_);
        return started_;
    }
    QStringList cancelledFiles() {
        const std::lock_guard lock(mutex_);
        return cancelled_;
    }
    // Notes that the decode of `path` starts; one that `holds` (asked under the log's lock) waits
    // at the gate first and, let go, is noted when `noLongerWanted` says so.
    template <typename Holds, typename NoLongerWanted>
    void pass(const QString& path, Holds holds, NoLongerWanted noLongerWanted) {
        bool wait = false;
        {
            const std::lock_guard lock(mutex_);
            started_ << path;
            wait = holds(path);
        }
        if (wait) {
            gate.wait();
            if (noLongerWanted()) {
                const std::lock_guard lock(mutex_);
                cancelled_ << path;
            }
        }
    }

    DecodeGate gate;

private:
    std::mutex mutex_;
    QStringList started_;
    QStringList cancelled_;
};

} // namespace lumeno::test
