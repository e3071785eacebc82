#include "PngCodec.h"

#include "core/AtomicFile.h"
#include "imaging/DecodeCancel.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <csetjmp>
#include <cstring>
#include <png.h>

namespace lumeno::imaging::codecs {

bool looksLikePng(const QByteArray& head) {
    return head.size() >= 8 && std::memcmp(head.constData(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

namespace {

// The rows between two checks of the decode's cancellation flag.
constexpr png_uint_32 kBandRows = 64;

struct MemorySource {
    const png_byte* bytes;
    std::size_t size;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, std::size_t length) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (length > source->size - source->offset) {
        png_error(png, "read beyond end of data");
    }
    std::memcpy(out, source->bytes + source->offset, length);
    source->offset += length;
}

struct ErrorState {
    std::jmp_buf jump;
    char message[256];
};

void onError(png_structp png, png_const_charp message) {
    auto* state = static_cast<ErrorState*>(png_get_error_ptr(png));
    qstrncpy(state->message, message, sizeof state->message);
    std::longjmp(state->jump, 1);
}

void onWarning(png_structp, png_const_charp) {
    // Damaged ancillary data still gives a picture; stay quiet like the other readers.
}

// What a decode needs, in plain values only: the longjmp of an error leaves nothing to destroy.
struct PngRead {
    MemorySource source;
    ErrorState error;
    png_structp png;
    png_infop info;
    png_uint_32 width;
    png_uint_32 height;
    bool cancelled;
};

// Only the chunks that change the pixels are read; text, time and the others are skipped.
void skipOtherChunks(png_structp png) {
    static const png_byte kWanted[] = "cHRM\0gAMA\0iCCP\0sRGB\0sBIT"; // five names of four bytes and a zero
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, kWanted, sizeof kWanted / 5);
}

// Straight 8-bit BGRA in sRGB, as libpng's simplified reader gives it: palette, grey and low
// depths expanded, transparency as alpha, 16 bits scaled, a file's own gamma turned into sRGB's.
// A file that names no colour space is sRGB, at 16 bits as at 8 (libpng alone would take deep
// samples for linear light and brighten them, where every program that writes them means sRGB).
void setTransforms(png_structp png, png_infop info) {
    png_set_expand(png);
    const png_byte colour = png_get_color_type(png, info);
    if ((colour & PNG_COLOR_MASK_COLOR) == 0) {
        png_set_gray_to_rgb(png);
    }
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB); // the file's gamma, when it names none
    if (png_get_bit_depth(png, info) == 16) {
        png_set_scale_16(png);
    }
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB); // the output's
    png_set_bgr(png);
}

bool readHeader(PngRead* r) {
    if (setjmp(r->error.jump)) {
        png_destroy_read_struct(&r->png, &r->info, nullptr);
        return false;
    }
    r->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r->error, onError, onWarning);
    if (r->png == nullptr) {
        qstrncpy(r->error.message, "out of memory", sizeof r->error.message);
        return false;
    }
    r->info = png_create_info_struct(r->png);
    if (r->info == nullptr) {
        png_error(r->png, "out of memory");
    }
    png_set_benign_errors(r->png, 1);
    png_set_read_fn(r->png, &r->source, readFromMemory);
    skipOtherChunks(r->png);
    png_read_info(r->png, r->info);
    r->width = png_get_image_width(r->png, r->info);
    r->height = png_get_image_height(r->png, r->info);
    return true;
}

// The rows straight into the picture, a band at a time; an interlaced picture passes over all
// of them seven times. Frees libpng's state in every case.
bool readRows(PngRead* r, uchar* bits, qsizetype stride) {
    if (setjmp(r->error.jump)) {
        png_destroy_read_struct(&r->png, &r->info, nullptr);
        return false;
    }
    setTransforms(r->png, r->info);
    const int passes = png_set_interlace_handling(r->png);
    png_read_update_info(r->png, r->info);
    if (png_get_channels(r->png, r->info) != 4 || png_get_bit_depth(r->png, r->info) != 8 ||
        png_get_rowbytes(r->png, r->info) != static_cast<std::size_t>(r->width) * 4) {
        png_error(r->png, "unexpected row layout");
    }
    long long rowsRead = 0;
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < r->height; ++y, ++rowsRead) {
            if (y % kBandRows == 0 && decodeCancelledAfter(rowsRead)) {
                r->cancelled = true;
                png_destroy_read_struct(&r->png, &r->info, nullptr);
                return false;
            }
            png_read_row(r->png, bits + stride * static_cast<qsizetype>(y), nullptr);
        }
    }
    png_destroy_read_struct(&r->png, &r->info, nullptr);
    return true;
}

[[noreturn]] void fail(const PngRead& r) {
    throw DecodeError(QCoreApplication::translate("lumeno::imaging::PngCodec", "PNG: %1")
                          .arg(QString::fromLatin1(r.error.message)));
}

} // namespace

QImage decodePng(const QByteArray& data) {
    PngRead r{};
    r.source = {reinterpret_cast<const png_byte*>(data.constData()), static_cast<std::size_t>(data.size()),
                0};
    if (!readHeader(&r)) {
        fail(r);
    }
    QImage picture;
    try {
        picture = allocatePicture(r.width, r.height, "PNG");
    } catch (...) {
        png_destroy_read_struct(&r.png, &r.info, nullptr);
        throw;
    }
    if (!readRows(&r, picture.bits(), picture.bytesPerLine())) {
        if (r.cancelled) {
            throw DecodeCancelled();
        }
        fail(r);
    }
    return picture;
}

bool pngIsAnimated(const QByteArray& data) {
    if (!looksLikePng(data)) {
        return false;
    }
    // Walk the chunks up to the first image data: acTL must come before IDAT.
    qsizetype pos = 8;
    while (pos + 8 <= data.size()) {
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + pos);
        const quint32 length = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
        // Only length and type are read, so 8 bytes are enough for a step. From 8, an IHDR of 13
        // bytes leads to 8 + 12 + 13 = 33.
        if (std::memcmp(p + 4, "acTL", 4) == 0) {
            return true;
        }
        // PNG limits lengths to 2^31 - 1; anything larger ends the walk.
        if (std::memcmp(p + 4, "IDAT", 4) == 0 || length > 0x7FFFFFFF) {
            return false;
        }
        pos += 12 + static_cast<qsizetype>(length);
    }
    return false;
}

void encodePng(const QImage& picture, const QString& path) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // libpng writes to the temporary path, and its success is handed back as the callback's
    // result, so writeFileAtomically learns of a failed write.
    core::writeFileAtomically(path, [&](const QString& tempPath) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(source.width());
        image.height = static_cast<png_uint_32>(source.height());
        image.format = PNG_FORMAT_BGRA;
        const bool ok =
            png_image_write_to_file(&image, QFile::encodeName(tempPath).constData(), 0, source.constBits(),
                                    static_cast<png_int_32>(source.bytesPerLine()), nullptr) != 0;
        png_image_free(&image);
        return ok;
    });
}

} // namespace lumeno::imaging::codecs
