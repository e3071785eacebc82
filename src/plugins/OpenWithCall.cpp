/*
 * Builds the command for one numbered Open With entry by finding the plug-in in the caller's list,
 * reading the keys "n_Exec" and "n_Params" from its descriptor, and cutting the template into
 * arguments.
 */
#include "OpenWithCall.h"

#include "HookEntries.h"
#include "core/IniFile.h"

namespace lumeno::plugins {

QStringList openWithArguments(const QString& argumentTemplate, const QString& file) {
    static const QString placeholder = QStringLiteral("{FileName}");
    QStringList arguments = argumentTemplate.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (QString& argument : arguments) {
        const qsizetype at = argument.indexOf(placeholder, 0, Qt::CaseInsensitive);
        // The loop stops at the first hit: "-s|{FileName}|{filename}" with a.png gives "-s",
        // "a.png", "{filename}".
        if (at >= 0) {
            argument.replace(at, placeholder.size(), file);
            break;
        }
    }
    return arguments;
}

std::optional<ToolCall> openWithCall(const std::vector<PluginDescriptor>& plugins, int pluginId, int number,
                                     const QString& file, const core::IniFile& configuration) {
    for (const PluginDescriptor& plugin : plugins) {
        if (plugin.id != pluginId) {
            continue;
        }
        const core::IniFile descriptor(plugin.path);
        const QString section = hookSection(Hook::OpenWith);
        const QString n = QString::number(number);
        const QString executable =
            toolPath(configuration, descriptor.readString(section, n + QStringLiteral("_Exec"), {}));
        // An empty tool path ends the lookup here; a later plug-in with the same id is not tried.
        if (executable.isEmpty()) {
            return std::nullopt;
        }
        return ToolCall{
            executable,
            openWithArguments(descriptor.readString(section, n + QStringLiteral("_Params"), {}), file)};
    }
    return std::nullopt;
}

} // namespace lumeno::plugins
