#include "ScratchFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QUuid>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lumeno::imaging {

namespace {

// Whether `name` in the folder `dir` is still the file `opened` (not removed, not replaced).
bool sameFileAt(int dir, const QByteArray& name, const struct stat& opened) {
    struct stat now {};
    return ::fstatat(dir, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == opened.st_dev &&
           now.st_ino == opened.st_ino;
}

int lockWaiting(int descriptor) {
    int status = 0;
    do {
        status = ::flock(descriptor, LOCK_EX);
    } while (status != 0 && errno == EINTR);
    return status;
}

// Removes `name` from `dir` when it is a regular file nobody holds the lock of. Links are not
// followed, so a link named so stays and so does what it points to.
bool removeIfUnowned(int dir, const QByteArray& name) {
    const int descriptor =
        ::openat(dir, name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    bool removed = false;
    struct stat opened {};
    // The name is checked again once locked: its owner may have removed it and gone meanwhile.
    if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && sameFileAt(dir, name, opened)) {
        removed = ::unlinkat(dir, name.constData(), 0) == 0;
    }
    ::close(descriptor);
    return removed;
}

// The names in `dir` a scratch copy could have, read whole before anything is removed.
std::vector<QByteArray> scratchNamesIn(int dir) {
    std::vector<QByteArray> names;
    const int listing = ::fcntl(dir, F_DUPFD_CLOEXEC, 0);
    if (listing < 0) {
        return names;
    }
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (isScratchFileName(QFile::decodeName(name))) {
            names.push_back(name);
        }
    }
    ::closedir(entries);
    return names;
}

} // namespace

ScratchFile ScratchFile::create(const QString& folder) {
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return {};
    }
    ScratchFile file;
    // A sweep can find the new name before it is locked and remove it; then another is made.
    for (int attempt = 0; attempt < 8 && file.isNull(); ++attempt) {
        const QString name =
            QStringLiteral("Tiles-%1.v").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QByteArray bytes = QFile::encodeName(name);
        const int descriptor =
            ::openat(dir, bytes.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            if (errno == EEXIST) {
                continue;
            }
            break;
        }
        struct stat made {};
        // Where the folder takes no locks, no sweep can take one either, and the file is used
        // unlocked.
        lockWaiting(descriptor);
        if (::fstat(descriptor, &made) == 0 && sameFileAt(dir, bytes, made)) {
            file.path_ = QDir(folder).filePath(name);
            file.descriptor_ = descriptor;
        } else {
            ::close(descriptor);
        }
    }
    ::close(dir);
    return file;
}

ScratchFile::ScratchFile(ScratchFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(other.descriptor_) {
    other.path_.clear();
    other.descriptor_ = -1;
}

ScratchFile& ScratchFile::operator=(ScratchFile&& other) noexcept {
    if (this != &other) {
        release();
        path_ = std::move(other.path_);
        descriptor_ = other.descriptor_;
        other.path_.clear();
        other.descriptor_ = -1;
    }
    return *this;
}

ScratchFile::~ScratchFile() {
    release();
}

void ScratchFile::release() {
    if (descriptor_ < 0) {
        return;
    }
    // The name goes while the lock is held, so no sweep ever takes a name this file had.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(descriptor_);
    descriptor_ = -1;
    path_.clear();
}

bool isScratchFileName(const QString& name) {
    return name.size() > 8 && name.startsWith(QLatin1String("Tiles-")) && name.endsWith(QLatin1String(".v"));
}

int sweepScratchFolder(const QString& folder) {
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return 0;
    }
    int removed = 0;
    for (const QByteArray& name : scratchNamesIn(dir)) {
        removed += removeIfUnowned(dir, name) ? 1 : 0;
    }
    ::close(dir);
    return removed;
}

} // namespace lumeno::imaging
