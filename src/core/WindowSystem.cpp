/*
 * Matches by prefix, so platform names such as "wayland-egl" count as Wayland too.
 */
#include "WindowSystem.h"

#include <QGuiApplication>

namespace lumeno::core {

bool windowSystemPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace lumeno::core
