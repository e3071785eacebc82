/*
 * Decodes and encodes JPEG data in memory through libjpeg. Each direction is split in two: a
 * C-style function that makes the library calls and can be left by longjmp, and a C++ function
 * that owns the buffers and turns a false result into an exception. Decoding reads the header
 * first to size the picture, then starts again from the first byte to fill it, and converts CMYK
 * samples last. The file-writing functions encode in memory and hand the bytes to the atomic
 * writer.
 */
#include "JpegCodec.h"

#include "core/AtomicFile.h"
#include "imaging/ColourConversion.h"
#include "imaging/DecodeCancel.h"
#include "imaging/DecodeError.h"
#include "imaging/EmbeddedProfile.h"
#include "imaging/JpegErrorJump.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace lumeno::imaging::codecs {

namespace {

// Adobe writes CMYK inverted; libjpeg hands it over as stored. Without a profile the inks are
// simply multiplied out; in place.
void cmykToBgra(QImage& picture, bool inverted) {
    // Each pixel is read into c, m, y and k before its four bytes are overwritten. After the
    // optional flip 255 means no ink, so each colour is its ink's value times k: plain CMYK (0,
    // 255, 255, 0) flips to (255, 0, 0, 255) and gives red 255, green 0, blue 0.
    for (int y = 0; y < picture.height(); ++y) {
        uchar* out = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x, out += 4) {
            const uchar* in = out;
            int c = in[0], m = in[1], y = in[2], k = in[3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                y = 255 - y;
                k = 255 - k;
            }
            out[0] = static_cast<uchar>(y * k / 255);
            out[1] = static_cast<uchar>(m * k / 255);
            out[2] = static_cast<uchar>(c * k / 255);
            out[3] = 255;
        }
    }
}

// Lives in the caller's frame, not in runDecode's, so fail can still read the error message after
// runDecode has returned false.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    JpegErrorJump err;
};

// Only plain data lives in this frame, so the longjmp of an error leaves nothing to destroy.
// CMYK samples are left in the picture's four bytes per pixel, for the caller to convert.
bool runDecode(DecodeState* s, const QByteArray* data, int scale, QImage* out, bool headerOnly,
               JpegHeader* header, DecodedRows* rows) {
    // The error handler has to be in place before jpeg_create_decompress, which can itself report
    // an error, and setjmp has to run before the first call that may jump.
    s->cinfo.err = jumpOnJpegError(s->err);
    if (setjmp(s->err.jump)) {
        jpeg_destroy_decompress(&s->cinfo);
        return false;
    }
    jpeg_create_decompress(&s->cinfo);
    // libjpeg keeps a pointer to these bytes instead of copying them, so they have to stay
    // unchanged until the decoder is destroyed.
    jpeg_mem_src(&s->cinfo, reinterpret_cast<const unsigned char*>(data->constData()),
                 static_cast<unsigned long>(data->size()));
    jpeg_read_header(&s->cinfo, TRUE);
    header->width = static_cast<int>(s->cinfo.image_width);
    header->height = static_cast<int>(s->cinfo.image_height);
    header->cmyk = s->cinfo.jpeg_color_space == JCS_CMYK || s->cinfo.jpeg_color_space == JCS_YCCK;
    header->adobeInverted = s->cinfo.saw_Adobe_marker;
    if (headerOnly) {
        jpeg_destroy_decompress(&s->cinfo);
        return true;
    }
    const bool cmyk = s->cinfo.jpeg_color_space == JCS_CMYK || s->cinfo.jpeg_color_space == JCS_YCCK;
    // libjpeg turns YCCK into CMYK itself but has no conversion from CMYK to RGB, so BGRA can be
    // requested only for the other colour spaces.
    s->cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    s->cinfo.scale_num = 1;
    s->cinfo.scale_denom = static_cast<unsigned>(scale);
    s->cinfo.dct_method = JDCT_ISLOW;
    // A reduced decode is resampled again afterwards: replicated chroma serves as well there and
    // saves the smoothing pass.
    s->cinfo.do_fancy_upsampling = scale > 1 ? FALSE : TRUE;
    jpeg_start_decompress(&s->cinfo);
    // Rows are written straight into the caller's picture, so one of another size would be overrun
    // or left partly unfilled. libjpeg has reported no error here, so the message for fail is
    // filled in by hand.
    if (out->width() != static_cast<int>(s->cinfo.output_width) ||
        out->height() != static_cast<int>(s->cinfo.output_height)) {
        std::strcpy(s->err.message, "unexpected output size");
        jpeg_destroy_decompress(&s->cinfo);
        return false;
    }
    uchar* bits = out->bits();
    const qsizetype stride = out->bytesPerLine();
    DecodedRows* const sink = cmyk ? nullptr : rows;
    while (s->cinfo.output_scanline < s->cinfo.output_height) {
        // A decode no longer wanted stops between bands of rows.
        if (s->cinfo.output_scanline % 64 == 0 && decodeCancelledAfter(s->cinfo.output_scanline)) {
            std::strcpy(s->err.message, "cancelled");
            jpeg_destroy_decompress(&s->cinfo);
            return false;
        }
        JSAMPROW row = bits + stride * s->cinfo.output_scanline;
        jpeg_read_scanlines(&s->cinfo, &row, 1);
        if (rows &&
            (s->cinfo.output_scanline % 64 == 0 || s->cinfo.output_scanline == s->cinfo.output_height)) {
            sink->rowsDone(bits, stride, out->width(), static_cast<int>(s->cinfo.output_scanline));
        }
    }
    jpeg_finish_decompress(&s->cinfo);
    jpeg_destroy_decompress(&s->cinfo);
    return true;
}

[[noreturn]] void fail(const DecodeState& s) {
    // Comes first so that a cancelled decode ends as a cancellation and not as a damaged picture.
    throwIfDecodeCancelled();
    throw DecodeError(QCoreApplication::translate("lumeno::imaging::JpegCodec", "JPEG: %1")
                          .arg(QString::fromLatin1(s.err.message)));
}

} // namespace

bool looksLikeJpeg(const QByteArray& head) {
    return head.size() >= 3 && static_cast<uchar>(head[0]) == 0xFF && static_cast<uchar>(head[1]) == 0xD8 &&
           static_cast<uchar>(head[2]) == 0xFF;
}

JpegHeader readJpegHeader(const QByteArray& data) {
    DecodeState s{};
    JpegHeader header;
    QImage none;
    if (!runDecode(&s, &data, 1, &none, true, &header, nullptr)) {
        fail(s);
    }
    return header;
}

QImage decodeJpeg(const QByteArray& data, int scaleDenominator) {
    return decodeJpeg(data, scaleDenominator, nullptr);
}

QImage decodeJpeg(const QByteArray& data, int scaleDenominator, DecodedRows* rows) {
    // Other denominators fall back to a full-size decode.
    if (scaleDenominator != 1 && scaleDenominator != 2 && scaleDenominator != 4 && scaleDenominator != 8) {
        scaleDenominator = 1;
    }
    const JpegHeader header = readJpegHeader(data);
    // The output size rounds up, as libjpeg computes it.
    const int w = (header.width + scaleDenominator - 1) / scaleDenominator;
    // For example, 101 pixels at a denominator of 4 give (101 + 3) / 4 = 26. runDecode compares
    // the result with libjpeg's own figure.
    const int h = (header.height + scaleDenominator - 1) / scaleDenominator;
    // The full size is checked even for a reduced decode, and before the picture is allocated.
    checkPictureSize(header.width, header.height, "JPEG");
    QImage picture = allocatePicture(w, h, "JPEG");
    DecodeState s{};
    JpegHeader again;
    if (!runDecode(&s, &data, scaleDenominator, &picture, false, &again, rows)) {
        // The observer is told before fail throws, because unwinding destroys the picture while
        // work on its rows may still be going on.
        if (rows) {
            rows->abandon();
        }
        fail(s);
    }
    // The plain ink multiplication runs only when convertCmykToSrgb returns false.
    if (header.cmyk && !convertCmykToSrgb(picture, embeddedIccProfile(data), header.adobeInverted)) {
        cmykToBgra(picture, header.adobeInverted);
    }
    return picture;
}

namespace {

// The buffer starts out null, so libjpeg allocates it with malloc and replaces it by larger ones
// as needed; jpeg_finish_compress stores the final address and length here.
struct EncodeState {
    jpeg_compress_struct cinfo;
    JpegErrorJump err;
    unsigned char* buffer;
    unsigned long size;
};

bool runEncode(EncodeState* s, const QImage* picture, const JpegOptions* options) {
    s->cinfo.err = jumpOnJpegError(s->err);
    if (setjmp(s->err.jump)) {
        jpeg_destroy_compress(&s->cinfo);
        return false;
    }
    jpeg_create_compress(&s->cinfo);
    jpeg_mem_dest(&s->cinfo, &s->buffer, &s->size);
    s->cinfo.image_width = static_cast<JDIMENSION>(picture->width());
    s->cinfo.image_height = static_cast<JDIMENSION>(picture->height());
    s->cinfo.input_components = 4;
    s->cinfo.in_color_space = JCS_EXT_BGRA;
    // The order matters. The defaults depend on in_color_space and would undo the later settings
    // if called after them; the progression script depends on the number of components, which grey
    // output changes from three to one.
    jpeg_set_defaults(&s->cinfo);
    if (options->grayScale) {
        jpeg_set_colorspace(&s->cinfo, JCS_GRAYSCALE);
    }
    jpeg_set_quality(&s->cinfo, std::clamp(options->quality, 1, 100), TRUE);
    if (options->progressive) {
        jpeg_simple_progression(&s->cinfo);
    }
    jpeg_start_compress(&s->cinfo, TRUE);
    while (s->cinfo.next_scanline < s->cinfo.image_height) {
        auto row = const_cast<JSAMPROW>(picture->constScanLine(static_cast<int>(s->cinfo.next_scanline)));
        jpeg_write_scanlines(&s->cinfo, &row, 1);
    }
    jpeg_finish_compress(&s->cinfo);
    jpeg_destroy_compress(&s->cinfo);
    return true;
}

} // namespace

QByteArray encodeJpegBytes(const QImage& picture, const JpegOptions& options) {
    if (picture.isNull() || picture.width() > 65500 || picture.height() > 65500) {
        throw core::UserError(QCoreApplication::translate(
            "lumeno::imaging::JpegCodec", "JPEG: the picture is empty or larger than JPEG allows."));
    }
    // On a little-endian machine ARGB32 words lie in memory as B, G, R, A, which is what
    // JCS_EXT_BGRA expects; the encoder skips the alpha byte.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    EncodeState s{};
    const bool ok = runEncode(&s, &source, &options);
    QByteArray bytes;
    if (ok) {
        bytes = QByteArray(reinterpret_cast<const char*>(s.buffer), static_cast<qsizetype>(s.size));
    }
    std::free(s.buffer);
    if (!ok) {
        throw core::UserError(QCoreApplication::translate("lumeno::imaging::JpegCodec", "JPEG: %1")
                                  .arg(QString::fromLatin1(s.err.message)));
    }
    return bytes;
}

void encodeJpeg(const QImage& picture, const QString& path, const JpegOptions& options) {
    core::writeFileAtomically(path, encodeJpegBytes(picture, options));
}

void encodeJpeg(const QImage& picture, const QString& path, int quality) {
    JpegOptions options;
    options.quality = quality;
    encodeJpeg(picture, path, options);
}

} // namespace lumeno::imaging::codecs
