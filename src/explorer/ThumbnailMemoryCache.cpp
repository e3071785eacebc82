/*
 * Pairs a list ordered by last use with a hash of iterators into it, so finding an entry and
 * moving it to the front need no search. This works because std::list iterators stay valid while
 * other entries come and go. List, hash and byte total must change together, which insert, remove
 * and clear see to.
 */
#include "ThumbnailMemoryCache.h"

namespace lumeno::explorer {

ThumbnailMemoryCache::ThumbnailMemoryCache(qint64 maxBytes) : maxBytes_(std::max<qint64>(0, maxBytes)) {}

qint64 ThumbnailMemoryCache::bytesOf(const QImage& thumbnail) {
    return thumbnail.sizeInBytes();
}

void ThumbnailMemoryCache::setMaxBytes(qint64 bytes) {
    maxBytes_ = std::max<qint64>(0, bytes);
    trim();
}

void ThumbnailMemoryCache::insert(const QString& path, const QImage& thumbnail, const QDateTime& modified) {
    // The old entry goes even if the new picture is then refused, so a stale one cannot linger.
    if (const auto found = index_.constFind(path); found != index_.constEnd()) {
        remove(found.value());
    }
    if (thumbnail.isNull() || bytesOf(thumbnail) > maxBytes_) {
        return;
    }
    entries_.push_front(Entry{path, thumbnail, modified});
    index_.insert(path, entries_.begin());
    usedBytes_ += bytesOf(thumbnail);
    trim();
}

QImage ThumbnailMemoryCache::find(const QString& path, const QDateTime& modified) {
    const auto found = index_.constFind(path);
    if (found == index_.constEnd()) {
        return QImage();
    }
    const auto entry = found.value();
    if (entry->modified != modified) {
        remove(entry);
        return QImage();
    }
    // Relinks the node without copying, so the iterator in index_ stays good.
    entries_.splice(entries_.begin(), entries_, entry);
    return entry->thumbnail;
}

void ThumbnailMemoryCache::clear() {
    entries_.clear();
    index_.clear();
    usedBytes_ = 0;
}

void ThumbnailMemoryCache::remove(std::list<Entry>::iterator entry) {
    usedBytes_ -= bytesOf(entry->thumbnail);
    // Reads entry->path, so it must come before the erase.
    index_.remove(entry->path);
    entries_.erase(entry);
}

void ThumbnailMemoryCache::trim() {
    while (usedBytes_ > maxBytes_ && !entries_.empty()) {
        remove(std::prev(entries_.end()));
    }
}

} // namespace lumeno::explorer
