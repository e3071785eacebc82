#pragma once

#include "PluginDescriptor.h"

#include <QString>

namespace lumeno::plugins {

// What [Config] GUI makes of a plug-in's settings page.
enum class SettingsPageKind { None, Script = 1, PythonProgram = 2 };

struct SettingsPageFile {
    SettingsPageKind kind = SettingsPageKind::None;
    QString path; // [Config] GUI_File in the plug-ins folder
};

SettingsPageFile settingsPageOf(const PluginDescriptor& plugin, const QString& pluginFolder);

// The interpreter of Python settings pages, found on the search path.
inline constexpr char kPythonProgram[] = "python3";

// Runs the Python settings page `script` with the configuration file as its one argument and
// waits until it ends (the program reads the configuration afresh afterwards). A program that
// cannot start throws core::UserError "Failed to execute "python3", error code: N"; what it
// does once started is its own affair.
void runPythonSettingsPage(const QString& script, const QString& cfgFile);

} // namespace lumeno::plugins
