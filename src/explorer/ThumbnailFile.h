#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace lumeno::explorer {

// What a cached thumbnail must name to stand for a file: its URI and modification time (whole
// seconds), and the size the cache records beside them.
struct SourceStamp {
    QByteArray uri;
    qint64 mtime = 0;
    qint64 size = 0;
    bool exists = false;
};

SourceStamp sourceStamp(const QString& path);

// The thumbnail stored in `file` when it is readable and names the stamp's URI and MTime; a null
// picture otherwise (missing, torn, or made for another version of the file).
QImage readValidThumbnail(const QString& file, const SourceStamp& stamp);

// Stores a thumbnail with the cache's text chunks (Thumb::URI, Thumb::MTime, Thumb::Size,
// Thumb::Image::Width/Height of the original, Software). Readers see the old file or the
// complete new one: it is written beside its place and renamed over it. The file is private to
// the user (0600) and so are the folders made for it (0700). False when it cannot be written.
bool writeThumbnail(const QString& file, const QImage& thumbnail, const SourceStamp& stamp, QSize fullSize);

// A failure record: a one-pixel PNG with the URI and MTime, so a file that cannot be read is not
// tried again until it changes.
bool writeFailRecord(const QString& file, const SourceStamp& stamp);
bool hasFailRecord(const QString& file, const SourceStamp& stamp);

// Removes the cache's thumbnails (every size) and failure record of `path`: the program wrote
// the file anew, possibly within the second its thumbnail names.
void forgetThumbnails(const QString& cacheRoot, const QString& path);

} // namespace lumeno::explorer
