#include "ShellListView.h"

#include "EntryListModel.h"
#include "IconCellDelegate.h"
#include "ThumbnailService.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace lumeno::explorer {

ShellListView::ShellListView(QWidget* parent)
    : QWidget(parent), model_(new EntryListModel(this)), selection_(new QItemSelectionModel(model_, this)),
      stack_(new QStackedWidget(this)), iconsView_(new QListView), detailsView_(new QTreeView),
      thumbnailMemory_(qint64(kDefaultThumbnailMemoryMB) << 20), thumbnailTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("fileList"));
    iconsView_->setObjectName(QStringLiteral("fileListIcons"));
    detailsView_->setObjectName(QStringLiteral("fileListDetails"));
    iconsView_->setItemDelegate(new IconCellDelegate(iconsView_));
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(iconsView_), static_cast<QAbstractItemView*>(detailsView_)}) {
        view->setModel(model_);
        view->setSelectionModel(selection_);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setContextMenuPolicy(Qt::NoContextMenu);
        // Entries dragged out give other programs the files (EntryListModel::mimeData).
        view->setDragDropMode(QAbstractItemView::DragOnly);
        view->setDefaultDropAction(Qt::CopyAction);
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
    connect(model_->folder(), &FolderEntryModel::listed, this, [this] { emit listed(); });
    // Thumbnails are asked for once scrolling or listing pauses, not on every step of it.
    thumbnailTimer_->setSingleShot(true);
    thumbnailTimer_->setInterval(30);
    connect(thumbnailTimer_, &QTimer::timeout, this, &ShellListView::requestVisibleThumbnails);
    connect(iconsView_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ShellListView::scheduleThumbnails);
    connect(iconsView_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ShellListView::scheduleThumbnails);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ShellListView::scheduleThumbnails);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &ShellListView::scheduleThumbnails);
    connect(model_, &QAbstractItemModel::modelReset, this, &ShellListView::scheduleThumbnails);
    // A file changed on disk; not the list's own notes of arrived thumbnails, which would only ask again.
    connect(model_->folder(), &QAbstractItemModel::dataChanged, this, &ShellListView::scheduleThumbnails);
    connect(this, &ShellListView::listed, this, &ShellListView::scheduleThumbnails);
    model_->setThumbnailLookup([this](const QString& path, const QDateTime& modified) {
        return thumbnailMemory_.find(path, modified);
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
    model_->disconnect(this);
    model_->setThumbnailLookup({});
    thumbnails_.reset(); // its threads end before the list they deliver to
}

void ShellListView::setRoot(const QString& folder) {
    const bool moved = folder != root_;
    root_ = folder;
    if (moved) {
        // Work for the folder left behind is dropped; what it made stays in memory for a return.
        if (thumbnails_) {
            thumbnails_->cancelAll();
        }
        thumbnailFailures_.clear();
        emit rootChanged(folder);
    }
    selection_->clearSelection();
    if (moved) {
        model_->setFolder(folder);
    } else {
        model_->reread();
    }
}

void ShellListView::refresh() {
    model_->reread();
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
        stack_->setCurrentWidget(iconsView_);
        break;
    case SmallIcons:
        // The name beside its icon, in rows; each entry as wide as its name, so none is cut
        // or drawn over its neighbour.
        iconsView_->setViewMode(QListView::ListMode);
        iconsView_->setFlow(QListView::LeftToRight);
        iconsView_->setWrapping(true);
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
    // A static view takes no drags; its entries are dragged out, to other programs, only.
    iconsView_->setDragDropMode(QAbstractItemView::DragOnly);
    // Only the large icons share one size (their grid's); the other styles size each entry by its
    // name. Without the grid, the list's word wrap would only give entries ragged heights.
    iconsView_->setUniformItemSizes(style == Icons);
    iconsView_->setWordWrap(style == Icons);
    iconsView_->setSpacing(style == SmallIcons ? 4 : 0);
    applyIconSizes();
}

void ShellListView::applyIconSizes() {
    // Thumbnails need room to be seen in the large icons (128 pixels); the small icons keep their
    // size, one line of text per entry, and show the thumbnails at that size.
    const bool pictures = thumbnailsShown_;
    if (style_ == Icons) {
        iconsView_->setIconSize(pictures ? QSize(128, 128) : QSize(48, 48));
        iconsView_->setGridSize(pictures ? QSize(150, 172) : QSize(96, 84));
    } else if (style_ == SmallIcons) {
        iconsView_->setIconSize(QSize(16, 16));
        iconsView_->setGridSize(QSize());
    }
    scheduleThumbnails();
}

bool ShellListView::showsThumbnails() const {
    return thumbnailsShown_ && (style_ == Icons || style_ == SmallIcons) && !root_.isEmpty();
}

void ShellListView::setThumbnailsShown(bool shown) {
    if (shown == thumbnailsShown_) {
        return;
    }
    thumbnailsShown_ = shown;
    if (shown) {
        model_->setThumbnailLookup([this](const QString& path, const QDateTime& modified) {
            return thumbnailMemory_.find(path, modified);
        });
    } else {
        if (thumbnails_) {
            thumbnails_->cancelAll();
        }
        model_->setThumbnailLookup({});
        thumbnailMemory_.clear();
    }
    applyIconSizes();
}

void ShellListView::setThumbnailMemoryBytes(qint64 bytes) {
    thumbnailMemory_.setMaxBytes(bytes);
}

void ShellListView::setThumbnailMaker(const ThumbnailMaker& maker, int threads) {
    thumbnails_.reset();
    thumbnails_ = std::make_unique<ThumbnailService>(maker, threads);
    connect(thumbnails_.get(), &ThumbnailService::thumbnailReady, this, &ShellListView::acceptThumbnail);
    connect(thumbnails_.get(), &ThumbnailService::thumbnailFailed, this,
            [this](const QString& path) { thumbnailFailures_.insert(path); });
    thumbnailMemory_.clear();
    thumbnailFailures_.clear();
    scheduleThumbnails();
}

ThumbnailService* ShellListView::thumbnailService() {
    if (!thumbnails_) {
        setThumbnailMaker(ThumbnailMaker());
    }
    return thumbnails_.get();
}

void ShellListView::scheduleThumbnails() {
    if (showsThumbnails() && !thumbnailTimer_->isActive()) {
        thumbnailTimer_->start();
    }
}

void ShellListView::acceptThumbnail(const QString& path, const QImage& thumbnail) {
    if (!thumbnailsShown_) {
        return;
    }
    thumbnailMemory_.insert(path, thumbnail, QFileInfo(path).lastModified());
    if (QDir(QFileInfo(path).absolutePath()) == QDir(root_)) {
        model_->thumbnailChanged(path);
    }
    emit thumbnailArrived(path);
}

std::pair<int, int> ShellListView::visibleRows() const {
    const QRect area = iconsView_->viewport()->rect();
    const int step = std::max(4, iconsView_->iconSize().height() / 2);
    const auto rowAt = [this](int x, int y) {
        const QModelIndex index = iconsView_->indexAt(QPoint(x, y));
        return index.isValid() ? index.row() : -1;
    };
    // The entries flow in list order, row after row: the first one on screen is in the topmost
    // band that has any, the last in the lowest.
    int first = -1;
    for (int y = 0; y < area.height() && first < 0; y += step) {
        for (int x = 0; x < area.width(); x += step) {
            const int row = rowAt(x, y);
            if (row >= 0 && (first < 0 || row < first)) {
                first = row;
            }
        }
    }
    int last = -1;
    for (int y = area.height() - 1; y >= 0 && last < 0; y -= step) {
        for (int x = 0; x < area.width(); x += step) {
            last = std::max(last, rowAt(x, y));
        }
    }
    if (first < 0 || last < first) {
        return {-1, -1};
    }
    return {first, last};
}

void ShellListView::requestVisibleThumbnails() {
    if (!showsThumbnails()) {
        if (thumbnails_) {
            thumbnails_->cancelAll();
        }
        return;
    }
    ThumbnailService* service = thumbnailService();
    const auto [first, last] = visibleRows();
    if (first < 0) {
        service->cancelAll();
        return;
    }
    const QModelIndex parent = iconsView_->rootIndex();
    const int rows = model_->rowCount(parent);
    const int screen = last - first + 1;
    std::vector<int> order;
    for (int row = first; row <= last; ++row) {
        order.push_back(row);
    }
    // Then a screen ahead and a screen back, nearest first, so a short scroll finds them made.
    for (int step = 1; step <= screen; ++step) {
        if (last + step < rows) {
            order.push_back(last + step);
        }
        if (first - step >= 0) {
            order.push_back(first - step);
        }
    }
    QStringList wanted;
    for (int row : order) {
        const QModelIndex index = model_->index(row, 0, parent);
        const QModelIndex source = model_->mapToSource(index);
        // Without its time the memory cannot tell whether it holds the entry's thumbnail; the
        // times arrive as a change of the entries, which asks again.
        if (model_->folder()->isFolder(source) || !model_->folder()->hasDetails(source)) {
            continue;
        }
        const QString path = model_->folder()->filePath(source);
        if (thumbnailFailures_.contains(path) || !service->maker().makesThumbnailOf(path) ||
            !thumbnailMemory_.find(path, model_->folder()->lastModified(source)).isNull()) {
            continue;
        }
        wanted << path;
    }
    const int side = int(std::lround(iconsView_->iconSize().height() * devicePixelRatioF()));
    service->want(wanted, thumbnailSizeFor(std::max(side, 128)));
}

QStringList ShellListView::selectedPaths() const {
    QModelIndexList rows = selection_->selectedRows(0);
    // The selection model keeps the order the entries were picked in.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& index : rows) {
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
    if (index.isValid()) {
        currentView()->scrollTo(index);
    }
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
    if (selection_->isRowSelected(index.row(), index.parent())) {
        // The pop-up's commands then act on the whole selection, as in a file manager.
        selection_->setCurrentIndex(index.siblingAtColumn(0), QItemSelectionModel::NoUpdate);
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
    case QEvent::Resize:
        scheduleThumbnails();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            emit altPressed();
        }
        if (watched == view && !editing_ && key->matches(QKeySequence::Copy)) {
            emit copyKeyPressed(); // the files, not the view's own copy of one caption
            return true;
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
