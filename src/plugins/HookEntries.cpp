/*
 * Collects what the plug-ins offer for the open-with, command bar and batch converter hooks. One
 * shared walk reads each descriptor, skips plug-ins whose engine type does not offer the hook, and
 * passes on the entries whose tool resolves to an existing file. The three public functions differ
 * only in the hook they ask for and in the fields their callback reads. Descriptors say what is
 * offered, while the configuration says where the tools are and holds the argument templates.
 */
#include "HookEntries.h"

#include "core/IniFile.h"

#include <QFileInfo>

namespace lumeno::plugins {

namespace {

// Builds the descriptor key of entry n: key(2, "Exec") gives "2_Exec".
QString key(int n, const char* name) {
    return QString::number(n) + QLatin1Char('_') + QLatin1String(name);
}

// Calls `add(descriptor, n, executable)` for every entry of `hook` that exists.
template <typename Add>
void forEachEntry(const std::vector<PluginDescriptor>& plugins, const core::IniFile& configuration, Hook hook,
                  Add&& add) {
    const QString section = hookSection(hook);
    for (const PluginDescriptor& plugin : plugins) {
        const core::IniFile descriptor(plugin.path);
        const QString engineType = descriptor.readString(QStringLiteral("Config"),
                                                         QStringLiteral("EngineType"), QStringLiteral("0"));
        // A descriptor without an EngineType is judged as type "0".
        if (!offersHook(engineType, hook)) {
            continue;
        }
        for (int n = 1; n <= kEntriesPerHook; ++n) {
            const QString executable =
                toolPath(configuration, descriptor.readString(section, key(n, "Exec"), {}));
            // An unusable entry is skipped without ending the loop, so numbers may have gaps: if
            // only 1 and 3 are valid, both are passed on and keep their own n.
            if (executable.isEmpty() || !descriptor.value(section, key(n, "Caption"))) {
                continue;
            }
            add(plugin, descriptor, n, executable);
        }
    }
}

} // namespace

QString toolPath(const core::IniFile& configuration, const QString& toolName) {
    if (toolName.isEmpty()) {
        return {};
    }
    const QString path = configuration.readString(QStringLiteral("Paths"), toolName, {});
    // isFile is false for a missing path and for a folder, so a stale configuration entry hides
    // the tool instead of offering something that cannot be started.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

std::vector<OpenWithEntry> openWithEntries(const std::vector<PluginDescriptor>& plugins,
                                           const core::IniFile& configuration) {
    std::vector<OpenWithEntry> entries;
    forEachEntry(
        plugins, configuration, Hook::OpenWith,
        [&entries](const PluginDescriptor& plugin, const core::IniFile& descriptor, int n, const QString&) {
            // The executable is left unused here: the walk has already checked that it exists, and
            // the entry identifies its tool by plug-in id and number. An InternalName of "Viewer"
            // with n = 2 gives the button name "Viewer_2".
            const QString internalName =
                descriptor.readString(QStringLiteral("Config"), QStringLiteral("InternalName"), {});
            entries.push_back({plugin.id, n,
                               descriptor.readString(QStringLiteral("OpenWith"), key(n, "Caption"), {}),
                               internalName + QLatin1Char('_') + QString::number(n)});
        });
    return entries;
}

std::vector<CommandBarEntry> commandBarEntries(const std::vector<PluginDescriptor>& plugins,
                                               const core::IniFile& configuration) {
    std::vector<CommandBarEntry> entries;
    forEachEntry(plugins, configuration, Hook::CommandBar,
                 [&entries](const PluginDescriptor&, const core::IniFile& descriptor, int n,
                            const QString& executable) {
                     const QString section = QStringLiteral("CommandBar");
                     // The values are in the order of the struct's fields, so reordering
                     // CommandBarEntry means changing this line as well. Only the value 1 sets the
                     // flag; a missing key reads as 0.
                     entries.push_back({descriptor.readString(section, key(n, "Caption"), {}), executable,
                                        descriptor.readInteger(section, key(n, "UseCMD"), 0) == 1});
                 });
    return entries;
}

std::vector<BatchToolEntry> batchToolEntries(const std::vector<PluginDescriptor>& plugins,
                                             const core::IniFile& configuration) {
    std::vector<BatchToolEntry> entries;
    forEachEntry(
        plugins, configuration, Hook::BatchConverter,
        [&entries, &configuration](const PluginDescriptor&, const core::IniFile& descriptor, int n,
                                   const QString& executable) {
            const QString section = QStringLiteral("BatchConverter");
            const QString displayName =
                descriptor.readString(QStringLiteral("Config"), QStringLiteral("DisplayName"), {});
            // The template is found in two steps: the descriptor's n_Params gives only a key, and
            // the text is read under that key from the plug-in's section of the configuration.
            // With DisplayName "Conv" and 1_Params = Args, that is Args in the section for "Conv",
            // the kind of entry fillFreshConfiguration writes. An absent n_Params leaves the
            // template empty, but the tool is still listed.
            const QString templateKey = descriptor.readString(section, key(n, "Params"), {});
            const QString argumentTemplate =
                templateKey.isEmpty() ? QString()
                                      : configuration.readString(pluginSection(displayName), templateKey, {});
            // ExecuteMode is read from [Config], so all batch entries of one plug-in share it,
            // unlike the caption and template, which belong to the entry.
            entries.push_back(
                {descriptor.readString(section, key(n, "Caption"), {}), executable, argumentTemplate,
                 descriptor.readInteger(QStringLiteral("Config"), QStringLiteral("ExecuteMode"), 0)});
        });
    return entries;
}

} // namespace lumeno::plugins
