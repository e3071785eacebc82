#pragma once

#include "GdiObject.h"

#include <optional>
#include <vector>

namespace lumeno::imaging {

// The slots of a metafile's objects: WMF puts a new object into the lowest free slot, EMF names
// the slot. At most 65536 slots, so a hostile index cannot claim the memory.
class GdiObjectTable {
public:
    void create(const GdiObject& object);
    void createAt(quint32 index, const GdiObject& object);
    void remove(quint32 index);
    // Nothing when the slot is empty or out of range.
    const GdiObject* find(quint32 index) const;

private:
    std::vector<std::optional<GdiObject>> slots_;
};

} // namespace lumeno::imaging
