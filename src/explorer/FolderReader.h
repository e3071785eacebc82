#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <vector>

namespace lumeno::explorer {

// What the file list shows of one entry, read once and held as plain values.
struct FolderEntry {
    QString name;
    QByteArray bytes; // the name as the file system holds it, for the order
    qint64 size = 0;
    qint64 modifiedMs = 0; // milliseconds since the epoch, as QFileInfo::lastModified gives them
    bool folder = false;
    bool detailed = false; // size and time read; until then only the name and kind are known
};

// The list's order: the program's comparison of the names, then their bytes, so that names the
// comparison finds equal still come in one fixed order.
bool entryBefore(const FolderEntry& a, const FolderEntry& b);

// The folders and files of a folder, sorted by entryBefore: hidden (dot) entries, broken links
// and special files left out; links followed, as the toolkit's own file views show them.
// Empty when the folder cannot be read or `cancelled` becomes true on the way.
// With `details` false, only what the folder itself holds is read (names and kinds, which is
// fast); the size and time of each entry take a look-up of its own, left to readDetails.
std::vector<FolderEntry> readFolder(const QString& folder, const std::atomic<bool>* cancelled = nullptr,
                                    bool details = true);
// Reads the size and time of the entries not yet detailed; false when cancelled.
bool readDetails(const QString& folder, std::vector<FolderEntry>& entries,
                 const std::atomic<bool>* cancelled = nullptr);

} // namespace lumeno::explorer
