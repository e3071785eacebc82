/*
 * Runs runConversion on the worker's own thread and wraps its events so that the matching sink is
 * called through the hand-off to the receiver's thread.
 */
#include "ConversionWorker.h"

#include "core/UiHandOff.h"

namespace lumeno::batch {

ConversionWorker::ConversionWorker(ConversionJob job, Sinks sinks, QObject* receiver)
    : job_(std::move(job)), sinks_(std::move(sinks)), receiver_(receiver) {}

void ConversionWorker::run() {
    ConversionEvents events;
    events.line = [this](const QString& line) {
        if (sinks_.line) {
            // The lambda holds `line` by reference, so the hand-off must have run it before
            // returning.
            core::handToUiThread(receiver_, [&] { sinks_.line(line); });
        }
    };
    events.progress = [this](int done, int total) {
        if (sinks_.progress) {
            core::handToUiThread(receiver_, [&] { sinks_.progress(done, total); });
        }
    };
    try {
        outcome_ = runConversion(job_, events, cancel_);
    } catch (const std::exception& error) {
        // runConversion returned no outcome here, so on a first run fatalFile is still empty.
        outcome_.fatalError = QString::fromUtf8(error.what());
    }
    if (outcome_.fatalError && sinks_.fatal) {
        const QString message = *outcome_.fatalError;
        core::handToUiThread(receiver_, [&] { sinks_.fatal(outcome_.fatalFile, message); });
    }
}

} // namespace lumeno::batch
