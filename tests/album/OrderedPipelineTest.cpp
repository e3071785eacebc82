/*
 * Checks that orderedParallelFor produces items on helper threads yet hands them to the consumer
 * strictly by index. The lambdas passed in record what was produced, where and when, and the
 * checks compare those records once the call has returned. Covered are the limit on how far
 * production may run ahead, the two ways a run stops early, and the optional callback that runs
 * before the first item is consumed.
 */
#include "album/OrderedPipeline.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

using lumeno::album::orderedParallelFor;

TEST(OrderedPipeline, ConsumesInOrderWhileHelpersRunAheadWithinTheWindow) {
    for (int threads : {1, 2, 4}) {
        std::vector<int> consumed;
        std::atomic<int> produced{0};
        int furthestAhead = 0;
        // Each producer call writes only its own slot, so the vector needs no lock; the shared
        // counter does need to be atomic.
        std::vector<std::thread::id> producers(40);
        // The producer sleeps (i * 7919) % 5 * 300 microseconds: item 1 waits 1200 and item 2
        // waits 900, so with several helpers item 2 can finish before item 1.
        orderedParallelFor<int>(
            40, threads, 3,
            [&](int i) {
                // Uneven work, so later items often finish first.
                std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 5 * 300));
                producers[size_t(i)] = std::this_thread::get_id();
                ++produced;
                return i * i;
            },
            [&](int i, int square) {
                EXPECT_EQ(square, i * i);
                // The count includes item i itself, so the difference is 1 when nothing is ahead
                // and at most 4 with a window of 3.
                furthestAhead = std::max(furthestAhead, produced.load() - i);
                consumed.push_back(i);
                return true;
            });
        ASSERT_EQ(consumed.size(), 40u);
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(consumed[size_t(i)], i);
            EXPECT_NE(producers[size_t(i)], std::this_thread::get_id()) << "produced on a helper";
        }
        EXPECT_LE(furthestAhead, 3 + 1) << threads; // the window bounds the memory held
    }
}

TEST(OrderedPipeline, AFailureStopsEverythingAfterItAndIsRethrown) {
    std::vector<int> consumed;
    EXPECT_THROW(orderedParallelFor<int>(
                     30, 2, 4,
                     [](int i) {
                         if (i == 7) {
                             throw std::runtime_error("unreadable");
                         }
                         return i;
                     },
                     [&](int i, int) {
                         consumed.push_back(i);
                         return true;
                     }),
                 std::runtime_error);
    // Items 0 to 6 precede the failure and must still arrive; nothing after them may, even if a
    // helper had already finished item 8.
    EXPECT_EQ(consumed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    consumed.clear();
    orderedParallelFor<int>(
        30, 2, 4, [](int i) { return i; },
        [&](int i, int) {
            consumed.push_back(i);
            // Item 4 is recorded before its false ends the run, so the list ends with 4.
            return i < 4; // the consumer may stop too
        });
    EXPECT_EQ(consumed, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(OrderedPipeline, MeanwhileRunsBeforeTheFirstConsumeAlongsideTheHelpers) {
    std::atomic<int> produced{0};
    bool meanwhileDone = false;
    int producedDuringMeanwhile = 0;
    orderedParallelFor<int>(
        4, 2, 4,
        [&](int i) {
            ++produced;
            return i;
        },
        [&](int, int) {
            EXPECT_TRUE(meanwhileDone);
            return true;
        },
        [&] {
            // The window of 4 covers the four items, so they can be produced before any is
            // consumed; the loop gives up after 2000 waits.
            for (int wait = 0; wait < 2000 && produced.load() < 4; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            producedDuringMeanwhile = produced.load();
            meanwhileDone = true;
        });
    EXPECT_EQ(producedDuringMeanwhile, 4);

    EXPECT_NO_THROW(orderedParallelFor<int>(
        0, 2, 4, [](int i) { return i; }, [](int, int) { return true; }));
}
