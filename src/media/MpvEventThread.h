#pragma once

#include "MpvLibrary.h"
#include "PlaybackCache.h"

#include <QThread>
#include <atomic>

namespace lumeno::media {

// Reply ids the player observes its properties under; the event thread tells them apart by these.
enum MpvReplyId : uint64_t {
    kReplyPlaybackTime = 1,
    kReplyPause = 2,
    kReplyVolume = 3,
    kReplyMute = 4,
    kReplyAudioTrack = 5,
    kReplyVideoTrack = 6,
    kReplySubtitleTrack = 7,
    kReplyDuration = 8,
    kReplyTrackList = 12,
    kReplyAudioDevice = 14,
    kReplySpeed = 15,
};

// Waits for libmpv's events on one handle and keeps the player's cache up to date. It ends when
// its stop flag is set, within one wait (sooner: stop() wakes the wait), or after libmpv shut
// down.
class MpvEventThread : public QThread {
    Q_OBJECT
public:
    MpvEventThread(const MpvFunctions& mpv, mpv_handle* handle, double eventWait, PlaybackCache& cache);

    // Sets the stop flag, wakes the wait and returns when the thread has ended.
    void stop();

protected:
    void run() override;

private:
    void handleProperty(uint64_t replyId, const mpv_event_property& property);

    const MpvFunctions& mpv_;
    mpv_handle* handle_;
    double eventWait_;
    PlaybackCache& cache_;
    std::atomic<bool> stopRequested_{false};
};

} // namespace lumeno::media
