#include "MainWindow.h"

#include "AppPanel.h"
#include "FrameResizer.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "ResizeZone.h"
#include "SettingsPage.h"
#include "TitleBar.h"

#include "controls/DarkLook.h"
#include "controls/ProgramIcons.h"
#include "controls/FlatButton.h"
#include "controls/Tag.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "view/FormatOptionDialogs.h"
#include "batch/BatchWindow.h"
#include "explorer/ExifTablePage.h"
#include "imaging/AnimatedCursor.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ShellListView.h"
#include "explorer/ToolOutputPage.h"
#include "view/ImageViewPage.h"
#include "media/PdfReaderPage.h"

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lumeno::shell {

namespace {

QWidget* namedPage(const char* name, QWidget* content = nullptr) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    if (content) {
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
    }
    return page;
}

} // namespace

MainWindow::MainWindow(core::AppState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), state_(state),
      windowButtonImages_(controls::windowButtonImages()) {
    setObjectName(QStringLiteral("AppFrm"));
    setWindowTitle(caption());
    setPalette(controls::darkPalette());
    setAutoFillBackground(true);
    setAcceptDrops(true);
    setMinimumSize(850, 600);
    resize(950, 600);
    AniTimer.setObjectName(QStringLiteral("AniTimer"));
    AniTimer.setInterval(100);
    animatedCursor_ = std::make_unique<imaging::AnimatedCursorPlayer>();
    connect(&AniTimer, &QTimer::timeout, this, &MainWindow::StepAnimatedCursor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleBar());

    Panel20 = new QWidget;
    Panel20->setObjectName(QStringLiteral("Panel20"));
    auto* middle = new QVBoxLayout(Panel20);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(buildPages());
    buildOpenWithPanel(Panel20);
    layout->addWidget(Panel20, 1);

    Panel1 = new QWidget;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(24);
    controls::fillBackground(Panel1, controls::fromBgr(0x201717));
    Label12 = new QLabel(QStringLiteral("-"), Panel1);
    Label12->setObjectName(QStringLiteral("Label12"));
    auto* status = new QHBoxLayout(Panel1);
    status->setContentsMargins(8, 0, 8, 0);
    status->addWidget(Label12);
    layout->addWidget(Panel1);

    AppPanel_ = new AppPanel(this);
    for (controls::FlatButton* b : AppPanel_->commandButtons()) {
        connectShared(b);
    }
    for (QLabel* l : AppPanel_->clickableLabels()) {
        l->installEventFilter(this);
    }

    Image3 = TS_Explorer->previewImage();
    FastInfo_Lbl_RawRGB = TS_Explorer->pictureKindLabel();
    Image8 = TS_ImgView->Image8;
    BGRASpriteAnimation1 = TS_ImgView->BGRASpriteAnimation1;
    connect(TS_ImgView, &view::ImageViewPage::sideBarFileChosen, this,
            [this](const QString& path) { OpenFile(path, omView); });
    connect(TS_ImgView, &view::ImageViewPage::commandClicked, this,
            [this](QObject* sender) { Btn_TitlePanel_ImgViewClick(sender); });
    connect(TS_ImgView, &view::ImageViewPage::saveAsClicked, this, [this] { saveAs(); });
    connect(TS_ImgView, &view::ImageViewPage::printPageOpened, this, [this] { fillPrintControls(); });
    connect(TS_ImgView, &view::ImageViewPage::printPreviewRedrawRequested, this, [this] { redrawPrintPreview(); });
    connect(TS_ImgView, &view::ImageViewPage::relayoutRequested, this, [this] {
        // Switching away and back lays the page out afresh.
        PageControl1->setCurrentWidget(TS_Explorer);
        PageControl1->setCurrentWidget(TS_ImgView);
    });

    resizer_ = new FrameResizer(this);
    FormCreate();
}

MainWindow::~MainWindow() {
    if (state_.mainWindow == this) {
        state_.mainWindow = nullptr;
    }
    if (state_.batchWindow == batchWindow_.get()) {
        state_.batchWindow = nullptr;
    }
    if (state_.qrWindow == qrWindow_.get()) {
        state_.qrWindow = nullptr;
    }
}

int MainWindow::AppImgList16GetWidthForPPI(int ppi) {
    return controls::ImageList({16, 16}).widthForPpi(ppi);
}

QString MainWindow::fileVersion() {
    return QStringLiteral(LUMENO_VERSION);
}

QToolButton* MainWindow::titleButton(const char* name, int tag, const QString& hint, int glyph) {
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    controls::setTag(b, tag);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFixedSize(30, 36);
    b->setIconSize(QSize(20, 20));
    b->setIcon(controls::glyphIcon(static_cast<controls::Glyph>(glyph)));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QWidget* MainWindow::buildTitleBar() {
    TitleBar_ = new TitleBar;
    using controls::Glyph;
    Btn_TitleBar_AppPanel_File =
        titleButton("Btn_TitleBar_AppPanel_File", 0, QStringLiteral("File"), int(Glyph::Menu));
    Btn_TitlePanel_ImgView = titleButton("Btn_TitlePanel_ImgView", 200, QStringLiteral("Image View"), int(Glyph::ImageView));
    Btn_TitlePanel_Explorer =
        titleButton("Btn_TitlePanel_Explorer", 201, QStringLiteral("Explorer View"), int(Glyph::Explorer));
    Btn_TitlePanel_QR = titleButton("Btn_TitlePanel_QR", 202, QStringLiteral("QR Code Generator"), int(Glyph::QrCode));
    Btn_TitlePanel_PrintScreen =
        titleButton("Btn_TitlePanel_PrintScreen", 203, QStringLiteral("Print Screen"), int(Glyph::PrintScreen));
    Btn_TitlePanel_Player = titleButton("Btn_TitlePanel_Player", 204, QStringLiteral("Player"), int(Glyph::Player));
    Btn_TitlePanel_PDF = titleButton("Btn_TitlePanel_PDF", 205, QStringLiteral("PDF Reader"), int(Glyph::Pdf));
    Btn_TitlePanel_AlbumCreator =
        titleButton("Btn_TitlePanel_AlbumCreator", 206, QStringLiteral("Web Album Creator"), int(Glyph::Album));
    bMinimize = titleButton("bMinimize", 0, QString(), int(Glyph::Minimize));
    bMaximize = titleButton("bMaximize", 1, QString(), int(Glyph::Maximize));
    bClose = titleButton("bClose", 2, QString(), int(Glyph::Close));

    auto* bar = new QHBoxLayout(TitleBar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    for (QToolButton* b : {Btn_TitleBar_AppPanel_File, Btn_TitlePanel_ImgView, Btn_TitlePanel_Explorer,
                           Btn_TitlePanel_QR, Btn_TitlePanel_PrintScreen, Btn_TitlePanel_Player, Btn_TitlePanel_PDF,
                           Btn_TitlePanel_AlbumCreator}) {
        bar->addWidget(b);
    }
    bar->addStretch(1);
    for (QToolButton* b : {bMinimize, bMaximize, bClose}) {
        b->setFixedSize(48, 36);
        b->setVisible(false); // shown when the title bar becomes the caption
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, b] { WindowCtrlButtonClick(b); });
    }
    connect(Btn_TitleBar_AppPanel_File, &QToolButton::clicked, this, &MainWindow::Btn_TitleBar_AppPanel_FileClick);
    for (QToolButton* b : {Btn_TitlePanel_ImgView, Btn_TitlePanel_Explorer, Btn_TitlePanel_QR,
                           Btn_TitlePanel_PrintScreen, Btn_TitlePanel_Player, Btn_TitlePanel_PDF,
                           Btn_TitlePanel_AlbumCreator}) {
        connectShared(b);
    }
    return TitleBar_;
}

QWidget* MainWindow::buildPages() {
    PageControl1 = new QStackedWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    TS_Explorer = new explorer::ExplorerPage(state_);
    // The metadata table and the hidden tool output page belong to the explorer, which fills them.
    TS_Exif = TS_Explorer->exifPage();
    LV_ExifInfo = TS_Explorer->exifTable();
    TabSheet2 = TS_Explorer->toolOutputPage();
    Memo1 = TS_Explorer->toolOutput();
    connect(TS_Explorer, &explorer::ExplorerPage::openFileRequested, this,
            [this](const QString& path, int mode) { OpenFile(path, mode); });
    connect(TS_Explorer, &explorer::ExplorerPage::openWithRequested, this, [this] {
        Panel_OpenWith->show();
        Panel_OpenWith->raise();
    });
    TS_IconViewer = namedPage("TS_IconViewer");
    TS_ImgView = new view::ImageViewPage(state_.currentPicture);
    SettingsPage_ = new SettingsPage;
    TS_Settings = SettingsPage_;
    TabSheet4 = namedPage("TabSheet4");
    TS_player = namedPage("TS_player");
    PdfReader_ = new media::PdfReaderPage;
    TS_PDF = PdfReader_;
    for (QToolButton* b : PdfReader_->commandButtons()) {
        connectShared(b);
    }
    connect(PdfReader_, &media::PdfReaderPage::webLinkClicked, this, [this](const QString& address) { openAddress(address); });
    TS_Frame = namedPage("TS_Frame");
    TS_Frame->setLayout(new QVBoxLayout);
    TS_Frame->layout()->setContentsMargins(0, 0, 0, 0);
    for (QWidget* page : {static_cast<QWidget*>(TS_Explorer), TS_Exif, TabSheet2, TS_IconViewer,
                          static_cast<QWidget*>(TS_ImgView), TS_Settings, TabSheet4, TS_player, TS_PDF, TS_Frame}) {
        PageControl1->addWidget(page);
    }
    // The image view is the page that is active until the start page is chosen.
    PageControl1->setCurrentWidget(TS_ImgView);

    PageControl3 = SettingsPage_->PageControl3;
    TS_Opt_Start = SettingsPage_->TS_Opt_Start;
    TS_Opt_Paths = SettingsPage_->TS_Opt_Paths;
    TS_Opt_PlugList = SettingsPage_->TS_Opt_PlugList;
    TS_Cfg_Plugin = SettingsPage_->TS_Cfg_Plugin;
    ComboBox2 = SettingsPage_->ComboBox2;
    Edit_Settings_Start_CfgFile = SettingsPage_->Edit_Settings_Start_CfgFile;
    LV_Paths = SettingsPage_->LV_Paths;
    for (controls::FlatButton* b : SettingsPage_->commandButtons()) {
        connectShared(b);
    }
    connect(SettingsPage_->SpeedButton3, &controls::FlatButton::OnClick, this, [this] { configureSelectedPlugin(); });
    connect(ComboBox2, &QComboBox::activated, this, &MainWindow::ComboBox2Change);
    connect(PageControl3, &QStackedWidget::currentChanged, this, [this](int) {
        if (PageControl3->currentWidget() == TS_Opt_Paths) {
            fillPathsList();
        }
    });
    return PageControl1;
}

QWidget* MainWindow::buildOpenWithPanel(QWidget* parent) {
    Panel_OpenWith = new QWidget(parent);
    Panel_OpenWith->setObjectName(QStringLiteral("Panel_OpenWith"));
    Panel_OpenWith->resize(312, 296);
    controls::fillBackground(Panel_OpenWith, controls::fromBgr(0x2B2424));
    Dlg_OpenWidth_Header = new QLabel(QStringLiteral("How do you want to open this file?"));
    Dlg_OpenWidth_Header->setObjectName(QStringLiteral("Dlg_OpenWidth_Header"));
    QFont headerFont = Dlg_OpenWidth_Header->font();
    headerFont.setBold(true);
    Dlg_OpenWidth_Header->setFont(headerFont);
    ScrollBox3 = new QScrollArea;
    ScrollBox3->setObjectName(QStringLiteral("ScrollBox3"));
    ScrollBox3->setWidgetResizable(true);
    ScrollBox3->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("ScrollBox3List"));
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addStretch(1);
    ScrollBox3->setWidget(list);
    OpenWith_CancelBtn = new controls::FlatButton(QStringLiteral("Cancel"));
    OpenWith_CancelBtn->setObjectName(QStringLiteral("OpenWith_CancelBtn"));
    controls::setTag(OpenWith_CancelBtn, 500);
    OpenWith_CancelBtn->setTitleOnCenter(true);
    OpenWith_CancelBtn->setColorNormal(controls::fromBgr(0x353535));
    OpenWith_CancelBtn->setColor(controls::fromBgr(0x2B2424));
    OpenWith_CancelBtn->setColorHover(controls::fromBgr(0x4A3A3A));
    OpenWith_CancelBtn->setRoundedCorners(true);
    connectShared(OpenWith_CancelBtn);
    auto* layout = new QVBoxLayout(Panel_OpenWith);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(Dlg_OpenWidth_Header);
    layout->addWidget(ScrollBox3, 1);
    layout->addWidget(OpenWith_CancelBtn);
    Panel_OpenWith->hide();
    return Panel_OpenWith;
}

void MainWindow::connectShared(QObject* sender) {
    if (auto* tool = qobject_cast<QToolButton*>(sender)) {
        connect(tool, &QToolButton::clicked, this, [this, tool] { Btn_TitlePanel_ImgViewClick(tool); });
    } else if (auto* own = qobject_cast<controls::FlatButton*>(sender)) {
        connect(own, &controls::FlatButton::OnClick, this, [this, own] { Btn_TitlePanel_ImgViewClick(own); });
    }
}

void MainWindow::FormCreate() {
    // The own title bar is the caption: it shows the window's caption and its window buttons.
    TitleBar_->setCaption(windowTitle());
    for (QToolButton* b : {bMinimize, bMaximize, bClose}) {
        b->setVisible(true);
    }
    AppPanel_->lbl_apppanel_about_appver_value->setText(fileVersion());
    state_.exifToolPath = core::exifToolPathFor(core::programDir());
    AppPanel_->hide();
    AppPanel_->move(0, TitleBar_->y() + TitleBar_->height());
    state_.currentPicture = QImage();
    PageControl3->setCurrentWidget(TS_Opt_Start);
    // Scratch folder for the features that need one; not having it is not an error here.
    if (!state_.cfgDir.isEmpty()) {
        QDir().mkpath(state_.tempDir());
    }
    Edit_Settings_Start_CfgFile->setText(state_.cfgFile);
    FormResize();
}

void MainWindow::ComboBox2Change(int index) {
    if (index == 0) {
        core::IniWriteString(QStringLiteral("Settings"), QStringLiteral("Startup"), QStringLiteral("Explorer"),
                       state_.cfgFile);
    } else if (index == 1) {
        core::IniWriteString(QStringLiteral("Settings"), QStringLiteral("Startup"), QStringLiteral("Image"), state_.cfgFile);
    }
}

void MainWindow::fillPathsList() {
    LV_Paths->clear();
    for (const auto& [name, value] : core::IniFile(state_.cfgFile).sectionEntries(QStringLiteral("Paths"))) {
        LV_Paths->addTopLevelItem(new QTreeWidgetItem({name, value}));
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The form's show steps run once, when the window first appears, not on every restore.
    if (!shownOnce_ && !event->spontaneous()) {
        shownOnce_ = true;
        centreInWorkArea();
        FormShow();
    }
}

void MainWindow::centreInWorkArea() {
    // Done by the program itself, so the window is centred also where no window manager places it.
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void MainWindow::FormShow() {
    const QString startup =
        core::IniReadString(QStringLiteral("Settings"), QStringLiteral("Startup"), QStringLiteral("Explorer"), state_.cfgFile);
    if (startup == QLatin1String("Explorer")) {
        ComboBox2->setCurrentIndex(0);
        PageControl1->setCurrentWidget(TS_Explorer);
    } else if (startup == QLatin1String("Image")) {
        ComboBox2->setCurrentIndex(1);
        PageControl1->setCurrentWidget(TS_ImgView);
    }
    TS_Explorer->refreshFileList(); // listed afresh in the program's own order
    if (!state_.fileOption.isEmpty()) {
        OpenFile(state_.fileOption, omView);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    AniTimer.stop();
    state_.currentPicture = QImage();
    QWidget::closeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void MainWindow::FormResize() {
    bMaximize->setIcon(windowButtonImages_.icon(maximizeButtonImageIndex()));
    if (Panel_OpenWith) {
        Panel_OpenWith->move((Panel20->width() - Panel_OpenWith->width()) / 2, 0);
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    QStringList names;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            names << url.toLocalFile();
        }
    }
    event->acceptProposedAction();
    FormDropFiles(names);
}

void MainWindow::FormDropFiles(const QStringList& fileNames) {
    if (!fileNames.isEmpty()) {
        OpenFile(fileNames.front(), omView);
    }
}

void MainWindow::Btn_TitleBar_AppPanel_FileClick() {
    // A child of the window itself, so it floats over every page.
    if (AppPanel_->parentWidget() != this) {
        AppPanel_->setParent(this);
    }
    AppPanel_->setVisible(!AppPanel_->isVisible());
    AppPanel_->PageControl2->setCurrentWidget(AppPanel_->TS_About);
    AppPanel_->raise();
}

void MainWindow::hideAppPanel() {
    AppPanel_->hide();
}

void MainWindow::WindowCtrlButtonClick(QObject* sender) {
    switch (controls::tagOf(sender)) {
    case 0:
        showMinimized();
        break;
    case 1:
        if (maximised_) {
            restoreNormalSize();
        } else {
            maximiseToWorkArea();
        }
        break;
    case 2:
        close();
        break;
    default:
        break;
    }
}

void MainWindow::maximiseToWorkArea() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> areas;
    for (QScreen* s : screens) {
        areas << s->availableGeometry();
    }
    const int index = screenHoldingMost(frameGeometry(), areas);
    if (index < 0) {
        return;
    }
    // The work area leaves the panel and task bar free; the window fills exactly that.
    normalGeometry_ = geometry();
    maximised_ = true;
    resizer_->setActive(false);
    setGeometry(areas[index]);
    FormResize();
}

void MainWindow::restoreNormalSize() {
    maximised_ = false;
    resizer_->setActive(true);
    setGeometry(normalGeometry_);
    FormResize();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The clickable labels of the application panel go to the shared handler.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched)) {
        Btn_TitlePanel_ImgViewClick(watched);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumeno::shell
