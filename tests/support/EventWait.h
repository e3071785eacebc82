#pragma once

#include <QCoreApplication>
#include <QEventLoop>

namespace lumeno::test {

// Runs events while `busy()` holds: work on a worker answers through an event, so the loop wakes
// as it comes (never a sleep).
template <typename Busy> void runEventsWhile(Busy busy) {
    while (busy()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace lumeno::test
