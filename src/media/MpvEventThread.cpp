/*
 * Runs the loop that takes libmpv's events off one handle and passes them to the playback cache.
 * File and shutdown events call the cache directly, while property changes are told apart by reply
 * id and converted to Qt types first. The loop tests the stop flag between waits, so stop() has to
 * set it before waking the thread. The handle must outlive the thread, which waits on it until
 * run() returns.
 */
#include "MpvEventThread.h"

#include "core/Trace.h"

#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace lumeno::media {

namespace {

// Copies the whole tree, since libmpv frees the node with its event. Arrays and maps recurse, so a
// list of maps becomes a QVariantList of QVariantMap; a format not handled here gives an invalid
// QVariant.
QVariant nodeToVariant(const mpv_node& node) {
    switch (node.format) {
    case MPV_FORMAT_STRING:
        return QString::fromUtf8(node.u.string);
    case MPV_FORMAT_FLAG:
        return node.u.flag != 0;
    case MPV_FORMAT_INT64:
        return static_cast<qlonglong>(node.u.int64);
    case MPV_FORMAT_DOUBLE:
        return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        for (int i = 0; i < node.u.list->num; ++i) {
            list << nodeToVariant(node.u.list->values[i]);
        }
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node.u.list->num; ++i) {
            map.insert(QString::fromUtf8(node.u.list->keys[i]), nodeToVariant(node.u.list->values[i]));
        }
        return map;
    }
    default:
        return {};
    }
}

// The format is checked before the cast because libmpv reports a property without a value as
// MPV_FORMAT_NONE; that gives nullopt, which differs from a real 0.
std::optional<double> asDouble(const mpv_event_property& p) {
    if (p.format == MPV_FORMAT_DOUBLE && p.data) {
        return *static_cast<const double*>(p.data);
    }
    return std::nullopt;
}

// libmpv passes a flag as an int, not a bool. A flag without a value counts as false.
bool asFlag(const mpv_event_property& p) {
    return p.format == MPV_FORMAT_FLAG && p.data && *static_cast<const int*>(p.data) != 0;
}

// A track id as text; "no" track (no value) is empty.
QString asTrackId(const mpv_event_property& p) {
    if (p.format == MPV_FORMAT_INT64 && p.data) {
        return QString::number(*static_cast<const int64_t*>(p.data));
    }
    return {};
}

QString asString(const mpv_event_property& p) {
    if (p.format == MPV_FORMAT_STRING && p.data) {
        // The data points to a char pointer, not to the characters, hence the extra dereference.
        return QString::fromUtf8(*static_cast<char* const*>(p.data));
    }
    return {};
}

} // namespace

MpvEventThread::MpvEventThread(const MpvFunctions& mpv, mpv_handle* handle, double eventWait,
                               PlaybackCache& cache)
    : mpv_(mpv), handle_(handle), eventWait_(eventWait), cache_(cache) {
    setObjectName(QStringLiteral("MpvEventThread"));
}

void MpvEventThread::stop() {
    // The flag goes first: woken before it was set, the thread could find it false and start
    // another full wait. A wakeup sent between two waits is kept by libmpv and ends the next one
    // at once.
    stopRequested_.store(true);
    mpv_.wakeup(handle_);
    wait();
}

void MpvEventThread::run() {
    while (!stopRequested_.load()) {
        // The event and its data stay valid only until the next wait on this handle, so each case
        // uses or copies them before the loop goes round.
        const mpv_event* event = mpv_.waitEvent(handle_, eventWait_);
        switch (event->event_id) {
        // A timeout or a wakeup arrives as this event and leads straight back to the test of the
        // stop flag.
        case MPV_EVENT_NONE:
            break;
        case MPV_EVENT_PROPERTY_CHANGE:
            handleProperty(event->reply_userdata, *static_cast<const mpv_event_property*>(event->data));
            break;
        case MPV_EVENT_FILE_LOADED:
            cache_.fileLoaded();
            break;
        case MPV_EVENT_END_FILE:
            cache_.fileEnded();
            break;
        case MPV_EVENT_SHUTDOWN:
            cache_.shutDown();
            // Every later wait would return the shutdown again at once.
            return;
        case MPV_EVENT_LOG_MESSAGE: {
            const auto* message = static_cast<const mpv_event_log_message*>(event->data);
            core::debugTrace(
                QStringLiteral("mpv [%1] %2")
                    .arg(QString::fromUtf8(message->prefix), QString::fromUtf8(message->text).trimmed()));
            break;
        }
        default:
            break;
        }
    }
}

void MpvEventThread::handleProperty(uint64_t replyId, const mpv_event_property& property) {
    switch (replyId) {
    case kReplyPlaybackTime:
        cache_.setPosition(asDouble(property));
        break;
    case kReplyDuration:
        cache_.setDuration(asDouble(property));
        break;
    case kReplyPause:
        cache_.setPause(asFlag(property));
        break;
    case kReplyMute:
        cache_.setMuted(asFlag(property));
        break;
    case kReplyVolume:
        // Volume and speed fall back to 0 without a value, whereas position and duration hand the
        // nullopt on to the cache.
        cache_.setVolume(asDouble(property).value_or(0));
        break;
    case kReplySpeed:
        cache_.setSpeed(asDouble(property).value_or(0));
        break;
    case kReplyAudioTrack:
        cache_.setAudioTrack(asTrackId(property));
        break;
    case kReplyVideoTrack:
        cache_.setVideoTrack(asTrackId(property));
        break;
    case kReplySubtitleTrack:
        cache_.setSubtitleTrack(asTrackId(property));
        break;
    case kReplyTrackList:
        // Only a node may be cast to mpv_node; any other format passes an invalid QVariant as the
        // track list.
        cache_.setTrackList(property.format == MPV_FORMAT_NODE && property.data
                                ? nodeToVariant(*static_cast<const mpv_node*>(property.data))
                                : QVariant());
        break;
    case kReplyAudioDevice:
        cache_.setAudioDevice(asString(property));
        break;
    default:
        break;
    }
}

} // namespace lumeno::media
