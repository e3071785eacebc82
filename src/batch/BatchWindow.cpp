#include "BatchWindow.h"

#include "ControlMaking.h"
#include "ConverterPage.h"
#include "FileListPage.h"
#include "FolderListing.h"
#include "LogPage.h"
#include "OrganizePage.h"
#include "RenamePage.h"
#include "RunControl.h"
#include "SettingsBinding.h"
#include "SidePanel.h"
#include "controls/DarkLook.h"
#include "core/AppState.h"
#include "imaging/FormatRegistry.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>

namespace lumeno::batch {

BatchWindow::BatchWindow(core::AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
    setObjectName(QStringLiteral("batchWindow"));
    setWindowTitle(QStringLiteral("OKR :: Lumeno2 :: BatchConverter"));
    setMinimumSize(1125, 875);
    setAcceptDrops(true);
    // The main window's dark look; set before the controls are made, which take their colours
    // from it.
    setPalette(controls::darkPalette());
    setAutoFillBackground(true);

    auto* layout = new QHBoxLayout(this);
    sidePanel_ = new SidePanel(this);
    layout->addWidget(sidePanel_, 0);

    pages_ = named(new QStackedWidget(this), "pages");
    fileListPage_ = new FileListPage(this);
    renamePage_ = new RenamePage(this);
    logPage_ = new LogPage(this);
    converterPage_ = new ConverterPage(this);
    organizePage_ = new OrganizePage(this);
    for (QWidget* page : std::initializer_list<QWidget*>{fileListPage_, renamePage_, logPage_, converterPage_,
                                                         organizePage_}) {
        pages_->addWidget(page);
    }
    layout->addWidget(pages_, 1);

    const auto settingsFile = [this] { return this->settingsFile(); };
    settings_ = std::make_unique<SettingsBinding>(
        SettingsBinding::Controls{sidePanel_, renamePage_, converterPage_, organizePage_}, settingsFile);
    runs_ = std::make_unique<RunControl>(
        state_,
        RunControl::Controls{sidePanel_, fileListPage_, renamePage_, converterPage_, organizePage_, logPage_},
        settingsFile, [this] { pages_->setCurrentWidget(logPage_); }, this);

    fileListPage_->setMask([this] {
        return sidePanel_->mode() == BatchMode::Conversion
                   ? conversionMask(QString::fromLatin1(imaging::kRegistryFileName))
                   : QStringList{QStringLiteral("*")};
    });
    fileListPage_->setAddsFolder([this] { return sidePanel_->mode() == BatchMode::RenameFolder; });

    connect(sidePanel_, &SidePanel::modeChosen, this, [this] { onModeChosen(); });
    connect(sidePanel_, &SidePanel::pageRequested, this, [this](int tag) { showPage(tag); });
    connect(sidePanel_, &SidePanel::formatOptionsRequested, this, [this] { openFormatOptions(); });
    connect(sidePanel_, &SidePanel::startRequested, this, [this] { start(); });
    connect(sidePanel_, &SidePanel::cancelRequested, this, [this] { cancel(); });
    connect(renamePage_, &RenamePage::backRequested, this, [this] { showPage(kFileListPageTag); });
    connect(converterPage_, &ConverterPage::backRequested, this, [this] { showPage(kFileListPageTag); });
    connect(organizePage_, &OrganizePage::backRequested, this, [this] { showPage(kFileListPageTag); });
    connect(logPage_, &LogPage::backRequested, this, [this] { showPage(kFileListPageTag); });
    connect(pages_, &QStackedWidget::currentChanged, this, [this](int) {
        if (pages_->currentWidget() == converterPage_) {
            settings_->loadWatermark();
        }
    });

    // At creation the browser shows the user's home folder and the drive list the root.
    fileListPage_->selectRootDrive();
    setBrowserFolder(QDir::homePath());
}

BatchWindow::~BatchWindow() {
    runs_->stop();
}

QString BatchWindow::settingsFile() const {
    return settingsFile_.isEmpty() ? state_.cfgFile : settingsFile_;
}

void BatchWindow::setFormatDialogs(const view::FormatDialogs& dialogs) {
    dialogs_ = dialogs;
}

QString BatchWindow::picturesFolder() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty()) {
        folder = QDir::homePath();
    }
    return withSeparator(folder);
}

void BatchWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        loadSettings();
    }
}

void BatchWindow::loadSettings() {
    settings_->load(picturesFolder());
    pages_->setCurrentWidget(fileListPage_);
    sidePanel_->setOutputFolder(picturesFolder());
    fileListPage_->refresh();
    settings_->loadWatermark();
    sidePanel_->setPluginCaptions(pluginCaptions_ ? pluginCaptions_() : QStringList());
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    setBrowserFolder(QFileInfo(desktop).isDir() ? desktop : QDir::homePath());
}

void BatchWindow::onModeChosen() {
    if (!settings_->loading()) {
        fileListPage_->refresh();
    }
}

void BatchWindow::showPage(int tag) {
    switch (tag) {
    case kFileListPageTag:
        pages_->setCurrentWidget(fileListPage_);
        break;
    case kRenamePageTag:
        pages_->setCurrentWidget(renamePage_);
        break;
    case kConverterPageTag:
        pages_->setCurrentWidget(converterPage_);
        break;
    case kOrganizePageTag:
        pages_->setCurrentWidget(organizePage_);
        break;
    default:
        break;
    }
    // The page buttons show the list's length too.
    fileListPage_->updateFileCount();
}

QString BatchWindow::browserFolder() const {
    return fileListPage_->folder();
}

void BatchWindow::setBrowserFolder(const QString& folder) {
    fileListPage_->setFolder(folder);
}

void BatchWindow::addFiles(const QStringList& paths) {
    fileListPage_->addFiles(paths);
}

void BatchWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void BatchWindow::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            paths << url.toLocalFile();
        }
    }
    addFiles(paths);
    event->acceptProposedAction();
}

void BatchWindow::start() {
    runs_->start();
}

void BatchWindow::cancel() {
    runs_->cancel();
}

bool BatchWindow::conversionRunning() const {
    return runs_->conversionRunning();
}

bool BatchWindow::toolRunning() const {
    return runs_->toolRunning();
}

void BatchWindow::waitForRun() {
    runs_->waitForRun();
}

int BatchWindow::textColour() const {
    return converterPage_->textColour();
}

void BatchWindow::closeEvent(QCloseEvent* event) {
    runs_->stop();
    QWidget::closeEvent(event);
}

void BatchWindow::openFormatOptions() {
    if (!dialogs_.jpeg()) {
        dialogs_ = view::FormatDialogs::create(settingsFile(), this);
    }
    if (view::FormatOptionsDialog* dialog = dialogs_.forBatchCaption(sidePanel_->outputFormatCaption())) {
        dialog->exec();
    }
}

} // namespace lumeno::batch
