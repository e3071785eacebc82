#include "AvifCodec.h"

#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <avif/avif.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace lumeno::imaging::codecs {

namespace {
struct DecoderDeleter {
    void operator()(avifDecoder* d) const { avifDecoderDestroy(d); }
};
} // namespace

bool looksLikeAvif(const QByteArray& head) {
    if (head.size() < 12 || std::memcmp(head.constData() + 4, "ftyp", 4) != 0) {
        return false;
    }
    const QByteArray brand = head.mid(8, 4);
    return brand == "avif" || brand == "avis";
}

QImage decodeAvif(const QByteArray& data) {
    std::unique_ptr<avifDecoder, DecoderDeleter> decoder(avifDecoderCreate());
    if (!decoder) {
        throw DecodeError(QStringLiteral("AVIF: the decoder cannot start."));
    }
    decoder->imageSizeLimit = static_cast<uint32_t>(std::min<std::int64_t>(pixelBudget(), AVIF_DEFAULT_IMAGE_SIZE_LIMIT));
    decoder->maxThreads = 2;
    avifResult result = avifDecoderSetIOMemory(decoder.get(), reinterpret_cast<const uint8_t*>(data.constData()),
                                               static_cast<size_t>(data.size()));
    if (result == AVIF_RESULT_OK) {
        result = avifDecoderParse(decoder.get());
    }
    if (result == AVIF_RESULT_OK) {
        result = avifDecoderNextImage(decoder.get());
    }
    if (result != AVIF_RESULT_OK) {
        throw DecodeError(QStringLiteral("AVIF: %1").arg(QString::fromLatin1(avifResultToString(result))));
    }
    avifImage* image = decoder->image;
    QImage picture = allocatePicture(image->width, image->height, "AVIF");
    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image);
    rgb.format = AVIF_RGB_FORMAT_BGRA;
    rgb.depth = 8;
    rgb.pixels = picture.bits();
    rgb.rowBytes = static_cast<uint32_t>(picture.bytesPerLine());
    result = avifImageYUVToRGB(image, &rgb);
    if (result != AVIF_RESULT_OK) {
        throw DecodeError(QStringLiteral("AVIF: %1").arg(QString::fromLatin1(avifResultToString(result))));
    }
    return picture;
}

} // namespace lumeno::imaging::codecs
