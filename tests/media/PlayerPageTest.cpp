// The player page in the main window, playing through the real libmpv: the loader's routing, the
// transport buttons, the sliders, the labels and the player's lifetime.
#include "media/PlayerPage.h"

#include "MediaFixtures.h"
#include "controls/FlatButton.h"
#include "media/MpvLibrary.h"
#include "media/PlayerIcons.h"
#include "shell/LoaderWait.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lumeno;
using lumeno::controls::FlatButton;
using lumeno::media::MpvPlayer;
using lumeno::media::PlaybackState;
using lumeno::media::PlayerPage;

namespace {

// Runs a real main window over a temporary media folder and checks what opening a file, clicking,
// dragging and pressing keys do to the player page. SetUp builds the folder, the configuration
// paths and the scripted dialogs before the window. The tests then send input through the helpers
// and read the results back from the widgets and from the player. The player lags behind the
// input, so its state is polled with spinUntil, while effects due at once are checked directly.
// The helpers look up the page, its widgets and the player afresh on each call, because opening a
// file can replace or remove the player.
class PlayerPageTest : public testing::Test {
protected:
    void SetUp() override {
        previousCwd = QDir::currentPath();
        // The formats list and the working directory have to be in place before the window is
        // constructed below.
        ASSERT_TRUE(QFile::copy(test::sourceDir() + "/assets/lqformats.ini", media.path("lqformats.ini")));
        QDir::setCurrent(media.path(QString()));
        state.cfgDir = media.path("cfg/");
        state.cfgFile = state.cfgDir + "Lumeno2.cfg";
        dialogs = &test::ScriptedDialogs::install();
        frm = std::make_unique<shell::MainWindow>(state);
        frm->resize(1000, 700);
        frm->show();
    }
    void TearDown() override {
        // The window goes first, while the scripted dialogs and the working directory it was built
        // with are still in force.
        frm.reset();
        // One test points the loader at a library name that does not exist; resetting the name
        // here keeps that from reaching the tests that follow.
        media::MpvLibrary::setLibraryName(QStringLiteral("libmpv.so.2"));
        core::Dialogs::install(nullptr);
        QDir::setCurrent(previousCwd);
    }

    PlayerPage* page() const { return test::child<PlayerPage>(*frm, "playerPage"); }
    // Null until a media file is opened in view mode, and null again once a picture replaces the
    // clip, so callers establish that a player exists before dereferencing it.
    MpvPlayer* player() const { return page()->player(); }
    bool onPlayerPage() const {
        return test::child<QStackedWidget>(*frm, "pages")->currentWidget() == page();
    }
    FlatButton* button(const char* name) const { return test::child<FlatButton>(*page(), name); }
    QString label(const char* name) const { return test::child<QLabel>(*page(), name)->text(); }
    QSlider* slider(const char* name) const { return test::child<QSlider>(*page(), name); }
    QTimer* timer() const { return test::child<QTimer>(*page(), "positionTimer"); }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Asks for a position past 0.1 s as well as the Playing state, so true means that playback has
    // really advanced. It needs an existing player, since the polled condition dereferences it.
    bool playing() const {
        return test::spinUntil(
            [&] { return player()->state() == PlaybackState::Playing && player()->position() > 0.1; });
    }
    // Fills the style option by hand because QSlider's own initStyleOption is protected. The
    // rectangle is in the slider's coordinates, which is what the QTest mouse functions expect.
    static QRect sliderPart(QSlider* s, QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(s);
        option.orientation = s->orientation();
        option.minimum = s->minimum();
        option.maximum = s->maximum();
        option.sliderPosition = s->sliderPosition();
        option.sliderValue = s->value();
        return s->style()->subControlRect(QStyle::CC_Slider, &option, part, s);
    }
    static QPoint handleCentre(QSlider* s) { return sliderPart(s, QStyle::SC_SliderHandle).center(); }
    // The point `fraction` of the way along the slider's groove, away from the handle.
    static QPoint onGroove(QSlider* s, double fraction) {
        const QRect groove = sliderPart(s, QStyle::SC_SliderGroove);
        // Only x follows the fraction, so this suits horizontal sliders. With a groove starting at
        // 5 and 200 wide, 0.85 gives x = 5 + 170 = 175.
        return {groove.left() + static_cast<int>(groove.width() * fraction), groove.center().y()};
    }
    // A key as a person presses it: to whichever widget of the window has the focus.
    void pressKey(Qt::Key key) const {
        QWidget* focused = frm->focusWidget();
        // QTest delivers the key straight to the widget it is given, so the focus widget is looked
        // up first; with no focus the window itself receives the key.
        QTest::keyClick(focused ? focused : frm.get(), key);
        test::waitForPictures(*frm); // a step to a picture opens it through the loader
    }

    test::MediaFolder media;
    QString previousCwd;
    // The window writes to this object, and a test reads currentPictureFile back from it. It is
    // declared before frm so that it outlives the window.
    core::AppState state;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<shell::MainWindow> frm;
};

} // namespace

TEST_F(PlayerPageTest, MediaFilesPlayInThePageInViewModeOnly) {
    // The upper-case extension also checks that routing does not depend on a lower-case one.
    const QString tone = media.tone("tone.WAV", 20);
    frm->openFile(tone, controls::OpenMode::Preview);
    EXPECT_EQ(player(), nullptr);
    EXPECT_FALSE(onPlayerPage());

    frm->openFile(tone, controls::OpenMode::View);
    ASSERT_TRUE(onPlayerPage());
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 1000);
    EXPECT_EQ(slider("volumeSlider")->value(), 100);
    // The timer copies the cache into the labels and the slider.
    ASSERT_TRUE(test::spinUntil([&] { return label("currentTimeLabel") != "00:00:00"; }));
    EXPECT_EQ(label("totalTimeLabel"), "00:00:20");
    EXPECT_EQ(slider("positionSlider")->maximum(), 20);
    const QString first = label("currentTimeLabel");
    ASSERT_TRUE(test::spinUntil([&] { return label("currentTimeLabel") != first; }));
    // Comparing as text works because the fixed-width hh:mm:ss form sorts in time order.
    EXPECT_GT(label("currentTimeLabel"), first);
    // One reading: the label truncates to the second, the slider rounds.
    const int labelSeconds =
        QTime::fromString(label("currentTimeLabel"), "hh:mm:ss").msecsSinceStartOfDay() / 1000;
    const int sliderSeconds = slider("positionSlider")->value();
    EXPECT_TRUE(sliderSeconds == labelSeconds || sliderSeconds == labelSeconds + 1) << sliderSeconds;
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(PlayerPageTest, TransportButtonsByTag) {
    frm->openFile(media.tone("tone.wav", 20), controls::OpenMode::View);
    ASSERT_TRUE(playing());
    click("pauseButton");
    ASSERT_TRUE(test::spinUntil([&] { return player()->state() == PlaybackState::Paused; }));
    click("playButton");
    ASSERT_TRUE(test::spinUntil([&] { return player()->state() == PlaybackState::Playing; }));

    click("muteButton");
    ASSERT_TRUE(test::spinUntil([&] { return player()->isMuted(); }));
    EXPECT_EQ(button("muteButton")->imageIndex(), media::playerImage::Muted);
    click("muteButton");
    ASSERT_TRUE(test::spinUntil([&] { return !player()->isMuted(); }));
    EXPECT_EQ(button("muteButton")->imageIndex(), media::playerImage::SoundOn);

    // A label that has left zero lets the check after the stop tell a kept time from one that was
    // reset.
    ASSERT_TRUE(test::spinUntil([&] { return label("currentTimeLabel") != "00:00:00"; }));
    click("stopButton");
    // Checked without waiting: the click itself has to stop the timer, although the player reaches
    // Ended only later.
    EXPECT_FALSE(timer()->isActive());
    const QString current = label("currentTimeLabel");
    ASSERT_TRUE(test::spinUntil([&] { return player()->state() == PlaybackState::Ended; }));
    EXPECT_EQ(label("currentTimeLabel"), current);
    EXPECT_EQ(label("totalTimeLabel"), "00:00:20");
}

TEST_F(PlayerPageTest, VolumeSliderAboveZeroUnmutesWithoutChangingTheMuteImage) {
    frm->openFile(media.tone("tone.wav", 20), controls::OpenMode::View);
    ASSERT_TRUE(playing());
    click("muteButton");
    ASSERT_TRUE(test::spinUntil([&] { return player()->isMuted(); }));
    QSlider* volume = slider("volumeSlider");
    volume->setFocus();
    // Home takes the slider from 100 to its minimum, 0. That volume reaches the player but must
    // leave it muted.
    QTest::keyClick(volume, Qt::Key_Home);
    ASSERT_TRUE(test::spinUntil([&] { return player()->cache().volume() == 0.0; }));
    EXPECT_TRUE(player()->isMuted());
    // One single step, from 0 to 1, is the smallest volume above zero and already enough to
    // unmute.
    QTest::keyClick(volume, Qt::Key_Up);
    ASSERT_TRUE(test::spinUntil([&] { return !player()->isMuted() && player()->cache().volume() == 1.0; }));
    EXPECT_EQ(button("muteButton")->imageIndex(), media::playerImage::Muted);
}

TEST_F(PlayerPageTest, ReleasingThePositionSliderSeeks) {
    frm->openFile(media.tone("tone.wav", 20), controls::OpenMode::View);
    ASSERT_TRUE(playing());
    QSlider* position = slider("positionSlider");
    // The slider counts whole seconds once the timer has copied the duration into its maximum;
    // before that, position 15 would not reliably mean 15 s.
    ASSERT_TRUE(test::spinUntil([&] { return position->maximum() == 20; }));
    QTest::mousePress(position, Qt::LeftButton, {}, handleCentre(position));
    ASSERT_TRUE(position->isSliderDown());
    position->setSliderPosition(15); // where a drag would have taken it
    // The handle has moved with the new position, so its centre is worked out again for the
    // release.
    QTest::mouseRelease(position, Qt::LeftButton, {}, handleCentre(position));
    // It played from the start for a second or two; only the seek takes it past 14.9 s.
    ASSERT_TRUE(test::spinUntil([&] { return player()->position() >= 14.9; })) << player()->position();
    ASSERT_TRUE(test::spinUntil([&] { return label("currentTimeLabel") >= "00:00:15"; }));
}

TEST_F(PlayerPageTest, AClickOnTheGrooveJumpsToTheClickedPlace) {
    frm->openFile(media.tone("tone.wav", 60), controls::OpenMode::View);
    ASSERT_TRUE(playing());
    QSlider* position = slider("positionSlider");
    QSlider* volume = slider("volumeSlider");
    ASSERT_TRUE(test::spinUntil([&] { return position->maximum() == 60; }));

    // One click each, far from the handle and from each other, so a page step (10) never lands
    // near the place.
    struct Case {
        const char* slider;
        double fraction;
    };
    const Case cases[] = {
        {"positionSlider", 0.5}, {"positionSlider", 0.85}, {"positionSlider", 0.2},
        {"volumeSlider", 0.5},   {"volumeSlider", 0.25},   {"volumeSlider", 0.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slider << " at " << c.fraction);
        QSlider* s = slider(c.slider);
        QTest::mouseClick(s, Qt::LeftButton, {}, onGroove(s, c.fraction));
        const double wanted = c.fraction * s->maximum();
        // The value is read straight after the click, before playback can move it. The margin is
        // 4.8 on the 60 s slider and 8 on the volume slider. A page step from 30 would reach 40,
        // well short of the 51 wanted at 0.85.
        EXPECT_NEAR(s->value(), wanted, 0.08 * s->maximum());
        if (s == position) {
            // Five seconds cover both the slider's margin and the playback that goes on while the
            // seek is awaited.
            EXPECT_TRUE(test::spinUntil([&] { return std::abs(player()->position() - wanted) < 5.0; }))
                << player()->position();
        } else {
            EXPECT_TRUE(test::spinUntil([&] { return player()->cache().volume() == volume->value(); }))
                << player()->cache().volume();
        }
    }
}

TEST_F(PlayerPageTest, StepKeysGoOnPastAVideoInTheFolder) {
    // A folder of its own holds just the three files, whose names put the clip between the two
    // pictures.
    QDir().mkpath(media.path("steps"));
    const QString first = media.path("steps/a.png");
    const QString last = media.path("steps/c.png");
    ASSERT_TRUE(test::cornerPicture(40, 30).save(first));
    ASSERT_TRUE(test::cornerPicture(60, 30).save(last));
    const QString clip = media.colourClip("steps/b.mp4", QColor(32, 192, 64), 20);
    frm->openFile(first, controls::OpenMode::View);
    test::waitForPictures(*frm);
    ASSERT_FALSE(onPlayerPage());

    struct Case {
        Qt::Key key;
        QString shown; // the picture shown, or the clip on the player page
    };
    // The steps run to the last picture and back, so the clip is entered and left in both
    // directions.
    const Case cases[] = {
        {Qt::Key_Right, clip},
        {Qt::Key_Right, last},
        {Qt::Key_Left, clip},
        {Qt::Key_Left, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.key == Qt::Key_Right ? "Right" : "Left") << " to "
                                        << QFileInfo(c.shown).fileName().toStdString());
        pressKey(c.key);
        if (c.shown == clip) {
            ASSERT_TRUE(onPlayerPage());
            // Waits for real playback before the next key, so that the step away leaves a running
            // player to be removed.
            ASSERT_TRUE(playing());
        } else {
            ASSERT_FALSE(onPlayerPage());
            EXPECT_EQ(state.currentPictureFile, c.shown);
            // The video does not play on behind the picture.
            EXPECT_EQ(player(), nullptr);
        }
    }
}

TEST_F(PlayerPageTest, ASecondFileReplacesTheFirstPlayer) {
    frm->openFile(media.tone("first.wav", 20), controls::OpenMode::View);
    ASSERT_TRUE(playing());
    // A volume other than the starting 100 makes it visible below that the new player does not
    // inherit it.
    slider("volumeSlider")->setValue(30);
    ASSERT_TRUE(test::spinUntil([&] { return player()->cache().volume() == 30.0; }));
    const MpvPlayer* first = player();

    // Through the page's own open button and dialog.
    dialogs->fileAnswers.push_back(media.colourClip("second.mp4", QColor(32, 192, 64), 3));
    click("openMediaButton");
    ASSERT_EQ(dialogs->record->fileDialogs, QStringList{"Open media file"});
    ASSERT_NE(player(), first);
    EXPECT_EQ(MpvPlayer::liveHandles(), 1);
    EXPECT_EQ(MpvPlayer::peakLiveHandles(), 1) << "the first player is destroyed before the second starts";
    EXPECT_EQ(slider("volumeSlider")->value(), 100);
    ASSERT_TRUE(playing());
    // The first file had sound only, so a video track shows that the second one is loaded.
    EXPECT_FALSE(player()->cache().videoTrack().isEmpty());

    frm->close();
    // Closing is enough to release the handle; the window object itself lives on until TearDown.
    EXPECT_EQ(MpvPlayer::liveHandles(), 0);
}

TEST_F(PlayerPageTest, AFileLibmpvCannotPlayLeavesThePageEmptyAndSilent) {
    const QString broken = media.path("broken.mp4");
    // The extension alone routes the file to the player page; the contents are 4096 identical
    // bytes that form no media file.
    test::writeBytes(broken, QByteArray(4096, 'x'));
    frm->openFile(broken, controls::OpenMode::View);
    EXPECT_TRUE(onPlayerPage());
    ASSERT_TRUE(player()->hasHandle());
    QSignalSpy ticks(timer(), &QTimer::timeout);
    // Two ticks give the page the chance to refresh its labels, so the zeros below are what it
    // shows after updating and not merely its initial text.
    ASSERT_TRUE(test::spinUntil([&] { return ticks.count() >= 2; }));
    EXPECT_EQ(player()->state(), PlaybackState::Loading);
    EXPECT_EQ(label("currentTimeLabel"), "00:00:00");
    EXPECT_EQ(label("totalTimeLabel"), "00:00:00");
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(PlayerPageTest, WithoutLibmpvThePageStaysEmptyAndSilent) {
    // Set before the file is opened, since that is when the player is created and needs the
    // library.
    media::MpvLibrary::setLibraryName(QStringLiteral("libmpv-not-installed.so.2"));
    frm->openFile(media.tone("tone.wav", 2), controls::OpenMode::View);
    EXPECT_TRUE(onPlayerPage());
    ASSERT_NE(player(), nullptr);
    // The player object exists but has no libmpv handle, so the mute click below must change
    // nothing and raise no message.
    EXPECT_FALSE(player()->hasHandle());
    click("muteButton");
    EXPECT_EQ(button("muteButton")->imageIndex(), media::playerImage::SoundOn);
    EXPECT_EQ(slider("volumeSlider")->value(), 0);
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}
