/*
 * Turns exceptions into an error box: reportFailures() catches, errorText() picks the wording, and
 * the message overload shows it through the installed Dialogs.
 */
#include "ErrorReport.h"

#include "Dialogs.h"
#include "UserError.h"

#include <QApplication>

namespace lumeno::core {

QString errorText(const std::exception& error) {
    // The pointer form of dynamic_cast gives null for other exception types, whose what() bytes
    // are then decoded as local 8-bit text.
    if (const auto* user = dynamic_cast<const UserError*>(&error)) {
        return user->message();
    }
    return QString::fromLocal8Bit(error.what());
}

void reportError(const QString& message) {
    Dialogs::current().showError(QApplication::activeWindow(), message);
}

void reportError(const std::exception& error) {
    reportError(errorText(error));
}

bool reportFailures(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        reportError(error);
    }
    return false;
}

} // namespace lumeno::core
