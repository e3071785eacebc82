#pragma once

#include "PluginDescriptor.h"

#include <QString>
#include <vector>

namespace lumeno::plugins {

// A plug-in may say where its tools usually are: [Paths] in the descriptor maps a tool name to
// a program (a bare name is looked for on the search path, a relative path in the program
// folder). [Defaults] holds first values of its configuration section, such as the argument
// template a batch tool's n_Params names.

// Where `program` is on this machine; empty when it is not.
QString findProgram(const QString& program, const QString& programFolder);

// Fills a configuration that does not exist yet: each tool the descriptors name that is found
// gets its [Paths] entry (the first plug-in to name a tool wins), and each batch tool whose
// tool was found gets its template from [Defaults] into "Plugin: " + DisplayName. Nothing is
// written, and no file made, when the configuration exists or no tool is found. Returns whether
// it wrote the file; a failed write throws core::UserError.
bool fillFreshConfiguration(const std::vector<PluginDescriptor>& plugins, const QString& programFolder,
                            const QString& cfgFile);

} // namespace lumeno::plugins
