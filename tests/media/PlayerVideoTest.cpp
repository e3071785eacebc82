// The video of a clip is drawn into the player page: under Xvfb, the centre of the video area
// shows the clip's colour and the time label advances.
#include "MediaFixtures.h"
#include "support/TestFixtures.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace lumeno;

TEST(PlayerVideo, UnderXvfbTheClipsColourFillsTheVideoArea) {
    test::MediaFolder media;
    const QColor clipColour(32, 192, 64);
    const QString clip = media.colourClip("green.mp4", clipColour, 6);
    ASSERT_TRUE(QFile::copy(test::sourceDir() + "/assets/lqformats.ini", media.path("lqformats.ini")));
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // MPV_HOME included
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Mesa's drivers are built without frame pointers and unloaded before the leak report; only
    // the full unwinder reaches the GL library frames that the suppressions name.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                           QStringLiteral(":fast_unwind_on_malloc=0"));
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(media.path(QString()));
    probe.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x768x24"),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/player_video_probe"), clip,
                 media.path("screen.png")});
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
}
