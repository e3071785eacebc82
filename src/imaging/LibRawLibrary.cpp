/*
 * Turns a camera RAW file into a QImage through LibRaw's C functions, which are looked up at run
 * time. library() holds the one lazily loaded Binding, whose function pointers the rest of the
 * code calls through. decode opens the file on a fresh LibRaw handle and returns the embedded
 * preview if that is a JPEG; otherwise it goes on with the same handle to fullDecode, whose bitmap
 * pictureFromBitmap converts. The handle and the images LibRaw allocates sit in unique pointers,
 * so a DecodeError thrown at a later step releases them too.
 */
#include "LibRawLibrary.h"

#include "DecodeError.h"
#include "PictureLimits.h"
#include "core/DynamicLibrary.h"
#include "core/Trace.h"
#include "imaging/codecs/JpegCodec.h"

#include <QCoreApplication>
#include <QFile>
#include <libraw/libraw.h>
#include <memory>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::LibRawLibrary)
};

} // namespace

using imaging::DecodeError;

namespace {

// The Linux build has no wide-character open; the 8-bit one takes the file system's encoding.
struct Binding {
    core::DynamicLibrary library;
    libraw_data_t* (*init)(unsigned) = nullptr;
    void (*setNoAutoBright)(libraw_data_t*, int) = nullptr;
    int (*openFile)(libraw_data_t*, const char*) = nullptr;
    const char* (*strerror)(int) = nullptr;
    int (*unpackThumb)(libraw_data_t*) = nullptr;
    libraw_processed_image_t* (*makeMemThumb)(libraw_data_t*, int*) = nullptr;
    int (*unpack)(libraw_data_t*) = nullptr;
    int (*dcrawProcess)(libraw_data_t*) = nullptr;
    libraw_processed_image_t* (*makeMemImage)(libraw_data_t*, int*) = nullptr;
    void (*clearMem)(libraw_processed_image_t*) = nullptr;
    void (*close)(libraw_data_t*) = nullptr;

    // Stops at the first name that does not bind, leaving the later pointers null. The names are
    // plain strings, so nothing here compares the signatures above with libraw.h: the two have to
    // be kept alike by hand.
    bool bindAll() {
        return library.bind(init, "libraw_init") &&
               library.bind(setNoAutoBright, "libraw_set_no_auto_bright") &&
               library.bind(openFile, "libraw_open_file") && library.bind(strerror, "libraw_strerror") &&
               library.bind(unpackThumb, "libraw_unpack_thumb") &&
               library.bind(makeMemThumb, "libraw_dcraw_make_mem_thumb") &&
               library.bind(unpack, "libraw_unpack") && library.bind(dcrawProcess, "libraw_dcraw_process") &&
               library.bind(makeMemImage, "libraw_dcraw_make_mem_image") &&
               library.bind(clearMem, "libraw_dcraw_clear_mem") && library.bind(close, "libraw_close");
    }
};

// Created at the first call and shared from then on. The code reads fields of libraw_data_t
// directly, laid out as in the libraw.h it is built with, so the number in the soname has to
// belong to that header.
core::LazyLibrary<Binding>& library() {
    static core::LazyLibrary<Binding> lib(QStringLiteral("libraw.so.20"));
    return lib;
}

Binding* loaded() {
    return library().get();
}

// Carries the Binding because libraw_close is a pointer found at run time, not a function that
// could be named here.
struct ProcessorCloser {
    Binding* lr;
    void operator()(libraw_data_t* data) const {
        if (data) {
            lr->close(data);
        }
    }
};
using Processor = std::unique_ptr<libraw_data_t, ProcessorCloser>;

struct ImageFreer {
    Binding* lr;
    void operator()(libraw_processed_image_t* image) const {
        if (image) {
            lr->clearMem(image);
        }
    }
};
using MemoryImage = std::unique_ptr<libraw_processed_image_t, ImageFreer>;

// Both texts go into one arg call, which replaces the markers in a single pass: a file named
// "a%2.nef" keeps its %2, where chained calls would put the reason there.
[[noreturn]] void fail(const QString& fileName, const QString& reason) {
    throw DecodeError(Texts::tr("The RAW file \"%1\" cannot be displayed: %2").arg(fileName, reason));
}

QString errorText(Binding* lr, int code) {
    return QString::fromUtf8(lr->strerror(code));
}

// Tight rows of 1 or 3 samples of 8 or 16 bits each, top to bottom.
QImage pictureFromBitmap(const libraw_processed_image_t& image) {
    const int colours = image.colors;
    const int bytesPerSample = image.bits / 8;
    if ((colours != 1 && colours != 3) || (image.bits != 8 && image.bits != 16)) {
        throw DecodeError(
            Texts::tr("RAW: unsupported image layout (%1 colours of %2 bits).").arg(colours).arg(image.bits));
    }
    QImage picture = imaging::allocatePicture(image.width, image.height, "RAW");
    // Counted in 64 bits, since 65535 by 65535 pixels of 6 bytes pass the range of int. The total
    // is compared with data_size before the loop reads: 6000 by 4000 at 3 colours of 16 bits need
    // 36000 * 4000 = 144000000 bytes.
    const std::int64_t rowSize = std::int64_t(image.width) * colours * bytesPerSample;
    imaging::requireBytes(image.data_size, rowSize * image.height, "RAW");
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = image.data + y * rowSize;
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            int rgb[3];
            for (int c = 0; c < 3; ++c) {
                // A grey picture gives its one sample to red, green and blue alike. For x = 2 and
                // c = 1 in 16-bit colour the offset is (2 * 3 + 1) * 2 = 14 bytes.
                const unsigned char* sample =
                    row + (std::int64_t(x) * colours + (colours == 3 ? c : 0)) * bytesPerSample;
                // 16-bit samples are in the machine's order; the high byte is the 8-bit value.
                rgb[c] =
                    bytesPerSample == 1 ? sample[0] : (*reinterpret_cast<const unsigned short*>(sample) >> 8);
            }
            line[x] = qRgb(rgb[0], rgb[1], rgb[2]);
        }
    }
    return picture;
}

QImage fullDecode(Binding* lr, libraw_data_t* data, const QString& fileName) {
    // The sensor and output sizes are known after opening: refuse oversized files before
    // LibRaw allocates for them.
    imaging::reservePictureMemory(data->sizes.raw_width, data->sizes.raw_height, "RAW");
    imaging::reservePictureMemory(data->sizes.width, data->sizes.height, "RAW");
    // LibRaw needs this order: unpack reads the sensor data, dcrawProcess develops it,
    // makeMemImage copies out the result. `code` keeps the first failure, so the first two steps
    // share one report.
    int code = lr->unpack(data);
    if (code == LIBRAW_SUCCESS) {
        code = lr->dcrawProcess(data);
    }
    if (code != LIBRAW_SUCCESS) {
        core::debugTrace(errorText(lr, code));
        fail(fileName, errorText(lr, code));
    }
    MemoryImage image(lr->makeMemImage(data, &code), ImageFreer{lr});
    if (!image || code != LIBRAW_SUCCESS) {
        core::debugTrace(QStringLiteral("Make memory image: %1").arg(code));
        fail(fileName, errorText(lr, code));
    }
    return pictureFromBitmap(*image);
}

} // namespace

void LibRawLibrary::setLibraryName(const QString& fileName) {
    library().setName(fileName);
}

QString LibRawLibrary::libraryName() {
    return library().name();
}

bool LibRawLibrary::available() {
    return loaded() != nullptr;
}

RawPicture LibRawLibrary::decode(const QString& fileName) {
    Binding* lr = loaded();
    if (!lr) {
        throw DecodeError(Texts::tr("LibRaw library not found"));
    }
    Processor data(lr->init(0), ProcessorCloser{lr});
    if (!data) {
        fail(fileName, Texts::tr("LibRaw cannot start."));
    }
    // A double negative: 0 leaves automatic brightening on. It has to be set before dcrawProcess,
    // which applies it.
    lr->setNoAutoBright(data.get(), 0);
    core::debugTrace(QStringLiteral("Load RAW file: ") + fileName);
    const int opened = lr->openFile(data.get(), QFile::encodeName(fileName).constData());
    if (opened != LIBRAW_SUCCESS) {
        core::debugTrace(errorText(lr, opened));
        fail(fileName, errorText(lr, opened));
    }

    RawPicture result;
    // A file without an embedded preview is still a picture: it takes the full decode.
    if (lr->unpackThumb(data.get()) != LIBRAW_SUCCESS) {
        result.picture = fullDecode(lr, data.get(), fileName);
        return result;
    }
    // The preview's size is what the file claims, so it is checked before LibRaw builds an image
    // of it.
    imaging::checkPictureSize(data->thumbnail.twidth, data->thumbnail.theight, "RAW preview");
    int code = LIBRAW_SUCCESS;
    MemoryImage preview(lr->makeMemThumb(data.get(), &code), ImageFreer{lr});
    if (!preview || code != LIBRAW_SUCCESS) {
        core::debugTrace(QStringLiteral("Make memory image: %1").arg(code));
        fail(fileName, errorText(lr, code));
    }
    if (preview->type == LIBRAW_IMAGE_JPEG) {
        result.picture = imaging::codecs::decodeJpeg(QByteArray(reinterpret_cast<const char*>(preview->data),
                                                                static_cast<qsizetype>(preview->data_size)));
        result.fromEmbeddedPreview = true;
        return result;
    }
    // A bitmap preview is small and rough: the sensor data gives the real picture.
    preview.reset();
    // The preview was released first so that its buffer does not take memory beside those of the
    // full decode.
    result.picture = fullDecode(lr, data.get(), fileName);
    return result;
}

} // namespace lumeno::imaging
