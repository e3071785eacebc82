/*
 * Lists the plug-in descriptors of a folder with running numbers, and holds the rules that turn a
 * hook or display name into a position or section name.
 */
#include "PluginDescriptor.h"

#include "core/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace lumeno::plugins {

std::vector<PluginDescriptor> listPlugins(const QString& folder) {
    QDir dir(folder);
    QStringList names = dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden, QDir::NoSort);
    // Byte order of the names, the same on every machine whatever its locale.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QFile::encodeName(a) < QFile::encodeName(b); });
    std::vector<PluginDescriptor> plugins;
    for (const QString& name : names) {
        const QString path = dir.absoluteFilePath(name);
        const core::IniFile descriptor(path);
        // The size is read before the new element goes in, so the first file gets 1. Adding b.ini
        // between a.ini and c.ini moves c.ini from 2 to 3.
        plugins.push_back(
            {static_cast<int>(plugins.size()) + 1, name, path,
             descriptor.readString(QStringLiteral("Config"), QStringLiteral("DisplayName"), {})});
    }
    return plugins;
}

bool offersHook(const QString& engineType, Hook hook) {
    const int position = static_cast<int>(hook);
    // Positions count from 1 and the length is tested first, so at() stays in range: "1000100"
    // offers OpenWith and BatchConverter, not CommandBar.
    return engineType.size() >= position && engineType.at(position - 1) == QLatin1Char('1');
}

QString hookSection(Hook hook) {
    switch (hook) {
    case Hook::OpenWith:
        return QStringLiteral("OpenWith");
    case Hook::BatchConverter:
        return QStringLiteral("BatchConverter");
    case Hook::CommandBar:
        return QStringLiteral("CommandBar");
    }
    return {};
}

QString pluginSection(const QString& displayName) {
    return QStringLiteral("Plugin: ") + displayName;
}

} // namespace lumeno::plugins
