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
#include "core/ErrorReport.h"
#include "imaging/FormatRegistry.h"
#include "imaging/OutputFormats.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

namespace lumeno::batch {

namespace {

// The room the side panel and the pages need side by side.
constexpr QSize kMinimumClientSize(1125, 875);

} // namespace

BatchWindow::BatchWindow(core::AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
    setObjectName(QStringLiteral("batchWindow"));
    setWindowTitle(tr("OKR :: Lumeno2 :: BatchConverter"));
    setMinimumSize(kMinimumClientSize);
    setAcceptDrops(true);
    // The main window's dark look; set before the controls are made, which take their colours
    // from it.
    setPalette(controls::darkPalette());
    setAutoFillBackground(true);

    // The options and pages sit on a content widget inside a scroll area, which only shows its
    // bars when the window is capped to a smaller screen; the run bar (progress, Start, Cancel)
    // stays below it, in view on any screen. Together they take the full minimum size.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    scroller_ = named(new QScrollArea(this), "contentScroller");
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(true);
    auto* content = named(new QWidget, "content");
    scroller_->setWidget(content);
    outer->addWidget(scroller_, 1);

    auto* layout = new QHBoxLayout(content);
    sidePanel_ = new SidePanel(content);
    layout->addWidget(sidePanel_, 0);

    auto* runRow = new QHBoxLayout;
    const QMargins margins = layout->contentsMargins();
    runRow->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    QWidget* runBar = sidePanel_->runBar();
    runBar->setFixedWidth(sidePanel_->sizeHint().width()); // under the panel it belongs to
    runRow->addWidget(runBar);
    runRow->addStretch();
    outer->addLayout(runRow);
    content->setMinimumSize(kMinimumClientSize - QSize(0, runRow->sizeHint().height()));

    pages_ = named(new QStackedWidget(content), "pages");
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
        if (const QScreen* shownOn = screen()) {
            fitToArea(shownOn->availableGeometry());
        }
        loadSettings();
    }
}

void BatchWindow::fitToArea(const QRect& available) {
    // The frame the window manager adds is known once the window has been framed; until then it
    // counts as none, and the fit is made again when it becomes known (moveEvent).
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    fittedFrame_ = frame;
    const QSize room = available.size().shrunkBy(frame);
    // A scroll bar along one side takes room from the other; where there is room, the window
    // grows by it, so a short screen needs only the vertical bar.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    QSize least = kMinimumClientSize;
    if (least.height() > room.height()) {
        least.rwidth() += bar;
    }
    if (least.width() > room.width()) {
        least.rheight() += bar;
    }
    // Size only: where the window goes is the window manager's choice (and Wayland's rule), and
    // a window no larger than the area is placed inside it.
    setMinimumSize(least.boundedTo(room));
    resize(size().expandedTo(minimumSize()).boundedTo(room));
}

void BatchWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the window after it is shown; the frame then takes from the room.
    if (windowHandle() && windowHandle()->frameMargins() != fittedFrame_) {
        if (const QScreen* shownOn = screen()) {
            fitToArea(shownOn->availableGeometry());
        }
    }
}

void BatchWindow::scrollTo(QWidget* part) {
    scroller_->ensureWidgetVisible(part, 8, 8);
}

void BatchWindow::loadSettings() {
    settings_->load(picturesFolder());
    pages_->setCurrentWidget(fileListPage_);
    sidePanel_->setOutputFolder(picturesFolder());
    fileListPage_->refresh();
    settings_->loadWatermark();
    // Emptied and filled afresh on every show, the first tool chosen.
    std::vector<BatchTool> tools = pluginTools_ ? pluginTools_() : std::vector<BatchTool>();
    QStringList captions;
    for (const BatchTool& tool : tools) {
        captions << tool.caption;
    }
    sidePanel_->setPluginCaptions(captions);
    runs_->setBatchTools(std::move(tools));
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
    core::reportFailures([this] {
        if (const std::optional<QString> refusal = runs_->start()) {
            core::reportError(*refusal);
        }
    });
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
    if (view::FormatOptionsDialog* dialog =
            dialogs_.forFormat(imaging::batchFormat(sidePanel_->outputFormat()))) {
        dialog->exec();
    }
}

} // namespace lumeno::batch
