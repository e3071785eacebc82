#pragma once

#include "QuickInfo.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>

namespace lumeno::explorer {

// The built-in EXIF reader (exiv2) for JPEG and TIFF files.
class ExifReader {
public:
    // Reads the file's metadata; a file that cannot be read holds no EXIF block.
    explicit ExifReader(const QString& path);

    bool hasExif() const { return !values_.empty(); }
    // The tag by its EXIF name ("Model", "ISO", "ExposureTime", ...): display text / number / date.
    std::optional<QString> text(const QString& tagName) const;
    std::optional<double> number(const QString& tagName) const;
    std::optional<QDateTime> dateTime(const QString& tagName) const;

private:
    struct Value {
        QString text;
        std::optional<double> number;
    };
    std::map<QString, Value> values_;
};

// The quick-info texts from the built-in reader: empty when the file has no EXIF block.
QuickInfo quickInfoFromFile(const QString& path, const QLocale& locale = QLocale::system());

} // namespace lumeno::explorer
