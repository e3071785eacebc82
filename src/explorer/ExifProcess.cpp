/*
 * Runs an external tool on a thread of its own, collects its output and delivers one result on the
 * application's thread. The thread waits until the delivery callback has returned, so the
 * application's thread must not block waiting for a running read.
 */
#include "ExifProcess.h"

#include "core/Trace.h"
#include "core/UiHandOff.h"
#include "process/ToolRunner.h"

#include <QCoreApplication>

namespace lumeno::explorer {

namespace {
// Counts objects, not running threads: a finished read still counts until its deferred deletion.
std::atomic<int> aliveReads{0};
} // namespace

ExifProcess::ExifProcess(QString executable, QStringList arguments, bool switchPage, Deliver deliver)
    : executable_(std::move(executable)), arguments_(std::move(arguments)), switchPage_(switchPage),
      deliver_(std::move(deliver)) {
    setObjectName(QStringLiteral("ExifProcess"));
    ++aliveReads;
}

ExifProcess::~ExifProcess() {
    --aliveReads;
}

int ExifProcess::alive() {
    return aliveReads.load();
}

void ExifProcess::run() {
    process::TextBuffer output;
    bool started = true;
    try {
        process::runToolCaptured(executable_, arguments_, false, output);
    } catch (const process::ToolStartError& error) {
        // A tool that cannot start is still delivered, with `started` false and empty text.
        core::debugTrace(error.message());
        started = false;
    }
    // Capturing this local by reference below works only because the hand-off blocks until the
    // callback is done.
    const ExifReadResult result{started, started ? output.text() : QString(), switchPage_};
    // The application object outlives every window, so the hand-off always has a receiver.
    core::handToUiThread(QCoreApplication::instance(), [this, &result] { deliver_(result); });
}

ExifProcess* startExifThread(QString executable, QStringList arguments, bool switchPage,
                             ExifProcess::Deliver deliver) {
    auto* run = new ExifProcess(std::move(executable), std::move(arguments), switchPage, std::move(deliver));
    // The stack size takes effect only if set before start().
    run->setStackSize(4 * 1024 * 1024);
    // The object deletes itself after finishing, so the returned pointer must not be used beyond
    // that.
    QObject::connect(run, &QThread::finished, run, &QObject::deleteLater);
    run->start();
    return run;
}

} // namespace lumeno::explorer
