/*
 * Turns a picture file into thumbnail pixels in two steps. decodeForThumbnail chooses a decoder
 * from the registry's kind for the file's extension and returns ARGB32 pixels with a full size;
 * scaleToThumbnail then brings those pixels down to the final size. Both rely on thumbnailSizeOf
 * for the target, so a raster file can be decoded near its final size before the Lanczos pass.
 */
#include "ThumbnailDecode.h"

#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/FormatRegistry.h"
#include "imaging/FreeImageLibrary.h"
#include "imaging/LibRawLibrary.h"
#include "imaging/PixelMemoryBudget.h"
#include "imaging/Resampler.h"
#include "imaging/ScaledDecode.h"
#include "imaging/SvgRenderer.h"

#include <QCoreApplication>
#include <QImageReader>
#include <atomic>
#include <cmath>

namespace lumeno::explorer {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::explorer::ThumbnailDecode)
};

imaging::FormatKind kindOf(const QString& path, const imaging::FormatRegistry& registry) {
    return registry.kindFor(imaging::extensionKey(path));
}

QImage argb(QImage picture) {
    if (picture.format() != QImage::Format_ARGB32) {
        picture = picture.convertToFormat(QImage::Format_ARGB32);
    }
    return picture;
}

// Reads each row as QRgb, so the picture must have 32 bits a pixel. One pixel with alpha below 255
// settles the answer; a picture without pixels counts as opaque.
bool opaque(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// The kinds accepted here must match the cases of decodeForThumbnail, which throws for the rest.
bool hasThumbnailKind(const QString& path, const imaging::FormatRegistry& registry) {
    switch (kindOf(path, registry)) {
    case imaging::FormatKind::Raster:
    case imaging::FormatKind::Fallback:
    case imaging::FormatKind::Vector:
    case imaging::FormatKind::CameraRaw:
        return true;
    default:
        return false;
    }
}

QSize thumbnailSizeOf(QSize picture, int side) {
    const int longest = std::max(picture.width(), picture.height());
    if (longest <= side || longest <= 0) {
        return picture;
    }
    // 4000 × 3000 at side 256 gives scale 0.064 and 256 × 192. At 10000 × 10 the height comes to
    // 0.256 and rounds to 0, so it is raised to 1 to keep the picture from being empty.
    const double scale = double(side) / longest;
    return {std::max(1, int(std::lround(picture.width() * scale))),
            std::max(1, int(std::lround(picture.height() * scale)))};
}

QImage scaleToThumbnail(const QImage& picture, int side) {
    const QSize size = thumbnailSizeOf(picture.size(), side);
    // A picture that already fits skips the resampler but is still converted, because opaque()
    // needs 32-bit pixels.
    QImage scaled = size == picture.size()
                        ? argb(picture)
                        : imaging::resampleLanczos3(picture, size.width(), size.height(), 1);
    return opaque(scaled) ? scaled.convertToFormat(QImage::Format_RGB32) : scaled;
}

ThumbnailSource decodeForThumbnail(const QString& path, int side, const imaging::FormatRegistry& registry) {
    // Each decode is an entry of its own; the earliest running one never waits for the others.
    static std::atomic<std::int64_t> order{0};
    // The claim is a local object, so it is held until the function returns or throws. The atomic
    // counter gives decodes on different threads distinct, rising numbers.
    imaging::PixelMemoryBudget::Claim claim(imaging::sharedPixelMemory(), order++);
    ThumbnailSource source;
    switch (kindOf(path, registry)) {
    case imaging::FormatKind::Raster: {
        // The header alone gives the size; the reduced decode needs only the thumbnail's.
        const QSize stored = QImageReader(path).size();
        // When the header yields no size, the full square is the target.
        const QSize target = stored.isValid() ? thumbnailSizeOf(stored, side) : QSize(side, side);
        imaging::ScaledPicture scaled = imaging::decodeScaledFor(path, target);
        source.picture = argb(std::move(scaled.picture));
        // The decoder reports the full size because the picture may already be reduced; returning
        // here keeps the assignment after the switch from overwriting it.
        source.fullSize = scaled.fullSize;
        return source;
    }
    case imaging::FormatKind::Fallback:
        source.picture = argb(imaging::FreeImageLibrary::decode(path).picture);
        break;
    case imaging::FormatKind::Vector:
        source.picture = argb(imaging::renderSvgOnTransparent(path, QSize(side, side)));
        break;
    case imaging::FormatKind::CameraRaw:
        // Checked before decoding so that the error names the library that could not be loaded.
        if (!imaging::LibRawLibrary::available()) {
            throw imaging::DecodeError(Texts::tr("LibRaw (%1) cannot be loaded for \"%2\".")
                                           .arg(imaging::LibRawLibrary::libraryName(), path));
        }
        source.picture = argb(imaging::LibRawLibrary::decode(path).picture);
        break;
    default:
        throw imaging::DecodeError(
            Texts::tr("\"%1\" is not a picture this program makes thumbnails of.").arg(path));
    }
    source.fullSize = source.picture.size();
    return source;
}

} // namespace lumeno::explorer
