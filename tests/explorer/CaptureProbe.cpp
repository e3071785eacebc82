// Runs the screen capture in a process of its own, on whatever display the environment names
// (the capture test starts it under Xvfb), and prints what happened.
#include "explorer/ScreenCapture.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto& dialogs = lumeno::test::ScriptedDialogs::install();
    QWidget window;
    window.resize(320, 200);
    window.show();
    QApplication::processEvents();
    const QString path = lumeno::explorer::captureScreen(&window);
    std::printf("file=%s\n", path.toLocal8Bit().constData());
    std::printf("visible=%d\n", window.isVisible() ? 1 : 0);
    for (const QString& message : dialogs.record->messages) {
        std::printf("message=%s\n", message.toLocal8Bit().constData());
    }
    lumeno::core::Dialogs::install(nullptr);
    return 0;
}
