#pragma once

#include <QString>
#include <QVariant>
#include <atomic>
#include <mutex>
#include <optional>

namespace lumeno::media {

enum class PlaybackState { Idle, Loading, Playing, Paused, Ended };

// What the player's event thread last heard from libmpv, and the playback state it implies.
// Position and duration are single atomic values the page reads on its timer; everything else is
// kept under one lock, held briefly by the event thread and by the readers.
class PlaybackCache {
public:
    // Properties; a property without a value arrives as nullopt.
    void setPosition(std::optional<double> seconds);
    void setDuration(std::optional<double> seconds);
    void setPause(bool paused);
    void setMuted(bool muted);
    void setVolume(double volume);
    void setSpeed(double speed);
    void setAudioTrack(const QString& id);
    void setVideoTrack(const QString& id);
    void setSubtitleTrack(const QString& id);
    void setTrackList(const QVariant& list);
    void setAudioDevice(const QString& device);

    // Events.
    void startLoading();
    void fileLoaded();
    void fileEnded();
    void shutDown();

    double position() const { return position_.load(std::memory_order_relaxed); }
    double duration() const { return duration_.load(std::memory_order_relaxed); }
    PlaybackState state() const;
    double endThreshold() const;
    bool isMuted() const;
    bool isPaused() const;
    double volume() const;
    double speed() const;
    QString audioTrack() const;
    QString videoTrack() const;
    QString subtitleTrack() const;
    QVariant trackList() const;
    QString audioDevice() const;

private:
    std::atomic<double> position_{0};
    std::atomic<double> duration_{0};
    mutable std::mutex mutex_;
    PlaybackState state_ = PlaybackState::Idle;
    double endThreshold_ = 0;
    bool muted_ = false;
    bool paused_ = false;
    double volume_ = 0;
    double speed_ = 1;
    QString audioTrack_;
    QString videoTrack_;
    QString subtitleTrack_;
    QVariant trackList_;
    QString audioDevice_;
};

} // namespace lumeno::media
