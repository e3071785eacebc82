#pragma once

#include <QString>
#include <vector>

namespace lumeno::plugins {

// One descriptor file of the plug-ins folder, as the settings page lists it.
struct PluginDescriptor {
    int id = 0;          // 1, 2, … in listing order
    QString fileName;    // the descriptor's file name
    QString path;        // the descriptor's full path
    QString displayName; // [Config] DisplayName
};

// The descriptors ("*.ini" directly in `folder`; subfolders and folders named so are skipped),
// numbered in the order of their file names. Linux folder listings come in no particular
// order, so the IDs (and with them the Open With buttons' tags) would change between machines
// without the sort. A missing folder gives none.
std::vector<PluginDescriptor> listPlugins(const QString& folder);

// The places a plug-in can hook into, by their position in [Config] EngineType.
enum class Hook { OpenWith = 1, BatchConverter = 5, CommandBar = 7 };

// Whether the EngineType text has "1" at the hook's position; positions past its end are unset.
bool offersHook(const QString& engineType, Hook hook);

// The descriptor section of a hook: "OpenWith", "BatchConverter", "CommandBar".
QString hookSection(Hook hook);

// The main configuration's section of a plug-in's own values: "Plugin: " + display name.
QString pluginSection(const QString& displayName);

} // namespace lumeno::plugins
