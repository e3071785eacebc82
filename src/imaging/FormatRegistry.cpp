#include "FormatRegistry.h"

#include "core/IniFile.h"

namespace lumeno::imaging {

FormatRegistry::FormatRegistry(const QString& fileName) : fileName_(fileName) {
    const core::IniFile ini(fileName);
    for (const auto& [key, value] : ini.sectionEntries(QStringLiteral("Formats"))) {
        keys_ << key;
        kinds_ << core::IniFile::parseInteger(value).value_or(fkUnknown);
    }
}

int FormatRegistry::kindFor(const QString& extensionKey) const {
    if (extensionKey.isEmpty()) {
        return fkUnknown;
    }
    for (int i = 0; i < keys_.size(); ++i) {
        if (keys_[i].compare(extensionKey, Qt::CaseInsensitive) == 0) {
            return kinds_[i];
        }
    }
    return fkUnknown;
}

} // namespace lumeno::imaging
