#include "AtomicFile.h"

#include "UserError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeno::core {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::core::AtomicFile)
};

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw UserError(Texts::tr("Cannot write \"%1\": %2").arg(path, reason));
}

// The file a write to `path` must replace: symbolic links are followed (even a dangling one, whose
// target is then created), so that a link to a settings file in a dotfiles folder stays a link.
QString resolveLinks(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(nativePath(current).constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return current;
        }
        const QString target = QFileInfo(current).symLinkTarget();
        if (target.isEmpty()) {
            return current;
        }
        current = QDir::cleanPath(QFileInfo(current).dir().absoluteFilePath(target));
    }
    fail(path, Texts::tr("too many levels of symbolic links"));
}

void ensureFolder(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        throw UserError(Texts::tr("Cannot create folder \"%1\".").arg(folder));
    }
}

// The umask without changing it: umask() can only be read by setting it, which races with
// other threads creating files.
mode_t processUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok) {
                    return mode_t(mask);
                }
            }
        }
    }
    return 022;
}

struct FileMode {
    mode_t permissions = 0;
    std::optional<uid_t> owner;
    std::optional<gid_t> group;
};

FileMode modeFor(const QString& target) {
    struct stat info {};
    if (::stat(nativePath(target).constData(), &info) == 0) {
        return {info.st_mode & 07777, info.st_uid, info.st_gid};
    }
    return {0666 & ~processUmask(), std::nullopt, std::nullopt};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A fresh, empty file beside the target that no one else can have opened. Created with 0600 so
// that nothing reads a half-written copy of a private file; the final mode is set when complete.
QString createTemporary(const QString& target) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') +
                            QString::number(QRandomGenerator::global()->generate64(), 36);
        const int fd =
            ::open(nativePath(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST) {
            fail(target, systemReason());
        }
    }
    fail(target, Texts::tr("no free temporary name"));
}

// Gives the complete temporary file its final permissions and puts its bytes on the disk.
void finishTemporary(const QString& target, const QString& tempPath, const FileMode& mode) {
    Descriptor file(::open(nativePath(tempPath).constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        fail(target, systemReason());
    }
    if (mode.owner && mode.group) {
        // The replaced file's owner and group, as far as we may give them (the owner only as
        // root, the group only one we belong to); the permission bits are kept either way.
        if (::fchown(file.get(), *mode.owner, *mode.group) != 0) {
            [[maybe_unused]] const int ignored = ::fchown(file.get(), uid_t(-1), *mode.group);
        }
    }
    if (::fchmod(file.get(), mode.permissions) != 0 || ::fsync(file.get()) != 0 || !file.close()) {
        fail(target, systemReason());
    }
}

void syncFolder(const QString& target) {
    Descriptor folder(
        ::open(nativePath(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot sync a folder (EINVAL); the rename itself has happened then.
    if (folder.get() >= 0 && ::fsync(folder.get()) != 0 && errno != EINVAL) {
        fail(target, systemReason());
    }
}

bool writeAll(const QString& path, const QByteArray& content) {
    Descriptor file(::open(nativePath(path).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (file.get() < 0) {
        return false;
    }
    const char* data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(file.get(), data, size_t(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= written;
    }
    return file.close();
}

} // namespace

void writeFileAtomically(const QString& path, const QByteArray& content) {
    writeFileAtomically(path, [&content](const QString& tempPath) { return writeAll(tempPath, content); });
}

void writeFileAtomically(const QString& path, const std::function<bool(const QString& tempPath)>& write) {
    const QString target = resolveLinks(path);
    ensureFolder(target);
    const FileMode mode = modeFor(target);
    const QString tempPath = createTemporary(target);
    try {
        // The writer fills the file by its own means (a C library, say); the temporary stays ours.
        if (!write(tempPath)) {
            fail(path, Texts::tr("the file could not be written completely"));
        }
        finishTemporary(path, tempPath, mode);
        if (::rename(nativePath(tempPath).constData(), nativePath(target).constData()) != 0) {
            fail(path, systemReason());
        }
    } catch (...) {
        ::unlink(nativePath(tempPath).constData());
        throw;
    }
    syncFolder(target);
}

} // namespace lumeno::core
