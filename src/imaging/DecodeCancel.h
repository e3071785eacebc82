#pragma once

#include <atomic>
#include <exception>
#include <functional>

namespace lumeno::imaging {

// Thrown by a reader that stopped because the decode on its thread is no longer wanted; the
// loader drops it without a word.
class DecodeCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "decode cancelled"; }
};

// Hears of each band of rows a reader on the thread has finished: the rows read so far (an
// interlaced picture's passes and a picture's channels or frames count on).
using DecodeBandListener = std::function<void(long long rowsRead)>;

// Makes `flag` the cancellation flag of the decodes on this thread while the scope lasts. The
// readers check it between bands of rows, so a superseded decode stops early and its memory is
// given back at once. `onBand`, when given, hears where the readers stop to check.
class DecodeCancelScope {
public:
    explicit DecodeCancelScope(const std::atomic<bool>* flag, DecodeBandListener onBand = {});
    ~DecodeCancelScope();
    DecodeCancelScope(const DecodeCancelScope&) = delete;
    DecodeCancelScope& operator=(const DecodeCancelScope&) = delete;

private:
    const std::atomic<bool>* previousFlag_;
    DecodeBandListener onBand_;
    const DecodeBandListener* previousListener_;
};

// The flag of this thread's decodes (null outside a scope), for a helper thread of the same decode.
const std::atomic<bool>* decodeCancelFlag();
// Whether the decode on this thread is no longer wanted (false outside a scope).
bool decodeCancelled();
// The readers' check between bands: tells the scope's listener, then whether to stop.
bool decodeCancelledAfter(long long rowsRead);
// Throws DecodeCancelled when it is not.
void throwIfDecodeCancelled();

} // namespace lumeno::imaging
