#pragma once

#include "FolderReader.h"
#include "core/FolderWatch.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QThreadPool>
#include <QTimer>
#include <memory>

class QAbstractFileIconProvider;

namespace lumeno::explorer {

// The folders and files of one folder as a table ("Name", "Size", "Type"), in the list's order.
// The folder is read on a worker thread and its entries arrive in one batch (a folder shown afresh:
// names first, then sizes and times); a watcher on the
// folder reads it again when it changes (a file saved over in place included), and a new reading is applied
// as rows removed, inserted and changed, so selections and other kept indexes follow their entries. Icons
// come from the icon provider once per extension, not once per file. The last few folders left are kept and
// shown at once on a return, then read again, as the toolkit's file-system model does.
class FolderEntryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FolderEntryModel(QAbstractFileIconProvider* icons, QObject* parent = nullptr);
    ~FolderEntryModel() override;

    // Empties the table and reads the folder; empty for none.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    // Reads the folder again, keeping what has not changed.
    void reread();

    QString filePath(const QModelIndex& index) const;
    // The entry's index (column 0) for a path in the folder; invalid for any other path.
    QModelIndex indexOf(const QString& path) const;
    bool isFolder(const QModelIndex& index) const;
    // Whether the entry's size and time have been read; until then they are empty and invalid.
    bool hasDetails(const QModelIndex& index) const;
    QDateTime lastModified(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

signals:
    // A reading of the folder has been applied, sizes and times included.
    void listed(const QString& folder);

private:
    void startReading();
    void apply(quint64 generation, std::vector<FolderEntry> entries, bool complete);
    QIcon iconOf(const FolderEntry& entry) const;

    QAbstractFileIconProvider* icons_;
    QString folder_;
    std::vector<FolderEntry> entries_;
    core::FolderWatch watcher_;
    QTimer rereadTimer_;
    QThreadPool reader_;
    quint64 generation_ = 0;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    static constexpr int kRecentFolders = 4;
    QStringList recent_; // newest first
    QHash<QString, std::vector<FolderEntry>> recentEntries_;
    mutable QIcon folderIcon_;
    mutable QHash<QString, QIcon> fileIcons_; // by lower-case extension
};

} // namespace lumeno::explorer
