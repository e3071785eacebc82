#pragma once

#include <QApplication>

namespace lumeno::shell {

// The application object. Its event dispatch is the general error report: an error escaping a
// user action is shown in a message box and the program goes on.
class LumenoApplication : public QApplication {
    Q_OBJECT
public:
    LumenoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the message of an error that ended a user action.
void reportError(const std::exception& error);

} // namespace lumeno::shell
