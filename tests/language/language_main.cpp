/*
 * Runs the Google Test cases inside a Lumeno application whose screen description, cache and data
 * live in a temporary folder, declared first so that it outlives the application.
 */
#include "core/Application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The windows are measured on an offscreen screen of the size the layouts are made for.
int main(int argc, char** argv) {
    QTemporaryDir scratch;
    const QString screens = scratch.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 800,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0) {
        return 1;
    }
    file.close();
    // Qt picks its platform while the application object is constructed, so the variables are set
    // before it and the screen file is already closed, with its JSON written out.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("cache"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("data"))));
    lumeno::core::Application app(argc, argv);
    lumeno::core::Application::setEscapeHandler([](const QString& message) {
        ADD_FAILURE() << "An exception reached the event dispatch: " << message.toStdString();
    });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
