// The player object over the real libmpv, sound sent nowhere and (offscreen) no video output.
#include "media/MpvPlayer.h"

#include "MediaFixtures.h"
#include "media/MpvLibrary.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::media;

namespace {

// Gives each test an initialised player over a fresh media folder. Members are built in
// declaration order, so the folder with the mpv settings exists before SetUp initialises the
// player, and it is destroyed after the player.
class MpvPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        dialogs = &test::ScriptedDialogs::install();
        ASSERT_EQ(player.initialise(MpvSetup{}), 0);
    }
    // The test that destroys the player itself arrives here without a handle, so destroy() has to
    // bear a second call.
    void TearDown() override {
        player.destroy();
        core::Dialogs::install(nullptr);
    }
    // State and position must hold in the same poll, so a player that is paused or ended beyond
    // the mark does not count.
    bool playingPast(double seconds) {
        return test::spinUntil(
            [&] { return player.state() == PlaybackState::Playing && player.position() > seconds; });
    }

    test::MediaFolder media;
    test::ScriptedDialogs* dialogs = nullptr;
    MpvPlayer player;
};

} // namespace

TEST_F(MpvPlayerTest, PlaysPausesResumesAndSeeks) {
    ASSERT_EQ(player.open(media.tone("tone.wav", 20)), 0);
    // A successful open() does not mean the duration is known yet, so it is polled for.
    ASSERT_TRUE(test::spinUntil([&] { return std::abs(player.duration() - 20.0) < 0.01; }))
        << player.duration();
    ASSERT_TRUE(playingPast(0.3)) << player.position();

    ASSERT_EQ(player.pause(), 0);
    ASSERT_TRUE(test::spinUntil([&] { return player.state() == PlaybackState::Paused; }));
    EXPECT_TRUE(player.cache().isPaused());
    // Resuming must move on from here: paused at 0.4, the player has to report more than 0.7.
    const double pausedAt = player.position();
    ASSERT_EQ(player.resume(), 0);
    ASSERT_TRUE(playingPast(pausedAt + 0.3)) << pausedAt << " " << player.position();

    // libmpv carries the seek out after the command returns; the cache follows its reports.
    ASSERT_EQ(player.seek(12.0, false), 0);
    ASSERT_TRUE(test::spinUntil([&] { return player.position() >= 11.95 && player.position() < 13.0; }))
        << player.position();
    EXPECT_TRUE(playingPast(12.2)) << player.position();
    // The flag true makes the seek relative: from just past 12.2 it lands near 7.2, and the limit
    // of 10 leaves room for what plays meanwhile.
    ASSERT_EQ(player.seek(-5.0, true), 0);
    EXPECT_TRUE(test::spinUntil([&] { return player.position() < 10.0; })) << player.position();
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(MpvPlayerTest, MuteAndVolume) {
    ASSERT_EQ(player.open(media.tone("tone.wav", 20)), 0);
    ASSERT_TRUE(playingPast(0.1));
    EXPECT_DOUBLE_EQ(player.volume(), 100.0);
    ASSERT_EQ(player.setMuted(true), 0);
    ASSERT_TRUE(test::spinUntil([&] { return player.isMuted(); }));
    // Zero keeps it muted; anything above unmutes first.
    ASSERT_EQ(player.setVolume(0), 0);
    ASSERT_TRUE(test::spinUntil([&] { return player.cache().volume() == 0.0; }));
    EXPECT_TRUE(player.isMuted());
    ASSERT_EQ(player.setVolume(40), 0);
    // Both conditions share one poll, as the unmuting and the new volume may reach the cache at
    // different moments.
    ASSERT_TRUE(test::spinUntil([&] { return !player.isMuted() && player.cache().volume() == 40.0; }));
    EXPECT_DOUBLE_EQ(player.volume(), 40.0);
}

TEST_F(MpvPlayerTest, KeepsTheEndOpen) {
    ASSERT_EQ(player.open(media.tone("tone.wav", 4)), 0);
    ASSERT_TRUE(playingPast(0.1));
    ASSERT_TRUE(test::spinUntil([&] { return player.duration() > 3.9; }));
    // Jumping to half a second before the end of the 4 s tone keeps the wait for Ended short.
    ASSERT_EQ(player.seek(3.5, false), 0);
    ASSERT_TRUE(test::spinUntil([&] { return player.state() == PlaybackState::Ended; })) << player.position();
    EXPECT_GE(player.position(), player.duration() - 0.05);
    // The file stays loaded: a seek back plays again.
    ASSERT_EQ(player.seek(1.0, false), 0);
    // The end position near 4 already exceeds 1.0, so it is the Playing state that proves the
    // restart.
    EXPECT_TRUE(playingPast(1.0));
}

TEST_F(MpvPlayerTest, DestroyEndsTheEventThreadAndTheHandle) {
    ASSERT_EQ(player.open(media.tone("tone.wav", 20)), 0);
    ASSERT_TRUE(playingPast(0.1));
    // liveHandles() is static and not tied to this player, so the test compares with the value
    // before destroy() instead of with zero.
    const int alive = MpvPlayer::liveHandles();
    player.destroy();
    EXPECT_FALSE(player.hasHandle());
    EXPECT_EQ(MpvPlayer::liveHandles(), alive - 1);
    const int withoutHandle[] = {player.open(QStringLiteral("x.wav")),
                                 player.pause(),
                                 player.resume(),
                                 player.stop(),
                                 player.setMuted(true),
                                 player.setVolume(5),
                                 player.seek(1, false)};
    for (int code : withoutHandle) {
        EXPECT_EQ(code, MPV_ERROR_UNINITIALIZED);
    }
    EXPECT_EQ(player.volume(), -1.0);
}

TEST(MpvLibrary, MissingLibraryFailsSilentlyAndLibraryWithoutTheNamesIsReportedOnce) {
    auto& dialogs = test::ScriptedDialogs::install();
    MpvLibrary::setLibraryName(QStringLiteral("libmpv-not-installed.so.2"));
    {
        MpvPlayer player;
        EXPECT_EQ(player.initialise(MpvSetup{}), MPV_ERROR_LOADING_FAILED);
        EXPECT_FALSE(player.hasHandle());
        EXPECT_EQ(player.open(QStringLiteral("a.wav")), MPV_ERROR_UNINITIALIZED);
        EXPECT_EQ(player.volume(), -1.0);
    }
    EXPECT_TRUE(dialogs.record->messages.isEmpty());

    // A library that is there but is not libmpv: one box per missing name, on the first load only.
    MpvLibrary::setLibraryName(QStringLiteral("libz.so.1"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        MpvPlayer player;
        EXPECT_EQ(player.initialise(MpvSetup{}), MPV_ERROR_LOADING_FAILED);
    }
    // Reporting again on the second attempt would give 42 boxes. The size is asserted first since
    // front() and back() need a filled list.
    ASSERT_EQ(dialogs.record->messages.size(), 21);
    EXPECT_EQ(dialogs.record->messages.front(),
              "MPV DLL miss function: mpv_client_api_version\nMPVLibLoaded()");
    EXPECT_EQ(dialogs.record->messages.back(),
              "MPV DLL miss function: mpv_render_context_free\nMPVLibLoaded()");
    // The name is set through a static call and outlasts this test, so it goes back to libmpv for
    // players created later in the process.
    MpvLibrary::setLibraryName(QStringLiteral("libmpv.so.2"));
    core::Dialogs::install(nullptr);
}
