#include "PngCodec.h"

#include "PngChunks.h"
#include "core/AtomicFile.h"
#include "imaging/DecodeCancel.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <QFile>
#include <cstring>
#include <png.h>

namespace lumeno::imaging::codecs {

bool looksLikePng(const QByteArray& head) {
    return head.size() >= 8 && std::memcmp(head.constData(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

namespace {

// libpng's simplified reader takes 16-bit samples without colour-space chunks as linear light
// and brightens them on the way to 8 bits. Such files are written as sRGB by every program
// that makes them (and read that way by other viewers), so the sRGB chunk is supplied.
QByteArray withAssumedSrgb(const QByteArray& data) {
    if (data.size() < 33 || std::memcmp(data.constData() + 12, "IHDR", 4) != 0 || data[24] != 16) {
        return data;
    }
    qsizetype pos = 8;
    while (pos + 8 <= data.size()) {
        const char* type = data.constData() + pos + 4;
        if (std::memcmp(type, "gAMA", 4) == 0 || std::memcmp(type, "sRGB", 4) == 0 ||
            std::memcmp(type, "iCCP", 4) == 0 || std::memcmp(type, "cHRM", 4) == 0) {
            return data;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            break;
        }
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + pos);
        const quint32 length = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
        if (length > static_cast<quint32>(data.size())) {
            return data;
        }
        pos += 12 + static_cast<qsizetype>(length);
    }
    QByteArray patched = data.left(33); // signature and IHDR
    appendPngChunk(patched, "sRGB", QByteArray(1, '\0'));
    patched += data.mid(33);
    return patched;
}

} // namespace

QImage decodePng(const QByteArray& input) {
    const QByteArray data = withAssumedSrgb(input);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.constData(), static_cast<size_t>(data.size()))) {
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::PngCodec", "PNG: %1")
                              .arg(QString::fromLatin1(image.message)));
    }
    image.format = PNG_FORMAT_BGRA;
    QImage picture;
    try {
        picture = allocatePicture(image.width, image.height, "PNG");
    } catch (...) {
        png_image_free(&image);
        throw;
    }
    // libpng's simplified reader gives no row to stop at; a decode no longer wanted stops here.
    if (decodeCancelled()) {
        png_image_free(&image);
        throw DecodeCancelled();
    }
    if (!png_image_finish_read(&image, nullptr, picture.bits(),
                               static_cast<png_int_32>(picture.bytesPerLine()), nullptr)) {
        const QString message = QString::fromLatin1(image.message);
        png_image_free(&image);
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::PngCodec", "PNG: %1").arg(message));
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
        if (std::memcmp(p + 4, "acTL", 4) == 0) {
            return true;
        }
        if (std::memcmp(p + 4, "IDAT", 4) == 0 || length > 0x7FFFFFFF) {
            return false;
        }
        pos += 12 + static_cast<qsizetype>(length);
    }
    return false;
}

void encodePng(const QImage& picture, const QString& path) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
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
