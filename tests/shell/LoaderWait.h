#pragma once

#include "shell/FileOpener.h"
#include "shell/MainWindow.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace lumeno::test {

// Runs events until the main window's picture loaders have answered what they were asked: each
// answer is an event, so the loop wakes as it comes (never a sleep).
inline void waitForPictures(shell::MainWindow& window) {
    while (window.fileOpener().isLoading()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace lumeno::test
