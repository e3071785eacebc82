/*
 * Turns inotify events for one folder into a changed() signal. The constructor ties the inotify
 * descriptor to a socket notifier, watch() swaps the single watch on it, and readEvents() drains
 * the queue when the notifier fires. If inotify cannot start, fd_ stays negative and watch() does
 * nothing.
 */
#include "FolderWatch.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace lumeno::core {

namespace {

constexpr uint32_t kEntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE |
                                   IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

FolderWatch::FolderWatch(QObject* parent) : QObject(parent) {
    // Non-blocking, because readEvents() reads until the queue is empty and would otherwise hang
    // its thread on the last read.
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
    }
}

FolderWatch::~FolderWatch() {
    if (fd_ >= 0) {
        // The notifier goes first, so it never monitors a closed descriptor.
        delete notifier_;
        ::close(fd_);
    }
}

void FolderWatch::watch(const QString& folder) {
    if (fd_ < 0) {
        return;
    }
    if (watch_ >= 0) {
        inotify_rm_watch(fd_, watch_);
        watch_ = -1;
    }
    if (!folder.isEmpty()) {
        watch_ = inotify_add_watch(fd_, QFile::encodeName(folder).constData(), kEntryChanges | IN_ONLYDIR);
    }
}

void FolderWatch::readEvents() {
    // Only that something changed matters: the folder is read again as a whole.
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events of a watch given up before (the folder left) still arrive once.
                any = any || event->wd == watch_;
                // Records vary in length: the fixed header is followed by `len` bytes of padded
                // name.
                at += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
            }
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        break; // drained (EAGAIN)
    }
    // One signal per drain, however many events matched.
    if (any) {
        emit changed();
    }
}

} // namespace lumeno::core
