/*
 * Limits the decoded pixel bytes that concurrent decodes hold, with one mutex guarding the
 * counters and the set of running orders. A Claim registers its order and becomes its thread's
 * current claim, reserve() adds bytes to it, waiting if needed, and its destructor returns them
 * together and wakes the waiters.
 */
#include "PixelMemoryBudget.h"

#include "DecodeError.h"

#include <QCoreApplication>
#include <algorithm>
#include <unistd.h>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::PixelMemoryBudget)
};

thread_local PixelMemoryBudget::Claim* currentThreadClaim = nullptr;

// Rounds up to whole mebibytes, so a single byte shows as 1 and never as 0.
QString megabytes(std::int64_t bytes) {
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

} // namespace

PixelMemoryBudget::PixelMemoryBudget(std::int64_t totalBytes)
    : total_(std::max<std::int64_t>(1, totalBytes)) {}

std::int64_t PixelMemoryBudget::total() const {
    std::lock_guard lock(mutex_);
    return total_;
}

void PixelMemoryBudget::setTotal(std::int64_t bytes) {
    {
        std::lock_guard lock(mutex_);
        total_ = std::max<std::int64_t>(1, bytes);
    }
    // A larger total may let waiting reservations fit.
    released_.notify_all();
}

std::int64_t PixelMemoryBudget::inUse() const {
    std::lock_guard lock(mutex_);
    return inUse_;
}

std::int64_t PixelMemoryBudget::peak() const {
    std::lock_guard lock(mutex_);
    return peak_;
}

void PixelMemoryBudget::resetPeak() {
    std::lock_guard lock(mutex_);
    peak_ = inUse_;
}

PixelMemoryBudget::Claim* PixelMemoryBudget::currentClaim() {
    return currentThreadClaim;
}

PixelMemoryBudget::Claim::Claim(PixelMemoryBudget& budget, std::int64_t order)
    : budget_(budget), order_(order), previous_(currentThreadClaim) {
    {
        std::lock_guard lock(budget_.mutex_);
        budget_.orders_.insert(order_);
    }
    currentThreadClaim = this;
}

PixelMemoryBudget::Claim::~Claim() {
    // Claims on one thread must end in the reverse order of their creation, or this would restore
    // the wrong one.
    currentThreadClaim = previous_;
    {
        std::lock_guard lock(budget_.mutex_);
        budget_.inUse_ -= held_;
        // Erasing by iterator removes one entry; erasing by value would also drop other claims of
        // equal order.
        budget_.orders_.erase(budget_.orders_.find(order_));
    }
    // Both the memory and a new earliest entry can let a waiting claim through.
    budget_.released_.notify_all();
}

void PixelMemoryBudget::Claim::reserve(std::int64_t bytes, const char* format) {
    std::unique_lock lock(budget_.mutex_);
    if (bytes < 0 || held_ + bytes > budget_.total_) {
        throw DecodeError(
            Texts::tr("%1: the picture needs %2 MB, more than the %3 MB set aside for pictures.")
                .arg(QLatin1String(format), megabytes(held_ + bytes), megabytes(budget_.total_)));
    }
    // The earliest claim may exceed the total: with 80 of 100 in use, a request for 30 waits, but
    // from the lowest order it proceeds and brings the use to 110.
    budget_.released_.wait(
        lock, [&] { return budget_.inUse_ + bytes <= budget_.total_ || *budget_.orders_.begin() == order_; });
    budget_.inUse_ += bytes;
    held_ += bytes;
    budget_.peak_ = std::max(budget_.peak_, budget_.inUse_);
}

std::int64_t defaultPixelMemoryBytes() {
    constexpr std::int64_t kCeiling = std::int64_t(4) << 30;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return kCeiling;
    }
    // With 8 GiB of memory this gives 2 GiB; from 16 GiB upwards the ceiling applies, as it does
    // when the system gives no figures.
    return std::min(kCeiling, std::int64_t(pages) * pageSize / 4);
}

PixelMemoryBudget& sharedPixelMemory() {
    static PixelMemoryBudget budget(defaultPixelMemoryBytes());
    return budget;
}

} // namespace lumeno::imaging
