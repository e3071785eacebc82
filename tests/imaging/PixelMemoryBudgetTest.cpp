#include "imaging/PixelMemoryBudget.h"

#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using lumeno::imaging::DecodeError;
using lumeno::imaging::PixelMemoryBudget;

TEST(PixelMemoryBudget, ALaterEntryWaitsUntilTheMemoryIsFree) {
    PixelMemoryBudget budget(100);
    std::atomic<bool> reserved{false};
    std::thread later;
    {
        PixelMemoryBudget::Claim first(budget, 0);
        first.reserve(60, "TEST");
        later = std::thread([&] {
            PixelMemoryBudget::Claim second(budget, 1);
            second.reserve(60, "TEST");
            reserved = true;
        });
        // The second claim cannot fit beside the first one; whenever it runs, it must not get
        // its memory while the first one still holds its own.
        std::this_thread::yield();
        EXPECT_LE(budget.inUse(), 100);
    }
    later.join();
    EXPECT_TRUE(reserved);
    EXPECT_EQ(budget.peak(), 60) << "both pictures were held at once";
    EXPECT_EQ(budget.inUse(), 0);
}

TEST(PixelMemoryBudget, TheEarliestEntryNeverWaitsForLaterOnes) {
    // A later entry may hold memory while it waits for the earliest one to be written; the
    // earliest must go on, or the run would never end.
    PixelMemoryBudget budget(100);
    PixelMemoryBudget::Claim earliest(budget, 3);
    {
        PixelMemoryBudget::Claim later(budget, 4);
        later.reserve(80, "TEST");
        earliest.reserve(50, "TEST");
        EXPECT_EQ(budget.inUse(), 130);
    }
    EXPECT_EQ(budget.inUse(), 50);
}

TEST(PixelMemoryBudget, WhatCouldNeverFitIsRefusedClearly) {
    PixelMemoryBudget budget(100 << 20);
    PixelMemoryBudget::Claim claim(budget, 0);
    claim.reserve(60 << 20, "TGA");
    try {
        claim.reserve(50 << 20, "TGA"); // 110 MB for one entry: no wait could help
        FAIL() << "no refusal";
    } catch (const DecodeError& error) {
        EXPECT_STREQ(error.what(),
                     "TGA: the picture needs 110 MB, more than the 100 MB set aside for pictures.");
    }
    EXPECT_EQ(budget.inUse(), 60 << 20);
}

TEST(PixelMemoryBudget, ReadersReserveFromTheClaimOfTheirThread) {
    auto& shared = lumeno::imaging::sharedPixelMemory();
    const std::int64_t before = shared.inUse();
    {
        PixelMemoryBudget::Claim claim(shared, 0);
        const QImage picture = lumeno::imaging::allocatePicture(100, 50, "TEST");
        EXPECT_EQ(claim.held(), 100 * 50 * 4);
        EXPECT_EQ(shared.inUse(), before + 100 * 50 * 4);
    }
    EXPECT_EQ(shared.inUse(), before);
    // Outside a run nothing is held, but a picture larger than the whole budget is still refused.
    const std::int64_t total = shared.total();
    shared.setTotal(1 << 20);
    EXPECT_NO_THROW(lumeno::imaging::allocatePicture(100, 100, "TEST"));
    EXPECT_THROW(lumeno::imaging::allocatePicture(1000, 1000, "TEST"), DecodeError);
    shared.setTotal(total);
    EXPECT_EQ(shared.inUse(), before);
}
