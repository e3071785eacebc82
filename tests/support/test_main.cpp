#include "core/Application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widgets need an application object; the offscreen platform needs no display. The suites that
// run on a real display (the Wayland ones, under scripts/with-weston) name it in
// LUMENO_TEST_PLATFORM.
int main(int argc, char** argv) {
    // libvips writes its prefix into the environment as it starts, on whichever worker needs it
    // first; set here, before any thread, nothing writes the environment while threads read it.
    if (qEnvironmentVariableIsEmpty("VIPSHOME")) {
        qputenv("VIPSHOME", LUMENO_TEST_VIPS_PREFIX);
    }
    const QByteArray platform = qgetenv("LUMENO_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    // Thumbnails the explorer makes while tests browse go to a scratch cache, not the user's.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    lumeno::core::Application app(argc, argv);
    // Every slot and handler reports its own errors; one reaching the event dispatch is a fault
    // of the code the running test drove.
    lumeno::core::Application::setEscapeHandler([](const QString& message) {
        ADD_FAILURE() << "An exception reached the event dispatch: " << message.toStdString();
    });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
