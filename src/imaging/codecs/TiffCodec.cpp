/*
 * Reads TIFF from memory and writes it to disk, both through libtiff. For reading, a set of
 * callbacks presents a QByteArray as a file, libtiff's RGBA reader fills the picture in bands, and
 * a last pass reorders the channels in place. Error texts reach decodeTiff through a per-thread
 * buffer, which it clears before opening the file. Writing sends rows to the temporary file of the
 * atomic writer and reports by a bool whether they arrived.
 */
#include "TiffCodec.h"

#include "core/Owned.h"
#include "imaging/DecodeCancel.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <tiffio.h>

namespace lumeno::imaging::codecs {

namespace {

// The state behind libtiff's handle. It only points to the bytes, so the array has to outlive the
// TIFF opened on it.
struct MemoryFile {
    const QByteArray* data = nullptr;
    toff_t pos = 0;
};

tsize_t readProc(thandle_t h, tdata_t buf, tsize_t size) {
    auto* f = static_cast<MemoryFile*>(h);
    const auto total = static_cast<toff_t>(f->data->size());
    // At or past the end the answer is 0 bytes, and a read across the end is cut short; libtiff
    // sees both as a short read. The test also keeps total - f->pos from wrapping below zero.
    if (f->pos >= total || size <= 0) {
        return 0;
    }
    const toff_t n = std::min<toff_t>(static_cast<toff_t>(size), total - f->pos);
    std::memcpy(buf, f->data->constData() + f->pos, n);
    f->pos += n;
    return static_cast<tsize_t>(n);
}

tsize_t writeProc(thandle_t, tdata_t, tsize_t) {
    // The file is opened for reading, so nothing is taken: 0 bytes written.
    return 0;
}

toff_t seekProc(thandle_t h, toff_t off, int whence) {
    auto* f = static_cast<MemoryFile*>(h);
    toff_t base = 0;
    if (whence == SEEK_CUR) {
        base = f->pos;
    } else if (whence == SEEK_END) {
        base = static_cast<toff_t>(f->data->size());
    }
    // toff_t is unsigned, so a step back arrives as a huge number and the sum wraps to the right
    // place: -20 from 100 gives 80. The position may go past the end, which readProc handles.
    f->pos = base + off;
    return f->pos;
}

int closeProc(thandle_t) {
    // Nothing to close, as the bytes belong to the caller; 0 reports success.
    return 0;
}

toff_t sizeProc(thandle_t h) {
    return static_cast<toff_t>(static_cast<MemoryFile*>(h)->data->size());
}

int mapProc(thandle_t, tdata_t*, toff_t*) {
    // 0 means that the data cannot be mapped, so libtiff reads through readProc.
    return 0;
}

void unmapProc(thandle_t, tdata_t, toff_t) {}

// libtiff's handler gets no pointer to the decode it serves, so the text waits here; one buffer
// per thread keeps parallel decodes from mixing their messages.
thread_local char lastError[512];

void errorHandler(const char*, const char* fmt, va_list ap) {
    // Each message replaces the one before, so the last one is reported, cut to 511 characters.
    std::vsnprintf(lastError, sizeof lastError, fmt, ap);
}

// Replaces libtiff's own handler, which prints warnings to stderr.
void warningHandler(const char*, const char*, va_list) {}

using Tiff = core::Owned<TIFF, TIFFClose>;

} // namespace

bool looksLikeTiff(const QByteArray& head) {
    // The length is given because the signatures contain a zero byte, where a C string would end.
    // The star marks classic TIFF and the plus BigTIFF, each in both byte orders.
    return head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)) ||
           head.startsWith(QByteArray("II+\0", 4)) || head.startsWith(QByteArray("MM\0+", 4));
}

namespace {

// TIFFReadRGBAImageOriented in bands of strips or tiles, so a decode no longer wanted stops
// between them. Rows stay as stored (the requested orientation is the stored one).
bool readRgbaInBands(TIFF* tif, uint32_t width, uint32_t height, uint32_t* raster, uint16_t stored) {
    char message[1024] = {};
    TIFFRGBAImage image{};
    if (!TIFFRGBAImageOK(tif, message) || !TIFFRGBAImageBegin(&image, tif, 0, message)) {
        // These two calls put their reason into message and not through the error handler, so it
        // is copied to where decodeTiff looks.
        qstrncpy(lastError, message, sizeof lastError);
        return false;
    }
    // With the same orientation asked for as stored, libtiff flips nothing. A vertical flip would
    // happen inside each band and leave the bands themselves in the wrong order.
    image.req_orientation = stored;
    uint32_t band = 0;
    if (!TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &band) && !TIFFGetField(tif, TIFFTAG_TILELENGTH, &band)) {
        band = 0;
    }
    // Strips of one row are read 64 rows at a time and a single strip of 5000 rows in bands of
    // 1024, so the cancellation check is neither too frequent nor too rare. A missing tag gives
    // 64.
    band = std::clamp<uint32_t>(band, 64, 1024);
    bool ok = true;
    for (uint32_t y = 0; y < height && ok; y += band) {
        if (decodeCancelledAfter(y)) {
            // Cancelling returns false just as an error does; the caller has to tell the two
            // apart.
            ok = false;
            break;
        }
        // The last band is shorter: 150 rows in bands of 64 are read as 64, 64 and 22.
        const uint32_t rows = std::min(band, height - y);
        image.row_offset = static_cast<int>(y);
        image.col_offset = 0;
        ok = TIFFRGBAImageGet(&image, raster + std::size_t(y) * width, width, rows) != 0;
    }
    // Reached after a cancel or an error too, since the loop only breaks; it frees what
    // TIFFRGBAImageBegin set up.
    TIFFRGBAImageEnd(&image);
    return ok;
}

} // namespace

QImage decodeTiff(const QByteArray& data) {
    // The handlers are global to libtiff, so each decode installs the same two.
    TIFFSetErrorHandler(errorHandler);
    TIFFSetWarningHandler(warningHandler);
    // Without this, a message from an earlier decode on the same thread could be reported for this
    // one.
    lastError[0] = '\0';
    // Declared before tif and so destroyed after it: closing the TIFF still calls back with this
    // address.
    MemoryFile file{&data};
    const Tiff tif(TIFFClientOpen("memory", "rm", &file, readProc, writeProc, seekProc, closeProc, sizeProc,
                                  mapProc, unmapProc));
    if (!tif) {
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::TiffCodec", "TIFF: %1")
                              .arg(QString::fromLatin1(lastError)));
    }
    uint32_t width = 0, height = 0;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    // Rows as stored: the orientation tag is the shared decode path's to apply, as for EXIF.
    uint16_t stored = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &stored);
    QImage picture = allocatePicture(width, height, "TIFF");
    // libtiff fills 0xAABBGGRR words; the rows are our own, so no separate buffer is needed.
    auto* raster = reinterpret_cast<uint32_t*>(picture.bits());
    static_assert(sizeof(QRgb) == sizeof(uint32_t));
    // libtiff writes the rows with no gap between them, so a picture with padded lines would come
    // out sheared.
    if (picture.bytesPerLine() != static_cast<qsizetype>(width) * 4 ||
        !readRgbaInBands(tif.get(), width, height, raster, stored)) {
        // Asked first, or a decode stopped on request would be reported as an unreadable picture.
        throwIfDecodeCancelled();
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::TiffCodec", "TIFF: %1")
                              .arg(lastError[0]
                                       ? QString::fromLatin1(lastError)
                                       : QCoreApplication::translate("lumeno::imaging::TiffCodec",
                                                                     "the picture cannot be read.")));
    }
    const std::size_t count = static_cast<std::size_t>(width) * height;
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t p = raster[i];
        // Red and blue change places: libtiff's opaque red 0xFF0000FF becomes 0xFFFF0000. Each
        // word is copied to p before it is overwritten, so no second buffer is needed.
        raster[i] = qRgba(TIFFGetR(p), TIFFGetG(p), TIFFGetB(p), TIFFGetA(p));
    }
    return picture;
}

} // namespace lumeno::imaging::codecs

#include "Transparency.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <QFile>
#include <vector>

namespace lumeno::imaging::codecs {

void encodeTiff(const QImage& picture, const QString& path, const QByteArray& iccProfile) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) {
        throw core::UserError(
            QCoreApplication::translate("lumeno::imaging::TiffCodec", "TIFF: the picture is empty."));
    }
    // The pixels decide, not the picture's format: an opaque picture gets three channels even if
    // it came with an alpha channel.
    const bool alpha = anyTransparent(source);
    const int channels = alpha ? 4 : 3;
    core::writeFileAtomically(path, [&](const QString& tempPath) {
        Tiff owned(TIFFOpen(QFile::encodeName(tempPath).constData(), "w"));
        TIFF* tif = owned.get();
        if (!tif) {
            return false;
        }
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(source.width()));
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(source.height()));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, channels);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        // The compression has to come before the predictor, which is a tag of the chosen codec and
        // unknown to libtiff until then.
        TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
        TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
        if (alpha) {
            // Declares the colours as not multiplied by alpha, which is how Format_ARGB32 holds
            // them.
            const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
        }
        if (!iccProfile.isEmpty()) {
            TIFFSetField(tif, TIFFTAG_ICCPROFILE, static_cast<uint32_t>(iccProfile.size()),
                         iccProfile.constData());
        }
        // 0 leaves the strip size to libtiff, which works it out from the row length, so width,
        // channels and depth must be set by now.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
        std::vector<uint8_t> row(static_cast<size_t>(source.width()) * channels);
        bool ok = true;
        for (int y = 0; y < source.height() && ok; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < source.width(); ++x) {
                uint8_t* p = row.data() + static_cast<size_t>(x) * channels;
                p[0] = static_cast<uint8_t>(qRed(line[x]));
                p[1] = static_cast<uint8_t>(qGreen(line[x]));
                p[2] = static_cast<uint8_t>(qBlue(line[x]));
                if (alpha) {
                    p[3] = static_cast<uint8_t>(qAlpha(line[x]));
                }
            }
            // A failed row ends the loop through ok, and the false goes back to the atomic writer.
            ok = TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0) >= 0;
        }
        // Closing writes the directory: a failure there is a failed write.
        ok = ok && TIFFFlush(tif) == 1;
        owned.reset();
        return ok;
    });
}

} // namespace lumeno::imaging::codecs
