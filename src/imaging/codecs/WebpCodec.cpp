/*
 * Reads and writes WebP through libwebp. decodeWebp takes the header's features and checks the
 * size before any pixels are allocated, then sends an animated file to the animation decoder for
 * its first frame and a still one to the incremental decoder, which fills the picture's own rows.
 * Input that cannot be read ends in DecodeError, a decode no longer wanted in DecodeCancelled.
 * encodeWebp compresses in memory and passes the finished bytes to the atomic file writer, so a
 * failed encode does not touch the target path.
 */
#include "WebpCodec.h"

#include "core/Owned.h"
#include "imaging/DecodeCancel.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <webp/decode.h>
#include <webp/demux.h>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::WebpCodec)
};

} // namespace

// RIFF files of other kinds, such as WAV, start with the same four bytes; the form type at offset
// 8, after the tag and the length, tells them apart. The size test comes first because the
// comparison reads bytes 8 to 11.
bool looksLikeWebp(const QByteArray& head) {
    return head.size() >= 12 && head.startsWith("RIFF") && std::memcmp(head.constData() + 8, "WEBP", 4) == 0;
}

namespace {

QImage firstAnimationFrame(const QByteArray& data, int width, int height) {
    WebPData webp{reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    options.use_threads = 0;
    const core::Owned<WebPAnimDecoder, WebPAnimDecoderDelete> decoder(WebPAnimDecoderNew(&webp, &options));
    if (!decoder) {
        throw DecodeError(Texts::tr("WebP: the animation cannot be read."));
    }
    QImage picture;
    uint8_t* frame = nullptr;
    int timestamp = 0;
    if (WebPAnimDecoderGetNext(decoder.get(), &frame, &timestamp)) {
        picture = allocatePicture(width, height, "WebP");
        // The frame's memory belongs to the decoder and goes with it, so the pixels are copied
        // out. Its rows are packed, width * 4 bytes each: with a width of 100, row 2 starts at
        // byte 800.
        for (int y = 0; y < height; ++y) {
            std::memcpy(picture.scanLine(y), frame + static_cast<std::size_t>(y) * width * 4,
                        static_cast<std::size_t>(width) * 4);
        }
    }
    // Still null when the decoder delivered no frame.
    if (picture.isNull()) {
        throw DecodeError(Texts::tr("WebP: the animation holds no frame."));
    }
    return picture;
}

// The rows the incremental decoder has finished, or -1 before any.
int rowsDecoded(const WebPIDecoder* decoder) {
    int rows = -1;
    WebPIDecGetRGB(decoder, &rows, nullptr, nullptr, nullptr);
    return rows;
}

// The incremental decoder, given the file a part at a time straight into the picture's rows, so
// a decode no longer wanted stops between the bands of rows each part gives.
bool decodeInParts(const QByteArray& data, QImage& picture) {
    // About sixteen bands: smaller parts cost a lossless picture more in the decoder's restarts.
    const qsizetype part = std::max(qsizetype(64) << 10, data.size() / 16);
    // The decoder keeps this pointer and writes through it on each update, so the picture must not
    // be reallocated or detached until the decoder is gone.
    const core::Owned<WebPIDecoder, WebPIDelete> decoder(
        WebPINewRGB(MODE_BGRA, picture.bits(), static_cast<size_t>(picture.sizeInBytes()),
                    static_cast<int>(picture.bytesPerLine())));
    if (!decoder) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    for (qsizetype given = 0; given < data.size() && status == VP8_STATUS_SUSPENDED;) {
        if (decodeCancelledAfter(std::max(0, rowsDecoded(decoder.get())))) {
            throw DecodeCancelled();
        }
        // WebPIUpdate wants the whole input so far from its first byte, not just the new part. A
        // file of 200,000 bytes goes in as 65,536, 131,072, 196,608 and finally 200,000.
        given = std::min(data.size(), given + part);
        status = WebPIUpdate(decoder.get(), bytes, static_cast<size_t>(given));
    }
    // A truncated file is still suspended after its last byte, so it counts as damaged too.
    return status == VP8_STATUS_OK;
}

} // namespace

QImage decodeWebp(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(bytes, static_cast<size_t>(data.size()), &features) != VP8_STATUS_OK) {
        throw DecodeError(Texts::tr("WebP: the file is not a readable WebP picture."));
    }
    checkPictureSize(features.width, features.height, "WebP");
    if (features.has_animation) {
        return firstAnimationFrame(data, features.width, features.height);
    }
    QImage picture = allocatePicture(features.width, features.height, "WebP");
    if (!decodeInParts(data, picture)) {
        throw DecodeError(Texts::tr("WebP: the picture data is damaged."));
    }
    return picture;
}

} // namespace lumeno::imaging::codecs

#include "core/AtomicFile.h"
#include "core/UserError.h"

#include <webp/encode.h>

namespace lumeno::imaging::codecs {

void encodeWebp(const QImage& picture, const QString& path, const WebpOptions& options) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // A null picture stays null through the conversion, so this test covers it as well.
    if (source.isNull() || source.width() > WEBP_MAX_DIMENSION || source.height() > WEBP_MAX_DIMENSION) {
        throw core::UserError(Texts::tr("WebP: the picture is empty or larger than WebP allows."));
    }
    uint8_t* output = nullptr;
    const float quality = std::clamp(options.quality, 0.0f, 100.0f);
    const size_t size = options.lossless
                            ? WebPEncodeLosslessBGRA(source.constBits(), source.width(), source.height(),
                                                     static_cast<int>(source.bytesPerLine()), &output)
                            : WebPEncodeBGRA(source.constBits(), source.width(), source.height(),
                                             static_cast<int>(source.bytesPerLine()), quality, &output);
    if (size == 0 || !output) {
        WebPFree(output);
        throw core::UserError(Texts::tr("WebP: the encoder failed."));
    }
    // The bytes are copied so that libwebp's buffer is already freed if the write throws.
    const QByteArray bytes(reinterpret_cast<const char*>(output), static_cast<qsizetype>(size));
    WebPFree(output);
    core::writeFileAtomically(path, bytes);
}

} // namespace lumeno::imaging::codecs
