/*
 * Drives one libmpv handle through the function table that MpvLibrary binds. initialise() creates
 * the handle, sets its options, starts the event thread and subscribes it to the properties; that
 * thread then keeps the cache up to date, while open() and seek() also write the position there
 * themselves. Commands return libmpv's code, negative on error, and answer "uninitialized" while
 * there is no handle. destroy() ends the thread before the handle, and the destructor calls it
 * too.
 */
#include "MpvPlayer.h"

#include "MpvEventThread.h"

#include <QByteArray>
#include <atomic>
#include <clocale>

namespace lumeno::media {

namespace {

std::atomic<int> liveCount{0};
std::atomic<int> peakCount{0};

// fetch_add returns the old count, so adding the change gives the count this call produced. A
// failed exchange reloads peak, and the loop ends once the stored peak is at least as high. From
// live 1 and peak 1, +1 makes both 2; a later -1 leaves live at 1 and peak at 2.
void countHandle(int change) {
    const int now = liveCount.fetch_add(change) + change;
    int peak = peakCount.load();
    while (now > peak && !peakCount.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

MpvPlayer::MpvPlayer() = default;

MpvPlayer::~MpvPlayer() {
    destroy();
}

int MpvPlayer::liveHandles() {
    return liveCount.load();
}

int MpvPlayer::peakLiveHandles() {
    return peakCount.load();
}

// libmpv reads a flag through an int pointer, so the bool is widened first. Neither this nor
// setString checks the handle; callers do.
int MpvPlayer::setFlag(const char* name, bool value) {
    int flag = value ? 1 : 0;
    return mpv_->setProperty(handle_, name, MPV_FORMAT_FLAG, &flag);
}

int MpvPlayer::setString(const char* name, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    // The string format takes the address of a char pointer, not the pointer itself. The UTF-8
    // bytes need to live only for the call, as libmpv copies the value.
    const char* text = utf8.constData();
    return mpv_->setProperty(handle_, name, MPV_FORMAT_STRING, &text);
}

int MpvPlayer::initialise(const MpvSetup& setup) {
    if (handle_) {
        return MPV_ERROR_INVALID_PARAMETER;
    }
    mpv_ = MpvLibrary::functions();
    if (!mpv_) {
        return MPV_ERROR_LOADING_FAILED;
    }
    // libmpv refuses to start unless numbers are written and read the C way; the program never
    // formats numbers through the C library, so this stays for the rest of the run.
    std::setlocale(LC_NUMERIC, "C");
    handle_ = mpv_->create();
    if (!handle_) {
        return MPV_ERROR_NOMEM;
    }
    countHandle(+1);
    mpv_->requestLogMessages(handle_, "terminal-default");
    setString("screenshot-directory", setup.screenshotFolder);
    if (!setup.logFile.isEmpty()) {
        setString("log-file", setup.logFile);
    }
    // Only the render API's output, or none where the program cannot draw with OpenGL (the
    // offscreen platform): libmpv must never open a window of its own. "force-window" waits for
    // the render context (showVideoOutput), since an output made before it fails.
    setString("vo", setup.renderVideo ? QStringLiteral("libmpv") : QStringLiteral("null"));
    setString("osc", QStringLiteral("yes"));
    // Without a file (stopped, or one libmpv cannot play) the video area stays empty instead of
    // showing the on-screen controller's logo and its drop prompt.
    setString("script-opts", QStringLiteral("osc-idlescreen=no"));
    setString("force-window", setup.renderVideo ? QStringLiteral("no") : QStringLiteral("yes"));
    // libmpv reads no configuration files unless told to, and it looks for them during
    // mpv_initialize, so both options must be set before that call.
    setString("config-dir", setup.configFolder);
    setString("config", QStringLiteral("yes"));
    // At the end of a file the last frame stays up instead of the file being unloaded, and the
    // pause property is not switched on by it.
    setFlag("keep-open", true);
    setFlag("keep-open-pause", false);
    // Keys stay the program's: under X11 libmpv's window would take every key while the pointer
    // is over the video.
    setFlag("input-vo-keyboard", false);
    setFlag("input-default-bindings", true);
    setFlag("input-builtin-bindings", false);
    setString("reset-on-next-file",
              QStringLiteral("speed,video-aspect-override,af,sub-visibility,audio-delay,pause"));
    // On failure the handle stays, without an event thread. destroy() must free it before another
    // attempt, since a second initialise() is refused while a handle exists.
    if (const int code = mpv_->initialize(handle_); code < 0) {
        return code;
    }
    eventThread_ = std::make_unique<MpvEventThread>(*mpv_, handle_, setup.eventWait, cache_);
    eventThread_->start();
    // libmpv also sends one event per property on subscription, so the thread hears the starting
    // values as well as later changes.
    mpv_->observeProperty(handle_, kReplyPause, "pause", MPV_FORMAT_FLAG);
    mpv_->observeProperty(handle_, kReplyMute, "mute", MPV_FORMAT_FLAG);
    mpv_->observeProperty(handle_, kReplySubtitleTrack, "sid", MPV_FORMAT_INT64);
    mpv_->observeProperty(handle_, kReplyAudioTrack, "aid", MPV_FORMAT_INT64);
    mpv_->observeProperty(handle_, kReplyVideoTrack, "vid", MPV_FORMAT_INT64);
    mpv_->observeProperty(handle_, kReplyDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv_->observeProperty(handle_, kReplyPlaybackTime, "playback-time", MPV_FORMAT_DOUBLE);
    mpv_->observeProperty(handle_, kReplySpeed, "speed", MPV_FORMAT_DOUBLE);
    mpv_->observeProperty(handle_, kReplyVolume, "volume", MPV_FORMAT_DOUBLE);
    mpv_->observeProperty(handle_, kReplyTrackList, "track-list", MPV_FORMAT_NODE);
    mpv_->observeProperty(handle_, kReplyAudioDevice, "audio-device", MPV_FORMAT_STRING);
    return 0;
}

// Asks libmpv directly, so the cached position is renewed before the caller goes on. With no file
// loaded the property is unavailable, and the position becomes 0.
void MpvPlayer::refreshPosition() {
    double seconds = 0;
    if (mpv_->getProperty(handle_, "time-pos", MPV_FORMAT_DOUBLE, &seconds) < 0) {
        seconds = 0;
    }
    cache_.setPosition(seconds);
}

int MpvPlayer::open(const QString& fileName) {
    if (!handle_) {
        return MPV_ERROR_UNINITIALIZED;
    }
    // Comes before the command, because the event thread may hear of the new file as soon as
    // libmpv accepts it.
    cache_.startLoading();
    const QByteArray utf8 = fileName.toUtf8();
    const char* args[] = {"loadfile", utf8.constData(), nullptr};
    const int code = mpv_->command(handle_, args);
    // A good code means only that the request was accepted; loading goes on in the background and
    // can still fail.
    if (code < 0) {
        return code;
    }
    const int resumed = setFlag("pause", false);
    refreshPosition();
    return resumed;
}

int MpvPlayer::pause() {
    return handle_ ? setFlag("pause", true) : MPV_ERROR_UNINITIALIZED;
}

int MpvPlayer::resume() {
    return handle_ ? setFlag("pause", false) : MPV_ERROR_UNINITIALIZED;
}

int MpvPlayer::stop() {
    return handle_ ? mpv_->commandString(handle_, "stop") : MPV_ERROR_UNINITIALIZED;
}

int MpvPlayer::setMuted(bool muted) {
    return handle_ ? setFlag("mute", muted) : MPV_ERROR_UNINITIALIZED;
}

// -1 cannot be a real volume, so it marks a missing handle or a failed read.
double MpvPlayer::volume() const {
    double value = 0;
    if (!handle_ || mpv_->getProperty(handle_, "volume", MPV_FORMAT_DOUBLE, &value) < 0) {
        return -1.0;
    }
    return value;
}

int MpvPlayer::setVolume(double value) {
    if (!handle_) {
        return MPV_ERROR_UNINITIALIZED;
    }
    // Setting an audible volume ends muting, while setting 0 leaves the mute as it is. If unmuting
    // fails, the volume is not changed.
    if (isMuted() && value > 0) {
        if (const int code = setFlag("mute", false); code < 0) {
            return code;
        }
    }
    return mpv_->setProperty(handle_, "volume", MPV_FORMAT_DOUBLE, &value);
}

int MpvPlayer::seek(double seconds, bool relative) {
    if (!handle_) {
        return MPV_ERROR_UNINITIALIZED;
    }
    // Seventeen significant digits carry a double exactly, and QByteArray writes a decimal point
    // whatever the locale.
    const QByteArray target = QByteArray::number(seconds, 'g', 17);
    const char* args[] = {"seek", target.constData(), relative ? "relative" : "absolute", nullptr};
    const int code = mpv_->command(handle_, args);
    refreshPosition();
    return code;
}

int MpvPlayer::movePointer(int x, int y) {
    if (!handle_) {
        return MPV_ERROR_UNINITIALIZED;
    }
    // Named variables keep the texts alive until the command has run; args holds only pointers to
    // them.
    const QByteArray xText = QByteArray::number(x);
    const QByteArray yText = QByteArray::number(y);
    const char* args[] = {"mouse", xText.constData(), yText.constData(), nullptr};
    return mpv_->command(handle_, args);
}

// libmpv holds the button down until the matching release, so a press with true needs a later call
// with false.
int MpvPlayer::pressPointer(bool down) {
    if (!handle_) {
        return MPV_ERROR_UNINITIALIZED;
    }
    const char* args[] = {down ? "keydown" : "keyup", "MBTN_LEFT", nullptr};
    return mpv_->command(handle_, args);
}

int MpvPlayer::showVideoOutput() {
    return handle_ ? setString("force-window", QStringLiteral("yes")) : MPV_ERROR_UNINITIALIZED;
}

void MpvPlayer::destroy() {
    if (!handle_) {
        return;
    }
    // The thread waits on this handle, so it must have ended before the handle is freed. It is
    // null when initialise() failed early.
    if (eventThread_) {
        eventThread_->stop();
        eventThread_.reset();
    }
    mpv_->terminateDestroy(handle_);
    // Cleared so that a second call, such as the destructor's after an explicit destroy(), does
    // nothing and the handle is counted out once.
    handle_ = nullptr;
    countHandle(-1);
}

} // namespace lumeno::media
