#pragma once

#include "PluginDescriptor.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lumeno::core {
class IniFile;
}

namespace lumeno::plugins {

// The arguments of an Open With template for `file`: the template is cut at every "|" (empty
// pieces dropped, no quoting), and the first "{FileName}", in any letter case, becomes the
// file's path. The path is put in after the cut, so a "|" in a file name never splits it.
QStringList openWithArguments(const QString& argumentTemplate, const QString& file);

struct ToolCall {
    QString executable;
    QStringList arguments;
};

// What Open With entry n of plug-in `pluginId` runs for `file`, read afresh from its descriptor
// and the configuration's [Paths]; none when the plug-in or its tool is gone.
std::optional<ToolCall> openWithCall(const std::vector<PluginDescriptor>& plugins, int pluginId, int number,
                                     const QString& file, const core::IniFile& configuration);

} // namespace lumeno::plugins
