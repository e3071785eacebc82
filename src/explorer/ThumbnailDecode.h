#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace lumeno::imaging {
class FormatRegistry;
}

namespace lumeno::explorer {

struct ThumbnailSource {
    QImage picture; // at least the thumbnail's size where the file allows, Format_ARGB32
    QSize fullSize; // the original's size
};

// True for the registry's picture kinds a thumbnail can be made of: raster, fallback, vector
// and camera RAW (through its embedded preview). Video, documents and icon libraries keep their
// icons.
bool hasThumbnailKind(const QString& path, const imaging::FormatRegistry& registry);

// Decodes a file for a thumbnail of `side` pixels (longest side) through the loader's families:
// a JPEG reduced in the DCT, other raster files by content, the fallback library, SVG drawn at
// the size, camera RAW through LibRaw. Holds a claim of the shared pixel memory meanwhile.
// Throws DecodeError.
ThumbnailSource decodeForThumbnail(const QString& path, int side, const imaging::FormatRegistry& registry);

// The picture fitted into side × side with its aspect kept, never enlarged.
QSize thumbnailSizeOf(QSize picture, int side);

// The picture reduced to fit side × side (Lanczos-3 on this thread), opaque pictures without
// their alpha channel.
QImage scaleToThumbnail(const QImage& picture, int side);

} // namespace lumeno::explorer
