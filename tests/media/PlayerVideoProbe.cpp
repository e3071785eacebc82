// Opens a clip in the main window's player page on whatever display the environment names (the
// video tests start it under Xvfb and under Weston), lets it play, and prints the colour at the
// centre of the video area and the time label at two ticks of the page's one-second timer. A
// screenshot of the screen goes to the second argument when given. A third argument is a second
// clip opened while the first plays, whose centre colour is printed as well.
//
// Under X11 the screen is grabbed from the server. A Wayland client cannot read the screen: there
// the window goes full screen (so its top left is the output's) and Weston's own screenshooter
// (Weston started with --debug) writes what the compositor shows.
#include "core/AppState.h"
#include "media/MpvPlayer.h"
#include "media/PlayerPage.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>

using namespace lumeno;

namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// What the compositor shows now, by weston-screenshooter; a null picture when it fails.
QImage compositorScreenshot() {
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(30000) || shooter.exitCode() != 0) {
        std::fprintf(stderr, "weston-screenshooter: %s\n", shooter.readAllStandardError().constData());
        return {};
    }
    const QStringList shots =
        QDir(folder.path()).entryList({QStringLiteral("wayland-screenshot-*.png")}, QDir::Files);
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.front()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: player_video_probe clip [screenshot.png [second-clip]]\n");
        return 2;
    }
    auto& dialogs = test::ScriptedDialogs::install();
    core::AppState state;
    state.cfgDir = QDir::currentPath() + QStringLiteral("/cfg/");
    state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
    int result = 0;
    {
        shell::MainWindow window(state);
        window.resize(800, 600);
        window.show();
        if (onWayland()) {
            // After the first show, which places the window.
            test::spinUntil([&] { return window.windowHandle()->isExposed(); });
            window.showFullScreen();
            const QSize output = window.screen()->size();
            test::spinUntil([&] { return window.isFullScreen() && window.size() == output; });
            std::printf("fullscreen=%d\n", window.size() == output ? 1 : 0);
        }
        window.openFile(QString::fromLocal8Bit(argv[1]), controls::OpenMode::View);
        auto* page = test::child<media::PlayerPage>(window, "playerPage");
        auto* currentTime = test::child<QLabel>(*page, "currentTimeLabel");
        const bool played = test::spinUntil([&] {
            return page->player()->state() == media::PlaybackState::Playing &&
                   currentTime->text() != "00:00:00";
        });
        const QString first = currentTime->text();
        std::printf("playing=%d\n", played ? 1 : 0);
        std::printf("label1=%s\n", qPrintable(first));
        test::spinUntil([&] { return currentTime->text() != first; });
        std::printf("label2=%s\n", qPrintable(currentTime->text()));
        QWidget* video = test::child<QWidget>(*page, "videoPanel");
        const auto showVideoCentre = [&](const char* name, const char* screenshotFile) {
            const QPoint centre = onWayland() ? video->mapTo(&window, video->rect().center())
                                              : video->mapToGlobal(video->rect().center());
            const QImage screen = onWayland() ? compositorScreenshot()
                                              : QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            const QColor colour = screen.pixelColor(centre);
            std::printf("%s=%d,%d,%d\n", name, colour.red(), colour.green(), colour.blue());
            if (screenshotFile) {
                screen.save(QString::fromLocal8Bit(screenshotFile));
            }
        };
        showVideoCentre("centre", argc > 2 ? argv[2] : nullptr);
        if (argc > 3) {
            // The page has its OpenGL widget now: the next player's render context is made at once.
            const media::MpvPlayer* before = page->player();
            window.openFile(QString::fromLocal8Bit(argv[3]), controls::OpenMode::View);
            const bool second = test::spinUntil([&] {
                return page->player() != before && page->player()->state() == media::PlaybackState::Playing &&
                       page->player()->position() > 1.0;
            });
            std::printf("second=%d\n", second ? 1 : 0);
            showVideoCentre("centre2", nullptr);
        }
        result = played ? 0 : 1;
        // As a user ends it: closing the window stops the player while its video window exists.
        window.close();
        QApplication::processEvents();
    }
    for (const QString& message : dialogs.record->messages) {
        std::printf("message=%s\n", qPrintable(message));
    }
    core::Dialogs::install(nullptr);
    return result;
}
