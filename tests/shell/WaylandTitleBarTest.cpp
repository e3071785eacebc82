// The title bar of the real program under a real compositor with a pointer (Weston as a window
// of its own X server, scripts/with-weston with LUMENO_WESTON_BACKEND=x11): dragging it asks
// the compositor to move the window (the xdg_toplevel move request in the protocol log), and
// the compositor moves it by the drag; a double click maximises it.
#include "RunningProgram.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace lumeno::test {

namespace {

// Pointer input as a user's, through the X server the compositor reads its pointer from.
void pointer(const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("LUMENO_WESTON_X_DISPLAY"));
    xdotool.setProcessEnvironment(env);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(xdotool.waitForFinished(10000)) << arguments.join(' ').toStdString();
    ASSERT_EQ(xdotool.exitCode(), 0) << arguments.join(' ').toStdString();
    QThread::msleep(150);
}

} // namespace

TEST(WaylandTitleBar, DraggingItMovesTheWindowThroughTheCompositor) {
    ASSERT_FALSE(qEnvironmentVariable("LUMENO_WESTON_X_DISPLAY").isEmpty())
        << "run through scripts/with-weston with LUMENO_WESTON_BACKEND=x11";
    QTemporaryDir dir;
    const QString data = makeDataHome(dir.filePath(QStringLiteral("data")), "[Settings]\r\nShowSplash=0\r\n");
    const QString log = dir.filePath(QStringLiteral("protocol.log"));
    RunningProgram program({}, programDir(), data, {QStringLiteral("WAYLAND_DEBUG=client")}, log);
    ASSERT_TRUE(program.started());
    const std::optional<QRect> start = waitForScreen([](const QImage& shot) { return titleBarIn(shot); });
    ASSERT_TRUE(start.has_value()) << "the main window did not appear";

    // The compositor follows the X pointer by its moves: first to the corner, where both agree.
    pointer({"mousemove", "0", "0"});
    const QPoint grab = start->topLeft() + QPoint(550, 15); // clear of the buttons and the caption
    pointer({"mousemove", QString::number(grab.x()), QString::number(grab.y())});
    pointer({"mousedown", "1"});
    const QPoint by(-120, 90);
    for (int step = 0; step < 10; ++step) {
        pointer({"mousemove_relative", "--", QString::number(by.x() / 10), QString::number(by.y() / 10)});
    }
    pointer({"mouseup", "1"});
    const std::optional<QRect> moved = waitForScreen([&](const QImage& shot) -> std::optional<QRect> {
        const auto bar = titleBarIn(shot);
        return bar && bar->topLeft() != start->topLeft() ? bar : std::nullopt;
    });
    ASSERT_TRUE(moved.has_value()) << "the window stayed where it was";
    EXPECT_EQ(moved->topLeft(), start->topLeft() + by);
    std::cout << "title bar from (" << start->x() << ", " << start->y() << ") to (" << moved->x() << ", "
              << moved->y() << ")\n";
    const QString protocol = QString::fromLocal8Bit(readBytes(log));
    EXPECT_TRUE(
        protocol.contains(QRegularExpression(QStringLiteral(R"(-> xdg_toplevel@\d+\.move\(wl_seat@)"))))
        << "no move request in the protocol log";

    // A double click on the bar maximises: the compositor gives the window the whole width.
    const QPoint again = moved->topLeft() + QPoint(550, 15);
    pointer({"mousemove", QString::number(again.x()), QString::number(again.y())});
    pointer({"click", "--repeat", "2", "--delay", "80", "1"});
    const std::optional<QRect> maximised = waitForScreen(
        [](const QImage& shot) -> std::optional<QRect> {
            const auto bar = titleBarIn(shot);
            return bar && bar->x() == 0 && bar->width() >= shot.width() - 200 ? bar : std::nullopt;
        },
        20000);
    EXPECT_TRUE(maximised.has_value()) << "a double click did not maximise the window";
    EXPECT_TRUE(
        QString::fromLocal8Bit(readBytes(log))
            .contains(QRegularExpression(QStringLiteral(R"(-> xdg_toplevel@\d+\.set_maximized\(\))"))));
}

} // namespace lumeno::test
