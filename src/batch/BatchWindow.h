#pragma once

#include "BatchToolCalls.h"
#include "view/FormatOptionDialogs.h"

#include <QMargins>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QScrollArea;
class QStackedWidget;

namespace lumeno::core {
struct AppState;
}

namespace lumeno::batch {

class ConverterPage;
class FileListPage;
class LogPage;
class OrganizePage;
class RenamePage;
class RunControl;
class SettingsBinding;
class SidePanel;

// The batch converter window: a list of files, one of five modes, the converter settings
// (resize and watermarks), the output format with its options, and a log. It puts together the
// side panel, the pages, the settings binding (settings are loaded on every show and written the
// moment they change) and the run control (the conversion on a worker thread with a progress
// bar and Cancel; renaming and organising with the metadata tool in the background).
class BatchWindow : public QWidget {
    Q_OBJECT
public:
    explicit BatchWindow(core::AppState& state, QWidget* parent = nullptr);
    ~BatchWindow() override;

    // The option dialogs "Options" opens (created at start-up); without them the window makes
    // its own.
    void setFormatDialogs(const view::FormatDialogs& dialogs);
    // The batch tools of the plug-ins, asked on every show for the "Plugins:" list.
    void setPluginTools(std::function<std::vector<BatchTool>()> tools) { pluginTools_ = std::move(tools); }
    // The settings file; empty: AppState's cfgFile.
    void setSettingsFile(const QString& file) { settingsFile_ = file; }
    QString settingsFile() const;

    // The browser's folder, and setting it (the tree follows).
    QString browserFolder() const;
    void setBrowserFolder(const QString& folder);
    // Adds paths to the list, as dropping them on the window does.
    void addFiles(const QStringList& paths);

    // Starts the run of the chosen mode, as Start does; a refused or failing run is reported in
    // the error box.
    void start();
    // Stops the conversion taking new entries, as Cancel does.
    void cancel();
    bool conversionRunning() const;
    // Whether a rename or organise run's tool is still working.
    bool toolRunning() const;
    // Blocks (processing events) until the current runs have ended; for tests and shutdown.
    void waitForRun();

    // The text watermark colour the colour button shows, 0x00BBGGRR.
    int textColour() const;

    // Sizes the window for a screen's available area (done on every show and when the window
    // manager's frame becomes known): the full minimum client size where the area holds it with
    // the frame; on a smaller screen the window is capped to the area, its options and pages
    // scroll and the run bar (progress, Start, Cancel) stays in view. The window is never moved.
    void fitToArea(const QRect& available);
    // Scrolls the options and pages so that `part` is in view; for a capped window.
    void scrollTo(QWidget* part);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Fills the controls from the settings file and shows the file list.
    void loadSettings();
    void showPage(int tag);
    void onModeChosen();
    void openFormatOptions();
    QString picturesFolder() const;

    core::AppState& state_;
    view::FormatDialogs dialogs_;
    std::function<std::vector<BatchTool>()> pluginTools_;
    QString settingsFile_;

    QMargins fittedFrame_; // the window manager's frame the last fit allowed for
    QScrollArea* scroller_;
    SidePanel* sidePanel_;
    QStackedWidget* pages_;
    FileListPage* fileListPage_;
    RenamePage* renamePage_;
    LogPage* logPage_;
    ConverterPage* converterPage_;
    OrganizePage* organizePage_;
    std::unique_ptr<SettingsBinding> settings_;
    std::unique_ptr<RunControl> runs_;
};

} // namespace lumeno::batch
