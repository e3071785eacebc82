#include "ExplorerPage.h"

#include "EntryListModel.h"
#include "ExifTablePage.h"
#include "FileCommands.h"
#include "FilePropertiesDialog.h"
#include "MetadataSite.h"
#include "OsServices.h"
#include "PopupPlacement.h"
#include "QuickInfo.h"
#include "QuickInfoPanel.h"
#include "ShellListView.h"
#include "ToolOutputPage.h"
#include "process/ToolRunner.h"
#include "TreePopupMenu.h"

#include "core/AppState.h"
#include "core/Dialogs.h"
#include "view/PreviewImage.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumeno::explorer {

namespace {

constexpr int kOmPreview = 0;
constexpr int kOmView = 1;

QFrame* separatorLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #8a8a8a; border: none;"));
    return line;
}

} // namespace

ExplorerPage::ExplorerPage(core::AppState& state, QWidget* parent)
    : QWidget(parent), Image3(new view::PreviewImage), Panel9(new QuickInfoPanel),
      FastInfo_Lbl_RawRGB(Panel9->FastInfo_Lbl_RawRGB), Panel11(new QWidget), ShellTreeView1(new QTreeView),
      ShellListView1(new ShellListView), TV_popup(new TreePopupMenu(this)), Panel18(new QFrame(Panel11)),
      Container_Explorer_ViewButtons(new QWidget), Container_Explorer_ButtonGroup1(new QWidget), Panel12(new QWidget),
      CMD_ComboBox(new QComboBox), Edit_cmd_params(new QLineEdit), SpeedButton34(new QPushButton),
      Image_CMDInput(new QLabel), TS_Exif(new ExifTablePage), TabSheet2(new ToolOutputPage), metadata(nullptr), state_(state) {
    setObjectName(QStringLiteral("TS_Explorer"));
    Image3->setObjectName(QStringLiteral("Image3"));
    Panel11->setObjectName(QStringLiteral("Panel11"));
    ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
    Panel18->setObjectName(QStringLiteral("Panel18"));
    Container_Explorer_ViewButtons->setObjectName(QStringLiteral("Container_Explorer_ViewButtons"));
    Container_Explorer_ButtonGroup1->setObjectName(QStringLiteral("Container_Explorer_ButtonGroup1"));
    Panel12->setObjectName(QStringLiteral("Panel12"));
    CMD_ComboBox->setObjectName(QStringLiteral("CMD_ComboBox"));
    Edit_cmd_params->setObjectName(QStringLiteral("Edit_cmd_params"));
    SpeedButton34->setObjectName(QStringLiteral("SpeedButton34"));
    Image_CMDInput->setObjectName(QStringLiteral("Image_CMDInput"));
    metadata = new MetadataSite(TabSheet2->Memo1, TS_Exif, Panel9, this);

    // Buttons above the list: view styles, then Open, Open with..., Exif.
    auto* viewButtons = new QHBoxLayout(Container_Explorer_ViewButtons);
    viewButtons->setContentsMargins(0, 0, 0, 0);
    viewButtons->addWidget(commandButton(Container_Explorer_ViewButtons, "Explorer_LV_View_Icons_Btn", QStringLiteral("Icons"), 1));
    viewButtons->addWidget(commandButton(Container_Explorer_ViewButtons, "Explorer_LV_View_SmIcons_Btn", QStringLiteral("Small Icons"), 2));
    viewButtons->addWidget(commandButton(Container_Explorer_ViewButtons, "Explorer_LV_View_List_Btn", QStringLiteral("List"), 3));
    viewButtons->addWidget(commandButton(Container_Explorer_ViewButtons, "Explorer_LV_View_Report_Btn", QStringLiteral("Details"), 4));
    auto* group = new QHBoxLayout(Container_Explorer_ButtonGroup1);
    group->setContentsMargins(0, 0, 0, 0);
    group->addWidget(commandButton(Container_Explorer_ButtonGroup1, "Explorer_LV_View_Icons_Btn1", QStringLiteral("Open"), 100));
    group->addWidget(commandButton(Container_Explorer_ButtonGroup1, "Explorer_LV_View_Icons_Btn3", QStringLiteral("Open with..."), 501));
    group->addWidget(commandButton(Container_Explorer_ButtonGroup1, "Explorer_LV_View_Icons_Btn2", QStringLiteral("Exif"), 104));
    auto* topBar = new QHBoxLayout;
    topBar->addWidget(Container_Explorer_ViewButtons);
    topBar->addStretch(1);
    topBar->addWidget(Container_Explorer_ButtonGroup1);

    // Tree and list side by side in Panel11; the pop-up panel floats above them.
    auto* splitter = new QSplitter(Qt::Horizontal, Panel11);
    splitter->addWidget(ShellTreeView1);
    splitter->addWidget(ShellListView1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 600});
    auto* panel11Layout = new QHBoxLayout(Panel11);
    panel11Layout->setContentsMargins(0, 0, 0, 0);
    panel11Layout->addWidget(splitter);

    // The pop-up panel of file commands, hidden until asked for.
    Panel18->setFixedWidth(242);
    Panel18->setAutoFillBackground(true);
    QPalette popupColours = Panel18->palette();
    popupColours.setColor(QPalette::Window, QColor(0x58, 0x58, 0x58));
    popupColours.setColor(QPalette::WindowText, Qt::white);
    popupColours.setColor(QPalette::ButtonText, Qt::white);
    Panel18->setPalette(popupColours);
    Panel18->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 4px 10px; border: none; color: white; }"
                                          "QPushButton:hover { background: #286a8d; }"));
    auto* popup = new QVBoxLayout(Panel18);
    popup->setContentsMargins(2, 4, 2, 4);
    popup->setSpacing(0);
    popup->addWidget(commandButton(Panel18, "btn_explorer_popup_open", QStringLiteral("Open"), 100));
    popup->addWidget(commandButton(Panel18, "btn_explorer_popup_showexif", QStringLiteral("Show EXIF Information"), 104));
    popup->addWidget(commandButton(Panel18, "btn_explorer_popup_showexif1", QStringLiteral("Show Media Information"), 105));
    popup->addWidget(commandButton(Panel18, "btn_explorer_openwith", QStringLiteral("Open with..."), 501));
    popup->addWidget(separatorLine(Panel18));
    popup->addWidget(commandButton(Panel18, "btn_explorer_popup_rename", QStringLiteral("Rename"), 103));
    popup->addWidget(commandButton(Panel18, "btn_explorer_popup_delete", QStringLiteral("Delete"), 102));
    popup->addWidget(separatorLine(Panel18));
    popup->addWidget(commandButton(Panel18, "btn_explorer_popup_properties", QStringLiteral("Properties"), 101));
    Panel18->adjustSize();
    Panel18->hide();
    Panel18->installEventFilter(this);

    // Preview and quick-info panel on the right.
    Image3->setFixedSize(264, 200);
    Panel9->setFixedWidth(264);
    auto* preview = new QVBoxLayout;
    preview->addWidget(Image3);
    preview->addWidget(Panel9);
    preview->addStretch(1);

    // The command bar.
    Image_CMDInput->setPixmap(style()->standardIcon(QStyle::SP_CommandLink).pixmap(16, 16));
    SpeedButton34->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    SpeedButton34->setToolTip(QStringLiteral("Run"));
    auto* commandBar = new QHBoxLayout(Panel12);
    commandBar->setContentsMargins(0, 0, 0, 0);
    commandBar->addWidget(Image_CMDInput);
    commandBar->addWidget(CMD_ComboBox);
    commandBar->addWidget(Edit_cmd_params, 1);
    commandBar->addWidget(SpeedButton34);

    auto* middle = new QHBoxLayout;
    middle->addWidget(Panel11, 1);
    middle->addLayout(preview);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addLayout(topBar);
    page->addLayout(middle, 1);
    page->addWidget(Panel12);

    // The list: white text on a dark ground, black while a name is edited.
    QPalette listColours = ShellListView1->palette();
    listColours.setColor(QPalette::Base, QColor(0x20, 0x17, 0x17));
    listColours.setColor(QPalette::Text, Qt::white);
    ShellListView1->setPalette(listColours);
    connect(ShellListView1, &ShellListView::selectionChanged, this, &ExplorerPage::ShellListView1SelectItem);
    connect(ShellListView1, &ShellListView::activated, this, &ExplorerPage::ShellListView1DblClick);
    connect(ShellListView1, &ShellListView::rightPressed, this, &ExplorerPage::showPopupPanel);
    connect(ShellListView1, &ShellListView::altPressed, this, [this] {
        if (!ShellListView1->singleSelection().isEmpty()) {
            showPopupPanel(QPoint(20, 20));
        }
    });
    connect(ShellListView1, &ShellListView::pointerMoved, Panel18, &QWidget::hide);
    connect(ShellListView1, &ShellListView::editingStarted, this, [this] { setListTextColour(Qt::black); });
    connect(ShellListView1, &ShellListView::editingEnded, this, [this] { setListTextColour(Qt::white); });
    ShellListView1->model()->onEdited = [this](const QString& path, const QString& text) { ShellListView1Edited(path, text); };

    connect(SpeedButton34, &QPushButton::clicked, this, &ExplorerPage::SpeedButton34Click);
    connect(TV_popup->MenuItem1, &QAction::triggered, this, &ExplorerPage::MenuItem1Click);
    ShellTreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ShellTreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { TV_popup->popup(ShellTreeView1->viewport()->mapToGlobal(at)); });
    buildTree();

    // The tree, and with it the list, start at the desktop folder.
    QString start = SpecialFolderPath(CSIDL_DESKTOP);
    if (start.isEmpty() || !QFileInfo(start).isDir()) {
        start = QDir::homePath();
    }
    setTreePath(start);
}

ExplorerPage::~ExplorerPage() {
    // Pages the main window did not take are ours to free.
    for (QWidget* page : {static_cast<QWidget*>(TS_Exif.data()), static_cast<QWidget*>(TabSheet2.data())}) {
        if (page != nullptr && page->parent() == nullptr) {
            delete page;
        }
    }
}

QWidget* ExplorerPage::exifPage() const {
    return TS_Exif;
}

QWidget* ExplorerPage::toolOutputPage() const {
    return TabSheet2;
}

QPushButton* ExplorerPage::commandButton(QWidget* parent, const char* name, const QString& caption, int tag) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("Tag", tag);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, tag] { ExplorerCommand(tag); });
    return button;
}

void ExplorerPage::buildTree() {
    QFileSystemModel* old = treeModel_;
    treeModel_ = new QFileSystemModel(this);
    // Folders only, no hidden ones; the model keeps the file system's order.
    treeModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    treeModel_->setReadOnly(true);
    treeModel_->setIconProvider(sharedIconProvider());
    treeModel_->setRootPath(QDir::rootPath());
    ShellTreeView1->setModel(treeModel_);
    ShellTreeView1->setRootIndex(treeModel_->index(QDir::rootPath()));
    for (int column = 1; column < treeModel_->columnCount(); ++column) {
        ShellTreeView1->hideColumn(column);
    }
    ShellTreeView1->setHeaderHidden(true);
    ShellTreeView1->setRootIsDecorated(true);
    ShellTreeView1->setSortingEnabled(false);
    connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this, &ExplorerPage::ShellTreeView1Change);
    delete old;
}

QString ExplorerPage::treePath() const {
    return treeModel_->filePath(ShellTreeView1->currentIndex());
}

void ExplorerPage::setTreePath(const QString& folder) {
    const QModelIndex index = treeModel_->index(folder);
    if (!index.isValid()) {
        return;
    }
    ShellTreeView1->setCurrentIndex(index);
    ShellTreeView1->scrollTo(index);
    if (ShellListView1->root() != folder) {
        ShellListView1->setRoot(folder);
    }
}

void ExplorerPage::ShellTreeView1Change() {
    const QString folder = treePath();
    if (!folder.isEmpty() && ShellListView1->root() != folder) {
        ShellListView1->setRoot(folder);
    }
    ShellListView1->refresh();
}

void ExplorerPage::MenuItem1Click() {
    // Rebuilt from the top: expanded branches collapse; the list keeps its folder.
    buildTree();
    ShellTreeView1->collapseAll();
}

void ExplorerPage::ShellListView1SelectItem() {
    const QString path = ShellListView1->singleSelection();
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        return;
    }
    try {
        emit openFileRequested(path, kOmPreview);
    } catch (const std::exception& error) {
        // A file the loader cannot decode leaves the preview as it was; the panel still follows.
        core::Dialogs::current().showError(this, QString::fromUtf8(error.what()));
    }
    const QString extension = QStringLiteral(".") + QFileInfo(path).suffix().toUpper();
    static const QStringList builtIn{QStringLiteral(".JPG"), QStringLiteral(".JPEG"), QStringLiteral(".TIF"),
                                     QStringLiteral(".TIFF")};
    if (!QFileInfo(path).suffix().isEmpty() && builtIn.contains(extension)) {
        metadata->outdatePendingReads(); // an earlier tool read must not overwrite this file's values
        Panel9->ShowQuickInfoFromFile(path);
        return;
    }
    metadata->StartExifRead(state_.exifToolPath, QuickInfoArguments() + QStringList{path}, false);
}

void ExplorerPage::ShellListView1DblClick() {
    const QString path = ShellListView1->singleSelection();
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        ShellListView1->setRoot(path);
    }
}

void ExplorerPage::ShellListView1Edited(const QString& fullPath, const QString& text) {
    setListTextColour(Qt::white);
    const QString problem = renameEntry(fullPath, text);
    if (!problem.isEmpty()) {
        // The list keeps showing what is on disk.
        core::Dialogs::current().showError(this, problem);
    }
}

void ExplorerPage::setListTextColour(const QColor& colour) {
    QPalette colours = ShellListView1->palette();
    colours.setColor(QPalette::Text, colour);
    ShellListView1->setPalette(colours);
}

void ExplorerPage::showPopupPanel(const QPoint& at) {
    const QRect list(ShellListView1->mapTo(Panel11, QPoint(0, 0)), ShellListView1->size());
    Panel18->adjustSize();
    Panel18->move(popupPanelPosition(list, Panel18->size(), at));
    Panel18->show();
    Panel18->raise();
}

bool ExplorerPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel18 && event->type() == QEvent::Leave) {
        Panel18->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void ExplorerPage::showExifPage() {
    if (auto* pages = qobject_cast<QStackedWidget*>(TS_Exif->parentWidget())) {
        pages->setCurrentWidget(TS_Exif);
    }
}

void ExplorerPage::ExplorerCommand(int tag) {
    if (tag >= ShellListView::Icons && tag <= ShellListView::Details) {
        ShellListView1->setViewStyle(tag);
        return;
    }
    if (tag == 501) {
        Panel18->hide();
        emit openWithRequested();
        return;
    }
    const QString path = ShellListView1->singleSelection();
    if (path.isEmpty()) {
        return; // these commands need exactly one selected entry
    }
    Panel18->hide();
    switch (tag) {
    case 100:
        emit openFileRequested(path, kOmView);
        break;
    case 101:
        ShowFileProperties(path, this);
        break;
    case 102: {
        if (ConfirmAndDeleteFile(path, this) == DeleteOutcome::Failed) {
            core::Dialogs::current().showError(this, QStringLiteral("Cannot delete \"%1\".").arg(QFileInfo(path).fileName()));
        }
        // The list goes back to the tree's folder, listed afresh.
        ShellListView1->setRoot(QString());
        ShellListView1->setRoot(treePath());
        ShellListView1->refresh();
        break;
    }
    case 103:
        ShellListView1->startRename();
        break;
    case 104:
        metadata->StartExifRead(state_.exifToolPath, {path}, false);
        showExifPage();
        break;
    case 105:
        metadata->ShowMediaInfo(path);
        emit mediaInformationRequested(path);
        showExifPage();
        break;
    default:
        break;
    }
}

void ExplorerPage::setCommandBarTools(std::vector<CommandBarTool> tools) {
    tools_ = std::move(tools);
    CMD_ComboBox->clear();
    for (const CommandBarTool& tool : tools_) {
        CMD_ComboBox->addItem(tool.caption);
    }
}

void ExplorerPage::SpeedButton34Click() {
    const int index = CMD_ComboBox->currentIndex();
    if (index < 0 || index >= static_cast<int>(tools_.size())) {
        return;
    }
    const CommandBarTool& tool = tools_[static_cast<size_t>(index)];
    // The whole parameter text is one argument, even when empty.
    QStringList arguments{Edit_cmd_params->text()};
    if (tool.useCommandLine) {
        core::showMessage(tool.toolPath, this);
        return;
    }
    process::RunToolAsync(tool.toolPath, treeRootFolder(), std::move(arguments), true,
                 std::make_shared<MemoOutput>(TabSheet2->Memo1));
}

} // namespace lumeno::explorer
