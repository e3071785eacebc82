#include "LumenoApplication.h"

#include "controls/DarkLook.h"

namespace lumeno::shell {

LumenoApplication::LumenoApplication(int& argc, char** argv) : core::Application(argc, argv) {
    setApplicationName(QStringLiteral("Lumeno2"));
    setOrganizationName(QStringLiteral("OKR"));
    setApplicationVersion(QStringLiteral(LUMENO_VERSION));
    // The desktop entry's name: Wayland compositors match the windows to it (icon, activation).
    setDesktopFileName(QStringLiteral("org.okr.Lumeno2"));
    // Before any window exists, so the toolkit's own dialogs and menus are dark as well.
    controls::useDarkLookEverywhere();
}

} // namespace lumeno::shell
