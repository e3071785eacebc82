/*
 * Wraps Qt's event dispatch so that an exception escaping a handler becomes a message for one
 * replaceable, process-wide callback, and the event loop carries on.
 */
#include "Application.h"

#include "ErrorReport.h"

#include <QCoreApplication>

namespace lumeno::core {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::core::Application)
};

Application::EscapeHandler& escapeHandler() {
    // Built on first use, so a replacement can be installed before any Application exists.
    static Application::EscapeHandler handler = [](const QString& message) { reportError(message); };
    return handler;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        escapeHandler()(errorText(error));
    } catch (...) {
        escapeHandler()(Texts::tr("Unknown error"));
    }
    // After an exception the event counts as not handled.
    return false;
}

void Application::setEscapeHandler(EscapeHandler handler) {
    // The handler must be callable: an empty one would throw from inside notify's catch blocks.
    escapeHandler() = std::move(handler);
}

} // namespace lumeno::core
