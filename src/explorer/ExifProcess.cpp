#include "ExifProcess.h"

#include "ToolRunner.h"

#include "app/Trace.h"
#include "app/UiHandOff.h"

#include <QCoreApplication>

namespace lumeno::explorer {

TExifProcess_SL::TExifProcess_SL(QString executable, QStringList arguments, bool switchPage, Deliver deliver)
    : executable_(std::move(executable)), arguments_(std::move(arguments)), switchPage_(switchPage),
      deliver_(std::move(deliver)) {
    setObjectName(QStringLiteral("TExifProcess_SL"));
}

void TExifProcess_SL::run() {
    TextBuffer output;
    bool started = true;
    try {
        RunToolCaptured(executable_, arguments_, false, output);
    } catch (const ToolStartError& error) {
        app::debugTrace(error.message());
        started = false;
    }
    const ExifReadResult result{started, started ? output.text() : QString(), switchPage_};
    // The application object outlives every window, so the hand-off always has a receiver.
    app::handToUiThread(QCoreApplication::instance(), [this, &result] { deliver_(result); });
}

TExifProcess_SL* startExifThread(QString executable, QStringList arguments, bool switchPage,
                                 TExifProcess_SL::Deliver deliver) {
    auto* run = new TExifProcess_SL(std::move(executable), std::move(arguments), switchPage, std::move(deliver));
    run->setStackSize(4 * 1024 * 1024);
    QObject::connect(run, &QThread::finished, run, &QObject::deleteLater);
    run->start();
    return run;
}

} // namespace lumeno::explorer
