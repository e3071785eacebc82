/*
 * Creates a first configuration from what the plug-in descriptors suggest and what is installed on
 * this machine. For each plug-in it first records the tools it can find, then copies the default
 * argument templates of batch tools that have a recorded path. Entries collect in one IniFile
 * object and are saved once at the end, if there are any.
 */
#include "FreshConfiguration.h"

#include "HookEntries.h"
#include "core/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumeno::plugins {

QString findProgram(const QString& program, const QString& programFolder) {
    if (program.isEmpty()) {
        return {};
    }
    if (!program.contains(QLatin1Char('/'))) {
        return QStandardPaths::findExecutable(program);
    }
    // filePath returns an absolute program path unchanged, so the program folder matters only for
    // relative ones.
    const QFileInfo file(QDir(programFolder).filePath(program));
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

bool fillFreshConfiguration(const std::vector<PluginDescriptor>& plugins, const QString& programFolder,
                            const QString& cfgFile) {
    if (cfgFile.isEmpty() || QFileInfo::exists(cfgFile)) {
        return false;
    }
    core::IniFile configuration(cfgFile);
    bool wrote = false;
    for (const PluginDescriptor& plugin : plugins) {
        const core::IniFile descriptor(plugin.path);
        for (const auto& [tool, program] : descriptor.sectionEntries(QStringLiteral("Paths"))) {
            // Entries written for earlier plug-ins are already visible here, which is how the
            // first one found keeps the tool. If an earlier plug-in's program was not found, no
            // entry exists and a later one may still supply it.
            if (configuration.value(QStringLiteral("Paths"), tool)) {
                continue;
            }
            const QString found = findProgram(program, programFolder);
            if (!found.isEmpty()) {
                configuration.writeString(QStringLiteral("Paths"), tool, found);
                wrote = true;
            }
        }
        const QString batch = hookSection(Hook::BatchConverter);
        for (int n = 1; n <= kEntriesPerHook; ++n) {
            const QString number = QString::number(n);
            const QString tool = descriptor.readString(batch, number + QStringLiteral("_Exec"), {});
            const QString templateKey = descriptor.readString(batch, number + QStringLiteral("_Params"), {});
            // For example, 1_Exec = conv and 1_Params = Args copy the value of Args in [Defaults],
            // provided conv has a path by now. That is why the loop over [Paths] must run first; a
            // path found through an earlier plug-in counts too.
            const auto value = descriptor.value(QStringLiteral("Defaults"), templateKey);
            if (tool.isEmpty() || templateKey.isEmpty() || !value ||
                configuration.readString(QStringLiteral("Paths"), tool, {}).isEmpty()) {
                continue;
            }
            configuration.writeString(pluginSection(plugin.displayName), templateKey, *value);
            wrote = true;
        }
    }
    if (wrote) {
        configuration.save();
    }
    return wrote;
}

} // namespace lumeno::plugins
