/*
 * Reads the two start options from [Settings]; a missing key counts as on, so a new settings file
 * gives splash and window reuse.
 */
#include "StartSettings.h"

#include "core/IniFile.h"

namespace lumeno::shell {

StartSettings readStartSettings(const QString& cfgFile) {
    const core::IniFile cfg(cfgFile);
    const QString section = QStringLiteral("Settings");
    StartSettings settings;
    settings.showSplash = cfg.readBool(section, QLatin1String(kShowSplashKey), true);
    settings.reuseWindow = cfg.readBool(section, QLatin1String(kReuseWindowKey), true);
    return settings;
}

} // namespace lumeno::shell
