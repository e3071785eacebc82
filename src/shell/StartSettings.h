#pragma once

#include <QString>

namespace lumeno::shell {

// How the program starts, in the settings file's [Settings] section:
// "ShowSplash" (default 1): the splash shows while the windows are made, at least three seconds;
// "ReuseWindow" (default 1): `lumeno2 --reuse FILE…` (the desktop entry's command) hands its files
// to a running copy instead of opening a second window.
struct StartSettings {
    bool showSplash = true;
    bool reuseWindow = true;
};

inline constexpr const char* kShowSplashKey = "ShowSplash";
inline constexpr const char* kReuseWindowKey = "ReuseWindow";

StartSettings readStartSettings(const QString& cfgFile);

} // namespace lumeno::shell
