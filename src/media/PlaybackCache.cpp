/*
 * Keeps the latest reported playback values and derives one playback state from them. Events set
 * the state directly, while position and pause reports move it only through certain transitions.
 * The end threshold comes from the duration and decides when a playing file counts as ended, so
 * position reports have no say in the state until a positive duration has been stored. Setters and
 * getters share one mutex, apart from the atomic position and duration, which can be read without
 * waiting for it.
 */
#include "PlaybackCache.h"

namespace lumeno::media {

void PlaybackCache::setPosition(std::optional<double> seconds) {
    const double value = seconds.value_or(0);
    // Stored before the lock is taken, so a reader of position() gets the new value even while
    // another thread holds the mutex.
    position_.store(value, std::memory_order_relaxed);
    std::lock_guard lock(mutex_);
    // Without a known duration the threshold means nothing: a stream of unknown length never
    // counts as ended by its position.
    if (duration_.load(std::memory_order_relaxed) <= 0) {
        return;
    }
    // The two limits differ so that small jitter near the end does not flip the state back and
    // forth. With a duration of 100 the threshold is 99.95: Playing becomes Ended at 99.95, a
    // report of 99.90 leaves it Ended, and only a position below 99.85, as after a seek back,
    // makes it Playing again. A Paused or Loading state is not touched here.
    if (state_ == PlaybackState::Playing && value >= endThreshold_) {
        state_ = PlaybackState::Ended;
    } else if (state_ == PlaybackState::Ended && value < endThreshold_ - 0.1) {
        state_ = PlaybackState::Playing;
    }
}

void PlaybackCache::setDuration(std::optional<double> seconds) {
    const double value = seconds.value_or(0);
    std::lock_guard lock(mutex_);
    // Duration and threshold change under the same lock, so setPosition, which checks both while
    // holding it, cannot pair a new duration with an old threshold.
    duration_.store(value, std::memory_order_relaxed);
    endThreshold_ = value - 0.05;
}

void PlaybackCache::setPause(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
    if (paused) {
        state_ = PlaybackState::Paused;
    } else if (state_ == PlaybackState::Paused) {
        state_ = PlaybackState::Playing;
    }
}

void PlaybackCache::setMuted(bool muted) {
    std::lock_guard lock(mutex_);
    muted_ = muted;
}

void PlaybackCache::setVolume(double volume) {
    std::lock_guard lock(mutex_);
    volume_ = volume;
}

void PlaybackCache::setSpeed(double speed) {
    std::lock_guard lock(mutex_);
    speed_ = speed;
}

void PlaybackCache::setAudioTrack(const QString& id) {
    std::lock_guard lock(mutex_);
    audioTrack_ = id;
}

void PlaybackCache::setVideoTrack(const QString& id) {
    std::lock_guard lock(mutex_);
    videoTrack_ = id;
}

void PlaybackCache::setSubtitleTrack(const QString& id) {
    std::lock_guard lock(mutex_);
    subtitleTrack_ = id;
}

void PlaybackCache::setTrackList(const QVariant& list) {
    std::lock_guard lock(mutex_);
    trackList_ = list;
}

void PlaybackCache::setAudioDevice(const QString& device) {
    std::lock_guard lock(mutex_);
    audioDevice_ = device;
}

void PlaybackCache::startLoading() {
    std::lock_guard lock(mutex_);
    state_ = PlaybackState::Loading;
}

void PlaybackCache::fileLoaded() {
    std::lock_guard lock(mutex_);
    state_ = PlaybackState::Playing;
}

void PlaybackCache::fileEnded() {
    std::lock_guard lock(mutex_);
    // An end event that arrives after startLoading, such as that of the file being replaced, must
    // not mark the file now loading as ended.
    if (state_ != PlaybackState::Loading && state_ != PlaybackState::Ended) {
        state_ = PlaybackState::Ended;
    }
}

void PlaybackCache::shutDown() {
    std::lock_guard lock(mutex_);
    state_ = PlaybackState::Ended;
}

PlaybackState PlaybackCache::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

double PlaybackCache::endThreshold() const {
    std::lock_guard lock(mutex_);
    return endThreshold_;
}

bool PlaybackCache::isMuted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

bool PlaybackCache::isPaused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

double PlaybackCache::volume() const {
    std::lock_guard lock(mutex_);
    return volume_;
}

double PlaybackCache::speed() const {
    std::lock_guard lock(mutex_);
    return speed_;
}

QString PlaybackCache::audioTrack() const {
    std::lock_guard lock(mutex_);
    // The returned copy is made before the guard releases the mutex, so a setter on another thread
    // cannot change the string halfway through the copy.
    return audioTrack_;
}

QString PlaybackCache::videoTrack() const {
    std::lock_guard lock(mutex_);
    return videoTrack_;
}

QString PlaybackCache::subtitleTrack() const {
    std::lock_guard lock(mutex_);
    return subtitleTrack_;
}

QVariant PlaybackCache::trackList() const {
    std::lock_guard lock(mutex_);
    return trackList_;
}

QString PlaybackCache::audioDevice() const {
    std::lock_guard lock(mutex_);
    return audioDevice_;
}

} // namespace lumeno::media
