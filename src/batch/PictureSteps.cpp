#include "PictureSteps.h"

#include "ResizeRule.h"
#include "imaging/ColourConversion.h"
#include "imaging/DecodeError.h"
#include "imaging/ExifOrientation.h"
#include "imaging/FileBytes.h"
#include "imaging/FileDecoder.h"
#include "imaging/LibRawLibrary.h"
#include "imaging/RasterLoader.h"
#include "imaging/Resampler.h"
#include "imaging/ScaledDecode.h"
#include "imaging/SvgRenderer.h"
#include "imaging/TilePyramid.h"
#include "imaging/TileSource.h"
#include "imaging/codecs/JpegCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

namespace lumeno::batch {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::batch::PictureSteps)
};

// The stored size of a JPEG from the start of the file, without decoding it; invalid for
// other files or when the header lies further in.
QSize peekJpegSize(const QString& fileName, const imaging::DecodeFidelity& fidelity) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray head = file.read(qint64{256} * 1024);
    if (!imaging::codecs::looksLikeJpeg(head)) {
        return {};
    }
    try {
        const auto header = imaging::codecs::readJpegHeader(head);
        // The resize rule needs the size as seen: a picture stored as 4000 x 3000 with EXIF
        // orientation 6 counts as 3000 x 4000. Without autoOrient, 1 leaves the stored size.
        const int turn = fidelity.autoOrient ? imaging::exifOrientation(head) : 1;
        return imaging::uprightSize({header.width, header.height}, turn);
    } catch (const std::exception&) {
        // A header that cannot be parsed is not an error yet; the invalid size sends the file to
        // decodeAnyPicture, which reads it or throws.
        return {};
    }
}

bool usable(QSize size) {
    return size.width() > 0 && size.height() > 0;
}

void refuseFolder(const QString& fileName) {
    if (QFileInfo(fileName).isDir()) {
        throw imaging::DecodeError(Texts::tr("\"%1\" is a folder, not a picture.").arg(fileName));
    }
}

// Raster readers by content first; the registry's other families for what they do not take.
QImage decodeAnyPicture(const QString& fileName, const imaging::FormatRegistry& registry,
                        const SourceReading& reading) {
    const imaging::FormatKind kindByName = registry.kindFor(imaging::extensionKey(fileName));
    // A DNG is a TIFF too: the raster readers would take its preview or sensor strip as is.
    if (reading.cameraRaw && kindByName == imaging::FormatKind::CameraRaw) {
        if (!imaging::LibRawLibrary::available()) {
            throw imaging::DecodeError(
                Texts::tr("\"%1\" is a camera RAW file and LibRaw (%2) cannot be loaded.")
                    .arg(fileName, imaging::LibRawLibrary::libraryName()));
        }
        return imaging::LibRawLibrary::decode(fileName).picture.convertToFormat(QImage::Format_ARGB32);
    }
    try {
        return imaging::decodeStillFile(fileName, reading.fidelity).convertToFormat(QImage::Format_ARGB32);
    } catch (const imaging::DecodeError& first) {
        if (kindByName != imaging::FormatKind::Vector && kindByName != imaging::FormatKind::Fallback) {
            throw;
        }
        if (kindByName == imaging::FormatKind::Vector && reading.vectorOwnSize) {
            return imaging::renderSvgOnTransparent(fileName, reading.vectorSize);
        }
        return imaging::decodeByRegistry(fileName, registry).convertToFormat(QImage::Format_ARGB32);
    }
}

// A picture too large to decode whole lightly, reduced by the resize: libvips's thumbnail
// streams through the file to a size at least the target's either way (the resampler makes the
// rest), so the run never holds the full decode. Only where its sRGB, upright result is what
// the run reads anyway.
std::optional<DecodedEntry> streamedReduction(const QString& fileName, const ResizeOptions& resize,
                                              const SourceReading& reading) {
    constexpr qint64 kWholeDecodeBytes = qint64(256) << 20;
    if (!reading.fidelity.convertColour ||
        reading.fidelity.autoOrient != imaging::decodeFidelity().autoOrient) {
        return std::nullopt;
    }
    const QSize stored = imaging::storedPictureSize(fileName);
    if (!usable(stored) || qint64(stored.width()) * stored.height() * 4 <= kWholeDecodeBytes) {
        return std::nullopt;
    }
    const QSize target = computeResizedSize(stored, resize);
    if (!usable(target) || (target.width() >= stored.width() && target.height() >= stored.height())) {
        return std::nullopt;
    }
    const double scale =
        std::max(double(target.width()) / stored.width(), double(target.height()) / stored.height());
    const QSize within(int(std::ceil(stored.width() * scale)), int(std::ceil(stored.height() * scale)));
    DecodedEntry entry;
    entry.picture = imaging::thumbnailPicture(fileName, within);
    entry.fullSize = stored;
    if ((entry.picture.width() > entry.picture.height()) != (stored.width() > stored.height())) {
        entry.fullSize.transpose(); // turned upright by its orientation
    }
    entry.target = computeResizedSize(entry.fullSize, resize);
    return entry;
}

} // namespace

DecodedEntry decodeForResize(const QString& fileName, const ResizeOptions& resize,
                             const imaging::FormatRegistry& registry, const SourceReading& reading) {
    refuseFolder(fileName);
    DecodedEntry entry;
    const QSize peeked = peekJpegSize(fileName, reading.fidelity);
    if (usable(peeked)) {
        const QSize target = computeResizedSize(peeked, resize);
        // A size the run refuses still needs the file checked; the smallest decode does that.
        const QSize want = usable(target) ? target : QSize(1, 1);
        imaging::DecodeFidelity storedColours = reading.fidelity;
        storedColours.convertColour = false;
        imaging::ScaledPicture scaled = imaging::decodeScaledFor(fileName, want, storedColours);
        entry.picture = std::move(scaled.picture);
        entry.fullSize = scaled.fullSize;
        if (reading.fidelity.convertColour) {
            entry.pendingProfile = std::move(scaled.unconvertedProfile);
        }
    } else if (std::optional<DecodedEntry> streamed = streamedReduction(fileName, resize, reading)) {
        return *streamed;
    } else {
        entry.picture = decodeAnyPicture(fileName, registry, reading);
        entry.fullSize = entry.picture.size();
    }
    entry.target = computeResizedSize(entry.fullSize, resize);
    return entry;
}

QImage resampleTo(const QImage& picture, QSize size, int threads) {
    if (picture.size() == size) {
        return picture;
    }
    return imaging::resampleLanczos3(picture, size.width(), size.height(), threads);
}

QImage resizedInSrgb(DecodedEntry& decoded, int threads) {
    QImage picture = resampleTo(decoded.picture, decoded.target, threads);
    // When no resampling was needed both images share their pixels; letting go of this one frees
    // the source, or saves a copy when the colours are changed in place. The entry has no picture
    // afterwards, so call this once per entry.
    decoded.picture = QImage();
    if (!decoded.pendingProfile.isEmpty()) {
        imaging::convertToSrgb(picture, decoded.pendingProfile);
    }
    return picture;
}

QImage decodeWholeFile(const QString& fileName, const imaging::FormatRegistry& registry,
                       const SourceReading& reading) {
    refuseFolder(fileName);
    return decodeAnyPicture(fileName, registry, reading);
}

} // namespace lumeno::batch
