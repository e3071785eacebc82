#pragma once

#include "shell/FileOpener.h"
#include "shell/MainWindow.h"
#include "view/Preloader.h"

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

// The same for the viewer's decodes ahead: runs events until every neighbour wanted is decoded
// (or left), the shown picture's own request first.
inline void waitForNeighbours(shell::MainWindow& window) {
    waitForPictures(window);
    while (window.fileOpener().preloader().isBusy() || window.fileOpener().isLoading()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace lumeno::test
