#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace lumeno::imaging {

// A Windows animated cursor (".ANI", RIFF "ACON"): its icon frames in file order.
class AnimatedCursor {
public:
    // Throws DecodeError when the data is not an animated cursor with at least one frame.
    static AnimatedCursor fromBytes(const QByteArray& data);
    static AnimatedCursor fromFile(const QString& fileName);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    const QImage& frame(int index) const { return frames_.at(static_cast<size_t>(index)); }
    // The display rate of the file's header, in jiffies (1/60 s); 0 when absent.
    int displayRate() const { return displayRate_; }

private:
    std::vector<QImage> frames_;
    int displayRate_ = 0;
};

// The player behind the animated-cursor timer: it remembers the file, counts the frames and has
// the file read again once per cycle. Frames 0 to count − 2 are shown in turn; the tick after
// them shows nothing, drops the cursor and asks for a freshly read one (the holder reads the file
// on a worker and hands it over with `reread`), from which the next cycle starts.
class AnimatedCursorPlayer {
public:
    // Replaces the cursor with `cursor`, read from `fileName`; the frame counter is not reset.
    void show(const QString& fileName, AnimatedCursor cursor);
    // The file read again after the re-reading tick; nothing when it could not be read (the
    // next tick asks again).
    void reread(std::optional<AnimatedCursor> cursor);

    // One timer tick: the frame to show, or nothing on the re-reading tick.
    std::optional<QImage> step();

    // Whether the re-reading tick asked for the file to be read again.
    bool rereadDue() const { return rereadDue_; }
    const QString& fileName() const { return fileName_; }
    int counter() const { return counter_; }
    bool loaded() const { return cursor_.has_value(); }

private:
    QString fileName_;
    std::optional<AnimatedCursor> cursor_;
    int counter_ = 0;
    bool rereadDue_ = false;
};

} // namespace lumeno::imaging
