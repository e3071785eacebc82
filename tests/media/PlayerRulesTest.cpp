// The player's rules without libmpv: time texts, slider steps and the playback state machine.
#include "media/PlaybackCache.h"
#include "media/PlayerTime.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace lumeno::media;

// Tables of inputs and expected results drive the player's value rules directly, with no window,
// timer or media file. The first test checks that one number of seconds gives a label and a slider
// step that are rounded separately. The other two feed events and values into a PlaybackCache,
// then read back its state or its duration, position and end threshold.
TEST(PlayerTime, LabelsAndSliderSteps) {
    struct Case {
        double seconds;
        const char* text;
        int steps;
    };
    // Label and steps round differently: 3725.9 drops its fraction in the label, 01:02:05, but
    // gives 3726 steps. A negative time reads as zero in the label and keeps its sign as steps.
    const Case cases[] = {
        {0, "00:00:00", 0},         {90.5, "00:01:30", 90}, // halves go to the even step
        {91.5, "00:01:31", 92},     {2.4999, "00:00:02", 2},
        {59.9996, "00:01:00", 60}, // the label rounds to the millisecond first
        {3725.9, "01:02:05", 3726}, {86400 + 3661, "01:01:01", 90061}, // longer than a day: the time of day
        {-3, "00:00:00", -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(playerTimeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
        EXPECT_EQ(playerSliderSteps(c.seconds), c.steps) << c.seconds;
    }
}

TEST(PlaybackCache, StateFollowsEventsAndPosition) {
    using Step = std::function<void(PlaybackCache&)>;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        PlaybackState expected;
    };
    const Step load = [](PlaybackCache& c) { c.startLoading(); };
    const Step loaded = [](PlaybackCache& c) { c.fileLoaded(); };
    const Step tenSeconds = [](PlaybackCache& c) { c.setDuration(10.0); };
    // The step runs later, in the loop below, so the value is captured by copy; a reference to the
    // parameter would dangle by then.
    const auto at = [](double s) { return Step([s](PlaybackCache& c) { c.setPosition(s); }); };
    const auto pause = [](bool p) { return Step([p](PlaybackCache& c) { c.setPause(p); }); };
    const Step endFile = [](PlaybackCache& c) { c.fileEnded(); };
    const Step shutDown = [](PlaybackCache& c) { c.shutDown(); };
    // With 10 seconds the threshold is 9.95. Leaving Ended takes a larger move back: 9.86 stays
    // Ended, 9.84 plays again. Pause outranks the position at the end but not the end-file event,
    // which has no effect while loading.
    const Case cases[] = {
        {"open", {load}, PlaybackState::Loading},
        {"loaded", {load, loaded}, PlaybackState::Playing},
        {"pause false while loading", {load, pause(false)}, PlaybackState::Loading},
        {"paused", {load, loaded, pause(true)}, PlaybackState::Paused},
        {"resumed", {load, loaded, pause(true), pause(false)}, PlaybackState::Playing},
        {"before the threshold", {load, tenSeconds, loaded, at(9.94)}, PlaybackState::Playing},
        {"at the threshold", {load, tenSeconds, loaded, at(9.95)}, PlaybackState::Ended},
        {"back within 0.1 s", {load, tenSeconds, loaded, at(10.0), at(9.86)}, PlaybackState::Ended},
        {"back further", {load, tenSeconds, loaded, at(10.0), at(9.84)}, PlaybackState::Playing},
        {"paused at the end", {load, tenSeconds, loaded, pause(true), at(10.0)}, PlaybackState::Paused},
        {"unknown duration", {load, loaded, at(3.0)}, PlaybackState::Playing},
        {"end-file while loading", {load, endFile}, PlaybackState::Loading},
        {"end-file while playing", {load, loaded, endFile}, PlaybackState::Ended},
        {"end-file while paused", {load, loaded, pause(true), endFile}, PlaybackState::Ended},
        {"shutdown while loading", {load, shutDown}, PlaybackState::Ended},
    };
    for (const Case& c : cases) {
        PlaybackCache cache;
        for (const Step& step : c.steps) {
            step(cache);
        }
        EXPECT_EQ(cache.state(), c.expected) << c.name;
    }
}

TEST(PlaybackCache, MissingValuesReadAsZeroAndSetTheThreshold) {
    PlaybackCache cache;
    cache.setDuration(12.5);
    cache.setPosition(4.0);
    EXPECT_DOUBLE_EQ(cache.endThreshold(), 12.45);
    cache.setDuration(std::nullopt);
    cache.setPosition(std::nullopt);
    EXPECT_EQ(cache.duration(), 0.0);
    EXPECT_EQ(cache.position(), 0.0);
    // A missing duration counts as zero, and 0 - 0.05 gives this. Positions from zero up lie above
    // it, so the threshold alone must not end playback.
    EXPECT_DOUBLE_EQ(cache.endThreshold(), -0.05);
}
