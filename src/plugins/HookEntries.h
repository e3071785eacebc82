#pragma once

#include "PluginDescriptor.h"

#include <QString>
#include <vector>

namespace lumeno::core {
class IniFile;
}

namespace lumeno::plugins {

// Entries n = 1…5 of each hook section, in plug-in order and then by n. An entry exists when
// the plug-in's EngineType offers the hook, its n_Exec tool has a `Paths` entry in the
// configuration naming an existing file, and n_Caption is present.

// The most entries one plug-in offers per hook.
inline constexpr int kEntriesPerHook = 5;

// The executable the configuration's [Paths] maps `toolName` to, when it names an existing
// file (links followed); empty otherwise.
QString toolPath(const core::IniFile& configuration, const QString& toolName);

struct OpenWithEntry {
    int pluginId = 0;
    int number = 0; // n
    QString caption;
    QString buttonName; // InternalName + "_" + n
};

struct CommandBarEntry {
    QString caption;
    QString executable;
    bool useCommandProcessor = false; // n_UseCMD = 1: the entry only shows its path
};

struct BatchToolEntry {
    QString caption;
    QString executable;
    QString argumentTemplate; // the configuration value n_Params names; empty when absent
    int executeMode = 0;      // [Config] ExecuteMode
};

std::vector<OpenWithEntry> openWithEntries(const std::vector<PluginDescriptor>& plugins,
                                           const core::IniFile& configuration);
std::vector<CommandBarEntry> commandBarEntries(const std::vector<PluginDescriptor>& plugins,
                                               const core::IniFile& configuration);
std::vector<BatchToolEntry> batchToolEntries(const std::vector<PluginDescriptor>& plugins,
                                             const core::IniFile& configuration);

} // namespace lumeno::plugins
