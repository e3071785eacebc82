/*
 * Reads a fixed set of EXIF tags with exiv2 and turns them into the texts of the quick-info panel.
 * The constructor does all the file access and copies the values out, so the later queries work
 * from memory. Whether the value map is empty is the sign for "no EXIF block", and
 * quickInfoFromFile() checks it before it formats the fields one by one.
 */
#include "ExifReader.h"

#include <QFile>
#include <cmath>
#include <exiv2/exiv2.hpp>
#include <map>
#include <mutex>

namespace lumeno::explorer {

namespace {

// The EXIF names the panel asks for, with the exiv2 key that holds each.
const std::map<QString, const char*>& keysByName() {
    // Values are stored under the left-hand names, so a tag missing from this table cannot be
    // asked for later, even if the file has it.
    static const std::map<QString, const char*> keys{
        {QStringLiteral("Model"), "Exif.Image.Model"},
        {QStringLiteral("ISO"), "Exif.Photo.ISOSpeedRatings"},
        {QStringLiteral("ExifImageWidth"), "Exif.Photo.PixelXDimension"},
        {QStringLiteral("ExifImageHeight"), "Exif.Photo.PixelYDimension"},
        {QStringLiteral("ExposureTime"), "Exif.Photo.ExposureTime"},
        {QStringLiteral("DateTimeOriginal"), "Exif.Photo.DateTimeOriginal"},
        {QStringLiteral("Artist"), "Exif.Image.Artist"},
        {QStringLiteral("Copyright"), "Exif.Image.Copyright"},
        {QStringLiteral("ExposureBiasValue"), "Exif.Photo.ExposureBiasValue"},
        {QStringLiteral("ExposureProgram"), "Exif.Photo.ExposureProgram"},
        {QStringLiteral("MeteringMode"), "Exif.Photo.MeteringMode"},
        {QStringLiteral("FocalLength"), "Exif.Photo.FocalLength"},
        {QStringLiteral("ApertureValue"), "Exif.Photo.ApertureValue"},
        {QStringLiteral("Flash"), "Exif.Photo.Flash"},
    };
    return keys;
}

} // namespace

ExifReader::ExifReader(const QString& path) {
    // The log level belongs to the whole process; the flag sets it a single time, even when
    // readers are built on several threads.
    static std::once_flag quiet;
    // exiv2 would print its warnings about odd files on standard error.
    std::call_once(quiet, [] { Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute); });
    try {
        // exiv2 throws for a file it cannot open or recognise; the handler below turns that into
        // an empty reader.
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        if (image.get() == nullptr) {
            return;
        }
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        // Returning with no values stored is what makes hasExif() false.
        if (exif.empty()) {
            return;
        }
        for (const auto& [name, key] : keysByName()) {
            const auto found = exif.findKey(Exiv2::ExifKey(key));
            if (found == exif.end() || found->count() == 0) {
                continue;
            }
            Value value;
            // The text is the stored value, not a readable rendering: an exposure time may read
            // "1/125" here, while its number becomes about 0.008.
            value.text = QString::fromStdString(found->toString()).trimmed();
            const Exiv2::TypeId type = found->typeId();
            // Text-like types get no number, so number() stays empty for them even where text()
            // has something. For the others the first component is taken.
            if (type != Exiv2::asciiString && type != Exiv2::undefined && type != Exiv2::comment) {
                const float number = found->toFloat(0);
                // An infinite or undefined number is left unset, so the conversions to long in
                // quickInfoFromFile() never meet one.
                if (std::isfinite(number)) {
                    value.number = number;
                }
            }
            values_[name] = value;
        }
        // The empty name keeps hasExif() true; text() and number() refuse an empty tag name, so
        // this placeholder cannot be read as a tag.
        if (values_.empty()) {
            // An EXIF block holding none of these tags is still an EXIF block.
            values_[QString()] = Value{};
        }
    } catch (const std::exception&) {
        // Tags stored before the exception go as well, so no half-read set is shown.
        values_.clear(); // an unreadable file holds no EXIF block
    }
}

std::optional<QString> ExifReader::text(const QString& tagName) const {
    const auto found = values_.find(tagName);
    if (found == values_.end() || tagName.isEmpty()) {
        return std::nullopt;
    }
    return found->second.text;
}

std::optional<double> ExifReader::number(const QString& tagName) const {
    const auto found = values_.find(tagName);
    if (found == values_.end() || tagName.isEmpty()) {
        return std::nullopt;
    }
    // Also empty for a tag that is present but has no number.
    return found->second.number;
}

std::optional<QDateTime> ExifReader::dateTime(const QString& tagName) const {
    const std::optional<QString> value = text(tagName);
    if (!value) {
        return std::nullopt;
    }
    // The pattern is 19 characters long; whatever follows in the tag is cut off, as it would make
    // the parse fail.
    const QDateTime when = QDateTime::fromString(value->left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!when.isValid()) {
        return std::nullopt;
    }
    return when;
}

QuickInfo quickInfoFromFile(const QString& path, const QLocale& locale) {
    QuickInfo info;
    const ExifReader reader(path);
    if (!reader.hasExif()) {
        return info;
    }
    // A value that cannot be shown as text leaves its field empty.
    auto textOf = [&reader](const char* name) {
        return reader.text(QString::fromLatin1(name)).value_or(QString());
    };
    auto numberOf = [&reader](const char* name) { return reader.number(QString::fromLatin1(name)); };

    info.camera = textOf("Model");
    if (auto iso = numberOf("ISO")) {
        // The cast drops any fraction.
        info.iso = QStringLiteral("ISO %1").arg(static_cast<long>(*iso));
    }
    if (auto width = numberOf("ExifImageWidth")) {
        info.resolution = QString::number(static_cast<long>(*width));
    }
    // Appended to the width: 6000 and 4000 give "6000x4000".
    if (auto height = numberOf("ExifImageHeight")) {
        info.resolution += QLatin1Char('x') + QString::number(static_cast<long>(*height));
    }
    // A negative time is dropped, while zero still goes to exposureTimeText().
    if (auto time = numberOf("ExposureTime"); time && *time >= 0) {
        info.shutter = exposureTimeText(*time);
    }
    if (auto when = reader.dateTime(QStringLiteral("DateTimeOriginal"))) {
        info.date = captureDateText(*when, locale);
    }
    info.author = textOf("Artist");
    info.copyright = textOf("Copyright");
    if (auto bias = numberOf("ExposureBiasValue")) {
        info.compensation = compensationText(*bias);
    }
    if (auto program = numberOf("ExposureProgram")) {
        info.exposureProgram = exposureProgramText(static_cast<long>(*program));
    }
    if (auto metering = numberOf("MeteringMode")) {
        info.metering = meteringModeText(static_cast<long>(*metering));
    }
    if (auto length = numberOf("FocalLength")) {
        info.focalLength = focalLengthText(*length);
    }
    // EXIF stores this tag in APEX units and not as an f-number: 4 stands for f/4, but 6 for f/8.
    // The raw value is passed on.
    if (auto apex = numberOf("ApertureValue")) {
        info.aperture = apertureText(*apex);
    }
    if (auto flash = numberOf("Flash")) {
        info.flash = flashText(static_cast<long>(*flash));
    }
    return info;
}

} // namespace lumeno::explorer
