/*
 * Builds the frameless main window and ties its parts together: title bar, pages, status bar and
 * two floating panels. Buttons, labels and page signals lead to one command table, whose handlers
 * switch pages, open tool windows or call into a page. openFile() asks about unsaved edits before
 * the file opener replaces the working picture in the shared state, while stepping and the reload
 * after a save go to the opener directly. The pages must exist before the command table and
 * connections are set up, and the start page and the command line's file wait until the window is
 * first shown.
 */
#include "MainWindow.h"

#include "AppPanel.h"
#include "DroppedFiles.h"
#include "FileOpener.h"
#include "InstanceService.h"
#include "PageHost.h"
#include "RecentFiles.h"
#include "SettingsPage.h"
#include "TitleBar.h"
#include "WindowChrome.h"
#include "WindowPlacement.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "controls/DarkLook.h"
#include "controls/FlatButton.h"
#include "controls/ImageList.h"
#include "controls/Tag.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/Trace.h"
#include "core/UserError.h"
#include "core/VendorLinks.h"
#include "core/WindowSystem.h"
#include "explorer/ExplorerPage.h"
#include "explorer/FilePropertiesDialog.h"
#include "explorer/OsServices.h"
#include "explorer/ScreenCapture.h"
#include "explorer/ShellListView.h"
#include "imaging/ScratchFiles.h"
#include "media/PdfReaderPage.h"
#include "media/PlayerPage.h"
#include "plugins/FreshConfiguration.h"
#include "plugins/HookEntries.h"
#include "plugins/OpenWithCall.h"
#include "process/ToolRunner.h"
#include "view/IconViewerPage.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/PrintPage.h"
#include "view/SaveAs.h"
#include "view/SaveTiledAs.h"
#include "view/TiledPictureView.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumeno::shell {

namespace {

// An Open With button carries its plug-in's ID as tag, as the descriptors number the plug-ins:
// not a `controls::Command`. Such buttons are connected directly, never to the shared handler,
// whose commands are tags from 1 up too.
void setPluginIdTag(controls::FlatButton* button, int pluginId) {
    controls::setTag(button, pluginId);
}

// Scratch copies left by a run that was killed or crashed are removed off the user-interface
// thread: the folder may be large, and nothing waits for it.
void sweepScratchFolderLater(const QString& folder) {
    // The folder is captured by value, since the job may run after the caller's string is gone.
    QThreadPool::globalInstance()->start([folder] { imaging::sweepScratchFolder(folder); });
}

} // namespace

// Builds the parts from top to bottom, connects them, then hands out the settings file and loads
// the plug-ins. No page is chosen and no file opened here: showFirstTime() does that.
MainWindow::MainWindow(core::AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), state_(state), toolWindows_(state, this) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(caption());
    setPalette(controls::darkPalette());
    setAutoFillBackground(true);
    setMinimumSize(850, 600);
    resize(950, 600);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    titleBar_ = new TitleBar;
    layout->addWidget(titleBar_);

    centralArea_ = new QWidget;
    centralArea_->setObjectName(QStringLiteral("centralArea"));
    auto* middle = new QVBoxLayout(centralArea_);
    middle->setContentsMargins(0, 0, 0, 0);
    pages_ = new PageHost(state_);
    middle->addWidget(pages_);
    // The panel is a child of the central area but in none of its layouts, so it floats over the
    // pages and placeOpenWithPanel() has to position it.
    buildOpenWithPanel(centralArea_);
    layout->addWidget(centralArea_, 1);

    statusBar_ = new QWidget;
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setFixedHeight(24);
    controls::fillBackground(statusBar_, controls::fromBgr(0x201717));
    statusLabel_ = new QLabel(QStringLiteral("-"), statusBar_);
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    auto* status = new QHBoxLayout(statusBar_);
    status->setContentsMargins(8, 0, 8, 0);
    status->addWidget(statusLabel_);
    layout->addWidget(statusBar_);

    appPanel_ = new AppPanel(this);
    fileOpener_ =
        new FileOpener(state_, *pages_, pages_->explorerPage(), pages_->imageViewPage(),
                       pages_->iconViewerPage(), pages_->pdfReaderPage(), pages_->playerPage(), this);

    // Needs the pages, because many handlers keep references to single pages. The app panel and
    // the opener are reached through `this` when a command runs.
    fillCommandTable();
    connectPages();
    connect(&commands_, &controls::CommandDispatcher::clicked, statusLabel_, &QLabel::clear);
    connect(&commands_, &controls::CommandDispatcher::linkOpened, this, &MainWindow::hideAppPanel);
    for (QToolButton* b : titleBar_->commandButtons()) {
        commands_.connectButton(b);
    }
    for (controls::FlatButton* b : appPanel_->commandButtons()) {
        commands_.connectButton(b);
    }
    for (QLabel* l : appPanel_->clickableLabels()) {
        commands_.watchLabel(l);
    }
    connect(titleBar_, &TitleBar::appPanelToggled, this, &MainWindow::toggleAppPanel);
    appPanel_->setOpener(titleBar_->appPanelButton());

    chrome_ = new WindowChrome(*this, *titleBar_);
    connect(chrome_, &WindowChrome::firstShown, this, &MainWindow::showFirstTime);
    connect(chrome_, &WindowChrome::resized, this, &MainWindow::placeOpenWithPanel);
    connect(chrome_, &WindowChrome::filesDropped, this, &MainWindow::openDroppedFiles);
    const WindowPlacement placement = readWindowPlacement(state_.cfgFile);
    chrome_->setStoredPlacement(placement.geometry, placement.maximised);
    // The panel goes first, so it is out of the way whatever the open leads to, be it a question
    // about unsaved edits or an error box.
    connect(appPanel_, &AppPanel::recentFileChosen, this, [this](const QString& path) {
        hideAppPanel();
        openReporting(path, controls::OpenMode::View);
    });

    appPanel_->setVersion(fileVersion());
    state_.exifToolPath = core::exifToolPathFor(core::programDir());
    appPanel_->hide();
    // Placed by hand, as the panel is in no layout: a title bar at y 0 and 32 high puts it at y
    // 32.
    appPanel_->move(0, titleBar_->y() + titleBar_->height());
    // The window starts with no working picture in the shared state, just as closeEvent() leaves
    // it.
    state_.currentPicture = QImage();
    state_.currentPictureFile.clear();
    // Scratch folder for the features that need one; not having it is not an error here.
    if (!state_.cfgDir.isEmpty()) {
        QDir().mkpath(state_.tempDir());
    }
    sweepScratchFolderLater(state_.scratchDir());
    pages_->settingsPage().setSettingsFile(state_.cfgFile);
    pages_->settingsPage().setAppState(&state_);
    pages_->imageViewPage().printPage()->setSettingsFile(state_.cfgFile);
    // The list is put together at each call from the current plug-ins and a fresh read of the
    // settings file, so tool paths changed in the meantime count without a restart.
    toolWindows_.setBatchTools([this] {
        std::vector<batch::BatchTool> tools;
        for (const plugins::BatchToolEntry& entry :
             plugins::batchToolEntries(plugins_, core::IniFile(state_.cfgFile))) {
            tools.push_back({entry.executable, entry.argumentTemplate, entry.executeMode, entry.caption});
        }
        return tools;
    });
    // Comes after the settings page has its file and state, because loadPlugins() hands that page
    // the plug-in list. The folder name is joined without a separator, so programDir() has to end
    // in one.
    loadPlugins(core::programDir() + QStringLiteral("plugins"));
    pages_->imageViewPage().setSettingsFile(state_.cfgFile);
    placeOpenWithPanel();
}

// Lists the plug-ins of `folder` and fills what depends on them: the settings page, the Open With
// buttons and the explorer's command bar. It can run again, since the old buttons are deleted and
// the command bar gets a new list.
void MainWindow::loadPlugins(const QString& folder) {
    pluginFolder_ = folder;
    plugins_ = plugins::listPlugins(folder);
    if (!state_.cfgDir.isEmpty()) {
        try {
            plugins::fillFreshConfiguration(plugins_, core::programDir(), state_.cfgFile);
        } catch (const core::UserError& error) {
            // The plug-ins are then only offered once their paths are set by hand.
            core::debugTrace(error.message());
        }
    }
    pages_->settingsPage().setPlugins(plugins_, folder);

    // Read only after fillFreshConfiguration(), so that entries it has just written are found
    // below.
    const core::IniFile configuration(state_.cfgFile);
    // findChildren() returns its list before the first delete, so deleting inside the loop does
    // not disturb it. A deleted button also leaves its layout, and what remains is the stretch
    // that addOpenWithButton() counts on.
    for (controls::FlatButton* old : openWithList_->widget()->findChildren<controls::FlatButton*>()) {
        delete old;
    }
    for (const plugins::OpenWithEntry& entry : plugins::openWithEntries(plugins_, configuration)) {
        addOpenWithButton(entry.pluginId, entry.number, entry.caption, entry.buttonName);
    }
    std::vector<explorer::CommandBarTool> tools;
    for (const plugins::CommandBarEntry& entry : plugins::commandBarEntries(plugins_, configuration)) {
        tools.push_back({entry.caption, entry.executable, entry.useCommandProcessor});
    }
    pages_->explorerPage().setCommandBarTools(std::move(tools));
}

void MainWindow::addOpenWithButton(int pluginId, int number, const QString& caption, const QString& name) {
    auto* button = new controls::FlatButton(caption);
    button->setObjectName(name);
    setPluginIdTag(button, pluginId);
    button->setFixedHeight(30);
    button->setNormalColor(controls::fromBgr(0x2B2424));
    button->setBackgroundColor(controls::fromBgr(0x2B2424));
    button->setHoverColor(controls::fromBgr(0x4A3A3A));
    QPalette pal = button->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    button->setPalette(pal);
    // The cast holds because buildOpenWithPanel() gives this widget a QVBoxLayout. With two
    // buttons in place count() is 3, stretch included, so the new button goes in at index 2 and
    // the stretch stays last.
    auto* list = static_cast<QVBoxLayout*>(openWithList_->widget()->layout());
    // Above the stretch that keeps the buttons at the top.
    list->insertWidget(list->count() - 1, button);
    // The plug-in's ID and the entry's number are copied into the handler and together pick the
    // call. As the click bypasses the command table, a failure is reported right here.
    connect(button, &controls::FlatButton::clicked, this,
            [this, pluginId, number] { core::reportFailures([&] { openWith(pluginId, number); }); });
}

// With the image view in front the target is its file alone, or nothing when it shows none. With
// another page in front it is the explorer's selection, which may hold several files.
QStringList MainWindow::openWithTargets() const {
    if (pages_->currentWidget() == &pages_->imageViewPage()) {
        const QString shown = pages_->imageViewPage().shownFile();
        return shown.isEmpty() ? QStringList() : QStringList{shown};
    }
    return pages_->explorerPage().selectedPaths();
}

void MainWindow::openWith(int pluginId, int number) {
    const QStringList files = openWithTargets();
    if (files.isEmpty()) {
        return; // the panel stays for a file to be selected
    }
    // A template names one file: the tool runs once for each.
    const core::IniFile configuration(state_.cfgFile);
    for (const QString& file : files) {
        // A file for which no call comes out is skipped and the rest still run. The settings are
        // read once, so all files of one click see the same ones.
        if (const auto call = plugins::openWithCall(plugins_, pluginId, number, file, configuration)) {
            process::runToolAsync(call->executable, QString(), call->arguments, true, nullptr);
        }
    }
    openWithPanel_->hide();
}

// Whether the image view can be left. The order of the two tests matters: the picture is asked
// about only while its page is in front, and from another page the answer is yes without a
// question.
bool MainWindow::mayLeaveImageView() {
    return pages_->currentWidget() != &pages_->imageViewPage() || pages_->imageViewPage().mayLeavePicture();
}

// A refusal changes nothing: the page in front stays and no error is raised.
void MainWindow::showPageLeavingView(QWidget& page) {
    if (mayLeaveImageView()) {
        pages_->showPage(page);
    }
}

// Follows a save that gave `path` new contents. While closeEvent() asks about the picture, a save
// made from that question arrives here too; closing_ then stops the file from being loaded again
// into a window that is about to go. The reload skips openFile(), so it neither asks about edits
// nor touches the recent files.
void MainWindow::fileSavedInPlace(const QString& path) {
    pages_->explorerPage().fileChangedInPlace(path);
    if (!closing_) {
        fileOpener_->openFile(path, controls::OpenMode::View);
    }
}

void MainWindow::showExplorer() {
    if (!mayLeaveImageView()) {
        return;
    }
    view::ImageViewPage& imageView = pages_->imageViewPage();
    const QString shown = imageView.shownFile();
    // Worked out before the page changes, because it tests which page is in front. If the file no
    // longer exists, the explorer comes up without a new selection.
    const bool fromPicture =
        pages_->currentWidget() == &imageView && !shown.isEmpty() && QFileInfo::exists(shown);
    pages_->showPage(pages_->explorerPage());
    if (fromPicture) {
        pages_->explorerPage().showFileSelected(shown);
    }
}

MainWindow::~MainWindow() {
    // Only a window still entered in the state takes itself out, so a different window registered
    // there is left alone.
    if (state_.mainWindow() == this) {
        state_.setMainWindow(nullptr);
    }
}

// The local names are references to the pages, so handlers that capture them by reference reach
// the pages themselves and stay valid after this function returns. The pages have to live as long
// as the commands can run.
void MainWindow::fillCommandTable() {
    explorer::ExplorerPage& explorer = pages_->explorerPage();
    media::PdfReaderPage& pdfReader = pages_->pdfReaderPage();
    SettingsPage& settings = pages_->settingsPage();
    fillExplorerCommands();
    commands_.setHandler(controls::Command::OpenPdfDocument, [this] { openPdfDocument(); });
    // No question here: bringing the image view to the front leaves its picture as it is.
    commands_.setHandler(controls::Command::ShowImageView,
                         [this] { pages_->showPage(pages_->imageViewPage()); });
    commands_.setHandler(controls::Command::ShowExplorer, [this] { showExplorer(); });
    commands_.setHandler(controls::Command::ShowQrWindow, [this] { toolWindows_.showQrWindow(); });
    commands_.setHandler(controls::Command::CaptureScreen, [this] { explorer::captureScreen(this); });
    // Leaving the image view asks first when its picture has edits not saved.
    commands_.setHandler(controls::Command::ShowPlayer,
                         [this] { showPageLeavingView(pages_->playerPage()); });
    commands_.setHandler(controls::Command::ShowPdfReader,
                         [this] { showPageLeavingView(pages_->pdfReaderPage()); });
    // The question comes before the wizard, so a refusal opens neither the wizard nor the album
    // page.
    commands_.setHandler(controls::Command::ShowAlbumCreator, [this] {
        if (!mayLeaveImageView()) {
            return;
        }
        toolWindows_.showAlbumWizard(&pages_->albumPage());
        pages_->showPage(pages_->albumPage());
    });
    commands_.setHandler(controls::Command::ShowSettings, [this] {
        hideAppPanel();
        showPageLeavingView(pages_->settingsPage());
    });
    commands_.setHandler(controls::Command::CheckForUpdate, [this] {
        toolWindows_.runUpdateCheck([this](const QString& address) { commands_.openAddress(address); });
        hideAppPanel();
    });
    commands_.setHandler(controls::Command::OpenBatchWindow, [this] {
        toolWindows_.showBatchWindow();
        hideAppPanel();
    });
    const std::pair<controls::Command, QString> links[] = {
        {controls::Command::OpenHomePage, core::vendor::kHomePage},
        {controls::Command::OpenSupportForum, core::vendor::kSupportForum},
        {controls::Command::OpenDocumentation, core::vendor::kDocumentation},
        {controls::Command::OpenChangeLog, core::vendor::kChangeLog}};
    for (const auto& [command, address] : links) {
        // `address = address` makes a copy for each handler. The loop's names refer into a local
        // array that is gone when the command runs.
        commands_.setHandler(command, [this, address = address] {
            commands_.openAddress(address);
            hideAppPanel();
        });
    }
    commands_.setHandler(controls::Command::CloseWindow, [this] { close(); });
    commands_.setHandler(controls::Command::ShowHelp, [this] { appPanel_->showHelp(); });
    commands_.setHandler(controls::Command::OpenFileDialog, [this] { showOpenDialog(); });
    // Refreshed first, so the panel does not offer files that have since disappeared.
    commands_.setHandler(controls::Command::ShowRecentFiles, [this] {
        refreshRecentFiles();
        appPanel_->showRecentFiles();
    });
    commands_.setHandler(controls::Command::ConfigurePlugin,
                         [&settings] { settings.configureSelectedPlugin(); });
    const std::pair<controls::Command, QString> entryPoints[] = {
        {controls::Command::PluginSetSettings, QStringLiteral("plugin_SetSettings")},
        {controls::Command::PluginGetSettings, QStringLiteral("plugin_GetSettings")},
        {controls::Command::PluginShowAbout, QStringLiteral("plugin_ShowAbout")}};
    // The page is captured by reference and outlasts this function; the entry point's name comes
    // from a local array and is copied.
    for (const auto& [command, name] : entryPoints) {
        commands_.setHandler(command, [&settings, name = name] { settings.runScriptEntryPoint(name); });
    }
    commands_.setHandler(controls::Command::ShowStartSettings, [&settings] { settings.showStartSection(); });
    commands_.setHandler(controls::Command::ShowPathSettings, [&settings] { settings.showPathsSection(); });
    commands_.setHandler(controls::Command::ShowPluginList, [&settings] { settings.showPluginSection(); });
    commands_.setHandler(controls::Command::HideOpenWith, [this] { openWithPanel_->hide(); });
    commands_.setHandler(controls::Command::ShowOpenWith, [this, &explorer] {
        explorer.hidePopupPanel();
        showOpenWithPanel();
    });
    commands_.setHandler(controls::Command::PdfPreviousPage, [&pdfReader] { pdfReader.previousPage(); });
    commands_.setHandler(controls::Command::PdfNextPage, [&pdfReader] { pdfReader.nextPage(); });
    commands_.setHandler(controls::Command::PdfNextScaleMode, [&pdfReader] { pdfReader.nextFitMode(); });
    commands_.setHandler(controls::Command::PdfPrint, [&pdfReader] { pdfReader.printDocument(); });
    view::PrintPage& printPage = *pages_->imageViewPage().printPage();
    commands_.setHandler(controls::Command::FillPrintControls, [&printPage] { printPage.fillControls(); });
    commands_.setHandler(controls::Command::RedrawPrintPreview, [&printPage] { printPage.drawPreview(); });
    commands_.setHandler(controls::Command::SaveAs, [this] { saveAs(); });
}

void MainWindow::fillExplorerCommands() {
    explorer::ExplorerPage& explorer = pages_->explorerPage();
    const std::pair<controls::Command, int> styles[] = {
        {controls::Command::IconsView, explorer::ShellListView::Icons},
        {controls::Command::SmallIconsView, explorer::ShellListView::SmallIcons},
        {controls::Command::ListView, explorer::ShellListView::List},
        {controls::Command::DetailsView, explorer::ShellListView::Details}};
    // One handler for each list style, with the style copied in, as the array ends with this
    // function.
    for (const auto& [command, style] : styles) {
        commands_.setHandler(command, [&explorer, style = style] { explorer.showViewStyle(style); });
    }
    commands_.setHandler(controls::Command::OpenSelection, [&explorer] { explorer.openSelectedFile(); });
    commands_.setHandler(controls::Command::ShowFileProperties,
                         [&explorer] { explorer.showSelectedFileProperties(); });
    commands_.setHandler(controls::Command::DeleteSelection, [&explorer] { explorer.deleteSelectedFile(); });
    commands_.setHandler(controls::Command::RenameSelection, [&explorer] { explorer.renameSelectedFile(); });
    commands_.setHandler(controls::Command::ShowExif, [&explorer] { explorer.showSelectedFileExif(); });
    commands_.setHandler(controls::Command::ShowMediaInfo, [&explorer] { explorer.showSelectedMediaInfo(); });
    commands_.setHandler(controls::Command::RunCommandBarTool, [&explorer] { explorer.runCommandBarTool(); });
}

// Connects what the pages offer to the window: their buttons to the command table, their signals
// to opens, page changes and file actions. Runs once, from the constructor; a second run would
// double the connections made here.
void MainWindow::connectPages() {
    explorer::ExplorerPage& explorer = pages_->explorerPage();
    view::ImageViewPage& imageView = pages_->imageViewPage();
    // Every open asked for by a page reports its own failure; the page goes on.
    connect(&explorer, &explorer::ExplorerPage::openFileRequested, this,
            [this](const QString& path, controls::OpenMode mode) { openReporting(path, mode); });
    explorer.connectCommands(commands_);
    imageView.connectCommands(commands_);
    pages_->playerPage().connectCommands(commands_);
    for (QToolButton* b : pages_->pdfReaderPage().commandButtons()) {
        commands_.connectButton(b);
    }
    connect(&pages_->pdfReaderPage(), &media::PdfReaderPage::webLinkClicked, this,
            [this](const QString& address) { commands_.openAddress(address); });
    for (controls::FlatButton* b : pages_->settingsPage().commandButtons()) {
        commands_.connectButton(b);
    }
    // Runs the command instead of calling the page, so the signal and a button with this command
    // end in the same handler.
    connect(&pages_->settingsPage(), &SettingsPage::configurePluginClicked, this,
            [this] { commands_.run(controls::Command::ConfigurePlugin); });
    connect(&pages_->iconViewerPage(), &view::IconViewerPage::showRequested, this,
            [this] { pages_->showPage(pages_->iconViewerPage()); });
    // A file picked in the side bar counts as the user's choice: it takes the way through
    // openFile(), with the question about edits and the entry in the recent files.
    connect(&imageView, &view::ImageViewPage::sideBarFileChosen, this,
            [this](const QString& path) { openReporting(path, controls::OpenMode::View); });
    // A picture that cannot be shown is reported like any other open; stepping goes on, past a
    // video too: the player hands the walk's keys back. Steps are no files the user picked, so
    // they stay out of the recent files.
    connect(&imageView, &view::ImageViewPage::openRequested, this, [this, &imageView](const QString& path) {
        core::reportFailures([&] { fileOpener_->openFile(path, controls::OpenMode::View); });
        media::PlayerPage& player = pages_->playerPage();
        // The player holding this very path shows that the step ended in it. Otherwise its keys
        // stay as they were.
        if (player.fileName() == path) {
            player.passKeysTo([&imageView](const QKeyEvent& key) {
                return imageView.stepByKey(key.key(), key.modifiers());
            });
        }
    });
    // Saving tells both sides through one call; its failure, say when the reload does not work, is
    // reported and does not travel back into the page.
    connect(&imageView, &view::ImageViewPage::fileSaved, this, [this](const QString& path) {
        // The file has new contents: the view reads it again, the explorer follows it.
        core::reportFailures([&] { fileSavedInPlace(path); });
    });
    connect(&imageView, &view::ImageViewPage::propertiesRequested, this, [&imageView](const QString& path) {
        // Over the window the picture is in, which may be the full screen.
        explorer::showFileProperties(path, imageView.pictureView()->window());
    });
    // The view is told only when the file is really gone. After any other outcome it keeps its
    // picture.
    connect(&imageView, &view::ImageViewPage::deleteRequested, this, [this, &imageView](const QString& path) {
        if (explorer::confirmAndDeleteFile(path, state_.cfgFile, this) == explorer::DeleteOutcome::Deleted) {
            imageView.fileDeleted(path);
        }
    });
    connect(&imageView, &view::ImageViewPage::printPageOpened, this,
            [this] { commands_.run(controls::Command::FillPrintControls); });
    connect(&imageView, &view::ImageViewPage::printPreviewRedrawRequested, this,
            [this] { commands_.run(controls::Command::RedrawPrintPreview); });
    // Goes to the page host directly and not through showExplorer(), so no question about edits
    // comes up and the explorer's selection does not move.
    connect(&imageView, &view::ImageViewPage::relayoutRequested, this, [this] {
        // Switching away and back lays the page out afresh.
        pages_->showPage(pages_->explorerPage());
        pages_->showPage(pages_->imageViewPage());
    });
}

// Builds the hidden panel with a header, a scrolling list and a Cancel button. The list stays
// empty until loadPlugins() fills it.
void MainWindow::buildOpenWithPanel(QWidget* parent) {
    openWithPanel_ = new QWidget(parent);
    openWithPanel_->setObjectName(QStringLiteral("openWithPanel"));
    openWithPanel_->resize(312, 296);
    controls::fillBackground(openWithPanel_, controls::fromBgr(0x2B2424));
    openWithHeader_ = new QLabel(tr("How do you want to open this file?"));
    openWithHeader_->setObjectName(QStringLiteral("openWithHeader"));
    QFont headerFont = openWithHeader_->font();
    headerFont.setBold(true);
    openWithHeader_->setFont(headerFont);
    openWithList_ = new QScrollArea;
    openWithList_->setObjectName(QStringLiteral("openWithList"));
    openWithList_->setWidgetResizable(true);
    openWithList_->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("openWithListContent"));
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    // The list's only lasting item. New buttons are inserted above it, so it has to stay last.
    listLayout->addStretch(1);
    openWithList_->setWidget(list);
    openWithCancelButton_ = new controls::FlatButton(tr("Cancel"));
    openWithCancelButton_->setObjectName(QStringLiteral("openWithCancelButton"));
    controls::setTag(openWithCancelButton_, controls::Command::HideOpenWith);
    openWithCancelButton_->setCaptionCentered(true);
    openWithCancelButton_->setNormalColor(controls::fromBgr(0x353535));
    openWithCancelButton_->setBackgroundColor(controls::fromBgr(0x2B2424));
    openWithCancelButton_->setHoverColor(controls::fromBgr(0x4A3A3A));
    openWithCancelButton_->setRoundedCorners(true);
    // Unlike the tool buttons, Cancel carries a real command as its tag and can use the
    // dispatcher. Its handler is entered later by fillCommandTable(), still inside the constructor
    // and so before a click can arrive.
    commands_.connectButton(openWithCancelButton_);
    auto* layout = new QVBoxLayout(openWithPanel_);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(openWithHeader_);
    layout->addWidget(openWithList_, 1);
    layout->addWidget(openWithCancelButton_);
    openWithPanel_->hide();
}

int MainWindow::imageListWidthForPpi(int ppi) {
    return controls::ImageList({16, 16}).widthForPpi(ppi);
}

QString MainWindow::fileVersion() {
    return QStringLiteral(LUMENO_VERSION);
}

// Qt splits this text at each ";;" and takes the patterns from the parentheses. The first entry is
// the one a dialog starts with, so files of every type are listed at first.
QString MainWindow::openDialogFilter() {
    return tr("All Files (*);;"
              "AVIF (*.avif);;"
              "Bitmap (*.bmp);;"
              "JPEG (*.jpeg *.jpg);;"
              "Portable Network Graphic (*.png);;"
              "RAW (*.dng *.cr2 *.cr3 *.crw *.nef *.arw *.srf *.sr2 *.pef *.srw *.raf *.erf *.kdc *.mrw "
              "*.orf *.rw2);;"
              "Scalable Vector Graphics (*.svg);;"
              "Tagged Image File Format (*.tif *.tiff);;"
              "Graphics Interchange Format (*.gif);;"
              "WebP (*.webp);;"
              "HEIF (*.heic *.heif *.hif);;"
              "JPEG XL (*.jxl);;"
              "Icons Library (*.dll *.exe *.icl *.cpl);;"
              "Truevision Targa files (*.tga *.targa *.tpic)");
}

bool MainWindow::isWindowMaximised() const {
    return chrome_->isMaximised();
}

int MainWindow::maximizeButtonImageIndex() const {
    return chrome_->maximizeButtonImageIndex();
}

// The way in for single files, as a view or a preview. It may return without opening anything, and
// a failure goes up to the caller; openReporting() is the variant that reports it.
void MainWindow::openFile(const QString& fileName, controls::OpenMode mode) {
    // Every open replaces the working picture, so an edited one asks first. A preview is never
    // the user leaving it (the explorer is in front only after the view was left): it waits.
    view::ImageViewPage& imageView = pages_->imageViewPage();
    // True means giving up: a preview stops at an edited picture without a question, a view only
    // when the user decides to stay with the picture.
    if (mode == controls::OpenMode::Preview ? imageView.isEdited() : !imageView.mayLeavePicture()) {
        return;
    }
    // If this throws, the lines below are skipped and the file does not enter the recent files.
    // Previews never enter them.
    fileOpener_->openFile(fileName, mode);
    if (mode == controls::OpenMode::View) {
        rememberOpened(fileName);
    }
}

void MainWindow::rememberOpened(const QString& path) {
    if (state_.cfgDir.isEmpty()) {
        return; // no settings folder to keep them in
    }
    // Stored as an absolute path, so the entry still leads to the file when a later run starts in
    // another working directory.
    const QString file = QFileInfo(path).absoluteFilePath();
    try {
        writeRecentFiles(state_.cfgFile, withRecentFile(readRecentFiles(state_.cfgFile), file));
    } catch (const core::UserError& error) {
        // The file is open; only the list misses it, which is no reason for an error box.
        core::debugTrace(error.message());
    }
}

// Drops vanished files from the list before the panel shows it. The file is written only when
// something fell out: a, b, c with b gone is stored as a, c. If that write fails or there is no
// settings folder, the panel still gets the shortened list.
void MainWindow::refreshRecentFiles() {
    const QStringList stored = readRecentFiles(state_.cfgFile);
    const QStringList existing = existingFiles(stored);
    if (existing != stored && !state_.cfgDir.isEmpty()) {
        core::reportFailures([&] { writeRecentFiles(state_.cfgFile, existing); });
    }
    appPanel_->setRecentFiles(existing);
}

// For opens that start from a signal, where no caller could deal with an exception: the failure is
// reported and the event loop goes on.
void MainWindow::openReporting(const QString& fileName, controls::OpenMode mode) {
    core::reportFailures([&] { openFile(fileName, mode); });
}

FileOpener& MainWindow::fileOpener() {
    return *fileOpener_;
}

void MainWindow::openPdfFile(const QString& fileName) {
    fileOpener_->openPdfFile(fileName);
}

void MainWindow::openDroppedFiles(const QStringList& fileNames) {
    const DroppedFiles dropped = sortDroppedFiles(fileNames);
    // A folder wins over files dropped along with it: the explorer goes there and the files are
    // not opened.
    if (!dropped.folder.isEmpty()) {
        pages_->explorerPage().setTreePath(dropped.folder);
        pages_->showPage(pages_->explorerPage());
        return;
    }
    if (dropped.files.isEmpty()) {
        return;
    }
    // The view gets the whole list before the first file opens, so stepping walks through the
    // dropped files. A single file leaves the stepping as it is.
    if (dropped.files.size() > 1) {
        pages_->imageViewPage().stepThroughFiles(dropped.files);
    }
    openReporting(dropped.files.front(), controls::OpenMode::View);
}

void MainWindow::listenForOtherStarts() {
    // A second call does nothing. That holds after a failed registration too, since the service
    // object is kept and the name is not tried again.
    if (instanceService_) {
        return;
    }
    instanceService_ = new InstanceService(this);
    if (!instanceService_->registerOnSessionBus()) {
        core::debugTrace(
            QStringLiteral("Session bus: not listening for other starts (no bus, or a copy runs)"));
    }
    // Queued, so the other start gets its answer before the files are opened.
    connect(
        instanceService_, &InstanceService::openRequested, this,
        [this](const QStringList& paths, const QString& activationToken) {
            // The window comes up even when no paths arrived, as in a bare activation.
            // openDroppedFiles() then finds nothing to open.
            bringToFront(activationToken);
            openDroppedFiles(paths);
            // Lets a launcher or a test see that a file handed over was shown.
            if (!paths.isEmpty() && !state_.currentPicture.isNull()) {
                core::debugTrace(QStringLiteral("Handed over: %1 is shown (%2 x %3)")
                                     .arg(state_.currentPictureFile)
                                     .arg(state_.currentPicture.width())
                                     .arg(state_.currentPicture.height()));
            }
        },
        Qt::QueuedConnection);
}

void MainWindow::bringToFront(const QString& activationToken) {
    if (isMinimized()) {
        // Clears the minimised flag alone, so a window that was maximised before it was minimised
        // comes back maximised.
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    }
    show();
    raise();
    // Wayland lets a window come to the front only with the token its launcher got; Qt's
    // Wayland platform takes it from the environment at the next activation.
    if (!activationToken.isEmpty() && core::windowSystemPlacesWindows()) {
        // Has to come before activateWindow() below, the activation that is meant to use the
        // token.
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    }
    activateWindow();
}

void MainWindow::showFirstTime() {
    // An unknown start page leaves the page host on the page it already has.
    switch (pages_->settingsPage().loadStartPage()) {
    case StartPage::Explorer:
        pages_->showPage(pages_->explorerPage());
        break;
    case StartPage::ImageView:
        pages_->showPage(pages_->imageViewPage());
        break;
    case StartPage::Unknown:
        break;
    }
    pages_->explorerPage().refreshFileList(); // listed afresh in the program's own order
    // Handled after the start page, so the page for the given file is the one that ends up in
    // front.
    if (!state_.fileOption.isEmpty()) {
        // Lets a launcher or a packaging check see that the file given at start was shown, once
        // the loader's answer is on screen.
        auto* traced = new QObject(this);
        // Connected before the open, so even a picture shown at once is caught. `traced` is the
        // connection's context object, and deleting it ends the connection.
        connect(fileOpener_, &FileOpener::pictureShown, traced, [this, traced](const QString& path) {
            if (path == state_.fileOption && state_.currentPictureFile == path) {
                const QSize size = pages_->imageViewPage().pictureView()->pictureSize();
                core::debugTrace(QStringLiteral("Command line: %1 is shown (%2 x %3)")
                                     .arg(path)
                                     .arg(size.width())
                                     .arg(size.height()));
            }
            // Goes with the first picture shown, whichever it is, so later opens are not traced.
            // Deleted later and not at once, because the handler running here belongs to it.
            traced->deleteLater();
        });
        openReporting(state_.fileOption, controls::OpenMode::View);
    }
}

void MainWindow::storeWindowPlacement() {
    if (state_.cfgDir.isEmpty()) {
        return;
    }
    // The flag is stored beside the normal geometry, so a window closed maximised can come back
    // maximised and still know the size to shrink to.
    const bool maximised = chrome_->isMaximised();
    const QByteArray geometry = chrome_->normalGeometryForClosing();
    writeWindowPlacement(state_.cfgFile, {geometry, maximised});
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Starts as true, so if the question itself fails, the failure is reported and the window
    // still closes.
    bool leave = true;
    // Set only while the question is open: a save made from it reaches fileSavedInPlace(), which
    // then does not load the file again.
    closing_ = true;
    core::reportFailures([&] { leave = pages_->imageViewPage().mayLeavePicture(); });
    closing_ = false;
    if (!leave) {
        event->ignore();
        return;
    }
    // Reported on its own, so a placement that cannot be written does not keep the window from
    // closing.
    core::reportFailures([this] { storeWindowPlacement(); });
    // From here on the close is settled. The animation and the player stop first, and only then is
    // the shared picture dropped.
    fileOpener_->stopAnimation();
    pages_->playerPage().closePlayer();
    state_.currentPicture = QImage();
    state_.currentPictureFile.clear();
    QWidget::closeEvent(event);
}

void MainWindow::placeOpenWithPanel() {
    // Centred at the top of the central area: with a width of 950 and the panel's 312, x is 319.
    // Widths change with the window, so this runs again at each resize the chrome reports.
    openWithPanel_->move((centralArea_->width() - openWithPanel_->width()) / 2, 0);
}

void MainWindow::showOpenWithPanel() {
    openWithPanel_->show();
    // The pages share the panel's parent, so it has to be raised to lie above them.
    openWithPanel_->raise();
}

void MainWindow::toggleAppPanel() {
    // A child of the window itself, so it floats over every page.
    if (appPanel_->parentWidget() != this) {
        // setParent() also hides a widget, so a panel fetched back here counts as closed and the
        // toggle below opens it.
        appPanel_->setParent(this);
    }
    // Only an opening panel needs the list; closing it spares the look at the files.
    if (!appPanel_->isVisible()) {
        refreshRecentFiles();
    }
    appPanel_->setVisible(!appPanel_->isVisible());
    // The panel starts on its about section each time, whatever section it was left on.
    appPanel_->showAbout();
    appPanel_->raise();
}

void MainWindow::hideAppPanel() {
    appPanel_->hide();
}

void MainWindow::showOpenDialog() {
    const QString file =
        core::Dialogs::current().openFileName(this, tr("Open"), QDir::rootPath(), openDialogFilter());
    // The panel is hidden whether or not a file was chosen.
    hideAppPanel();
    // After a cancel no picture will be shown to trigger the redraw, so the preview is drawn again
    // right away.
    if (file.isEmpty()) {
        commands_.run(controls::Command::RedrawPrintPreview);
        return;
    }
    // The print preview is drawn again once the loader has the picture on screen.
    auto* once = new QObject(this);
    // Waits for exactly this file: another picture shown in between does not use the connection
    // up, unlike the trace in showFirstTime(). `once` carries the connection and ends it after the
    // redraw.
    connect(fileOpener_, &FileOpener::pictureShown, once, [this, once, file](const QString& path) {
        if (path == file) {
            commands_.run(controls::Command::RedrawPrintPreview);
            once->deleteLater();
        }
    });
    // Opened only after the connection stands, so the signal cannot be missed. A failure is not
    // caught here but goes up to the caller.
    openFile(file, controls::OpenMode::View);
}

void MainWindow::openPdfDocument() {
    const QString file = core::Dialogs::current().openFileName(this, tr("Open PDF"), QString(),
                                                               media::PdfReaderPage::openDialogFilter());
    if (!file.isEmpty()) {
        openPdfFile(file);
    }
}

void MainWindow::saveAs() {
    view::PictureView* shown = pages_->imageViewPage().pictureView();
    // A picture shown as tiles is saved from the tiles' source, not from the working picture in
    // the state, so this way ends before the common one.
    if (shown->showsTiles()) {
        view::saveTiledPictureAs(this, shown->tiles()->source(), state_.currentPictureFile);
        return;
    }
    // Comes before state_.currentPicture is read, because an open still under way in the opener
    // could replace that picture.
    fileOpener_->settle();
    view::saveShownPictureAs(this, state_.currentPicture, state_.currentPictureFile,
                             toolWindows_.formatDialogs(), state_.cfgFile);
}

} // namespace lumeno::shell
