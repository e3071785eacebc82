#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <utility>

namespace lumeno::core {

// Runs `fn` on the thread of `receiver` (the user-interface thread for windows) and waits until
// it is done: the one way workers hand results over. Called on that thread, it runs directly.
// Without a receiver (a worker finishing after the application object is gone, at exit) the
// result has no one to go to and is dropped.
template <typename Fn> void handToUiThread(QObject* receiver, Fn&& fn) {
    if (receiver == nullptr) {
        return;
    }
    if (QThread::currentThread() == receiver->thread()) {
        std::forward<Fn>(fn)();
        return;
    }
    QMetaObject::invokeMethod(receiver, std::forward<Fn>(fn), Qt::BlockingQueuedConnection);
}

} // namespace lumeno::core
