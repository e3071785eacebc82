#pragma once

#include <condition_variable>
#include <mutex>

namespace lumeno::test {

// Holds a decode on its worker until the test opens the gate, so the test can show what the
// window does meanwhile.
struct DecodeGate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void wait() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [&] { return open; });
    }
    void release() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

} // namespace lumeno::test
