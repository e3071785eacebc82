#pragma once

#include "ThumbnailDecode.h"
#include "ThumbnailNaming.h"
#include "imaging/FormatRegistry.h"

#include <QImage>
#include <QString>
#include <functional>

namespace lumeno::explorer {

// One thumbnail for a file: the shared cache's when it is still valid, else made from the file
// and stored there; a file that cannot be decoded gets a failure record instead, and is not
// tried again until it changes. Safe to call from several threads at once.
class ThumbnailMaker {
public:
    // Decodes a file for a thumbnail of the given longest side; throws on failure. Tests wrap
    // the real one to count decodes.
    using Decoder = std::function<ThumbnailSource(const QString& path, int side)>;

    enum class Outcome { Cached, Made, Failed, NotAPicture };
    struct Result {
        QImage thumbnail;
        Outcome outcome = Outcome::NotAPicture;
    };

    explicit ThumbnailMaker(QString cacheRoot = thumbnailCacheRoot(),
                            QString registryFile = QString::fromLatin1(imaging::kRegistryFileName),
                            Decoder decoder = {});

    const QString& cacheRoot() const { return cacheRoot_; }
    const imaging::FormatRegistry& registry() const { return registry_; }
    // The program's own decoder, over the maker's registry; used unless another one is set.
    Decoder standardDecoder() const;
    void setDecoder(Decoder decoder) { decoder_ = std::move(decoder); }

    // False for folders, kinds that keep their icons and files inside the cache.
    bool makesThumbnailOf(const QString& path) const;
    Result make(const QString& path, ThumbnailSize size) const;

private:
    QString cacheRoot_;
    imaging::FormatRegistry registry_;
    Decoder decoder_;
};

} // namespace lumeno::explorer
