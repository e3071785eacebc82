/*
 * Lets the user browse folders and gather paths into a batch list, which entries() returns in
 * order. A choice in the drive box and a click in the tree both go through setFolder(), which
 * stores the folder and has refresh() refill the browser. The Add commands copy paths from the
 * browser into the batch list, so a later change of folder leaves that list alone. Browser and
 * batch list are separate widgets: the browser is rebuilt on each refresh, the batch list changes
 * only by commands and addFiles().
 */
#include "FileListPage.h"

#include "ControlMaking.h"
#include "FolderListing.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumeno::batch {

FileListPage::FileListPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fileListPage"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Select Drive"), this));
    driveBox_ = named(new QComboBox(this), "driveBox");
    for (const DriveEntry& drive : driveEntries()) {
        // The root path travels as item data because the caption also holds the volume's name;
        // setFolder() and selectRootDrive() need the bare path.
        driveBox_->addItem(drive.caption, drive.rootPath);
    }
    top->addWidget(driveBox_, 1);
    top->addWidget(new QLabel(tr("Path:"), this));
    folderPathEdit_ = named(new QLineEdit(this), "folderPathEdit");
    folderPathEdit_->setReadOnly(true);
    top->addWidget(folderPathEdit_, 2);
    layout->addLayout(top);

    auto* browsers = new QHBoxLayout;
    folderModel_ = new QFileSystemModel(this);
    folderModel_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model reads nothing from disk until it has a root path.
    folderModel_->setRootPath(QStringLiteral("/"));
    folderTree_ = named(new QTreeView(this), "folderTree");
    folderTree_->setModel(folderModel_);
    // Column 0 is the name; size, type and date are hidden.
    for (int c = 1; c < folderModel_->columnCount(); ++c) {
        folderTree_->hideColumn(c);
    }
    folderTree_->setHeaderHidden(true);
    folderFiles_ = named(new QListWidget(this), "folderFiles");
    folderFiles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    browsers->addWidget(folderTree_, 1);
    browsers->addWidget(folderFiles_, 2);
    layout->addLayout(browsers, 3);

    auto* commands = new QHBoxLayout;
    fileCountLabel_ = named(new QLabel(tr("Files:"), this), "fileCountLabel");
    fileCount_ = named(new QLabel(QStringLiteral("-"), this), "fileCount");
    addButton_ = button(this, "addButton", tr("Add"), 1);
    addAllButton_ = button(this, "addAllButton", tr("Add All"), 2);
    removeButton_ = button(this, "removeButton", tr("Remove"), 3);
    removeAllButton_ = button(this, "removeAllButton", tr("Remove All"), 4);
    commands->addWidget(fileCountLabel_);
    commands->addWidget(fileCount_);
    commands->addStretch();
    for (controls::FlatButton* b : {addButton_, addAllButton_, removeButton_, removeAllButton_}) {
        commands->addWidget(b);
    }
    layout->addLayout(commands);
    batchFiles_ = named(new QListWidget(this), "batchFiles");
    batchFiles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(batchFiles_, 2);

    connect(addButton_, &controls::FlatButton::clicked, this, [this] { addSelected(); });
    connect(addAllButton_, &controls::FlatButton::clicked, this, [this] { addAll(); });
    connect(removeButton_, &controls::FlatButton::clicked, this, [this] { removeSelected(); });
    connect(removeAllButton_, &controls::FlatButton::clicked, this, [this] { removeAll(); });
    // activated is sent only for the user's own choice, so selectRootDrive() can move the box
    // without changing the folder.
    connect(driveBox_, &QComboBox::activated, this,
            [this](int index) { setFolder(driveBox_->itemData(index).toString()); });
    // Listening to clicks rather than to changes of the current item keeps setFolder(), which sets
    // the current item itself, from being called again.
    connect(folderTree_, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { setFolder(folderModel_->filePath(index)); });
    // After every key press in the browser the path box shows its folder.
    folderFiles_->installEventFilter(this);
}

bool FileListPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == folderFiles_ && event->type() == QEvent::KeyRelease) {
        folderPathEdit_->setText(folder_);
    }
    // The base class returns false here, so the list still handles the key.
    return QWidget::eventFilter(watched, event);
}

void FileListPage::selectRootDrive() {
    for (int i = 0; i < driveBox_->count(); ++i) {
        if (driveBox_->itemData(i).toString() == QLatin1String("/")) {
            driveBox_->setCurrentIndex(i);
        }
    }
}

// folder_ must be set before refresh(), which lists that member. A folder the model does not know
// leaves the tree where it was, but the path box and the file list still change.
void FileListPage::setFolder(const QString& folder) {
    folder_ = folder;
    folderPathEdit_->setText(folder);
    const QModelIndex index = folderModel_->index(folder);
    if (index.isValid()) {
        folderTree_->setCurrentIndex(index);
        folderTree_->scrollTo(index);
    }
    refresh();
}

void FileListPage::refresh() {
    const QStringList mask = mask_ ? mask_() : QStringList{QStringLiteral("*")};
    folderFiles_->clear();
    for (const QString& path : browserFiles(folder_, mask)) {
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), folderFiles_);
        // The item shows the bare file name; the full path kept here is what the Add commands
        // read.
        item->setData(Qt::UserRole, path);
    }
}

void FileListPage::updateFileCount() {
    fileCount_->setText(QString::number(batchFiles_->count()));
}

// In folder mode the selection is ignored and one entry, the browser's folder, is added. Otherwise
// files go in by browser order, not by order of selection, and a path already listed is added
// again.
void FileListPage::addSelected() {
    if (addsFolder_ && addsFolder_()) {
        batchFiles_->addItem(folder_);
    } else {
        for (int i = 0; i < folderFiles_->count(); ++i) {
            if (folderFiles_->item(i)->isSelected()) {
                batchFiles_->addItem(folderFiles_->item(i)->data(Qt::UserRole).toString());
            }
        }
    }
    updateFileCount();
}

void FileListPage::addAll() {
    for (int i = 0; i < folderFiles_->count(); ++i) {
        batchFiles_->addItem(folderFiles_->item(i)->data(Qt::UserRole).toString());
    }
    updateFileCount();
}

void FileListPage::removeSelected() {
    // Runs backwards because taking a row moves the later ones up: going forwards with rows 1 and
    // 2 selected, taking 1 would make 2 the new 1, and the loop would step past it.
    for (int i = batchFiles_->count() - 1; i >= 0; --i) {
        if (batchFiles_->item(i)->isSelected()) {
            // takeItem() hands the item over to the caller, so it has to be deleted here.
            delete batchFiles_->takeItem(i);
        }
    }
    updateFileCount();
}

void FileListPage::removeAll() {
    batchFiles_->clear();
    updateFileCount();
}

void FileListPage::addFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        batchFiles_->addItem(path);
    }
    updateFileCount();
}

QStringList FileListPage::entries() const {
    QStringList entries;
    for (int i = 0; i < batchFiles_->count(); ++i) {
        // Here the text is the whole entry, unlike in the browser.
        entries << batchFiles_->item(i)->text();
    }
    return entries;
}

} // namespace lumeno::batch
