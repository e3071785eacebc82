#pragma once

#include "MpvLibrary.h"
#include "PlaybackCache.h"

#include <QString>
#include <memory>

namespace lumeno::media {

class MpvEventThread;

// How a player is set up.
struct MpvSetup {
    // Whether the program draws the video through libmpv's render API (an `MpvRenderContext` made
    // on the handle before a file is opened); without it the player runs without video output.
    bool renderVideo = false;
    QString screenshotFolder;
    QString configFolder;
    QString logFile; // none when empty
    double eventWait = 0.5;
};

// One libmpv handle with its event thread and the cache of its playback state. Every operation
// returns libmpv's error code (0 on success), or MPV_ERROR_UNINITIALIZED (−3) without a handle.
// Commands are issued on the user-interface thread only.
class MpvPlayer {
public:
    MpvPlayer();
    ~MpvPlayer();
    MpvPlayer(const MpvPlayer&) = delete;
    MpvPlayer& operator=(const MpvPlayer&) = delete;

    // Loads libmpv (MPV_ERROR_LOADING_FAILED, −13, when it cannot), creates the handle, sets it up,
    // starts the event thread and observes the playback properties.
    int initialise(const MpvSetup& setup);
    bool hasHandle() const { return handle_ != nullptr; }
    // For the render context made on this player.
    mpv_handle* handle() const { return handle_; }
    const MpvFunctions* functions() const { return mpv_; }

    int open(const QString& fileName);
    int pause();
    int resume();
    int stop();
    bool isMuted() const { return cache_.isMuted(); }
    int setMuted(bool muted);
    // The volume libmpv reports now; −1 when it cannot be read.
    double volume() const;
    // Unmutes first when muted and `value` is above 0.
    int setVolume(double value);
    int seek(double seconds, bool relative);
    // The pointer over the video, in the rendered picture's pixels, and its left button, for the
    // on-screen controller.
    int movePointer(int x, int y);
    int pressPointer(bool down);
    // Called once the render context exists: from then on libmpv shows its video output for
    // files without video too, as it does for a window of its own.
    int showVideoOutput();
    double position() const { return cache_.position(); }
    double duration() const { return cache_.duration(); }
    PlaybackState state() const { return cache_.state(); }
    const PlaybackCache& cache() const { return cache_; }

    // Ends the event thread, then destroys the handle. The player has no handle afterwards.
    void destroy();

    // Handles alive in this process now, and the most there ever were at one time.
    static int liveHandles();
    static int peakLiveHandles();

private:
    int setFlag(const char* name, bool value);
    int setString(const char* name, const QString& value);
    void refreshPosition();

    const MpvFunctions* mpv_ = nullptr;
    mpv_handle* handle_ = nullptr;
    std::unique_ptr<MpvEventThread> eventThread_;
    PlaybackCache cache_;
};

} // namespace lumeno::media
