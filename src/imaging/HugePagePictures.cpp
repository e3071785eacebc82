/*
 * Places large pictures on a private anonymous mapping aligned to 2 MB, so that the kernel can
 * back them with huge pages. The size test works on the pixel bytes, and the mapping itself
 * travels with the QImage as cleanup data until unmap releases both. The atomic switch can be
 * flipped from another thread while pictures are being made.
 */
#include "HugePagePictures.h"

#include <atomic>
#include <cstdint>
#include <sys/mman.h>

namespace lumeno::imaging {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEnabledAtStart = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kEnabledAtStart = false;
#else
constexpr bool kEnabledAtStart = true;
#endif
#else
constexpr bool kEnabledAtStart = true;
#endif

std::atomic<bool> enabled{kEnabledAtStart};

constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kSmallest = size_t(8) << 20;

// What munmap needs: the address as mapped, not the moved start the QImage knows.
struct Mapping {
    void* base;
    size_t size;
};

void unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->base, mapping->size);
    delete mapping;
}

} // namespace

bool hugePagePicturesEnabled() {
    return enabled.load();
}

void setHugePagePicturesEnabled(bool on) {
    enabled.store(on);
}

QImage pictureOnHugePages(int width, int height) {
    if (width <= 0 || height <= 0 || !enabled.load()) {
        return {};
    }
    const size_t stride = size_t(width) * 4;
    const size_t bytes = stride * size_t(height);
    if (bytes < kSmallest) {
        return {};
    }
    // A huge page must start on its own boundary: one page more leaves room to move there.
    const size_t size = bytes + kHugePage;
    void* base = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) {
        return {};
    }
    // Rounds up to the next 2 MB boundary: a base ending in 0x201000 becomes 0x400000. The move is
    // under 2 MB, so the extra page covers it.
    const auto first = (reinterpret_cast<std::uintptr_t>(base) + kHugePage - 1) & ~(kHugePage - 1);
    auto* start = reinterpret_cast<uchar*>(first);
    // Only a hint: its result is ignored, since ordinary pages serve as well.
    madvise(start, size - (first - reinterpret_cast<std::uintptr_t>(base)), MADV_HUGEPAGE);
    auto* mapping = new Mapping{base, size};
    QImage picture(start, width, height, qsizetype(stride), QImage::Format_ARGB32, unmap, mapping);
    if (picture.isNull()) {
        unmap(mapping);
        return {};
    }
    return picture;
}

} // namespace lumeno::imaging
