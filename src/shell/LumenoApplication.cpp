#include "LumenoApplication.h"

#include "controls/DarkLook.h"
#include "core/Dialogs.h"
#include "core/UserError.h"

namespace lumeno::shell {

LumenoApplication::LumenoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Lumeno2"));
    setOrganizationName(QStringLiteral("OKR"));
    setApplicationVersion(QStringLiteral(LUMENO_VERSION));
    // Before any window exists, so the toolkit's own dialogs and menus are dark as well.
    controls::useDarkLookEverywhere();
}

bool LumenoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        shell::reportError(error);
    }
    return false;
}

void reportError(const std::exception& error) {
    const auto* user = dynamic_cast<const core::UserError*>(&error);
    core::Dialogs::current().showError(QApplication::activeWindow(),
                                       user ? user->message() : QString::fromLocal8Bit(error.what()));
}

} // namespace lumeno::shell
