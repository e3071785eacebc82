#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace lumeno::album {

// Runs produce(i) for i in [0, count) on `threads` helper threads, and consume(i, result) on
// the calling thread strictly in index order, so whatever consume does (writing files,
// logging) happens as if the loop were sequential. Helpers run at most `window` items ahead of
// the consumer. When produce throws for an item, or consume returns false, nothing after it is
// consumed; the exception of produce is rethrown to the caller in order. `meanwhile` runs on
// the calling thread once the helpers have started, before the first consume: earlier work of
// the caller that can overlap the production.
template <typename T, typename Produce, typename Consume, typename Meanwhile>
void orderedParallelFor(int count, int threads, int window, Produce produce, Consume consume,
                        Meanwhile meanwhile) {
    struct Slot {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
    };
    std::vector<Slot> results(static_cast<size_t>(count));
    std::mutex mutex;
    std::condition_variable changed;
    int next = 0;     // next index a helper takes
    int consumed = 0; // next index the consumer waits for
    bool stop = false;

    auto helper = [&] {
        for (;;) {
            int index;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || next >= count || next < consumed + window; });
                if (stop || next >= count) {
                    return;
                }
                index = next++;
            }
            Slot result;
            try {
                result.value.emplace(produce(index));
            } catch (...) {
                result.error = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                results[size_t(index)].value = std::move(result.value);
                results[size_t(index)].error = result.error;
                results[size_t(index)].done = true;
            }
            changed.notify_all();
        }
    };

    std::vector<std::thread> helpers;
    const int n = std::clamp(threads, 1, std::max(1, count));
    for (int t = 0; t < n && count > 0; ++t) {
        helpers.emplace_back(helper);
    }
    std::exception_ptr failure;
    bool goOn = true;
    try {
        meanwhile();
    } catch (...) {
        failure = std::current_exception();
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        goOn = false;
    }
    for (int i = 0; goOn && i < count; ++i) {
        std::optional<T> value;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return results[size_t(i)].done; });
            failure = results[size_t(i)].error;
            value = std::move(results[size_t(i)].value);
            results[size_t(i)].value.reset();
        }
        goOn = false;
        if (!failure) {
            try {
                goOn = consume(i, std::move(*value));
            } catch (...) {
                failure = std::current_exception();
            }
        }
        {
            std::lock_guard lock(mutex);
            consumed = i + 1;
            stop = !goOn;
        }
        changed.notify_all();
    }
    for (auto& h : helpers) {
        h.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

template <typename T, typename Produce, typename Consume>
void orderedParallelFor(int count, int threads, int window, Produce produce, Consume consume) {
    orderedParallelFor<T>(count, threads, window, std::move(produce), std::move(consume), [] {});
}

} // namespace lumeno::album
