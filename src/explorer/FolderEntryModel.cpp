/*
 * Keeps one folder's entries as table rows and brings them up to date from readings made on a
 * worker thread. Setting a folder, a change reported by the watcher or a direct request starts a
 * reading; its result is queued back to the model's thread and merged into the rows there. Only
 * that thread touches the entries, so they need no lock. A generation number drops results that
 * were overtaken, and a shared flag stops the reading behind them early. The merge relies on the
 * old and the new list both being sorted by entryBefore.
 */
#include "FolderEntryModel.h"

#include "EntryOrder.h"

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace lumeno::explorer {

FolderEntryModel::FolderEntryModel(QAbstractFileIconProvider* icons, QObject* parent)
    : QAbstractTableModel(parent), icons_(icons), cancelled_(std::make_shared<std::atomic<bool>>(false)) {
    // One thread, so readings run one after another; a newer one waits until the cancelled one
    // before it has returned.
    reader_.setMaxThreadCount(1);
    // A burst of changes (a copy of many files) is read once, when it pauses.
    rereadTimer_.setSingleShot(true);
    rereadTimer_.setInterval(100);
    connect(&rereadTimer_, &QTimer::timeout, this, &FolderEntryModel::reread);
    // start() on a running timer begins its 100 ms anew: changes at 0, 60 and 120 ms give one
    // reading at 220 ms.
    connect(&watcher_, &core::FolderWatch::changed, this, [this] { rereadTimer_.start(); });
}

// The worker posts through `this`, so it must have ended before any member goes. The flag is set
// first to keep that wait short; older readings had theirs set when they were replaced.
FolderEntryModel::~FolderEntryModel() {
    cancelled_->store(true);
    reader_.waitForDone();
}

void FolderEntryModel::setFolder(const QString& folder) {
    const QString clean =
        folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Watcher and timer are silenced first, so that a change in the folder being left does not
    // start a reading of the new one.
    watcher_.watch(QString());
    rereadTimer_.stop();
    beginResetModel();
    // Folders seen lately come back at once, as they were, and are then read again.
    if (!folder_.isEmpty() && !entries_.empty()) {
        recent_.removeAll(folder_);
        recent_.prepend(folder_);
        recentEntries_[folder_] = std::move(entries_);
        // recent_ and recentEntries_ hold the same folders, at most four; a fifth pushes out the
        // one left longest ago.
        while (recent_.size() > kRecentFolders) {
            recentEntries_.remove(recent_.takeLast());
        }
    }
    folder_ = clean;
    // take() gives an empty list for a folder not kept, and startReading goes by that. The folder
    // on show is in neither container, so its entries exist only once.
    entries_ = recentEntries_.take(folder_);
    recent_.removeAll(folder_);
    endResetModel();
    // Watching begins before the reading, so a change made while the folder is being read can
    // still lead to another reading.
    watcher_.watch(folder_);
    startReading();
}

void FolderEntryModel::reread() {
    startReading();
}

void FolderEntryModel::startReading() {
    // Only the newest reading counts; an older one still running stops at its next entry.
    cancelled_->store(true);
    // A new flag instead of a reset one: the older reading holds its own shared copy, which must
    // stay true.
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    // Raised even when there is no folder, so that a result already queued for the former one is
    // dropped in apply.
    const quint64 generation = ++generation_;
    if (folder_.isEmpty()) {
        return;
    }
    // A folder shown afresh gets its names and icons at once, its sizes and times (one look-up
    // per entry, which is most of the time a big folder takes) in a second batch.
    const bool early = entries_.empty();
    // The worker gets copies of the folder and the flag, as the members may change while it runs.
    // With rows already on show the details are read in the same pass: a names-only batch would
    // blank the sizes they have.
    reader_.start([this, generation, early, folder = folder_, cancelled = cancelled_] {
        const auto post = [this, generation](std::vector<FolderEntry> entries, bool complete) {
            auto shared = std::make_shared<std::vector<FolderEntry>>(std::move(entries));
            // The model outlives its reader (its destructor waits), so the call cannot outlive it.
            QMetaObject::invokeMethod(
                this,
                [this, generation, shared, complete] { apply(generation, std::move(*shared), complete); },
                Qt::QueuedConnection);
        };
        std::vector<FolderEntry> entries = readFolder(folder, cancelled.get(), !early);
        // A cancelled reading gives an empty list, just as an unreadable folder does, so the flag
        // is asked and not the list.
        if (cancelled->load()) {
            return;
        }
        if (early) {
            // Passed as a copy, since readDetails goes on filling this same list.
            post(entries, false);
            if (!readDetails(folder, entries, cancelled.get())) {
                return;
            }
        }
        post(std::move(entries), true);
    });
}

// Merges a reading into the rows in three steps: mark the old entries still present, remove the
// others, then walk the new list to insert and update. With "a", "c", "d" on show and "b", "c"
// read, "c" is marked, "d" and then "a" are removed, and "b" goes in at row 0. The row for "c" is
// never removed, so a selection on it survives.
void FolderEntryModel::apply(quint64 generation, std::vector<FolderEntry> entries, bool complete) {
    // Checked here as well as by the flag, because a result may already wait in the event queue
    // when a newer reading starts.
    if (generation != generation_) {
        return;
    }
    if (entries_.empty()) {
        if (!entries.empty()) {
            beginInsertRows(QModelIndex(), 0, int(entries.size()) - 1);
            entries_ = std::move(entries);
            endInsertRows();
        }
        if (complete) {
            emit listed(folder_);
        }
        return;
    }
    // Both lists are in the same order: what is gone leaves, what is new comes in at its place.
    std::vector<bool> kept(entries_.size(), false);
    for (size_t oldRow = 0, newRow = 0; oldRow < entries_.size() && newRow < entries.size();) {
        if (entryBefore(entries_[oldRow], entries[newRow])) {
            ++oldRow;
        } else if (entryBefore(entries[newRow], entries_[oldRow])) {
            ++newRow;
        } else {
            kept[oldRow++] = true;
            ++newRow;
        }
    }
    // Runs from the end, so a removal does not shift the rows still to be looked at. Neighbouring
    // rows leave as one block with one signal.
    for (int last = int(entries_.size()) - 1; last >= 0;) {
        if (kept[size_t(last)]) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !kept[size_t(first - 1)]) {
            --first;
        }
        beginRemoveRows(QModelIndex(), first, last);
        entries_.erase(entries_.begin() + first, entries_.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
    int firstChanged = -1;
    int lastChanged = -1;
    size_t row = 0;
    // What is left of the old rows is a subsequence of the new list. Equal bytes therefore mean
    // the same entry, and a mismatch means new entries belong before `row`.
    for (size_t newRow = 0; newRow < entries.size();) {
        if (row < entries_.size() && entries_[row].bytes == entries[newRow].bytes) {
            FolderEntry& entry = entries_[row];
            const FolderEntry& now = entries[newRow];
            if (entry.size != now.size || entry.modifiedMs != now.modifiedMs || entry.folder != now.folder ||
                entry.detailed != now.detailed) {
                entry = now;
                firstChanged = firstChanged < 0 ? int(row) : firstChanged;
                lastChanged = int(row);
            }
            ++row;
            ++newRow;
            continue;
        }
        size_t end = newRow + 1;
        // Extends the block up to the next entry already on show, or to the end of the list when
        // no old rows are left.
        while (end < entries.size() &&
               (row >= entries_.size() || entries_[row].bytes != entries[end].bytes)) {
            ++end;
        }
        const int count = int(end - newRow);
        beginInsertRows(QModelIndex(), int(row), int(row) + count - 1);
        entries_.insert(entries_.begin() + qsizetype(row),
                        std::make_move_iterator(entries.begin() + qsizetype(newRow)),
                        std::make_move_iterator(entries.begin() + qsizetype(end)));
        endInsertRows();
        row += size_t(count);
        newRow = end;
    }
    if (firstChanged >= 0) {
        // One span from the first to the last changed row, unchanged ones between them included.
        // Insertions come after the rows already passed, so both numbers still hold.
        emit dataChanged(index(firstChanged, 0), index(lastChanged, 2));
    }
    if (complete) {
        emit listed(folder_);
    }
}

QString FolderEntryModel::filePath(const QModelIndex& index) const {
    if (!index.isValid() || size_t(index.row()) >= entries_.size()) {
        return QString();
    }
    const QString& name = entries_[size_t(index.row())].name;
    // The root folder already ends in a slash: "/" and "etc" give "/etc".
    return folder_.endsWith(QLatin1Char('/')) ? folder_ + name : folder_ + QLatin1Char('/') + name;
}

QModelIndex FolderEntryModel::indexOf(const QString& path) const {
    if (path.isEmpty() || folder_.isEmpty()) {
        return QModelIndex();
    }
    const QFileInfo info(path);
    if (QDir::cleanPath(info.absolutePath()) != folder_) {
        return QModelIndex();
    }
    FolderEntry probe;
    probe.bytes = QFile::encodeName(info.fileName());
    // A binary search, which needs entries_ in entryBefore order. It stops at the first entry not
    // before the probe, which may be another name, hence the test of the bytes.
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), probe, entryBefore);
    if (found == entries_.end() || found->bytes != probe.bytes) {
        return QModelIndex();
    }
    return index(int(found - entries_.begin()), 0);
}

bool FolderEntryModel::isFolder(const QModelIndex& index) const {
    return index.isValid() && size_t(index.row()) < entries_.size() && entries_[size_t(index.row())].folder;
}

bool FolderEntryModel::hasDetails(const QModelIndex& index) const {
    return index.isValid() && size_t(index.row()) < entries_.size() && entries_[size_t(index.row())].detailed;
}

QDateTime FolderEntryModel::lastModified(const QModelIndex& index) const {
    if (!hasDetails(index)) {
        return QDateTime();
    }
    return QDateTime::fromMSecsSinceEpoch(entries_[size_t(index.row())].modifiedMs);
}

int FolderEntryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

int FolderEntryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

// The caches are mutable because data() is const, and they stay filled when the folder changes.
// The first file met with an extension sets the icon for all others with it.
QIcon FolderEntryModel::iconOf(const FolderEntry& entry) const {
    if (icons_ == nullptr) {
        return QIcon();
    }
    const QFileInfo info(folder_ + QLatin1Char('/') + entry.name);
    if (entry.folder) {
        if (folderIcon_.isNull()) {
            folderIcon_ = icons_->icon(info);
        }
        return folderIcon_;
    }
    const QString extension = extensionText(entry.name).toLower();
    auto found = fileIcons_.constFind(extension);
    if (found == fileIcons_.constEnd()) {
        found = fileIcons_.insert(extension, icons_->icon(info));
    }
    return *found;
}

QVariant FolderEntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || size_t(index.row()) >= entries_.size()) {
        return QVariant();
    }
    const FolderEntry& entry = entries_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case 0:
            return entry.name;
        case 1:
            // Blank until the details have arrived, as a size of 0 would look like an empty file.
            return entry.folder || !entry.detailed ? QString() : sizeText(entry.size);
        default:
            return extensionText(entry.name);
        }
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(iconOf(entry)) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == 1 ? QVariant(Qt::AlignTrailing | Qt::AlignVCenter) : QVariant();
    default:
        return QVariant();
    }
}

QVariant FolderEntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 3) {
        // The titles are only marked for translation here and looked up at each call, so they
        // follow a change of language.
        static const char* const titles[] = {QT_TR_NOOP("Name"), QT_TR_NOOP("Size"), QT_TR_NOOP("Type")};
        return tr(titles[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags FolderEntryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

QStringList FolderEntryModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* FolderEntryModel::mimeData(const QModelIndexList& indexes) const {
    QList<QUrl> urls;
    for (const QModelIndex& index : indexes) {
        // A selected row comes as one index per column; counting column 0 alone lists each entry
        // once.
        if (index.column() == 0) {
            urls << QUrl::fromLocalFile(filePath(index));
        }
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

} // namespace lumeno::explorer
