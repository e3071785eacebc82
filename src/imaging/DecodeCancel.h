#pragma once

#include <atomic>
#include <exception>

namespace lumeno::imaging {

// Thrown by a reader that stopped because the decode on its thread is no longer wanted; the
// loader drops it without a word.
class DecodeCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "decode cancelled"; }
};

// Makes `flag` the cancellation flag of the decodes on this thread while the scope lasts. The
// readers check it between bands of rows, so a superseded decode stops early and its memory is
// given back at once.
class DecodeCancelScope {
public:
    explicit DecodeCancelScope(const std::atomic<bool>* flag);
    ~DecodeCancelScope();
    DecodeCancelScope(const DecodeCancelScope&) = delete;
    DecodeCancelScope& operator=(const DecodeCancelScope&) = delete;

private:
    const std::atomic<bool>* previous_;
};

// The flag of this thread's decodes (null outside a scope), for a helper thread of the same decode.
const std::atomic<bool>* decodeCancelFlag();
// Whether the decode on this thread is no longer wanted (false outside a scope).
bool decodeCancelled();
// Throws DecodeCancelled when it is not.
void throwIfDecodeCancelled();

} // namespace lumeno::imaging
