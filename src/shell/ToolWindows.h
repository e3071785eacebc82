#pragma once

#include "batch/BatchToolCalls.h"
#include "core/AppState.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace lumeno::view {
class FormatDialogs;
}

namespace lumeno::album {
class AlbumWizard;
}

namespace lumeno::shell {

// The windows beside the main window: the batch converter, the QR Code generator, the album
// wizard, the output format option dialogs and the update check. Each is made on first use,
// owned here, and brought to the front by its command.
class ToolWindows {
public:
    ToolWindows(core::AppState& state, QWidget* mainWindow);
    ~ToolWindows();

    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;

    // The batch converter window; made on first use when start-up did not make it.
    QWidget* batchWindow();
    void showBatchWindow();
    // The plug-ins' batch tools, which the batch window asks for on every show.
    void setBatchTools(std::function<std::vector<batch::BatchTool>()> tools);

    // The QR Code generator window, centred on the main window; made on first use when start-up
    // did not make it.
    QWidget* qrWindow();
    void showQrWindow();

    // A fresh album wizard in `page` each time; a run of the previous one finishes on its own.
    void showAlbumWizard(QWidget* page);

    // The output format option dialogs, shared by save-as and the batch window; made on first
    // use (start-up makes them after the splash).
    const view::FormatDialogs& formatDialogs();

    // Asks the configured server for a newer version; its download goes to `openAddress`.
    void runUpdateCheck(std::function<void(const QString&)> openAddress);

private:
    core::AppState& state_;
    QWidget* mainWindow_;
    QPointer<album::AlbumWizard> albumWizard_;
    std::unique_ptr<view::FormatDialogs> formatDialogs_;
    std::unique_ptr<QWidget> batchWindow_;
    std::function<std::vector<batch::BatchTool>()> batchTools_;
    std::unique_ptr<QWidget> qrWindow_;
};

} // namespace lumeno::shell
