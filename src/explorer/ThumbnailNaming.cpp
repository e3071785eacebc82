/*
 * Works out where a file's thumbnail belongs in the shared cache. A path becomes an encoded URI,
 * the URI's MD5 the file name, and the size picks the folder, so the same path always leads to the
 * same place. The functions only build strings; they create no folders or files.
 */
#include "ThumbnailNaming.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lumeno::explorer {

QString thumbnailFolderName(ThumbnailSize size) {
    switch (size) {
    case ThumbnailSize::Normal:
        return QStringLiteral("normal");
    case ThumbnailSize::Large:
        return QStringLiteral("large");
    case ThumbnailSize::XLarge:
        return QStringLiteral("x-large");
    }
    return QStringLiteral("normal");
}

ThumbnailSize thumbnailSizeFor(int side) {
    // The enumerators' values are the sides: 128 gives Normal, 129 gives Large, and from 257 on it
    // is XLarge, even above 512.
    for (ThumbnailSize size : {ThumbnailSize::Normal, ThumbnailSize::Large}) {
        if (side <= int(size)) {
            return size;
        }
    }
    return ThumbnailSize::XLarge;
}

QString thumbnailCacheRoot() {
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString base = !cache.isEmpty() && QDir::isAbsolutePath(cache)
                             ? cache
                             : QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base + QStringLiteral("/thumbnails"));
}

QByteArray thumbnailUri(const QString& path) {
    // Symbolic links are not resolved, so a link and its target get different names.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
}

QString thumbnailFileName(const QByteArray& uri) {
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
           QStringLiteral(".png");
}

QString thumbnailPath(const QString& cacheRoot, ThumbnailSize size, const QByteArray& uri) {
    return cacheRoot + QLatin1Char('/') + thumbnailFolderName(size) + QLatin1Char('/') +
           thumbnailFileName(uri);
}

QString failRecordPath(const QString& cacheRoot, const QByteArray& uri) {
    return cacheRoot + QStringLiteral("/fail/lumeno2-" LUMENO_VERSION "/") + thumbnailFileName(uri);
}

bool isInsideThumbnailCache(const QString& cacheRoot, const QString& path) {
    // The closing slash keeps a sibling folder such as "thumbnails-old" from counting as inside
    // "thumbnails".
    const QString root = QDir::cleanPath(cacheRoot) + QLatin1Char('/');
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(root);
}

} // namespace lumeno::explorer
