#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>
#include <list>

namespace lumeno::explorer {

// Thumbnails kept in memory, by file path, within a byte bound: when a new one does not fit,
// the ones used least recently go first. Each remembers the file's modification time, so a
// changed file is not shown with its old picture.
class ThumbnailMemoryCache {
public:
    explicit ThumbnailMemoryCache(qint64 maxBytes);

    void setMaxBytes(qint64 bytes);
    qint64 maxBytes() const { return maxBytes_; }
    qint64 usedBytes() const { return usedBytes_; }
    int count() const { return int(index_.size()); }

    void insert(const QString& path, const QImage& thumbnail, const QDateTime& modified);
    // The thumbnail for the file as modified at `modified`, now the most recently used; null when
    // there is none or it was made of another version of the file.
    QImage find(const QString& path, const QDateTime& modified);
    bool contains(const QString& path) const { return index_.contains(path); }
    void clear();

    static qint64 bytesOf(const QImage& thumbnail);

private:
    struct Entry {
        QString path;
        QImage thumbnail;
        QDateTime modified;
    };
    void remove(std::list<Entry>::iterator entry);
    void trim();

    qint64 maxBytes_;
    qint64 usedBytes_ = 0;
    std::list<Entry> entries_; // the most recently used first
    QHash<QString, std::list<Entry>::iterator> index_;
};

} // namespace lumeno::explorer
