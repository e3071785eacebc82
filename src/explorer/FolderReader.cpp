#include "FolderReader.h"

#include "EntryOrder.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace lumeno::explorer {

bool entryBefore(const FolderEntry& a, const FolderEntry& b) {
    const int order = compareEntryNames(a.bytes, b.bytes);
    return order != 0 ? order < 0 : a.bytes < b.bytes;
}

std::vector<FolderEntry> readFolder(const QString& folder, const std::atomic<bool>* cancelled) {
    std::vector<FolderEntry> entries;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return entries;
    }
    // One stat per entry relative to the open folder; nothing else is asked of the file system.
    const int dirFd = dirfd(dir);
    while (const dirent* item = readdir(dir)) {
        if (item->d_name[0] == '.') {
            continue; // ".", ".." and hidden entries
        }
        if (cancelled != nullptr && cancelled->load(std::memory_order_relaxed)) {
            closedir(dir);
            return {};
        }
        struct stat info {};
        if (fstatat(dirFd, item->d_name, &info, 0) != 0) {
            continue; // a broken link, or gone since it was listed
        }
        const bool isFolder = S_ISDIR(info.st_mode);
        if (!isFolder && !S_ISREG(info.st_mode)) {
            continue;
        }
        FolderEntry entry;
        entry.bytes = QByteArray(item->d_name);
        entry.name = QFile::decodeName(entry.bytes);
        entry.size = isFolder ? 0 : qint64(info.st_size);
        entry.modifiedMs = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
        entry.folder = isFolder;
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), entryBefore);
    return entries;
}

} // namespace lumeno::explorer
