#pragma once

#include "BatchToolCalls.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace lumeno::core {
struct AppState;
}

namespace lumeno::batch {

class ConversionWorker;
class ConverterPage;
class FileListPage;
class LogPage;
class OrganizePage;
class RenamePage;
class SidePanel;

// Starts and ends the batch window's runs: the conversion on a worker thread with progress and
// Cancel, renaming and organising with the metadata tool in the background, a plug-in's batch
// tool waited for call by call; the output goes to the log.
class RunControl : public QObject {
    Q_OBJECT
public:
    struct Controls {
        SidePanel* side;
        FileListPage* files;
        RenamePage* rename;
        ConverterPage* converter;
        OrganizePage* organize;
        LogPage* log;
    };

    // `showLog` brings the log page to the front; `window` is the dialogs' parent.
    RunControl(core::AppState& state, Controls controls, std::function<QString()> settingsFile,
               std::function<void()> showLog, QWidget* window);
    ~RunControl() override;

    // The tools of the "Plugins:" list, in its order.
    void setBatchTools(std::vector<BatchTool> tools) { batchTools_ = std::move(tools); }

    // Starts the run of the chosen mode. Returns why it cannot (nothing chosen to work on, or a
    // batch tool's failure); rules it calls throw on faults in what they are given.
    std::optional<QString> start();
    // Stops the conversion taking new entries.
    void cancel();
    bool conversionRunning() const;
    // Whether a rename or organise run's tool is still working.
    bool toolRunning() const { return toolRuns_ > 0; }
    // Blocks (processing events) until the current runs have ended.
    void waitForRun();
    // Cancels the conversion and waits for it.
    void stop();

private:
    std::optional<QString> startConversion();
    // Says in the log and the error box which file ended the run and why.
    void conversionStopped(const QString& file, const QString& reason);
    void conversionEnded();
    void startRename();
    void startOrganize();
    // Runs the chosen batch tool over the list and returns when its last call has ended; the
    // window keeps painting the log meanwhile.
    std::optional<QString> runBatchTool();
    // Runs the metadata tool in the background on the browser's folder, output to the log;
    // `listFile`, when given, is removed once the tool has ended.
    void startToolRun(const QStringList& arguments, const QString& listFile);

    core::AppState& state_;
    Controls controls_;
    std::function<QString()> settingsFile_;
    std::function<void()> showLog_;
    QWidget* window_;
    std::unique_ptr<ConversionWorker> conversion_;
    int toolRuns_ = 0;
    std::vector<BatchTool> batchTools_;
};

} // namespace lumeno::batch
