/*
 * Lists a folder through POSIX directory calls into sorted plain values. readFolder settles names
 * and kinds in one pass and, when asked, sizes and times too; without them the same vector can go
 * on to readDetails, which fills the gaps in place and leaves the order alone. Both check an
 * optional cancel flag before each entry they take up.
 */
#include "FolderReader.h"

#include "EntryOrder.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeno::explorer {

bool entryBefore(const FolderEntry& a, const FolderEntry& b) {
    const int order = compareEntryNames(a.bytes, b.bytes);
    // Names that compare equal fall back to byte order: were A.jpg and a.jpg equal, A (65) would
    // come before a (97).
    return order != 0 ? order < 0 : a.bytes < b.bytes;
}

namespace {

bool cancelledNow(const std::atomic<bool>* cancelled) {
    return cancelled != nullptr && cancelled->load(std::memory_order_relaxed);
}

void takeDetails(FolderEntry& entry, const struct stat& info) {
    entry.size = entry.folder ? 0 : qint64(info.st_size);
    // Whole milliseconds, the rest cut off: 5 s and 250,900,000 ns give 5000 + 250 = 5250.
    entry.modifiedMs = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1'000'000;
    entry.detailed = true;
}

} // namespace

std::vector<FolderEntry> readFolder(const QString& folder, const std::atomic<bool>* cancelled, bool details) {
    std::vector<FolderEntry> entries;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        return entries;
    }
    // Looked up relative to the open folder; links and file systems that do not give the kind
    // are looked up now, the rest only when their details are wanted.
    const int dirFd = dirfd(dir);
    while (const dirent* item = readdir(dir)) {
        if (item->d_name[0] == '.') {
            continue; // ".", ".." and hidden entries
        }
        if (cancelledNow(cancelled)) {
            closedir(dir);
            return {};
        }
        FolderEntry entry;
        struct stat info {};
        const bool known = item->d_type == DT_DIR || item->d_type == DT_REG;
        // A link or an unknown kind is looked up even without `details`, so it arrives already
        // detailed and readDetails skips it.
        if (!known || details) {
            if (fstatat(dirFd, item->d_name, &info, 0) != 0) {
                continue; // a broken link, or gone since it was listed
            }
            if (!S_ISDIR(info.st_mode) && !S_ISREG(info.st_mode)) {
                continue;
            }
            entry.folder = S_ISDIR(info.st_mode);
            takeDetails(entry, info);
        } else {
            entry.folder = item->d_type == DT_DIR;
        }
        // Copied, because the next readdir may overwrite the name.
        entry.bytes = QByteArray(item->d_name);
        entry.name = QFile::decodeName(entry.bytes);
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), entryBefore);
    return entries;
}

bool readDetails(const QString& folder, std::vector<FolderEntry>& entries,
                 const std::atomic<bool>* cancelled) {
    const int dirFd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        return !cancelledNow(cancelled);
    }
    for (FolderEntry& entry : entries) {
        if (cancelledNow(cancelled)) {
            close(dirFd);
            return false;
        }
        struct stat info {};
        // Looked up by the raw bytes, as a decoded name need not encode back to the same file. A
        // failed look-up leaves the entry in the list, still undetailed.
        if (!entry.detailed && fstatat(dirFd, entry.bytes.constData(), &info, 0) == 0) {
            takeDetails(entry, info);
        }
    }
    close(dirFd);
    return true;
}

} // namespace lumeno::explorer
