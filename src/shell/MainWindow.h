#pragma once

#include "ToolWindows.h"
#include "controls/Command.h"
#include "controls/CommandDispatcher.h"
#include "controls/OpenMode.h"
#include "core/AppState.h"
#include "plugins/PluginDescriptor.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace lumeno::controls {
class FlatButton;
}

namespace lumeno::view {
class FormatDialogs;
}

namespace lumeno::shell {

class AppPanel;
class FileOpener;
class InstanceService;
class PageHost;
class TitleBar;
class WindowChrome;

// The main window: the composition of its frame and title bar (WindowChrome, TitleBar), its
// pages (PageHost), the file loader (FileOpener), the shared click handler (controls::CommandDispatcher)
// and the windows beside it (ToolWindows), with the application panel, the open-with panel and
// the status bar.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(core::AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Opens a file through the format registry into the preview or the image view.
    void openFile(const QString& fileName, controls::OpenMode mode);
    // The same for a page's or the user's request: a file that cannot be opened is reported.
    void openReporting(const QString& fileName, controls::OpenMode mode);
    // Opens a PDF document in the PDF reader and shows its page; a failed load throws UserError.
    void openPdfFile(const QString& fileName);
    // The one entry that opens files (and decodes the image view's neighbours ahead).
    FileOpener& fileOpener();
    // Files dropped on the window or handed over by a later start (`lumeno2 --reuse`): files open
    // in the image view, the first shown and the others next with the keys; a folder (when no
    // file came) is shown in the explorer.
    void openDroppedFiles(const QStringList& fileNames);
    // Takes the program's name on the session bus, so later `lumeno2 --reuse` starts hand their
    // files here; the window then comes to the front and opens them.
    void listenForOtherStarts();
    // Restores, raises and activates the window, with the launcher's activation token if any.
    void bringToFront(const QString& activationToken);

    // The shared click handler and its table of commands.
    controls::CommandDispatcher& commands() { return commands_; }

    bool isWindowMaximised() const;
    int maximizeButtonImageIndex() const;
    // The width the main image list's 16-pixel images are used at on a screen of `ppi` pixels
    // per inch: 16 × ppi div 96.
    static int imageListWidthForPpi(int ppi);

    core::AppState& state() { return state_; }

    // Lists the plug-ins of `folder` and builds their hooks: the settings page's list, the Open
    // With buttons and the command-bar entries (the batch window asks for its tools on every
    // show). A configuration that does not exist yet first gets the tool paths the plug-ins ask
    // for. The window does this once with the "plugins" folder beside the executable.
    void loadPlugins(const QString& folder);

    // The windows beside the main window, made on first use (start-up makes them early).
    const view::FormatDialogs& formatDialogs() { return toolWindows_.formatDialogs(); }
    QWidget* batchWindow() { return toolWindows_.batchWindow(); }
    QWidget* qrWindow() { return toolWindows_.qrWindow(); }

    // The window's caption, as the title bar shows it.
    static QString caption() { return QStringLiteral("OKR :: Lumeno2"); }
    // The program's file version, shown on the About page.
    static QString fileVersion();
    // The filters of the open dialog, the first one selected.
    static QString openDialogFilter();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildOpenWithPanel(QWidget* parent);
    void fillCommandTable();
    // The explorer's rows of the table: its view styles, file commands and command bar.
    void fillExplorerCommands();
    void connectPages();
    void showFirstTime();
    void placeOpenWithPanel();
    void onStartPageChanged(int index);
    void fillPathsList();
    void showOpenDialog();
    void openPdfDocument();
    void toggleAppPanel();
    void hideAppPanel();
    void showOpenWithPanel();
    void saveAs();
    // The files Open With works on: the image view's when it is in front, else the explorer's
    // selection.
    QStringList openWithTargets() const;
    // A file the user opened into the view goes first in the recent files.
    void rememberOpened(const QString& path);
    // The panel's recent files, without the ones gone since (the store forgets them too).
    void refreshRecentFiles();
    void storeWindowPlacement();
    void addOpenWithButton(int pluginId, int number, const QString& caption, const QString& name);
    // Runs Open With entry n of the plug-in on each file selected in the explorer.
    void openWith(int pluginId, int number);
    // Shows the explorer; coming from a picture of the image view, on that picture.
    void showExplorer();

    core::AppState& state_;
    controls::CommandDispatcher commands_;
    ToolWindows toolWindows_;
    TitleBar* titleBar_ = nullptr;
    WindowChrome* chrome_ = nullptr;
    QWidget* centralArea_ = nullptr;
    PageHost* pages_ = nullptr;
    QWidget* statusBar_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    AppPanel* appPanel_ = nullptr;
    QWidget* openWithPanel_ = nullptr;
    QLabel* openWithHeader_ = nullptr;
    QScrollArea* openWithList_ = nullptr;
    controls::FlatButton* openWithCancelButton_ = nullptr;
    FileOpener* fileOpener_ = nullptr;
    InstanceService* instanceService_ = nullptr;
    QString pluginFolder_;
    std::vector<plugins::PluginDescriptor> plugins_;
};

} // namespace lumeno::shell
