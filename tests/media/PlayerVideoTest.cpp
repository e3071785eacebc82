// The video of a clip is drawn into the player page through libmpv's render API: under Xvfb and
// under Weston, the centre of the video area shows the clip's colour and the time label advances;
// a second clip opened while the first plays shows its own colour.
#include "MediaFixtures.h"
#include "support/TestFixtures.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace lumeno;

namespace {

struct DisplayCase {
    const char* name;
    // The program that starts the display server and runs the probe as its client, with its
    // arguments before the probe's.
    QString launcher;
    QStringList launcherArguments;
    const char* platform;
};

void PrintTo(const DisplayCase& display, std::ostream* out) {
    *out << display.name;
}

class PlayerVideo : public testing::TestWithParam<DisplayCase> {};

} // namespace

TEST_P(PlayerVideo, TheClipsColourFillsTheVideoArea) {
    const DisplayCase& display = GetParam();
    test::MediaFolder media;
    const QColor clipColour(32, 192, 64);
    const QString clip = media.colourClip("green.mp4", clipColour, 6);
    const QColor secondColour(200, 40, 160);
    const QString second = media.colourClip("purple.mp4", secondColour, 6);
    ASSERT_TRUE(QFile::copy(test::sourceDir() + "/assets/lqformats.ini", media.path("lqformats.ini")));
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // MPV_HOME included
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QLatin1String(display.platform));
    // Mesa's software OpenGL leaves a block from a driver it has unloaded by the exit, where the
    // leak checker can neither name nor suppress it.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(media.path(QString()));
    QStringList arguments = display.launcherArguments;
    arguments << QCoreApplication::applicationDirPath() + QStringLiteral("/player_video_probe") << clip
              << media.path("screen.png") << second;
    probe.start(display.launcher, arguments);
    ASSERT_TRUE(probe.waitForFinished(180000));
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    ASSERT_EQ(probe.exitCode(), 0) << output.toStdString() << probe.readAllStandardError().toStdString();
    const QRegularExpressionMatch labels =
        QRegularExpression(QStringLiteral("label1=(\\d\\d:\\d\\d:\\d\\d)\nlabel2=(\\d\\d:\\d\\d:\\d\\d)\n"))
            .match(output);
    ASSERT_TRUE(labels.hasMatch()) << output.toStdString();
    EXPECT_NE(labels.captured(1), QStringLiteral("00:00:00"));
    EXPECT_GT(labels.captured(2), labels.captured(1)) << "the time label advances";
    EXPECT_FALSE(output.contains(QStringLiteral("message="))) << output.toStdString();
    const QRegularExpressionMatch centre =
        QRegularExpression(QStringLiteral("centre=(\\d+),(\\d+),(\\d+)")).match(output);
    ASSERT_TRUE(centre.hasMatch()) << output.toStdString();
    const QColor seen(centre.captured(1).toInt(), centre.captured(2).toInt(), centre.captured(3).toInt());
    // The clip went through 4:2:0 video coding and back: close, not exact.
    EXPECT_LE(test::channelDistance(seen.rgb(), clipColour.rgb()), 24)
        << seen.name().toStdString() << " " << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("second=1"))) << output.toStdString();
    const QRegularExpressionMatch centre2 =
        QRegularExpression(QStringLiteral("centre2=(\\d+),(\\d+),(\\d+)")).match(output);
    ASSERT_TRUE(centre2.hasMatch()) << output.toStdString();
    const QColor seen2(centre2.captured(1).toInt(), centre2.captured(2).toInt(), centre2.captured(3).toInt());
    EXPECT_LE(test::channelDistance(seen2.rgb(), secondColour.rgb()), 24) << seen2.name().toStdString();
}

// Weston's desktop shell may lay its panel over the top of a full-screen window; the video area's
// centre is far from that edge.
INSTANTIATE_TEST_SUITE_P(
    Displays, PlayerVideo,
    testing::Values(
        DisplayCase{"Xvfb",
                    QStringLiteral("xvfb-run"),
                    {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24")},
                    "xcb"},
        DisplayCase{"Weston", test::sourceDir() + QStringLiteral("/scripts/with-weston"), {}, "wayland"}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });
