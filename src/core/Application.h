#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace lumeno::core {

// The application object with the last-resort catch of the event dispatch. Errors are reported
// at the edge of the slot or handler that met them; one that still reaches the dispatch goes to
// the escape handler: by default the error report, in tests a failure of the running test.
class Application : public QApplication {
    Q_OBJECT
public:
    using EscapeHandler = std::function<void(const QString& message)>;

    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    static void setEscapeHandler(EscapeHandler handler);
};

} // namespace lumeno::core
