/*
 * Keeps objects in a vector of optional slots, where an empty slot is free for reuse by create.
 */
#include "GdiObjectTable.h"

namespace lumeno::imaging {

namespace {
constexpr quint32 kMaxSlots = 65536;
}

void GdiObjectTable::create(const GdiObject& object) {
    for (auto& slot : slots_) {
        if (!slot) {
            slot = object;
            return;
        }
    }
    // With all 65536 slots taken, the new object is dropped silently.
    if (slots_.size() < kMaxSlots) {
        slots_.push_back(object);
    }
}

void GdiObjectTable::createAt(quint32 index, const GdiObject& object) {
    // Checked before the resize, which would otherwise allocate up to whatever index the record
    // names.
    if (index >= kMaxSlots) {
        return;
    }
    if (slots_.size() <= index) {
        slots_.resize(index + 1);
    }
    slots_[index] = object;
}

void GdiObjectTable::remove(quint32 index) {
    if (index < slots_.size()) {
        slots_[index].reset();
    }
}

// The pointer refers into the vector, so a later create, createAt or remove may invalidate it.
const GdiObject* GdiObjectTable::find(quint32 index) const {
    if (index >= slots_.size() || !slots_[index]) {
        return nullptr;
    }
    return &*slots_[index];
}

} // namespace lumeno::imaging
