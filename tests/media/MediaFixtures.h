#pragma once

#include <QColor>
#include <QString>
#include <QTemporaryDir>

namespace lumeno::test {

// A folder of media files made by the real tools at run time, and an mpv settings folder (read by
// libmpv through MPV_HOME) that sends sound nowhere, so tests play on machines without a sound
// device and a user's own mpv settings stay out.
class MediaFolder {
public:
    MediaFolder();
    ~MediaFolder();

    QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    // A 440 Hz sine tone of `seconds`, written by SoX as WAV.
    QString tone(const QString& name, int seconds) const;
    // A 160 × 120 video of one colour, 25 frames a second, written by FFmpeg as MPEG-4 in MP4.
    QString colourClip(const QString& name, const QColor& colour, int seconds) const;
    // Lines added to mpv's settings file (the sound line is always there).
    void addMpvSettings(const QByteArray& lines) const;

private:
    QTemporaryDir dir_;
    QByteArray previousMpvHome_;
    bool hadMpvHome_ = false;
};

} // namespace lumeno::test
