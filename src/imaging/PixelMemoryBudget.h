#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>

namespace lumeno::imaging {

// The bytes of decoded pixels that all decodes together may hold at once. A batch decodes one
// picture per thread; without a shared budget a few small files with lying headers could ask
// for many gigabytes at the same moment.
//
// Each entry of a run holds a Claim for as long as its pictures live; the readers reserve from
// the claim of their thread as they allocate. A reservation that does not fit now waits until
// other claims end, except for the earliest entry still running, which always proceeds: later
// entries may be waiting for it to finish, so it must never wait for them. A reservation that
// could never fit (more than the whole budget for one entry) is refused with a DecodeError.
class PixelMemoryBudget {
public:
    explicit PixelMemoryBudget(std::int64_t totalBytes);
    PixelMemoryBudget(const PixelMemoryBudget&) = delete;
    PixelMemoryBudget& operator=(const PixelMemoryBudget&) = delete;

    std::int64_t total() const;
    void setTotal(std::int64_t bytes);
    std::int64_t inUse() const;
    // The most bytes held at once since the last resetPeak().
    std::int64_t peak() const;
    void resetPeak();

    class Claim {
    public:
        // `order` ranks the claims of one run (the entry's index); the lowest one is never held up.
        // The claim becomes the current one of the calling thread until it is destroyed.
        Claim(PixelMemoryBudget& budget, std::int64_t order);
        ~Claim();
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

        // Waits for `bytes` or throws DecodeError naming `format` when they could never fit.
        void reserve(std::int64_t bytes, const char* format);
        std::int64_t held() const { return held_; }

    private:
        PixelMemoryBudget& budget_;
        std::int64_t order_;
        std::int64_t held_ = 0;
        Claim* previous_;
    };

    // The claim of the entry the calling thread works on, or null outside a run.
    static Claim* currentClaim();

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::int64_t total_;
    std::int64_t inUse_ = 0;
    std::int64_t peak_ = 0;
    std::multiset<std::int64_t> orders_;
};

// A quarter of the physical memory, at most 4 GiB.
std::int64_t defaultPixelMemoryBytes();

// The one budget every decode of the process shares.
PixelMemoryBudget& sharedPixelMemory();

} // namespace lumeno::imaging
