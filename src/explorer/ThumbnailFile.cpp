#include "ThumbnailFile.h"

#include "ThumbnailNaming.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeno::explorer {

namespace {

const QString kUri = QStringLiteral("Thumb::URI");
const QString kMTime = QStringLiteral("Thumb::MTime");

// Made folder by folder so that each one made here is private from the start.
bool ensurePrivateFolder(const QString& folder) {
    if (QFileInfo(folder).isDir()) {
        return true;
    }
    const QString parent = QFileInfo(folder).absolutePath();
    // The root folder is its own parent, which ends the recursion if no existing folder was met on
    // the way up.
    if (parent == folder || !ensurePrivateFolder(parent)) {
        return false;
    }
    // Another thread or process may have made the folder since the check above; EEXIST therefore
    // counts as success.
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

// The cache's own way of writing: a private temporary file renamed over the target. No flush to
// the disk: a thumbnail lost in a crash is only made again, and hundreds of flushes would cost
// more than making them.
bool writePng(const QString& file, const QImage& picture) {
    const QString folder = QFileInfo(file).absolutePath();
    if (!ensurePrivateFolder(folder)) {
        return false;
    }
    // In the target's own folder, because a rename can't cross file systems. The leading dot hides
    // the file and the random part keeps simultaneous writers apart.
    const QString temp = folder + QStringLiteral("/.") + QFileInfo(file).fileName() + QLatin1Char('.') +
                         QString::number(QRandomGenerator::global()->generate64(), 36);
    const QByteArray tempName = QFile::encodeName(temp);
    // O_EXCL makes the open fail if the name is already taken, so an existing file is never
    // overwritten here. The mode gives the file its private rights from the moment it exists.
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool written = false;
    {
        QFile out;
        // Once this open succeeds, QFile owns the descriptor and closes it; if it fails, the
        // descriptor is still ours to close.
        if (out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            QImageWriter writer(&out, "png");
            written = writer.write(picture);
            out.close();
        } else {
            ::close(fd);
        }
    }
    // Whichever step failed, the temporary file is removed, and a thumbnail already at the target
    // stays as it was.
    if (!written || ::rename(tempName.constData(), QFile::encodeName(file).constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    return true;
}

void setStampText(QImage& picture, const SourceStamp& stamp) {
    picture.setText(kUri, QString::fromLatin1(stamp.uri));
    picture.setText(kMTime, QString::number(stamp.mtime));
    picture.setText(QStringLiteral("Software"), QStringLiteral("Lumeno 2 " LUMENO_VERSION));
}

// Read from the decoded picture: the reader's own text look-up splits keys at their colons.
// MTime counts whole seconds, so a file written twice within one second is told apart by its
// size where the cache recorded it.
bool namesStamp(const QImage& picture, const SourceStamp& stamp) {
    const QString size = picture.text(QStringLiteral("Thumb::Size"));
    return !picture.isNull() && picture.text(kUri).toLatin1() == stamp.uri &&
           picture.text(kMTime) == QString::number(stamp.mtime) &&
           (size.isEmpty() || size == QString::number(stamp.size));
}

} // namespace

SourceStamp sourceStamp(const QString& path) {
    SourceStamp stamp;
    const QFileInfo info(path);
    stamp.uri = thumbnailUri(info.absoluteFilePath());
    stamp.exists = info.exists();
    // For a missing file the time and size stay 0, while the URI is still filled in.
    if (stamp.exists) {
        stamp.mtime = info.lastModified().toSecsSinceEpoch();
        stamp.size = info.size();
    }
    return stamp;
}

QImage readValidThumbnail(const QString& file, const SourceStamp& stamp) {
    QImage picture = QImageReader(file, "png").read();
    return namesStamp(picture, stamp) ? picture : QImage();
}

bool writeThumbnail(const QString& file, const QImage& thumbnail, const SourceStamp& stamp, QSize fullSize) {
    // QImage shares its pixels until one copy changes, so the texts set here don't reach the
    // caller's picture.
    QImage picture = thumbnail;
    setStampText(picture, stamp);
    picture.setText(QStringLiteral("Thumb::Size"), QString::number(stamp.size));
    if (fullSize.isValid()) {
        picture.setText(QStringLiteral("Thumb::Image::Width"), QString::number(fullSize.width()));
        picture.setText(QStringLiteral("Thumb::Image::Height"), QString::number(fullSize.height()));
    }
    return writePng(file, picture);
}

bool writeFailRecord(const QString& file, const SourceStamp& stamp) {
    QImage mark(1, 1, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    setStampText(mark, stamp);
    return writePng(file, mark);
}

bool hasFailRecord(const QString& file, const SourceStamp& stamp) {
    return namesStamp(QImageReader(file, "png").read(), stamp);
}

void forgetThumbnails(const QString& cacheRoot, const QString& path) {
    const QByteArray uri = thumbnailUri(path);
    for (ThumbnailSize size : {ThumbnailSize::Normal, ThumbnailSize::Large, ThumbnailSize::XLarge}) {
        QFile::remove(thumbnailPath(cacheRoot, size, uri));
    }
    QFile::remove(failRecordPath(cacheRoot, uri));
}

} // namespace lumeno::explorer
