/*
 * Sets up a temporary folder with its own mpv settings and fills it with sound and video files on
 * request. The constructor points MPV_HOME at the folder for the whole process and the destructor
 * puts the old value back, so a player must be initialised while the object lives.
 */
#include "MediaFixtures.h"

#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace lumeno::test {

MediaFolder::MediaFolder() {
    // Remembered apart from the value, since qgetenv gives an empty result both for an unset
    // variable and for an empty one.
    hadMpvHome_ = qEnvironmentVariableIsSet("MPV_HOME");
    previousMpvHome_ = qgetenv("MPV_HOME");
    const QString home = path(QStringLiteral("mpv"));
    QDir().mkpath(home);
    writeBytes(home + QStringLiteral("/mpv.conf"), "ao=null\n");
    qputenv("MPV_HOME", home.toLocal8Bit());
}

MediaFolder::~MediaFolder() {
    if (hadMpvHome_) {
        qputenv("MPV_HOME", previousMpvHome_);
    } else {
        qunsetenv("MPV_HOME");
    }
}

void MediaFolder::addMpvSettings(const QByteArray& lines) const {
    const QString file = path(QStringLiteral("mpv/mpv.conf"));
    // The old contents are written back in front of the new lines, so `lines` should end with a
    // line break if more are to follow.
    writeBytes(file, readBytes(file) + lines);
}

QString MediaFolder::tone(const QString& name, int seconds) const {
    const QString file = path(name);
    QByteArray output;
    const int code = runTool(QStringLiteral("sox"),
                             {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                              QStringLiteral("-c"), QStringLiteral("1"), file, QStringLiteral("synth"),
                              QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440")},
                             &output);
    // A failed tool run marks the test as failed but does not stop it; the path is returned either
    // way.
    EXPECT_EQ(code, 0) << output.toStdString();
    return file;
}

QString MediaFolder::colourClip(const QString& name, const QColor& colour, int seconds) const {
    const QString file = path(name);
    QByteArray output;
    // name() gives "#rrggbb" and mid(1) drops the "#", so red becomes "c=0xff0000".
    const QString source =
        QStringLiteral("color=c=0x%1:s=160x120:r=25:d=%2").arg(colour.name().mid(1)).arg(seconds);
    const int code =
        runTool(QStringLiteral("ffmpeg"),
                {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source,
                 QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"), QStringLiteral("2"),
                 QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), file},
                &output);
    EXPECT_EQ(code, 0) << output.toStdString();
    return file;
}

} // namespace lumeno::test
