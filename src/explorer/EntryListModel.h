#pragma once

#include "FolderEntryModel.h"

#include <QDateTime>
#include <QImage>
#include <QSortFilterProxyModel>
#include <functional>

class QAbstractFileIconProvider;

namespace lumeno::explorer {

// File and folder icons for the explorer's views, shared by all of them.
QAbstractFileIconProvider* sharedIconProvider();

// The file list's entries over the folder's own model, which reads and sorts them: columns
// "Name", "Size", "Type" with the program's size and extension texts, thumbnails in place of icons
// where there are any, editable only while a rename has been asked for.
class EntryListModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit EntryListModel(QObject* parent = nullptr);

    FolderEntryModel* folder() const { return folder_; }
    // Shows another folder's entries, read afresh; empty for none.
    void setFolder(const QString& folder);
    // Reads the folder again; unchanged entries, and the selection on them, stay.
    void reread();
    QString filePath(const QModelIndex& index) const;
    QModelIndex indexOf(const QString& path) const;

    // While true, names may be edited in place.
    void setEditable(bool editable) { editable_ = editable; }
    // Called with the entry's full path and the accepted text when an in-place edit ends.
    std::function<void(const QString& path, const QString& text)> onEdited;

    // Where the entries' thumbnails come from: the file's picture for its path and modification
    // time, or a null one for the toolkit's icon. Unset, every entry shows its icon.
    void setThumbnailLookup(std::function<QImage(const QString& path, const QDateTime& modified)> lookup);
    // Tells the views that the file's thumbnail has arrived.
    void thumbnailChanged(const QString& path);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Dragged entries are their files' addresses (text/uri-list), copied or linked, never moved.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;

private:
    FolderEntryModel* folder_;
    bool editable_ = false;
    std::function<QImage(const QString& path, const QDateTime& modified)> thumbnailLookup_;
};

} // namespace lumeno::explorer
