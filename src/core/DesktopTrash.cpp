/*
 * Keeps a recoverable copy of a file in the desktop's trash while the file itself stays in place.
 * copyToTrash resolves the path, picks a trash folder on the file's own device where it can,
 * claims a name by creating the info file, then links or copies the contents beside it. The
 * system-call helpers only return false, and copyToTrash turns that into a UserError worded from
 * errno, so the cause has to be read before another call replaces it. trashInfoOriginalPath undoes
 * the encoding that infoText applies.
 */
#include "DesktopTrash.h"

#include "UserError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeno::core {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString reason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

[[noreturn]] void fail(const QString& path, const QString& why) {
    throw UserError(
        QCoreApplication::translate("DesktopTrash", "Cannot keep a copy of \"%1\" in the trash: %2")
            .arg(path, why));
}

bool statOf(const QString& path, struct stat& info) {
    return ::stat(native(path).constData(), &info) == 0;
}

// A relative XDG_DATA_HOME is ignored just like an unset one, so the result does not depend on the
// current folder.
QString homeTrash() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome)) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(dataHome + QStringLiteral("/Trash"));
}

// The top folder of the mount `path` is on: the last parent on the same device.
QString mountTop(const QString& path, dev_t device) {
    QString top = QFileInfo(path).absolutePath();
    while (top != QStringLiteral("/")) {
        const QString parent = QFileInfo(top).absolutePath();
        struct stat info {};
        if (!statOf(parent, info) || info.st_dev != device) {
            break;
        }
        top = parent;
    }
    return top;
}

// An existing entry is accepted, but lstat then insists on a real folder, so a file or a symbolic
// link of that name is refused. The 0700 mode applies only to a folder made here.
bool makePrivateFolder(const QString& path) {
    if (::mkdir(native(path).constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info {};
    return ::lstat(native(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The trash for a file on `device` (files/ and info/ made) and the top folder its Path= values are
// relative to (empty: absolute paths). Empty trash when none can be had there.
struct TrashPlace {
    QString folder;
    QString top;
};

bool prepare(const QString& folder) {
    return makePrivateFolder(folder) && makePrivateFolder(folder + QStringLiteral("/files")) &&
           makePrivateFolder(folder + QStringLiteral("/info"));
}

// Tries the home trash, then the mount's shared trash, then the user's own folder at the mount's
// top. Staying on the file's device is what lets copyToTrash use a hard link.
TrashPlace trashFor(const QString& path, dev_t device) {
    const QString home = homeTrash();
    // mkdir in prepare makes a single level, so the parents must exist first. The device is also
    // read from the parent, since the trash folder itself may not exist yet.
    QDir().mkpath(QFileInfo(home).absolutePath());
    struct stat homeInfo {};
    if (statOf(QFileInfo(home).absolutePath(), homeInfo) && homeInfo.st_dev == device && prepare(home)) {
        return {home, {}};
    }
    const QString top = mountTop(path, device);
    const QString uid = QString::number(::getuid());
    // $topdir/.Trash is shared by the administrator: used only when it is a real folder with the
    // sticky bit, never through a link.
    const QString shared = top + QStringLiteral("/.Trash");
    struct stat sharedInfo {};
    if (::lstat(native(shared).constData(), &sharedInfo) == 0 && S_ISDIR(sharedInfo.st_mode) &&
        (sharedInfo.st_mode & S_ISVTX) != 0 && prepare(shared + QLatin1Char('/') + uid)) {
        return {shared + QLatin1Char('/') + uid, top};
    }
    const QString own = top + QStringLiteral("/.Trash-") + uid;
    struct stat ownInfo {};
    // prepare also accepts a folder that was already there, so its owner is compared with the
    // current user before it is used.
    if (prepare(own) && ::lstat(native(own).constData(), &ownInfo) == 0 && ownInfo.st_uid == ::getuid()) {
        return {own, top};
    }
    return {};
}

bool syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // EINVAL means the file system does not support syncing a folder, which counts as success.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// write may take only part of the data: if 4 of 10 bytes are accepted, the next round starts at
// byte 4 with 6 left. A call interrupted by a signal is repeated.
bool writeWhole(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// A copy of `source` at `target` (a new file), on disk before it returns.
bool copyFlushed(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    // O_EXCL makes an existing target fail with EEXIST instead of being overwritten; copyToTrash
    // relies on that to move on to another name.
    const int fd = ::open(native(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        // An empty chunk before the end of the file means the read failed; without this test the
        // loop would not end.
        ok = !chunk.isEmpty() && writeWhole(fd, chunk);
    }
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released after a failure too, and an error
    // reported by close still counts.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(native(target).constData());
    }
    return ok;
}

// Attempt 0 keeps the name. Attempt 1 turns "photo.tar.gz" into "photo.tar.2.gz" and "README" into
// "README.2", so the last suffix survives.
QString candidateName(const QFileInfo& file, int attempt) {
    if (attempt == 0) {
        return file.fileName();
    }
    const QString suffix = file.suffix();
    const QString stem = suffix.isEmpty() ? file.fileName() : file.completeBaseName();
    return stem + QLatin1Char('.') + QString::number(attempt + 1) +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// With the top /mnt/usb, the file /mnt/usb/a b/c.png is stored as "a%20b/c.png". Slashes stay
// readable, while a line break in a name is encoded and cannot split the Path line. The date is
// local time.
QByteArray infoText(const QString& original, const QString& top) {
    const QString stored = top.isEmpty() ? original : QDir(top).relativeFilePath(original);
    return QByteArray("[Trash Info]\nPath=") + QUrl::toPercentEncoding(stored, "/") + "\nDeletionDate=" +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toLatin1() + "\n";
}

} // namespace

// A hard link shares its data with the original, so the caller must replace the original by
// renaming a new file over it; writing into it would change the trashed contents too.
TrashedFile copyToTrash(const QString& path) {
    const QFileInfo file(path);
    // Symbolic links are resolved here, so the info file names the real file. The result is empty
    // when the file does not exist.
    const QString original = file.canonicalFilePath();
    struct stat info {};
    if (original.isEmpty() || !statOf(original, info) || !S_ISREG(info.st_mode)) {
        fail(path, QCoreApplication::translate("DesktopTrash", "it is not a file that can be read."));
    }
    TrashPlace place = trashFor(original, info.st_dev);
    if (place.folder.isEmpty()) {
        // No trash on that file system: the home trash takes a copy.
        place = {homeTrash(), {}};
        if (!prepare(place.folder)) {
            fail(path, reason());
        }
    }
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString name = candidateName(QFileInfo(original), attempt);
        TrashedFile trashed{place.folder + QStringLiteral("/files/") + name,
                            place.folder + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo")};
        // The info file claims the name: created exclusively, as the trash's other users do.
        const int fd =
            ::open(native(trashed.infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            fail(path, reason());
        }
        const bool written = writeWhole(fd, infoText(original, place.top)) && ::fsync(fd) == 0;
        ::close(fd);
        if (!written) {
            const QString why = reason();
            ::unlink(native(trashed.infoPath).constData());
            fail(path, why);
        }
        // Any failure to link falls back to copying, which covers a trash on another device. If
        // the name under files/ is taken, the copy fails with EEXIST as well.
        if (::link(native(original).constData(), native(trashed.trashedPath).constData()) != 0 &&
            !copyFlushed(original, trashed.trashedPath)) {
            const int error = errno;
            ::unlink(native(trashed.infoPath).constData());
            if (error == EEXIST) {
                continue; // a stray file without info: leave it and take another name
            }
            errno = error;
            fail(path, reason());
        }
        // Makes the new folder entries durable. The results are not checked, so a folder that
        // cannot be synced does not undo the finished copy.
        syncFolder(place.folder + QStringLiteral("/files"));
        syncFolder(place.folder + QStringLiteral("/info"));
        return trashed;
    }
    fail(path, QCoreApplication::translate("DesktopTrash", "no free name in the trash."));
}

// The info file goes last, so the name stays claimed until the copy is gone.
void removeFromTrash(const TrashedFile& trashed) {
    ::unlink(native(trashed.trashedPath).constData());
    ::unlink(native(trashed.infoPath).constData());
}

QString trashInfoOriginalPath(const QString& infoPath) {
    QFile file(infoPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.first().trimmed() != "[Trash Info]") {
        return {};
    }
    for (const QByteArray& line : lines) {
        if (!line.startsWith("Path=")) {
            continue;
        }
        QString stored = QUrl::fromPercentEncoding(line.mid(5).trimmed());
        if (QDir::isAbsolutePath(stored)) {
            return stored;
        }
        // $topdir/.Trash-$uid/info/… or $topdir/.Trash/$uid/info/…
        QDir trash = QFileInfo(infoPath).absoluteDir();
        // From /mnt/usb/.Trash-1000/info, one step up gives the trash and a second gives /mnt/usb.
        // For /mnt/usb/.Trash/1000/info the second step only reaches .Trash, hence the extra one
        // below.
        trash.cdUp();
        QDir top = trash;
        top.cdUp();
        if (!trash.dirName().startsWith(QStringLiteral(".Trash-"))) {
            top.cdUp();
        }
        return QDir::cleanPath(top.absoluteFilePath(stored));
    }
    return {};
}

} // namespace lumeno::core
