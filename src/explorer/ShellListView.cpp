#include "ShellListView.h"

#include "EntryListModel.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace lumeno::explorer {

ShellListView::ShellListView(QWidget* parent)
    : QWidget(parent), model_(new EntryListModel(this)), selection_(new QItemSelectionModel(model_, this)),
      stack_(new QStackedWidget(this)), iconsView_(new QListView), detailsView_(new QTreeView) {
    setObjectName(QStringLiteral("fileList"));
    iconsView_->setObjectName(QStringLiteral("fileListIcons"));
    detailsView_->setObjectName(QStringLiteral("fileListDetails"));
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(iconsView_), static_cast<QAbstractItemView*>(detailsView_)}) {
        view->setModel(model_);
        view->setSelectionModel(selection_);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        view->viewport()->setMouseTracking(true);
        connect(view, &QAbstractItemView::doubleClicked, this, &ShellListView::activated);
        connect(view->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
            editing_ = false;
            emit editingEnded();
        });
        stack_->addWidget(view);
    }
    detailsView_->setRootIsDecorated(false);
    detailsView_->setItemsExpandable(false);
    detailsView_->setSortingEnabled(false);
    detailsView_->header()->setSectionsClickable(false);
    detailsView_->setColumnWidth(0, 260);
    iconsView_->setResizeMode(QListView::Adjust);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack_);

    connect(selection_, &QItemSelectionModel::selectionChanged, this, &ShellListView::selectionChanged);
    connect(model_->fileSystem(), &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        if (QDir(folder) == QDir(root_)) {
            emit listed();
        }
    });
    setViewStyle(Icons);
}

ShellListView::~ShellListView() {
    // Editors closing while the views go away must not reach this half-destroyed list.
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(iconsView_), static_cast<QAbstractItemView*>(detailsView_)}) {
        view->itemDelegate()->disconnect(this);
        view->disconnect(this);
    }
    selection_->disconnect(this);
}

void ShellListView::setRoot(const QString& folder) {
    const bool moved = folder != root_;
    root_ = folder;
    if (moved) {
        emit rootChanged(folder);
    }
    selection_->clearSelection();
    if (folder.isEmpty()) {
        iconsView_->setRootIndex(QModelIndex());
        detailsView_->setRootIndex(QModelIndex());
        return;
    }
    model_->fileSystem()->setRootPath(folder);
    const QModelIndex index = model_->indexOf(folder);
    iconsView_->setRootIndex(index);
    detailsView_->setRootIndex(index);
    refresh();
}

void ShellListView::refresh() {
    model_->sort(0, Qt::AscendingOrder);
    model_->invalidate();
}

void ShellListView::setViewStyle(int style) {
    if (style < Icons || style > Details) {
        return;
    }
    style_ = style;
    switch (style) {
    case Icons:
        iconsView_->setViewMode(QListView::IconMode);
        iconsView_->setFlow(QListView::LeftToRight);
        iconsView_->setWrapping(true);
        iconsView_->setIconSize(QSize(48, 48));
        iconsView_->setGridSize(QSize(96, 84));
        stack_->setCurrentWidget(iconsView_);
        break;
    case SmallIcons:
        // The name beside its icon, in rows; each entry as wide as its name, so none is cut
        // or drawn over its neighbour.
        iconsView_->setViewMode(QListView::ListMode);
        iconsView_->setFlow(QListView::LeftToRight);
        iconsView_->setWrapping(true);
        iconsView_->setIconSize(QSize(16, 16));
        iconsView_->setGridSize(QSize());
        stack_->setCurrentWidget(iconsView_);
        break;
    case List:
        iconsView_->setViewMode(QListView::ListMode);
        iconsView_->setFlow(QListView::TopToBottom);
        iconsView_->setWrapping(true);
        iconsView_->setIconSize(QSize(16, 16));
        iconsView_->setGridSize(QSize());
        stack_->setCurrentWidget(iconsView_);
        break;
    case Details:
        stack_->setCurrentWidget(detailsView_);
        break;
    }
    // The views flow by the grid; icon mode lets items move unless told otherwise.
    iconsView_->setMovement(QListView::Static);
    // Only the large icons share one size (their grid's); the other styles size each entry by its
    // name. Without the grid, the list's word wrap would only give entries ragged heights.
    iconsView_->setUniformItemSizes(style == Icons);
    iconsView_->setWordWrap(style == Icons);
    iconsView_->setSpacing(style == SmallIcons ? 4 : 0);
}

QStringList ShellListView::selectedPaths() const {
    QStringList paths;
    for (const QModelIndex& index : selection_->selectedRows(0)) {
        paths << model_->filePath(index);
    }
    return paths;
}

QString ShellListView::singleSelection() const {
    const QStringList paths = selectedPaths();
    return paths.size() == 1 ? paths.front() : QString();
}

void ShellListView::selectPath(const QString& path) {
    const QModelIndex index = model_->indexOf(path);
    selection_->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selection_->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

QStringList ShellListView::captions() const {
    QStringList names;
    const QModelIndex parent = iconsView_->rootIndex();
    for (int row = 0; row < model_->rowCount(parent); ++row) {
        names << model_->index(row, 0, parent).data().toString();
    }
    return names;
}

QAbstractItemView* ShellListView::currentView() const {
    return static_cast<QAbstractItemView*>(stack_->currentWidget());
}

void ShellListView::startRename() {
    const QModelIndexList rows = selection_->selectedRows(0);
    if (rows.size() != 1) {
        return;
    }
    // Editable only for the moment the editor opens; the accepted text comes back through the model.
    model_->setEditable(true);
    QAbstractItemView* view = currentView();
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->edit(rows.front());
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_->setEditable(false);
    editing_ = view->indexWidget(rows.front()) != nullptr;
    emit editingStarted();
}

void ShellListView::selectEntryAt(QAbstractItemView* view, const QPoint& inViewport) {
    const QModelIndex index = view->indexAt(inViewport);
    if (!index.isValid()) {
        // Empty space: nothing selected, so the commands on the selection do nothing.
        selection_->clear();
        return;
    }
    selection_->setCurrentIndex(index.siblingAtColumn(0),
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool ShellListView::handleKey(const QKeyEvent& key) {
    // Keypad keys count as their main-keyboard twins; any other modifier leaves the key to the view.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit openKeyPressed();
        return true;
    case Qt::Key_F2:
        emit renameKeyPressed();
        return true;
    case Qt::Key_Delete:
        emit deleteKeyPressed();
        return true;
    case Qt::Key_Backspace:
        emit parentKeyPressed();
        return true;
    default:
        return false;
    }
}

QAbstractItemView* ShellListView::viewOf(QObject* object) const {
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(iconsView_), static_cast<QAbstractItemView*>(detailsView_)}) {
        if (object == view || object == view->viewport()) {
            return view;
        }
    }
    return nullptr;
}

bool ShellListView::eventFilter(QObject* watched, QEvent* event) {
    QAbstractItemView* view = viewOf(watched);
    if (view == nullptr) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
            // The pop-up's commands act on the selection, so it must be the entry under the pointer.
            selectEntryAt(view, view->viewport()->mapFrom(this, at));
            emit rightPressed(at);
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        emit pointerMoved();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            emit altPressed();
        }
        if (watched == view && !editing_ && handleKey(*key)) {
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumeno::explorer
