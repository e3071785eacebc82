#include "EntryListModel.h"

#include "EntryOrder.h"

#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIcon>
#include <QPixmap>

namespace lumeno::explorer {

QAbstractFileIconProvider* sharedIconProvider() {
    // The toolkit's own file and folder icons, which need no icon theme.
    static QFileIconProvider provider;
    return &provider;
}

EntryListModel::EntryListModel(QObject* parent)
    : QSortFilterProxyModel(parent), fileSystem_(new QFileSystemModel(this)) {
    // Folders and files, hidden entries excluded; renames go through the program, not the model.
    fileSystem_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    fileSystem_->setReadOnly(true);
    fileSystem_->setIconProvider(sharedIconProvider());
    setSourceModel(fileSystem_);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);
}

QString EntryListModel::filePath(const QModelIndex& index) const {
    return fileSystem_->filePath(mapToSource(index.siblingAtColumn(0)));
}

QModelIndex EntryListModel::indexOf(const QString& path) const {
    return mapFromSource(fileSystem_->index(path));
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole && index.column() > 0) {
        const QModelIndex source = mapToSource(index.siblingAtColumn(0));
        if (index.column() == 1) {
            return fileSystem_->isDir(source) ? QString() : sizeText(fileSystem_->size(source));
        }
        return extensionText(fileSystem_->fileName(source));
    }
    if (role == Qt::DecorationRole && index.column() == 0 && thumbnailLookup_) {
        const QModelIndex source = mapToSource(index);
        if (!fileSystem_->isDir(source)) {
            const QImage thumbnail =
                thumbnailLookup_(fileSystem_->filePath(source), fileSystem_->lastModified(source));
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
    const QModelIndex root = fileSystem_->index(fileSystem_->rootPath());
    const QModelIndex parent = mapFromSource(root);
    if (rowCount(parent) > 0) {
        emit dataChanged(index(0, 0, parent), index(rowCount(parent) - 1, 0, parent), {Qt::DecorationRole});
    }
}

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
    if (onEdited) {
        onEdited(filePath(index), value.toString());
    }
    return true;
}

Qt::ItemFlags EntryListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QSortFilterProxyModel::flags(index) & ~Qt::ItemIsEditable;
    if (editable_ && index.column() == 0) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        static const char* const titles[] = {"Name", "Size", "Type"};
        if (section >= 0 && section < 3) {
            return QString::fromLatin1(titles[section]);
        }
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool EntryListModel::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
    return sourceColumn < 3;
}

bool EntryListModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Always by the program's comparison, whatever column is the sort column.
    return compareEntries(fileSystem_->fileName(left.siblingAtColumn(0)),
                          fileSystem_->fileName(right.siblingAtColumn(0))) < 0;
}

} // namespace lumeno::explorer
