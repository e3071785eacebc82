#include "OutputFormats.h"

#include "core/UserError.h"
#include "imaging/codecs/Writers.h"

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

void encodeByName(const QString& name, const QImage& picture, const QString& path,
                  const FormatOptions& options) {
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
    imaging::codecs::encodeByFormat(name, picture, path, o);
}

void encodeBatchFormat(int formatIndex, const QImage& picture, const QString& path,
                       const FormatOptions& options) {
    const BatchFormat* format = batchFormat(formatIndex);
    if (!format) {
        throw core::UserError(QStringLiteral("Output format %1 does not exist.").arg(formatIndex));
    }
    encodeByName(QLatin1String(format->name), picture, path, options);
}

} // namespace lumeno::imaging
