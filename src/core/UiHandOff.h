#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <utility>

namespace lumeno::core {

// Runs `fn` on the thread of `receiver` (the user-interface thread for windows) and waits until
// it is done: the one way workers hand results over. Called on that thread, it runs directly.
template <typename Fn> void handToUiThread(QObject* receiver, Fn&& fn) {
    if (QThread::currentThread() == receiver->thread()) {
        std::forward<Fn>(fn)();
        return;
    }
    QMetaObject::invokeMethod(receiver, std::forward<Fn>(fn), Qt::BlockingQueuedConnection);
}

} // namespace lumeno::core
