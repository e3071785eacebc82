#include "DecodeCancel.h"

namespace lumeno::imaging {

namespace {

thread_local const std::atomic<bool>* cancelFlag = nullptr;

} // namespace

DecodeCancelScope::DecodeCancelScope(const std::atomic<bool>* flag) : previous_(cancelFlag) {
    cancelFlag = flag;
}

DecodeCancelScope::~DecodeCancelScope() {
    cancelFlag = previous_;
}

const std::atomic<bool>* decodeCancelFlag() {
    return cancelFlag;
}

bool decodeCancelled() {
    return cancelFlag != nullptr && cancelFlag->load(std::memory_order_relaxed);
}

void throwIfDecodeCancelled() {
    if (decodeCancelled()) {
        throw DecodeCancelled();
    }
}

} // namespace lumeno::imaging
