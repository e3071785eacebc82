/*
 * Lays out a folder tree, a file list, a preview and a command bar, and turns selections, keys and
 * buttons into requests that other objects carry out. Picking a folder in the tree sets the list's
 * root; selecting a file requests its preview and starts a quick-info read that answers later.
 * Remembered paths tie those late answers to the present: the file in the preview, the file in the
 * quick-info panel, and the file still waiting to be selected. Folder changes and removed rows
 * check the first two and blank what no longer fits. Buttons carry a command tag, and
 * connectCommands must run before those commands reach the dispatcher.
 */
#include "ExplorerPage.h"

#include "EntryListModel.h"
#include "ExifTablePage.h"
#include "FileCommands.h"
#include "FilePropertiesDialog.h"
#include "MemoOutput.h"
#include "MetadataSite.h"
#include "OsServices.h"
#include "PopupPlacement.h"
#include "QuickInfo.h"
#include "QuickInfoPanel.h"
#include "QuickInfoReads.h"
#include "ShellListView.h"
#include "ToolOutputPage.h"
#include "TreePopupMenu.h"
#include "controls/CommandDispatcher.h"
#include "controls/Tag.h"
#include "core/AppState.h"
#include "core/Dialogs.h"
#include "process/ExactToolWord.h"
#include "process/ToolRunner.h"
#include "view/PreviewImage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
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

using controls::Command;

QFrame* separatorLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #8a8a8a; border: none;"));
    return line;
}

} // namespace

// Members are initialised in the order the class declares them. popupPanel_ is created as a child
// of browser_, so browser_ has to stay declared ahead of it. The two pages are made without a
// parent, which is how the destructor recognises a page nobody took over.
ExplorerPage::ExplorerPage(core::AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), preview_(new view::PreviewImage), quickInfo_(new QuickInfoPanel),
      browser_(new QWidget), folderTree_(new QTreeView), fileList_(new ShellListView),
      treeMenu_(new TreePopupMenu(this)), popupPanel_(new QFrame(browser_)), viewButtons_(new QWidget),
      viewStyleGroup_(new QButtonGroup(this)), fileButtons_(new QWidget), commandBar_(new QWidget),
      toolBox_(new QComboBox), toolParametersEdit_(new QLineEdit), runToolButton_(new QPushButton),
      commandIcon_(new QLabel), exifPage_(new ExifTablePage), toolOutputPage_(new ToolOutputPage) {
    setObjectName(QStringLiteral("explorerPage"));
    preview_->setObjectName(QStringLiteral("preview"));
    browser_->setObjectName(QStringLiteral("browser"));
    folderTree_->setObjectName(QStringLiteral("folderTree"));
    popupPanel_->setObjectName(QStringLiteral("popupPanel"));
    viewButtons_->setObjectName(QStringLiteral("viewButtons"));
    fileButtons_->setObjectName(QStringLiteral("fileButtons"));
    commandBar_->setObjectName(QStringLiteral("commandBar"));
    toolBox_->setObjectName(QStringLiteral("toolBox"));
    toolParametersEdit_->setObjectName(QStringLiteral("toolParametersEdit"));
    runToolButton_->setObjectName(QStringLiteral("runToolButton"));
    commandIcon_->setObjectName(QStringLiteral("commandIcon"));
    // MetadataSite is handed the output page, the table page and the quick-info panel, so it can
    // be made only after the initialiser list has created them.
    metadata_ = new MetadataSite(toolOutputPage_->output(), exifPage_, quickInfo_, this);
    quickInfoReads_ = new QuickInfoReads(this);
    connect(quickInfoReads_, &QuickInfoReads::infoRead, this,
            [this](const QString& path, const QuickInfo& info) {
                // The read runs while the user moves on. If a.jpg was selected and then b.jpg,
                // quickInfoFile_ is already b.jpg when a.jpg's answer arrives, and that answer is
                // dropped.
                if (path == quickInfoFile_) {
                    quickInfo_->showQuickInfo(info);
                }
            });

    QLayout* topBar = buildTopBar();
    buildBrowser();
    buildPopupPanel();
    // Preview and quick-info panel on the right.
    preview_->setFixedSize(264, 200);
    quickInfo_->setFixedWidth(264);
    auto* preview = new QVBoxLayout;
    preview->addWidget(preview_);
    preview->addWidget(quickInfo_);
    preview->addStretch(1);
    buildCommandBar();

    auto* middle = new QHBoxLayout;
    middle->addWidget(browser_, 1);
    middle->addLayout(preview);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(4, 4, 4, 4);
    page->addLayout(topBar);
    page->addLayout(middle, 1);
    page->addWidget(commandBar_);

    // Connected before setTreePath below, so the first folder's rootChanged and listed signals
    // already reach the page.
    connectFileList();
    connect(treeMenu_, &TreePopupMenu::refreshRequested, this, &ExplorerPage::refreshTree);
    folderTree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point in the viewport's coordinates, because the tree is a scroll area;
    // mapping from the tree itself would shift the menu by the header and frame.
    connect(folderTree_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { treeMenu_->popup(folderTree_->viewport()->mapToGlobal(at)); });
    buildTree();
    // The list decides the starting style, and its button is pressed here to match, since no click
    // has happened yet.
    markViewStyle(fileList_->viewStyle());

    // The tree, and with it the list, start at the desktop folder.
    QString start = specialFolderPath(kDesktopFolder);
    // A desktop folder that is unknown or missing on disk would leave the tree without a valid
    // index, so the home folder stands in.
    if (start.isEmpty() || !QFileInfo(start).isDir()) {
        start = QDir::homePath();
    }
    setTreePath(start);
}

QLayout* ExplorerPage::buildTopBar() {
    // Buttons above the list: view styles, then Open, Open with..., Exif.
    auto* viewButtons = new QHBoxLayout(viewButtons_);
    viewButtons->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        QString caption;
        Command command;
        int style;
    } styles[] = {{"iconsButton", QStringLiteral("Icons"), Command::IconsView, ShellListView::Icons},
                  {"smallIconsButton", QStringLiteral("Small Icons"), Command::SmallIconsView,
                   ShellListView::SmallIcons},
                  {"listButton", QStringLiteral("List"), Command::ListView, ShellListView::List},
                  {"detailsButton", QStringLiteral("Details"), Command::DetailsView, ShellListView::Details}};
    for (const auto& style : styles) {
        QPushButton* button = commandButton(viewButtons_, style.name, style.caption, style.command);
        // The button of the style in use stays down, in the selection colour.
        button->setCheckable(true);
        // The style number doubles as the button's id in the group, which is how markViewStyle
        // finds the button again.
        viewStyleGroup_->addButton(button, style.style);
        viewButtons->addWidget(button);
    }
    // Checking one style button releases the one before it, so markViewStyle need not uncheck
    // anything.
    viewStyleGroup_->setExclusive(true);
    viewButtons_->setStyleSheet(
        QStringLiteral("QPushButton { min-width: 64px; padding: 3px 8px; }"
                       "QPushButton:checked { background: #286a8d; color: white; border: 1px solid #5a9cc0;"
                       " border-radius: 2px; }"));
    auto* group = new QHBoxLayout(fileButtons_);
    group->setContentsMargins(0, 0, 0, 0);
    group->addWidget(
        commandButton(fileButtons_, "openSelectionButton", QStringLiteral("Open"), Command::OpenSelection));
    group->addWidget(
        commandButton(fileButtons_, "openWithButton", QStringLiteral("Open with..."), Command::ShowOpenWith));
    group->addWidget(commandButton(fileButtons_, "exifButton", QStringLiteral("Exif"), Command::ShowExif));
    auto* topBar = new QHBoxLayout;
    topBar->addWidget(viewButtons_);
    topBar->addStretch(1);
    topBar->addWidget(fileButtons_);
    return topBar;
}

void ExplorerPage::buildBrowser() {
    // Tree and list side by side in the browser panel; the pop-up panel floats above them.
    auto* splitter = new QSplitter(Qt::Horizontal, browser_);
    splitter->addWidget(folderTree_);
    splitter->addWidget(fileList_);
    // Extra width goes to the list (index 1), while the tree keeps its size when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 600});
    auto* browserLayout = new QHBoxLayout(browser_);
    browserLayout->setContentsMargins(0, 0, 0, 0);
    // Only the splitter goes into the layout. The pop-up panel is a child of browser_ too, but
    // stays outside the layout so that showPopupPanel can place it freely.
    browserLayout->addWidget(splitter);
    // The list: white text on a dark ground, also while a name is edited: the edit box has the
    // dark look too, and the other rows stay readable.
    QPalette listColours = fileList_->palette();
    listColours.setColor(QPalette::Base, QColor(0x20, 0x17, 0x17));
    listColours.setColor(QPalette::Text, Qt::white);
    fileList_->setPalette(listColours);
}

void ExplorerPage::buildPopupPanel() {
    // The pop-up panel of file commands, hidden until asked for.
    popupPanel_->setFixedWidth(242);
    // A plain child widget lets its parent show through; filling the background makes the Window
    // colour set below visible over the list.
    popupPanel_->setAutoFillBackground(true);
    QPalette popupColours = popupPanel_->palette();
    popupColours.setColor(QPalette::Window, QColor(0x58, 0x58, 0x58));
    popupColours.setColor(QPalette::WindowText, Qt::white);
    popupColours.setColor(QPalette::ButtonText, Qt::white);
    popupPanel_->setPalette(popupColours);
    popupPanel_->setStyleSheet(
        QStringLiteral("QPushButton { text-align: left; padding: 4px 10px; border: none; color: white; }"
                       "QPushButton:hover { background: #286a8d; }"));
    auto* popup = new QVBoxLayout(popupPanel_);
    popup->setContentsMargins(2, 4, 2, 4);
    popup->setSpacing(0);
    const auto add = [this, popup](const char* name, const QString& caption, Command command) {
        popup->addWidget(commandButton(popupPanel_, name, caption, command));
    };
    add("popupOpenButton", QStringLiteral("Open"), Command::OpenSelection);
    add("popupExifButton", QStringLiteral("Show EXIF Information"), Command::ShowExif);
    add("popupMediaInfoButton", QStringLiteral("Show Media Information"), Command::ShowMediaInfo);
    add("popupOpenWithButton", QStringLiteral("Open with..."), Command::ShowOpenWith);
    popup->addWidget(separatorLine(popupPanel_));
    add("popupRenameButton", QStringLiteral("Rename"), Command::RenameSelection);
    add("popupDeleteButton", QStringLiteral("Delete"), Command::DeleteSelection);
    popup->addWidget(separatorLine(popupPanel_));
    add("popupPropertiesButton", QStringLiteral("Properties"), Command::ShowFileProperties);
    popupPanel_->adjustSize();
    popupPanel_->hide();
    // Lets eventFilter see the pointer leave the panel, which is one of the ways it gets hidden.
    popupPanel_->installEventFilter(this);
}

void ExplorerPage::buildCommandBar() {
    commandIcon_->setPixmap(style()->standardIcon(QStyle::SP_CommandLink).pixmap(16, 16));
    runToolButton_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    runToolButton_->setToolTip(QStringLiteral("Run"));
    controls::setTag(runToolButton_, Command::RunCommandBarTool);
    // This button is not made by commandButton, so it is tagged and registered by hand; without
    // this entry connectCommands would pass it over.
    commandButtons_.push_back(runToolButton_);
    auto* commandBar = new QHBoxLayout(commandBar_);
    commandBar->setContentsMargins(0, 0, 0, 0);
    commandBar->addWidget(commandIcon_);
    commandBar->addWidget(toolBox_);
    commandBar->addWidget(toolParametersEdit_, 1);
    commandBar->addWidget(runToolButton_);
}

// Joins the list's signals to the page. Rename, delete and opening a file go out as commands
// through the dispatcher, while moving between folders and copying are handled here directly.
void ExplorerPage::connectFileList() {
    connect(fileList_, &ShellListView::selectionChanged, this, &ExplorerPage::previewSelection);
    connect(fileList_, &ShellListView::activated, this, &ExplorerPage::enterSelectedFolder);
    connect(fileList_, &ShellListView::openKeyPressed, this, &ExplorerPage::openOrEnterSelection);
    connect(fileList_, &ShellListView::renameKeyPressed, this,
            [this] { emit commandRequested(Command::RenameSelection); });
    connect(fileList_, &ShellListView::deleteKeyPressed, this,
            [this] { emit commandRequested(Command::DeleteSelection); });
    connect(fileList_, &ShellListView::parentKeyPressed, this, &ExplorerPage::showParentFolder);
    connect(fileList_, &ShellListView::copyKeyPressed, this, &ExplorerPage::copySelectedFiles);
    connect(fileList_, &ShellListView::rootChanged, this, &ExplorerPage::clearStalePanels);
    connect(fileList_, &ShellListView::rootChanged, this, [this](const QString& folder) {
        // Moving to the awaited file's own folder keeps the wait: for /a/x.jpg a change to /a
        // passes and a change to /c ends it. An empty folder is a passing state while the list is
        // re-rooted and does not count as going elsewhere.
        if (!folder.isEmpty() && QFileInfo(awaitedFile_).absolutePath() != folder) {
            awaitedFile_.clear(); // the user went elsewhere first
        }
    });
    connect(fileList_, &ShellListView::listed, this, &ExplorerPage::selectAwaitedFile);
    // Files deleted or renamed outside the program leave the list too.
    connect(fileList_->model(), &QAbstractItemModel::rowsRemoved, this, &ExplorerPage::clearStalePanels);
    connect(fileList_, &ShellListView::rightPressed, this, &ExplorerPage::showPopupPanel);
    connect(fileList_, &ShellListView::altPressed, this, [this] {
        // The Alt key has no pointer position to go by, so the panel opens at a fixed point near
        // the list's corner, and only when one entry is selected for its commands to act on.
        if (!fileList_->singleSelection().isEmpty()) {
            showPopupPanel(QPoint(20, 20));
        }
    });
    connect(fileList_, &ShellListView::pointerMoved, popupPanel_, &QWidget::hide);
    connect(fileList_, &ShellListView::editingEnded, this, [this] { setListTextColour(Qt::white); });
    // The model reports the finished edit through this callback, and renameFile does the change on
    // disk.
    fileList_->model()->onEdited = [this](const QString& path, const QString& text) {
        renameFile(path, text);
    };
}

// To be called once, after the constructor has filled commandButtons_. A second call would connect
// commandRequested again, and a key such as Delete would then run its command twice.
void ExplorerPage::connectCommands(controls::CommandDispatcher& commands) {
    for (QPushButton* button : commandButtons_) {
        commands.connectButton(button);
    }
    connect(this, &ExplorerPage::commandRequested, &commands, &controls::CommandDispatcher::run);
}

ExplorerPage::~ExplorerPage() {
    // Pages the main window did not take are ours to free.
    for (QWidget* page :
         {static_cast<QWidget*>(exifPage_.data()), static_cast<QWidget*>(toolOutputPage_.data())}) {
        // The QPointer reads null once a page's new owner has deleted it, and a page that has a
        // parent is left to that parent, so no page is freed twice.
        if (page != nullptr && page->parent() == nullptr) {
            delete page;
        }
    }
}

QWidget* ExplorerPage::exifPage() const {
    return exifPage_;
}

QWidget* ExplorerPage::toolOutputPage() const {
    return toolOutputPage_;
}

// Needs the page to be alive: once its owner has deleted it, exifPage_ is null and must not be
// followed.
QTreeWidget* ExplorerPage::exifTable() const {
    return exifPage_->table();
}

QPlainTextEdit* ExplorerPage::toolOutput() const {
    return toolOutputPage_->output();
}

QLabel* ExplorerPage::pictureKindLabel() const {
    return quickInfo_->pictureKindLabel();
}

void ExplorerPage::refreshFileList() {
    fileList_->refresh();
}

QPushButton* ExplorerPage::commandButton(QWidget* parent, const char* name, const QString& caption,
                                         Command command) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    controls::setTag(button, command);
    // Without focus on the buttons, a click leaves the keyboard with the list, and its keys keep
    // working on the same selection.
    button->setFocusPolicy(Qt::NoFocus);
    // Registers the button for connectCommands, which walks this list; a button added after that
    // call would stay unconnected.
    commandButtons_.push_back(button);
    return button;
}

// Used both for the first build and for a refresh: a fresh model replaces the old one, so folders
// are read anew. The new model starts without a current folder, which is why a refresh leaves
// treePath empty until a folder is picked or set again.
void ExplorerPage::buildTree() {
    QFileSystemModel* old = treeModel_;
    treeModel_ = new QFileSystemModel(this);
    // Folders only, no hidden ones; the model keeps the file system's order.
    treeModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    treeModel_->setReadOnly(true);
    treeModel_->setIconProvider(sharedIconProvider());
    // The model starts loading and watching the file system only once it has a root path.
    treeModel_->setRootPath(QDir::rootPath());
    folderTree_->setModel(treeModel_);
    folderTree_->setRootIndex(treeModel_->index(QDir::rootPath()));
    // The model also offers size, type and date columns; the tree keeps just column 0, the name.
    for (int column = 1; column < treeModel_->columnCount(); ++column) {
        folderTree_->hideColumn(column);
    }
    folderTree_->setHeaderHidden(true);
    folderTree_->setRootIsDecorated(true);
    folderTree_->setSortingEnabled(false);
    // setModel gives the view a new selection model, so this connection has to be made again after
    // each rebuild and cannot move above it.
    connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ExplorerPage::listTreeFolder);
    // Deleted last, when the view already uses the new model. On the first build the pointer is
    // null and deleting it does nothing.
    delete old;
}

QString ExplorerPage::treePath() const {
    return treeModel_->filePath(folderTree_->currentIndex());
}

void ExplorerPage::setTreePath(const QString& folder) {
    const QModelIndex index = treeModel_->index(folder);
    if (!index.isValid()) {
        return;
    }
    // When the current folder changes, this runs listTreeFolder at once, which moves the list.
    folderTree_->setCurrentIndex(index);
    folderTree_->scrollTo(index);
    // Catches the case where the tree already stood on this folder and sent no signal, although
    // the list had wandered off, for instance through showParentFolder.
    if (fileList_->root() != folder) {
        fileList_->setRoot(folder);
    }
}

void ExplorerPage::listTreeFolder() {
    const QString folder = treePath();
    if (!folder.isEmpty() && fileList_->root() != folder) {
        fileList_->setRoot(folder);
    }
    // Also runs when the list already shows this folder, so picking it in the tree reads its
    // content afresh.
    fileList_->refresh();
}

void ExplorerPage::refreshTree() {
    // Rebuilt from the top: expanded branches collapse; the list keeps its folder.
    buildTree();
    folderTree_->collapseAll();
}

// Follows the selection with the preview and the quick-info panel. With nothing, several entries
// or a folder selected it returns early, and both keep what they show. JPEG and TIFF files go to
// the built-in reader, other files to the external tool; whichever way is taken, pending reads of
// the other are outdated first so a late answer cannot win.
void ExplorerPage::previewSelection() {
    const QString path = fileList_->singleSelection();
    if (path.isEmpty() || QFileInfo(path).isDir()) {
        return;
    }
    // Set before a read starts, because the infoRead handler compares its answer with this path.
    quickInfoFile_ = path;
    // The loader decodes on its worker and the preview follows when its answer comes (the
    // window reports a file it cannot decode; the preview stays as it was and the panel still
    // follows). A newer selection supersedes it, so keys are never held up.
    emit openFileRequested(path, controls::OpenMode::Preview);
    // Upper case makes the comparison ignore case: both photo.jpg and photo.JPG give ".JPG". A
    // name without a suffix gives just "." and is left to the external tool.
    const QString extension = QStringLiteral(".") + QFileInfo(path).suffix().toUpper();
    static const QStringList builtIn{QStringLiteral(".JPG"), QStringLiteral(".JPEG"), QStringLiteral(".TIF"),
                                     QStringLiteral(".TIFF")};
    if (!QFileInfo(path).suffix().isEmpty() && builtIn.contains(extension)) {
        metadata_->outdatePendingReads(); // an earlier tool read must not overwrite this file's values
        // The answer comes later, so the previous file's values are blanked now instead of
        // standing beside the new name.
        quickInfo_->showQuickInfo(QuickInfo{});
        quickInfoReads_->read(path);
        return;
    }
    quickInfoReads_->outdate();
    metadata_->startExifRead(state_.exifToolPath, quickInfoArguments() + QStringList{path}, false);
}

void ExplorerPage::enterSelectedFolder() {
    const QString path = fileList_->singleSelection();
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        fileList_->setRoot(path);
    }
}

void ExplorerPage::showParentFolder() {
    QDir folder(fileList_->root());
    // Noted before cdUp, which changes the folder object in place. From /photos/trip the list
    // moves to /photos, and trip is then the entry to select.
    const QString left = folder.absolutePath();
    if (fileList_->root().isEmpty() || !folder.cdUp()) {
        return; // at the top already
    }
    fileList_->setRoot(folder.absolutePath());
    // The folder just left is selected, so Enter goes back into it.
    fileList_->selectPath(left);
}

void ExplorerPage::openOrEnterSelection() {
    const QString path = fileList_->singleSelection();
    // With no single selection the path is empty, which is not a folder, so the open command goes
    // out and is left to cope with the missing selection.
    if (QFileInfo(path).isDir()) {
        enterSelectedFolder();
    } else {
        emit commandRequested(Command::OpenSelection);
    }
}

void ExplorerPage::renameFile(const QString& fullPath, const QString& text) {
    setListTextColour(Qt::white);
    const QString problem = renameEntry(fullPath, text);
    if (!problem.isEmpty()) {
        // The list keeps showing what is on disk.
        core::Dialogs::current().showError(this, problem);
    }
    // Runs after a refusal too, where it finds the file unchanged. After a successful rename the
    // old path no longer exists, so panels describing it go blank.
    clearStalePanels();
}

void ExplorerPage::markViewStyle(int style) {
    // A style without a button gives null and leaves the buttons as they are. setChecked sends no
    // clicked signal, unlike a press by the user.
    if (QAbstractButton* button = viewStyleGroup_->button(style)) {
        button->setChecked(true);
    }
}

void ExplorerPage::clearStalePanels() {
    const QString root = fileList_->root();
    if (root.isEmpty()) {
        return; // only between two folders while the list is moved
    }
    // A file is stale when it is gone from disk or lies outside the list's folder. With the list
    // on /a, the file /a/x.jpg stays until it is deleted or the list moves to /b. An empty path
    // means a blank panel and needs no work.
    const auto stale = [&root](const QString& file) {
        return !file.isEmpty() &&
               (!QFileInfo::exists(file) || QDir(QFileInfo(file).absolutePath()) != QDir(root));
    };
    // The two panels are checked apart because their paths differ for a while: quickInfoFile_
    // changes on selection, previewFile_ only when the loader has delivered the picture.
    if (stale(previewFile_)) {
        preview_->setPicture(QImage());
        previewFile_.clear();
    }
    if (stale(quickInfoFile_)) {
        metadata_->outdatePendingReads(); // a read still under way must not fill the panel again
        quickInfoReads_->outdate();
        quickInfo_->clear();
        quickInfoFile_.clear();
    }
}

void ExplorerPage::setListTextColour(const QColor& colour) {
    QPalette colours = fileList_->palette();
    colours.setColor(QPalette::Text, colour);
    fileList_->setPalette(colours);
}

void ExplorerPage::showPopupPanel(const QPoint& at) {
    // The panel is a child of browser_, so the list's rectangle is expressed in browser_'s
    // coordinates, while the point passed in is relative to the list.
    const QRect list(fileList_->mapTo(browser_, QPoint(0, 0)), fileList_->size());
    // Settles the panel's size first, since the position is computed from it.
    popupPanel_->adjustSize();
    popupPanel_->move(popupPanelPosition(list, popupPanel_->size(), at));
    popupPanel_->show();
    // The splitter became a child of browser_ after the panel and so lies above it; without
    // raising, the panel would open hidden behind the list.
    popupPanel_->raise();
}

bool ExplorerPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == popupPanel_ && event->type() == QEvent::Leave) {
        popupPanel_->hide();
    }
    // The event is passed on, not swallowed, so the panel still handles the leave itself.
    return QWidget::eventFilter(watched, event);
}

void ExplorerPage::showExifPage() {
    // Works once the page sits directly in a stacked widget, which becomes its parent on being
    // added. Before that the cast gives null and nothing is switched.
    if (auto* pages = qobject_cast<QStackedWidget*>(exifPage_->parentWidget())) {
        pages->setCurrentWidget(exifPage_);
    }
}

void ExplorerPage::showViewStyle(int style) {
    fileList_->setViewStyle(style);
    markViewStyle(style);
}

void ExplorerPage::hidePopupPanel() {
    popupPanel_->hide();
}

QString ExplorerPage::takeSelectionForCommand() {
    QString path = fileList_->singleSelection();
    // Without a single selected entry the panel stays open, and the empty result tells the caller
    // to do nothing.
    if (!path.isEmpty()) {
        popupPanel_->hide();
    }
    return path;
}

void ExplorerPage::openSelectedFile() {
    const QString path = takeSelectionForCommand();
    if (!path.isEmpty()) {
        emit openFileRequested(path, controls::OpenMode::View);
    }
}

void ExplorerPage::showSelectedFileProperties() {
    const QString path = takeSelectionForCommand();
    if (!path.isEmpty()) {
        showFileProperties(path, this);
    }
}

void ExplorerPage::deleteSelectedFile() {
    const QStringList selected = fileList_->selectedPaths();
    if (selected.isEmpty()) {
        return;
    }
    popupPanel_->hide();
    QStringList files = selected;
    // Among several entries those matched by isFolderLeftByDelete are dropped: three selected with
    // one match leave two to ask about, and if none remain a message ends the command. A single
    // entry is passed on unfiltered.
    if (selected.size() > 1) {
        files.removeIf(isFolderLeftByDelete);
        if (files.isEmpty()) {
            core::Dialogs::current().showError(this, tr("Folders are not deleted."));
            return;
        }
    }
    const DeleteResult result = confirmAndDeleteFiles(files, state_.cfgFile, this);
    if (!result.failed.isEmpty()) {
        QStringList names;
        for (const QString& path : result.failed) {
            // Puts the names in quotes, so that two failures read as "a.jpg", "b.jpg" in one
            // message.
            names << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
        }
        core::Dialogs::current().showError(this,
                                           tr("Cannot delete %1.").arg(names.join(QStringLiteral(", "))));
    }
    // The list goes back to the tree's folder, listed afresh.
    fileList_->setRoot(QString());
    // The empty root set just before makes this a change of folder even if the list already stood
    // here. Handlers of rootChanged skip that empty moment, so the panels are checked against the
    // final folder.
    fileList_->setRoot(treePath());
    fileList_->refresh();
    clearStalePanels();
}

void ExplorerPage::copySelectedFiles() {
    const QStringList paths = fileList_->selectedPaths();
    if (!paths.isEmpty()) {
        // The clipboard takes ownership of the data object, so it is not deleted here.
        QApplication::clipboard()->setMimeData(copiedFilesData(paths));
    }
}

void ExplorerPage::renameSelectedFile() {
    if (!takeSelectionForCommand().isEmpty()) {
        // Only opens the editor; the typed name comes back through the model's onEdited callback
        // to renameFile.
        fileList_->startRename();
    }
}

void ExplorerPage::showSelectedFileExif() {
    const QString path = takeSelectionForCommand();
    if (!path.isEmpty()) {
        // The read is started first and the page shown straight after; the rows follow when the
        // tool has finished.
        metadata_->startExifRead(state_.exifToolPath, {path}, false);
        showExifPage();
    }
}

void ExplorerPage::showSelectedMediaInfo() {
    const QString path = takeSelectionForCommand();
    if (!path.isEmpty()) {
        metadata_->showMediaInfo(path);
        emit mediaInformationRequested(path);
        showExifPage();
    }
}

void ExplorerPage::setThumbnailSettings(bool shown, int memoryMB) {
    // Megabytes become bytes by a shift of 20 bits, so 64 gives 67108864, and zero or less counts
    // as 1. The cast comes before the shift because 2048 MB would already overflow a 32-bit int.
    fileList_->setThumbnailMemoryBytes(qint64(std::max(memoryMB, 1)) << 20);
    fileList_->setThumbnailsShown(shown);
}

QString ExplorerPage::treeRootFolder() const {
    const QString top = treeModel_->filePath(folderTree_->rootIndex());
    return top.isEmpty() || QDir(top).isRoot() ? QString() : top;
}

QString ExplorerPage::commandBarFolder() const {
    const QString root = treeRootFolder();
    return root.isEmpty() ? QDir::homePath() : root;
}

QString ExplorerPage::selectedPath() const {
    return fileList_->singleSelection();
}

QStringList ExplorerPage::selectedPaths() const {
    return fileList_->selectedPaths();
}

void ExplorerPage::showFileSelected(const QString& file) {
    const QFileInfo info(file);
    // Set before the tree and list move: listing may finish during those calls, and the
    // rootChanged handler checks the new folder against this path.
    awaitedFile_ = info.absoluteFilePath();
    setTreePath(info.absolutePath());
    if (fileList_->root() != info.absolutePath()) {
        fileList_->setRoot(info.absolutePath()); // a folder the tree does not show (a hidden one)
    }
    selectAwaitedFile(); // a folder shown before is listed at once
}

void ExplorerPage::selectAwaitedFile() {
    // Called both when a folder has been listed and directly after a request. If the file is not
    // in the list yet, the wait goes on.
    if (!awaitedFile_.isEmpty() && fileList_->model()->indexOf(awaitedFile_).isValid()) {
        fileList_->selectPath(awaitedFile_);
        // Forgotten once selected, otherwise a later listing would pull the selection back to this
        // file.
        awaitedFile_.clear();
    }
}

void ExplorerPage::setCommandBarTools(std::vector<CommandBarTool> tools) {
    tools_ = std::move(tools);
    toolBox_->clear();
    // Captions go in the same order as tools_, so the box's index is also the tool's index in
    // runCommandBarTool.
    for (const CommandBarTool& tool : tools_) {
        toolBox_->addItem(tool.caption);
    }
}

void ExplorerPage::runCommandBarTool() {
    const int index = toolBox_->currentIndex();
    // An empty box reports index -1, in which case there is nothing to run.
    if (index < 0 || index >= static_cast<int>(tools_.size())) {
        return;
    }
    const CommandBarTool& tool = tools_[static_cast<size_t>(index)];
    // The whole parameter text is one argument, even when empty or holding quotes: the tool
    // receives exactly the text typed.
    QStringList arguments{process::exactToolWord(toolParametersEdit_->text())};
    // For such an entry the path is shown in a message and no process is started.
    if (tool.useCommandLine) {
        core::showMessage(tool.toolPath, this);
        return;
    }
    // The run goes on after this returns, so the output sink is held by a shared pointer instead
    // of living in this function.
    process::runToolAsync(tool.toolPath, commandBarFolder(), std::move(arguments), true,
                          std::make_shared<MemoOutput>(toolOutputPage_->output()));
}

} // namespace lumeno::explorer
