/*
 * Loads the extension table once, at construction, into two parallel lists; lookups then scan them
 * without touching the file.
 */
#include "FormatRegistry.h"

#include "core/IniFile.h"

namespace lumeno::imaging {

namespace {

FormatKind kindOfStoredValue(const QString& value) {
    const std::optional<int> number = core::IniFile::parseInteger(value);
    if (!number) {
        return FormatKind::Unknown;
    }
    // There is no default label, so compilers can warn when a new kind is missing here. Unlisted
    // numbers such as 7 leave the switch and become Unknown.
    switch (static_cast<FormatKind>(*number)) {
    case FormatKind::Raster:
    case FormatKind::Fallback:
    case FormatKind::Vector:
    case FormatKind::IconLibrary:
    case FormatKind::CameraRaw:
    case FormatKind::Media:
    case FormatKind::Document:
        return static_cast<FormatKind>(*number);
    case FormatKind::Unknown:
        break;
    }
    return FormatKind::Unknown;
}

} // namespace

FormatRegistry::FormatRegistry(const QString& fileName) : fileName_(fileName) {
    const core::IniFile ini(fileName);
    for (const auto& [key, value] : ini.sectionEntries(QStringLiteral("Formats"))) {
        // Both lists must grow together, because kindFor uses a key's index to find its kind.
        keys_ << key;
        kinds_ << kindOfStoredValue(value);
    }
}

FormatKind FormatRegistry::kindFor(const QString& extensionKey) const {
    if (extensionKey.isEmpty()) {
        return FormatKind::Unknown;
    }
    // If a key occurs twice, the first entry wins.
    for (int i = 0; i < keys_.size(); ++i) {
        if (keys_[i].compare(extensionKey, Qt::CaseInsensitive) == 0) {
            return kinds_[i];
        }
    }
    return FormatKind::Unknown;
}

} // namespace lumeno::imaging
