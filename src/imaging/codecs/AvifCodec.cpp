/*
 * Reads and writes AVIF through libavif, with owning wrappers that release its decoder, encoder
 * and image objects on every exit, thrown errors included. Decoding converts directly into the
 * memory of a Qt image, and encoding converts from one, so neither needs a second pixel buffer on
 * the RGB side. Colour profile and orientation are read separately by parsing the container, and
 * the decoded pixels do not have them applied. Failures while decoding or encoding become
 * exceptions carrying libavif's message, while reading the properties falls back to defaults.
 */
#include "AvifCodec.h"

#include "core/Owned.h"
#include "imaging/ColourConversion.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <avif/avif.h>
#include <cstring>
#include <memory>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::AvifCodec)
};

} // namespace

namespace {
using Decoder = core::Owned<avifDecoder, avifDecoderDestroy>;
using Encoder = core::Owned<avifEncoder, avifEncoderDestroy>;
using Image = core::Owned<avifImage, avifImageDestroy>;
} // namespace

bool looksLikeAvif(const QByteArray& head) {
    // An ISO media file starts with a 4-byte box size, then "ftyp", then the major brand at offset
    // 8; 12 bytes cover all three. The compatible brands after it are not looked at.
    if (head.size() < 12 || std::memcmp(head.constData() + 4, "ftyp", 4) != 0) {
        return false;
    }
    const QByteArray brand = head.mid(8, 4);
    return brand == "avif" || brand == "avis";
}

QImage decodeAvif(const QByteArray& data) {
    const Decoder decoder(avifDecoderCreate());
    if (!decoder) {
        throw DecodeError(Texts::tr("AVIF: the decoder cannot start."));
    }
    // The limit counts pixels. Taking the smaller of the two values keeps it within the budget and
    // within libavif's own default.
    decoder->imageSizeLimit =
        static_cast<uint32_t>(std::min<std::int64_t>(pixelBudget(), AVIF_DEFAULT_IMAGE_SIZE_LIMIT));
    decoder->maxThreads = 2;
    // libavif reads from this memory without copying it, so `data` has to stay unchanged until the
    // decoder is gone. Each later step runs only after the one before succeeded, which leaves the
    // first failure in `result`.
    avifResult result = avifDecoderSetIOMemory(
        decoder.get(), reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size()));
    if (result == AVIF_RESULT_OK) {
        result = avifDecoderParse(decoder.get());
    }
    if (result == AVIF_RESULT_OK) {
        result = avifDecoderNextImage(decoder.get());
    }
    if (result != AVIF_RESULT_OK) {
        throw DecodeError(Texts::tr("AVIF: %1").arg(QString::fromLatin1(avifResultToString(result))));
    }
    // Owned by the decoder: it must not be destroyed here or used after the decoder.
    avifImage* image = decoder->image;
    QImage picture = allocatePicture(image->width, image->height, "AVIF");
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image);
    // B, G, R, A in memory is how a little-endian machine stores a 32-bit QRgb.
    rgb.format = AVIF_RGB_FORMAT_BGRA;
    rgb.depth = 8;
    // libavif writes straight into the Qt image. The row length has to be Qt's, and there is no
    // buffer of libavif's to free for `rgb`.
    rgb.pixels = picture.bits();
    rgb.rowBytes = static_cast<uint32_t>(picture.bytesPerLine());
    result = avifImageYUVToRGB(image, &rgb);
    if (result != AVIF_RESULT_OK) {
        throw DecodeError(Texts::tr("AVIF: %1").arg(QString::fromLatin1(avifResultToString(result))));
    }
    return picture;
}

namespace {

// Rotation (anti-clockwise quarters) first, then the mirror, as EXIF numbers them.
int orientationOf(const avifImage& image) {
    const bool rotated = (image.transformFlags & AVIF_TRANSFORM_IROT) != 0;
    const bool mirrored = (image.transformFlags & AVIF_TRANSFORM_IMIR) != 0;
    // An absent rotation counts as angle 0. The remainder keeps the row index inside the table.
    const int angle = rotated ? image.irot.angle % 4 : 0;
    // Rows: angle 0–3; columns: no mirror, top-bottom (mode 0), left-right (mode 1).
    constexpr int kTable[4][3] = {{1, 4, 2}, {8, 5, 7}, {3, 2, 4}, {6, 7, 5}};
    // A file with angle 1 and no mirror takes row 1, column 0, which is orientation 8. Angle 0
    // with mirror mode 1 takes row 0, column 2, which is orientation 2.
    return kTable[angle][mirrored ? 1 + (image.imir.mode & 1) : 0];
}

} // namespace

// Stops after parsing, which already fills in the profile, the colour code points and the
// transforms. A failure returns the defaults instead of throwing.
AvifProperties readAvifProperties(const QByteArray& data) {
    AvifProperties properties;
    const Decoder decoder(avifDecoderCreate());
    if (!decoder) {
        return properties;
    }
    if (avifDecoderSetIOMemory(decoder.get(), reinterpret_cast<const uint8_t*>(data.constData()),
                               static_cast<size_t>(data.size())) != AVIF_RESULT_OK ||
        avifDecoderParse(decoder.get()) != AVIF_RESULT_OK) {
        return properties;
    }
    const avifImage* image = decoder->image;
    // Copies the profile, because the bytes belong to the decoder and go away with it.
    properties.iccProfile =
        QByteArray(reinterpret_cast<const char*>(image->icc.data), static_cast<qsizetype>(image->icc.size));
    if (properties.iccProfile.isEmpty()) {
        // Colours named by code points (the nclx box), such as Display P3 from phones.
        properties.iccProfile = profileFromCodePoints(image->colorPrimaries, image->transferCharacteristics);
    }
    properties.orientation = orientationOf(*image);
    return properties;
}

} // namespace lumeno::imaging::codecs

#include "Transparency.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"

namespace lumeno::imaging::codecs {

namespace {
[[noreturn]] void encodeFailed(avifResult result) {
    throw core::UserError(Texts::tr("AVIF: %1").arg(QString::fromLatin1(avifResultToString(result))));
}
} // namespace

void encodeAvif(const QImage& picture, const QString& path, const QByteArray& exif, const QByteArray& xmp,
                const QByteArray& iccProfile) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) {
        throw core::UserError(Texts::tr("AVIF: the picture is empty."));
    }
    const Image image(avifImageCreate(static_cast<uint32_t>(source.width()),
                                      static_cast<uint32_t>(source.height()), 8, AVIF_PIXEL_FORMAT_YUV444));
    if (!image) {
        throw core::UserError(Texts::tr("AVIF: out of memory."));
    }
    // Must be set before the conversion below, which scales the samples to this range.
    image->yuvRange = AVIF_RANGE_FULL;
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image.get());
    rgb.format = AVIF_RGB_FORMAT_BGRA;
    rgb.depth = 8;
    // For an opaque picture this keeps libavif from making an alpha plane.
    rgb.ignoreAlpha = anyTransparent(source) ? AVIF_FALSE : AVIF_TRUE;
    // The conversion just reads these pixels; the cast is needed because the structure serves both
    // directions.
    rgb.pixels = const_cast<uint8_t*>(source.constBits());
    rgb.rowBytes = static_cast<uint32_t>(source.bytesPerLine());
    avifResult result = avifImageRGBToYUV(image.get(), &rgb);
    if (result != AVIF_RESULT_OK) {
        encodeFailed(result);
    }
    auto raw = [](const QByteArray& b) { return reinterpret_cast<const uint8_t*>(b.constData()); };
    if (!exif.isEmpty()) {
        avifImageSetMetadataExif(image.get(), raw(exif), static_cast<size_t>(exif.size()));
        // The picture is written upright: libavif turns the EXIF orientation into irot/imir.
        image->transformFlags &= ~(AVIF_TRANSFORM_IROT | AVIF_TRANSFORM_IMIR);
    }
    if (!xmp.isEmpty()) {
        avifImageSetMetadataXMP(image.get(), raw(xmp), static_cast<size_t>(xmp.size()));
    }
    if (!iccProfile.isEmpty()) {
        avifImageSetProfileICC(image.get(), raw(iccProfile), static_cast<size_t>(iccProfile.size()));
    }
    const Encoder encoder(avifEncoderCreate());
    if (!encoder) {
        throw core::UserError(Texts::tr("AVIF: the encoder cannot start."));
    }
    encoder->maxThreads = 2;
    encoder->speed = 8;
    // Quantizers run from 0 (best) to 63 (worst). Colour may go up to 16, while alpha is held at 0
    // so that its edges stay exact.
    encoder->minQuantizer = 0;
    encoder->maxQuantizer = 16;
    encoder->minQuantizerAlpha = 0;
    encoder->maxQuantizerAlpha = 0;
    avifRWData output = AVIF_DATA_EMPTY;
    result = avifEncoderWrite(encoder.get(), image.get(), &output);
    if (result != AVIF_RESULT_OK) {
        // Freed before reporting, since the call below throws and does not come back.
        avifRWDataFree(&output);
        encodeFailed(result);
    }
    // Copies the result so that libavif's buffer is released before the file is written, a step
    // that may throw.
    const QByteArray bytes(reinterpret_cast<const char*>(output.data), static_cast<qsizetype>(output.size));
    avifRWDataFree(&output);
    core::writeFileAtomically(path, bytes);
}

} // namespace lumeno::imaging::codecs
