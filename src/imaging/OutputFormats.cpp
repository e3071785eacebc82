/*
 * Keeps one constant table of output formats and answers lookups in it by batch index, typed name,
 * save-dialog filter and file extension. The lookups hand out pointers into that table, so the
 * results stay valid for the whole run and nobody frees them. Encoding goes from a typed name
 * through findOutputFormat to the row's writer, with options that readFormatOptions took from the
 * settings. overrideQuality has to come after that reading, because a new reading returns a fresh
 * object without the override. The batch lookups rely on positions in the table, so its row order
 * matters as much as its contents.
 */
#include "OutputFormats.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    // Gives the class a static tr(), which the free functions below need because they belong to no
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::OutputFormats)
};

using F = FormatOptions;

// A row sets either the quality or the flag pointer and leaves the other null. readFormatOptions
// takes a null quality to mean that flag is set and uses it unchecked, so a new row must have one
// of the two.
constexpr FormatOption kJpegOptions[] = {
    {"Compression_Level", &F::jpegQuality},
    {"GrayScale", nullptr, &F::jpegGrayScale},
    {"Progressive", nullptr, &F::jpegProgressive},
};
constexpr FormatOption kWebpOptions[] = {{"Quality", &F::webpQuality},
                                         {"Lossless", nullptr, &F::webpLossless}};
// Shared by the ppm, pbm, pgm and pnm rows. It holds a switch alone, so overrideQuality leaves the
// options of these formats unchanged.
constexpr FormatOption kPnmOptions[] = {{"Binary", nullptr, &F::pnmBinary}};
constexpr FormatOption kMngOptions[] = {{"Compression_Level", &F::mngQuality},
                                        {"Progressive", nullptr, &F::mngProgressive}};
constexpr FormatOption kJngOptions[] = {{"Compression_Level", &F::jngQuality},
                                        {"Progressive", nullptr, &F::jngProgressive}};
constexpr FormatOption kJxlOptions[] = {{"Quality", &F::jxlQuality}, {"Lossless", nullptr, &F::jxlLossless}};
// An empty span lets loops over a format's options run zero times without a check for null.
constexpr std::span<const FormatOption> kNoOptions;

// The batch indices are stored (ImageFormat_Save) and typed (--format), and the save dialog keeps
// its filters' order: neither changes. Columns: name, extension, batch index and caption, save-as
// filter index and name, save-as's toolkit writer, options section and fields, writer.
constexpr OutputFormat kFormats[] = {
    {"bmp", ".bmp", 0, "BMP - Windows Bitmap", 2, "Bitmap", "bmp", nullptr, kNoOptions, codecs::writeBmp},
    {"jpg", ".jpg", 1, "JPG - JPEG", 3, "JPEG", nullptr, "Format_JPEG", kJpegOptions, codecs::writeJpeg},
    {"png", ".png", 2, "PNG - Portable Network Graphics", 7, "Portable Network Graphic", "png", nullptr,
     kNoOptions, codecs::writePng},
    {"pcx", ".pcx", 3, "PCX", 5, "PCX", nullptr, nullptr, kNoOptions, codecs::writePcx},
    // Save-as's "Portable PixMap" is the "pnm" row below.
    {"ppm", ".ppm", 4, "PPM - Portable Pixmap", 0, nullptr, nullptr, "Format_PNM", kPnmOptions,
     codecs::writePpm},
    {"tif", ".tif", 5, "TIF", 10, "Tagged Image File Format", "tiff", nullptr, kNoOptions, codecs::writeTiff},
    {"tga", ".tga", 6, "TGA", 9, "Truevision TGA", nullptr, nullptr, kNoOptions, codecs::writeTga},
    {"webp", ".webp", 7, "Webp", 11, "WebP", nullptr, "Format_WEBP", kWebpOptions, codecs::writeWebp},
    {"avif", ".avif", 8, "Avif", 1, "AVIF", nullptr, nullptr, kNoOptions, codecs::writeAvif},
    {"pbm", ".pbm", 9, "PBM - Portable Bitmap", 4, "Portable Bitmap", nullptr, "Format_PNM", kPnmOptions,
     codecs::writePbm},
    {"pgm", ".pgm", 10, "PGM - Portable GrayMap", 6, "Portable GrayMap", nullptr, "Format_PNM", kPnmOptions,
     codecs::writePgm},
    {"mng", ".mng", 11, "MNG - Multiple Network Graphics", 14, "Multiple Network Graphics File Format",
     nullptr, "Format_MNG", kMngOptions, codecs::writeMng},
    {"dds", ".dds", 12, "DDS - DirectDraw Surface", 15, "DirectDraw Surface File Format", nullptr, nullptr,
     kNoOptions, codecs::writeDds},
    {"jng", ".jng", 13, "JNG - JPEG Network Graphics", 13, "JPEG Network Graphics File Format", nullptr,
     "Format_JNG", kJngOptions, codecs::writeJng},
    // Appended: the stored batch index of every earlier entry keeps its meaning.
    {"jxl", ".jxl", 14, "JXL - JPEG XL", 16, "JPEG XL", nullptr, "Format_JXL", kJxlOptions, codecs::writeJxl},
    {"gif", ".gif", -1, nullptr, 12, "Graphics Interchange Format", nullptr, nullptr, kNoOptions,
     codecs::writeGif},
    {"pnm", ".ppm", -1, nullptr, 8, "Portable PixMap", nullptr, "Format_PNM", kPnmOptions, codecs::writePnm},
};

// Other extensions the formats answer to, by the format's name.
constexpr std::pair<const char*, const char*> kOtherExtensions[] = {
    {"jpg", ".jpeg"}, {"jpg", ".jpe"}, {"tif", ".tiff"}, {"pnm", ".pnm"}};

// Whether `extension` (with its point) is `format`'s own or one it answers to.
bool answersTo(const OutputFormat& format, const QString& extension) {
    // The point is part of both sides: ".JPG" matches the jpg row, "JPG" does not.
    if (extension.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0) {
        return true;
    }
    // An alias is tied to a format's name, not to its extension: ".pnm" belongs to the "pnm" row
    // and not to "ppm", although both write ".ppm".
    return std::ranges::any_of(kOtherExtensions, [&](const auto& other) {
        return qstrcmp(other.first, format.name) == 0 &&
               extension.compare(QLatin1String(other.second), Qt::CaseInsensitive) == 0;
    });
}

// batchFormat indexes the table directly, so row i must hold batch index i. The check looks at the
// two rows on either side of the border, 14 and 15; the order of the rows before them has to be
// kept by hand.
static_assert(kFormats[kBatchFormatCount - 1].batchIndex == kBatchFormatCount - 1 &&
                  kFormats[kBatchFormatCount].batchIndex == -1,
              "the batch formats come first, in batch order");

} // namespace

const FormatOption* OutputFormat::qualityOption() const {
    // The first option with a number is taken. A format that has switches alone, such as pbm,
    // gives nullptr, as does one without options.
    for (const FormatOption& option : options) {
        if (option.quality) {
            return &option;
        }
    }
    return nullptr;
}

std::span<const OutputFormat> outputFormats() {
    return kFormats;
}

const OutputFormat* batchFormat(int index) {
    // The upper bound also keeps the save-as-only rows out of reach: 15 would otherwise return the
    // gif row.
    if (index < 0 || index >= kBatchFormatCount) {
        return nullptr;
    }
    return &kFormats[index];
}

int batchFormatIndex(const QString& nameOrIndex) {
    QString n = nameOrIndex.trimmed().toLower();
    bool isNumber = false;
    const int number = n.toInt(&isNumber);
    // Text that parses as a number is not tried as a name: "1" gives 1 (jpg), while "15" and "-1"
    // give -1.
    if (isNumber) {
        return batchFormat(number) ? number : -1;
    }
    // The point goes before the aliases are compared, so ".JPEG" becomes "jpeg", then "jpg", and
    // ends as index 1.
    if (n.startsWith(QLatin1Char('.'))) {
        n.remove(0, 1);
    }
    if (n == QLatin1String("jpeg")) {
        n = QStringLiteral("jpg");
    } else if (n == QLatin1String("tiff")) {
        n = QStringLiteral("tif");
    }
    for (const OutputFormat& f : std::span(kFormats).first(kBatchFormatCount)) {
        if (n == QLatin1String(f.name)) {
            return f.batchIndex;
        }
    }
    return -1;
}

const OutputFormat* findOutputFormat(const QString& nameOrIndex) {
    const int index = batchFormatIndex(nameOrIndex);
    if (index >= 0) {
        return batchFormat(index);
    }
    // A save-as-only format has no batch index to return, so it needs this second search. Just
    // outer spaces and case are evened out here: " GIF " is found, ".gif" is not.
    const QString n = nameOrIndex.trimmed().toLower();
    for (const OutputFormat& f : std::span(kFormats).subspan(kBatchFormatCount)) {
        if (n == QLatin1String(f.name)) {
            return &f;
        }
    }
    return nullptr;
}

const OutputFormat* saveAsFormat(int filterIndex) {
    // The ppm row carries filter index 0 because the dialog does not list it; without this test, 0
    // would return that row.
    if (filterIndex <= 0) {
        return nullptr;
    }
    for (const OutputFormat& f : kFormats) {
        if (f.saveAsIndex == filterIndex) {
            return &f;
        }
    }
    return nullptr;
}

QString fileNameForFormat(const QString& name, const OutputFormat& format) {
    if (name.isEmpty()) {
        return name;
    }
    // Without a slash lastIndexOf gives -1, which makes the start 0. In "dir.v2/photo" the name
    // starts at 7 and the last dot is at 3, so the dot belongs to the folder and the extension is
    // simply added.
    const qsizetype nameStart = name.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot (".hidden") starts a name, not an extension.
    if (dot > nameStart) {
        const QString extension = name.mid(dot);
        // This comes before the search through the other formats because extensions overlap:
        // "scan.ppm" suits both ppm and pnm and must stay. "scan.pnm" saved as ppm fails here, is
        // claimed by the pnm row below, and becomes "scan.ppm".
        if (answersTo(format, extension)) {
            return name;
        }
        const bool ofAnotherFormat = std::ranges::any_of(
            kFormats, [&](const OutputFormat& other) { return answersTo(other, extension); });
        if (ofAnotherFormat) {
            return name.left(dot) + QLatin1String(format.extension);
        }
    }
    return name + QLatin1String(format.extension);
}

FormatOptions readFormatOptions(const core::IniFile& cfg) {
    FormatOptions o;
    // Formats sharing a section (the Netpbm ones) read the same keys into the same fields.
    for (const OutputFormat& format : kFormats) {
        // The section pointer is null for formats without options; their empty option list means
        // the resulting string is not used for a lookup.
        const QString section = QLatin1String(format.optionsSection);
        for (const FormatOption& option : format.options) {
            const QString key = QLatin1String(option.key);
            if (option.quality) {
                // The field's present value is the fallback, so a missing key keeps the default
                // set by FormatOptions, and a section read again for a later row keeps what the
                // first reading found.
                o.*option.quality = cfg.readInteger(section, key, o.*option.quality);
            } else {
                o.*option.flag = cfg.readBool(section, key, o.*option.flag);
            }
        }
    }
    return o;
}

void overrideQuality(FormatOptions& options, const OutputFormat& format, int quality) {
    if (const FormatOption* option = format.qualityOption()) {
        options.*option->quality = quality;
    }
}

void encodeOutputFormat(const OutputFormat& format, const QImage& picture, const QString& path,
                        const FormatOptions& options, const PictureMetadata& metadata) {
    // Checked before the writer is called, so a null picture leaves a file already at `path`
    // untouched.
    if (picture.isNull()) {
        throw core::UserError(Texts::tr("There is no picture to write."));
    }
    format.write(picture, path, options, metadata);
}

void encodeByName(const QString& name, const QImage& picture, const QString& path,
                  const FormatOptions& options, const PictureMetadata& metadata) {
    const OutputFormat* format = findOutputFormat(name);
    // The name is resolved before the picture is looked at, so an unknown name is the error
    // reported when both are wrong.
    if (!format) {
        throw core::UserError(Texts::tr("\"%1\" is not an output format.").arg(name));
    }
    encodeOutputFormat(*format, picture, path, options, metadata);
}

} // namespace lumeno::imaging
