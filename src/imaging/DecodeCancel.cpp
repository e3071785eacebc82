/*
 * Keeps one cancel flag and one band listener per thread. A scope installs its own pair and puts
 * the previous pair back when it ends, so scopes can nest but must end in reverse order, on the
 * thread that opened them.
 */
#include "DecodeCancel.h"

#include <utility>

namespace lumeno::imaging {

namespace {

thread_local const std::atomic<bool>* cancelFlag = nullptr;
thread_local const DecodeBandListener* bandListener = nullptr;

} // namespace

DecodeCancelScope::DecodeCancelScope(const std::atomic<bool>* flag, DecodeBandListener onBand)
    : previousFlag_(cancelFlag), onBand_(std::move(onBand)), previousListener_(bandListener) {
    cancelFlag = flag;
    // An empty listener becomes null, so an inner scope without one also silences the outer
    // scope's.
    bandListener = onBand_ ? &onBand_ : nullptr;
}

DecodeCancelScope::~DecodeCancelScope() {
    cancelFlag = previousFlag_;
    bandListener = previousListener_;
}

const std::atomic<bool>* decodeCancelFlag() {
    return cancelFlag;
}

bool decodeCancelled() {
    return cancelFlag != nullptr && cancelFlag->load(std::memory_order_relaxed);
}

bool decodeCancelledAfter(long long rowsRead) {
    // The listener runs first, so a flag it sets already counts in this check.
    if (bandListener != nullptr) {
        (*bandListener)(rowsRead);
    }
    return decodeCancelled();
}

void throwIfDecodeCancelled() {
    if (decodeCancelled()) {
        throw DecodeCancelled();
    }
}

} // namespace lumeno::imaging
