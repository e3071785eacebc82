#include "Writers.h"

#include "AvifCodec.h"
#include "BmpCodec.h"
#include "DdsCodec.h"
#include "GifCodec.h"
#include "NetpbmCodec.h"
#include "PcxCodec.h"
#include "PngCodec.h"
#include "TgaCodec.h"
#include "TiffCodec.h"
#include "core/IniFile.h"
#include "core/UserError.h"

namespace lumeno::imaging::codecs {

namespace {

constexpr OutputFormat kFormats[] = {
    {"bmp", ".bmp", 0, "BMP - Windows Bitmap", 2, "Bitmap", nullptr},
    {"jpg", ".jpg", 1, "JPG - JPEG", 3, "JPEG", "Format_JPEG"},
    {"png", ".png", 2, "PNG - Portable Network Graphics", 7, "Portable Network Graphic", nullptr},
    {"pcx", ".pcx", 3, "PCX", 5, "PCX", nullptr},
    {"ppm", ".ppm", 4, "PPM - Portable Pixmap", 0, nullptr, "Format_PNM"},
    {"tif", ".tif", 5, "TIF", 10, "Tagged Image File Format", nullptr},
    {"tga", ".tga", 6, "TGA", 9, "Truevision TGA", nullptr},
    {"webp", ".webp", 7, "Webp", 11, "WebP", "Format_WEBP"},
    {"avif", ".avif", 8, "Avif", 1, "AVIF", nullptr},
    {"pbm", ".pbm", 9, "PBM - Portable Bitmap", 4, "Portable Bitmap", "Format_PNM"},
    {"pgm", ".pgm", 10, "PGM - Portable GrayMap", 6, "Portable GrayMap", "Format_PNM"},
    {"mng", ".mng", 11, "MNG - Multiple Network Graphics", 14, "Multiple Network Graphics File Format",
     "Format_MNG"},
    {"dds", ".dds", 12, "DDS - DirectDraw Surface", 15, "DirectDraw Surface File Format", nullptr},
    {"jng", ".jng", 13, "JNG - JPEG Network Graphics", 13, "JPEG Network Graphics File Format", "Format_JNG"},
    // Appended: the stored batch index of every earlier entry keeps its meaning.
    {"jxl", ".jxl", 14, "JXL - JPEG XL", 16, "JPEG XL", "Format_JXL"},
    {"gif", ".gif", -1, nullptr, 12, "Graphics Interchange Format", nullptr},
    {"pnm", ".ppm", -1, nullptr, 8, "Portable PixMap", "Format_PNM"},
};

QString canonicalName(const QString& nameOrExtension) {
    QString n = nameOrExtension.trimmed().toLower();
    if (n.startsWith(QLatin1Char('.'))) {
        n.remove(0, 1);
    }
    if (n == QLatin1String("jpeg") || n == QLatin1String("jpe")) {
        return QStringLiteral("jpg");
    }
    if (n == QLatin1String("tiff")) {
        return QStringLiteral("tif");
    }
    return n;
}

} // namespace

WriteOptions WriteOptions::fromSettings(const QString& settingsFile) {
    using core::IniReadBool;
    using core::IniReadInteger;
    WriteOptions o;
    const QString jpeg = QStringLiteral("Format_JPEG");
    o.jpeg.quality = IniReadInteger(jpeg, QStringLiteral("Compression_Level"), 100, settingsFile);
    o.jpeg.grayScale = IniReadBool(jpeg, QStringLiteral("GrayScale"), false, settingsFile);
    o.jpeg.progressive = IniReadBool(jpeg, QStringLiteral("Progressive"), false, settingsFile);
    const QString webp = QStringLiteral("Format_WEBP");
    o.webp.quality = static_cast<float>(IniReadInteger(webp, QStringLiteral("Quality"), 100, settingsFile));
    o.webp.lossless = IniReadBool(webp, QStringLiteral("Lossless"), false, settingsFile);
    o.pnmBinary = IniReadBool(QStringLiteral("Format_PNM"), QStringLiteral("Binary"), true, settingsFile);
    const QString jng = QStringLiteral("Format_JNG");
    o.jng.quality = IniReadInteger(jng, QStringLiteral("Compression_Level"), 90, settingsFile);
    o.jng.progressive = IniReadBool(jng, QStringLiteral("Progressive"), false, settingsFile);
    const QString mng = QStringLiteral("Format_MNG");
    o.mng.quality = IniReadInteger(mng, QStringLiteral("Compression_Level"), 90, settingsFile);
    o.mng.progressive = IniReadBool(mng, QStringLiteral("Progressive"), false, settingsFile);
    const QString jxl = QStringLiteral("Format_JXL");
    o.jxl.quality = IniReadInteger(jxl, QStringLiteral("Quality"), 90, settingsFile);
    o.jxl.lossless = IniReadBool(jxl, QStringLiteral("Lossless"), false, settingsFile);
    return o;
}

std::span<const OutputFormat> outputFormats() {
    return kFormats;
}

const OutputFormat* findOutputFormat(const QString& nameOrExtension) {
    const bool byExtension = nameOrExtension.trimmed().startsWith(QLatin1Char('.'));
    const QString name = canonicalName(nameOrExtension);
    for (const OutputFormat& f : kFormats) {
        // By extension the batch entry wins (".ppm" is the batch's RGB pixmap).
        if (name == QLatin1String(f.name) ||
            (byExtension && QLatin1Char('.') + name == QLatin1String(f.extension))) {
            return &f;
        }
    }
    return nullptr;
}

const OutputFormat* batchOutputFormat(int index) {
    for (const OutputFormat& f : kFormats) {
        if (f.batchIndex == index && index >= 0) {
            return &f;
        }
    }
    return nullptr;
}

const OutputFormat* saveAsOutputFormat(int filterIndex) {
    for (const OutputFormat& f : kFormats) {
        if (f.saveAsIndex == filterIndex && filterIndex > 0) {
            return &f;
        }
    }
    return nullptr;
}

void encodeByFormat(const QString& name, const QImage& picture, const QString& path,
                    const WriteOptions& options) {
    const OutputFormat* format = findOutputFormat(name);
    if (!format) {
        throw core::UserError(QStringLiteral("\"%1\" is not an output format.").arg(name));
    }
    if (picture.isNull()) {
        throw core::UserError(QStringLiteral("There is no picture to write."));
    }
    const QString n = QLatin1String(format->name);
    auto netpbm = [&](NetpbmDepth depth) {
        encodeNetpbm(picture, path, NetpbmOptions{options.pnmBinary, depth});
    };
    if (n == QLatin1String("bmp")) {
        encodeBmp(picture, path);
    } else if (n == QLatin1String("jpg")) {
        encodeJpeg(picture, path, options.jpeg);
    } else if (n == QLatin1String("png")) {
        encodePng(picture, path);
    } else if (n == QLatin1String("pcx")) {
        encodePcx(picture, path);
    } else if (n == QLatin1String("ppm")) {
        netpbm(NetpbmDepth::Rgb);
    } else if (n == QLatin1String("pnm")) {
        netpbm(NetpbmDepth::Auto);
    } else if (n == QLatin1String("pbm")) {
        netpbm(NetpbmDepth::BlackWhite);
    } else if (n == QLatin1String("pgm")) {
        netpbm(NetpbmDepth::Grayscale);
    } else if (n == QLatin1String("tif")) {
        encodeTiff(picture, path);
    } else if (n == QLatin1String("tga")) {
        encodeTga(picture, path);
    } else if (n == QLatin1String("webp")) {
        encodeWebp(picture, path, options.webp);
    } else if (n == QLatin1String("avif")) {
        encodeAvif(picture, path);
    } else if (n == QLatin1String("jxl")) {
        encodeJxl(picture, path, options.jxl);
    } else if (n == QLatin1String("mng")) {
        encodeMng(picture, path, options.mng);
    } else if (n == QLatin1String("dds")) {
        encodeDds(picture, path);
    } else if (n == QLatin1String("jng")) {
        encodeJng(picture, path, options.jng);
    } else if (n == QLatin1String("gif")) {
        encodeGif(picture, path);
    }
}

} // namespace lumeno::imaging::codecs
