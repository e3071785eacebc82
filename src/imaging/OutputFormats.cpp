#include "OutputFormats.h"

#include "core/AtomicFile.h"
#include "core/UserError.h"
#include "imaging/codecs/AvifCodec.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/TiffCodec.h"
#include "imaging/codecs/Writers.h"

#include <QFile>

namespace lumeno::imaging {

namespace {

constexpr BatchFormat kFormats[kBatchFormatCount] = {
    {"BMP - Windows Bitmap", "bmp", ".bmp"},
    {"JPG - JPEG", "jpg", ".jpg"},
    {"PNG - Portable Network Graphics", "png", ".png"},
    {"PCX", "pcx", ".pcx"},
    {"PPM - Portable Pixmap", "ppm", ".ppm"},
    {"TIF", "tif", ".tif"},
    {"TGA", "tga", ".tga"},
    {"Webp", "webp", ".webp"},
    {"Avif", "avif", ".avif"},
    {"PBM - Portable Bitmap", "pbm", ".pbm"},
    {"PGM - Portable GrayMap", "pgm", ".pgm"},
    {"MNG - Multiple Network Graphics", "mng", ".mng"},
    {"DDS - DirectDraw Surface", "dds", ".dds"},
    {"JNG - JPEG Network Graphics", "jng", ".jng"},
    {"JXL - JPEG XL", "jxl", ".jxl"},
};

constexpr BatchFormat kSaveAsOnly[] = {
    {"Graphics Interchange Format", "gif", ".gif"},
    {"Portable PixMap", "pnm", ".ppm"},
};

} // namespace

const BatchFormat* commandLineFormat(const QString& nameOrIndex) {
    const int index = batchFormatIndex(nameOrIndex);
    if (index >= 0) {
        return batchFormat(index);
    }
    const QString n = nameOrIndex.trimmed().toLower();
    for (const BatchFormat& f : kSaveAsOnly) {
        if (n == QLatin1String(f.name)) {
            return &f;
        }
    }
    return nullptr;
}

const BatchFormat* batchFormat(int index) {
    if (index < 0 || index >= kBatchFormatCount) {
        return nullptr;
    }
    return &kFormats[index];
}

int batchFormatIndex(const QString& nameOrIndex) {
    QString n = nameOrIndex.trimmed().toLower();
    bool isNumber = false;
    const int number = n.toInt(&isNumber);
    if (isNumber) {
        return batchFormat(number) ? number : -1;
    }
    if (n.startsWith(QLatin1Char('.'))) {
        n.remove(0, 1);
    }
    if (n == QLatin1String("jpeg")) {
        n = QStringLiteral("jpg");
    } else if (n == QLatin1String("tiff")) {
        n = QStringLiteral("tif");
    }
    for (int i = 0; i < kBatchFormatCount; ++i) {
        if (n == QLatin1String(kFormats[i].name)) {
            return i;
        }
    }
    return -1;
}

FormatOptions readFormatOptions(const core::IniFile& cfg) {
    FormatOptions o;
    const QString jpeg = QStringLiteral("Format_JPEG");
    o.jpegQuality = cfg.readInteger(jpeg, QStringLiteral("Compression_Level"), 100);
    o.jpegGrayScale = cfg.readBool(jpeg, QStringLiteral("GrayScale"), false);
    o.jpegProgressive = cfg.readBool(jpeg, QStringLiteral("Progressive"), false);
    const QString webp = QStringLiteral("Format_WEBP");
    o.webpQuality = cfg.readInteger(webp, QStringLiteral("Quality"), 100);
    o.webpLossless = cfg.readBool(webp, QStringLiteral("Lossless"), false);
    o.pnmBinary = cfg.readBool(QStringLiteral("Format_PNM"), QStringLiteral("Binary"), true);
    const QString jng = QStringLiteral("Format_JNG");
    o.jngQuality = cfg.readInteger(jng, QStringLiteral("Compression_Level"), 90);
    o.jngProgressive = cfg.readBool(jng, QStringLiteral("Progressive"), false);
    const QString mng = QStringLiteral("Format_MNG");
    o.mngQuality = cfg.readInteger(mng, QStringLiteral("Compression_Level"), 90);
    o.mngProgressive = cfg.readBool(mng, QStringLiteral("Progressive"), false);
    const QString jxl = QStringLiteral("Format_JXL");
    o.jxlQuality = cfg.readInteger(jxl, QStringLiteral("Quality"), 90);
    o.jxlLossless = cfg.readBool(jxl, QStringLiteral("Lossless"), false);
    return o;
}

void overrideQuality(FormatOptions& options, int formatIndex, int quality) {
    switch (formatIndex) {
    case 1:
        options.jpegQuality = quality;
        break;
    case 7:
        options.webpQuality = quality;
        break;
    case 11:
        options.mngQuality = quality;
        break;
    case 13:
        options.jngQuality = quality;
        break;
    case 14:
        options.jxlQuality = quality;
        break;
    default:
        break;
    }
}

bool formatKeepsMetadata(const QString& name) {
    const imaging::codecs::OutputFormat* format = imaging::codecs::findOutputFormat(name);
    const QString n = format ? QLatin1String(format->name) : QString();
    return exiv2WritesFormat(n) || n == QLatin1String("avif") || n == QLatin1String("jxl");
}

void encodeByName(const QString& name, const QImage& picture, const QString& path,
                  const FormatOptions& options, const PictureMetadata& metadata) {
    imaging::codecs::WriteOptions o;
    o.jpeg.quality = options.jpegQuality;
    o.jpeg.grayScale = options.jpegGrayScale;
    o.jpeg.progressive = options.jpegProgressive;
    o.webp.quality = static_cast<float>(options.webpQuality);
    o.webp.lossless = options.webpLossless;
    o.pnmBinary = options.pnmBinary;
    o.jng.quality = options.jngQuality;
    o.jng.progressive = options.jngProgressive;
    o.mng.quality = options.mngQuality;
    o.mng.progressive = options.mngProgressive;
    o.jxl.quality = options.jxlQuality;
    o.jxl.lossless = options.jxlLossless;
    if (metadata.isEmpty() || !formatKeepsMetadata(name) || picture.isNull()) {
        imaging::codecs::encodeByFormat(name, picture, path, o);
        return;
    }
    const QString n = QLatin1String(imaging::codecs::findOutputFormat(name)->name);
    if (n == QLatin1String("jpg")) {
        // In memory: one write of the finished file.
        core::writeFileAtomically(path,
                                  withMetadata(imaging::codecs::encodeJpegBytes(picture, o.jpeg), metadata));
    } else if (n == QLatin1String("avif")) {
        imaging::codecs::encodeAvif(picture, path, metadata.exif, metadata.xmp, metadata.iccProfile);
    } else if (n == QLatin1String("jxl")) {
        imaging::codecs::encodeJxl(picture, path, o.jxl, {metadata.exif, metadata.xmp, metadata.iccProfile});
    } else {
        core::writeFileAtomically(path, [&](const QString& tempPath) {
            if (n == QLatin1String("tif")) {
                imaging::codecs::encodeTiff(picture, tempPath, metadata.iccProfile);
            } else {
                imaging::codecs::encodeByFormat(n, picture, tempPath, o);
            }
            writeMetadataInto(tempPath, metadata);
            if (n == QLatin1String("png") || n == QLatin1String("webp")) {
                QFile file(tempPath);
                if (!file.open(QIODevice::ReadWrite)) {
                    return false;
                }
                const QByteArray profiled = withIccProfile(file.readAll(), metadata);
                return file.seek(0) && file.resize(0) && file.write(profiled) == profiled.size();
            }
            return true;
        });
    }
}

void encodeBatchFormat(int formatIndex, const QImage& picture, const QString& path,
                       const FormatOptions& options, const PictureMetadata& metadata) {
    const BatchFormat* format = batchFormat(formatIndex);
    if (!format) {
        throw core::UserError(QStringLiteral("Output format %1 does not exist.").arg(formatIndex));
    }
    encodeByName(QLatin1String(format->name), picture, path, options, metadata);
}

} // namespace lumeno::imaging
