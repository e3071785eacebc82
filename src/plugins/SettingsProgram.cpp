/*
 * Reads from a plug-in's descriptor which kind of settings page it has and where that page's file
 * lies, and runs the Python kind through `process::runTool`. The descriptor is opened anew on each
 * call, so nothing is kept between calls.
 */
#include "SettingsProgram.h"

#include "core/IniFile.h"
#include "core/UserError.h"
#include "process/ToolRunner.h"

#include <QCoreApplication>
#include <QDir>

namespace lumeno::plugins {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::plugins::SettingsProgram)
};

} // namespace

SettingsPageFile settingsPageOf(const PluginDescriptor& plugin, const QString& pluginFolder) {
    const core::IniFile descriptor(plugin.path);
    const int gui = descriptor.readInteger(QStringLiteral("Config"), QStringLiteral("GUI"), 0);
    const QString file =
        QDir(pluginFolder)
            .filePath(descriptor.readString(QStringLiteral("Config"), QStringLiteral("GUI_File"), {}));
    // Only 1 and 2 select a page; a missing GUI reads as 0 and, like 3 or above, falls through to
    // kind None with an empty path.
    if (gui == static_cast<int>(SettingsPageKind::Script)) {
        return {SettingsPageKind::Script, file};
    }
    if (gui == static_cast<int>(SettingsPageKind::PythonProgram)) {
        return {SettingsPageKind::PythonProgram, file};
    }
    return {};
}

void runPythonSettingsPage(const QString& script, const QString& cfgFile) {
    const QString python = QString::fromLatin1(kPythonProgram);
    try {
        // Capturing is off, so the empty `deliver` is never called and runTool just blocks until
        // the interpreter exits.
        process::runTool({python, QString(), {script, cfgFile}, true}, false, {});
    } catch (const process::ToolStartError& error) {
        throw core::UserError(
            Texts::tr("Failed to execute \"%1\", error code: %2").arg(python).arg(error.errorCode()));
    }
}

} // namespace lumeno::plugins
