/*
 * Puts a thin proxy between the explorer's views and the folder model, which does the reading and
 * ordering. Calls that name a folder or a path go straight down to that model, with indexes mapped
 * between the two. What is added on the way up is thumbnails instead of icons, the three column
 * titles, the editing flag and drag data. An accepted rename is handed out through a callback and
 * not stored here.
 */
#include "EntryListModel.h"

#include "controls/FileDrag.h"

#include <QFileIconProvider>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>
#include <algorithm>

namespace lumeno::explorer {

// One provider, built on the first call and shared by every caller, so nobody who receives the
// pointer may delete it.
QAbstractFileIconProvider* sharedIconProvider() {
    // The toolkit's own file and folder icons, which need no icon theme.
    static QFileIconProvider provider;
    return &provider;
}

EntryListModel::EntryListModel(QObject* parent)
    : QSortFilterProxyModel(parent), folder_(new FolderEntryModel(sharedIconProvider(), this)) {
    // The folder's model keeps its entries in the list's order; this one only passes them on.
    setSourceModel(folder_);
    setDynamicSortFilter(true);
}

void EntryListModel::setFolder(const QString& folder) {
    folder_->setFolder(folder);
}

void EntryListModel::reread() {
    folder_->reread();
}

// Goes through column 0 of the row, so an index in any column gives its entry's path.
QString EntryListModel::filePath(const QModelIndex& index) const {
    return folder_->filePath(mapToSource(index.siblingAtColumn(0)));
}

QModelIndex EntryListModel::indexOf(const QString& path) const {
    return mapFromSource(folder_->indexOf(path));
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DecorationRole && index.column() == 0 && thumbnailLookup_) {
        const QModelIndex source = mapToSource(index);
        // Folders never reach the lookup; they keep the icon the folder model supplies.
        if (!folder_->isFolder(source)) {
            const QImage thumbnail =
                thumbnailLookup_(folder_->filePath(source), folder_->lastModified(source));
            // A null image means no thumbnail yet, so control falls through to the icon below.
            if (!thumbnail.isNull()) {
                return QIcon(QPixmap::fromImage(thumbnail));
            }
        }
    }
    return QSortFilterProxyModel::data(index, role);
}

void EntryListModel::setThumbnailLookup(
    std::function<QImage(const QString& path, const QDateTime& modified)> lookup) {
    thumbnailLookup_ = std::move(lookup);
    // An empty list has no valid first or last index to announce, hence the check.
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
    }
}

// A path that is not in the list, such as one from a folder left meanwhile, gives an invalid index
// and is ignored.
void EntryListModel::thumbnailChanged(const QString& path) {
    const QModelIndex entry = indexOf(path);
    if (entry.isValid()) {
        emit dataChanged(entry, entry, {Qt::DecorationRole});
    }
}

bool EntryListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != 0) {
        return false;
    }
    // Only the callback learns of the new text; the model keeps the old name and emits no
    // dataChanged.
    if (onEdited) {
        onEdited(filePath(index), value.toString());
    }
    return true;
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex& index) const {
    // The base's editable flag is cleared first, so `editable_` alone decides, and only for the
    // name column.
    Qt::ItemFlags flags = QSortFilterProxyModel::flags(index) & ~Qt::ItemIsEditable;
    if (editable_ && index.column() == 0) {
        flags |= Qt::ItemIsEditable;
    }
    if (index.isValid()) {
        flags |= Qt::ItemIsDragEnabled;
    }
    return flags;
}

QStringList EntryListModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")};
}

QMimeData* EntryListModel::mimeData(const QModelIndexList& indexes) const {
    // One address per entry, in list order, whatever columns of its row were selected.
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && !rows.contains(index.row())) {
            rows << index.row();
        }
    }
    // Indexes arrive in selection order: rows 3, 3, 1 were gathered as 3, 1 and become 1, 3 here.
    std::sort(rows.begin(), rows.end());
    QStringList paths;
    for (int row : rows) {
        const QString path = filePath(this->index(row, 0));
        if (!path.isEmpty()) {
            paths << path;
        }
    }
    // With null data the view starts no drag.
    return paths.isEmpty() ? nullptr : controls::fileDragData(paths);
}

Qt::DropActions EntryListModel::supportedDragActions() const {
    return Qt::CopyAction | Qt::LinkAction;
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        static const char* const titles[] = {"Name", "Size", "Type"};
        // The bound matches the three columns that filterAcceptsColumn lets through; other
        // sections get the base's header.
        if (section >= 0 && section < 3) {
            return QString::fromLatin1(titles[section]);
        }
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool EntryListModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
    return sourceColumn < 3;
}

} // namespace lumeno::explorer
