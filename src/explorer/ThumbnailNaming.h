#pragma once

#include <QString>

namespace lumeno::explorer {

// The shared thumbnail cache's size folders and their longest sides in pixels.
enum class ThumbnailSize { Normal = 128, Large = 256, XLarge = 512 };

QString thumbnailFolderName(ThumbnailSize size);

// The smallest size folder whose thumbnails are at least `side` pixels; the largest when none is.
ThumbnailSize thumbnailSizeFor(int side);

// `$XDG_CACHE_HOME/thumbnails`, or `~/.cache/thumbnails` when the variable is unset or not an
// absolute path.
QString thumbnailCacheRoot();

// The file's URI as the desktop names it in the cache: "file://" and the absolute path,
// percent-encoded (spaces, non-ASCII letters, '#', '%').
QByteArray thumbnailUri(const QString& path);

// The cache's file name for a URI: the hex MD5 of the URI and ".png".
QString thumbnailFileName(const QByteArray& uri);

QString thumbnailPath(const QString& cacheRoot, ThumbnailSize size, const QByteArray& uri);
// Where this program records that it could not make a thumbnail for the URI.
QString failRecordPath(const QString& cacheRoot, const QByteArray& uri);

// True for files inside the cache: thumbnails of thumbnails are never made.
bool isInsideThumbnailCache(const QString& cacheRoot, const QString& path);

} // namespace lumeno::explorer
