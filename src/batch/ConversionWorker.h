#pragma once

#include "ConversionRun.h"

#include <QThread>
#include <atomic>
#include <functional>

namespace lumeno::batch {

// Runs one conversion off the user-interface thread. Log lines, progress and the error that ends
// a run are handed to the thread of `receiver` (the run control) and applied there, in list order.
class ConversionWorker : public QThread {
    Q_OBJECT
public:
    struct Sinks {
        std::function<void(const QString& line)> line;
        std::function<void(int done, int total)> progress;
        // The file that ended the run (empty when no file did) and why.
        std::function<void(const QString& file, const QString& message)> fatal;
    };

    ConversionWorker(ConversionJob job, Sinks sinks, QObject* receiver);

    // Stops taking new entries; the ones under way finish.
    void cancel() { cancel_ = true; }
    bool cancelRequested() const { return cancel_.load(); }
    const ConversionOutcome& outcome() const { return outcome_; }

protected:
    void run() override;

private:
    ConversionJob job_;
    Sinks sinks_;
    QObject* receiver_;
    std::atomic<bool> cancel_{false};
    ConversionOutcome outcome_;
};

} // namespace lumeno::batch
