// Runs the screen capture in a process of its own, on whatever display the environment names
// (the capture tests start it under Xvfb and in a sway session with the screenshot portal), and
// prints what happened. With a colour as its argument (#rrggbb) a second window of that colour
// stays on screen while the main one hides, so the test can find it in the capture.
#include "explorer/ScreenCapture.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto& dialogs = lumeno::test::ScriptedDialogs::install();
    QWidget marker;
    if (argc > 1) {
        marker.setAutoFillBackground(true);
        QPalette colours = marker.palette();
        colours.setColor(QPalette::Window, QColor(QString::fromLatin1(argv[1])));
        marker.setPalette(colours);
        marker.resize(400, 300);
        marker.show();
    }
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
