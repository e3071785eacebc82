// The viewer's neighbours, decoded ahead through the preloader's own picture loader while the
// user steps: a held one is shown without a second decode, one stepped past is stopped, one
// stepped to while on its way races the view's own decode, a damaged one speaks only when shown,
// and the shown picture never waits behind a neighbour's decode.
#include "LoaderWait.h"
#include "ShellFixture.h"
#include "imaging/DecodeCancel.h"
#include "imaging/ScreenDecode.h"
#include "support/DecodeLog.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"

#include <QFileInfo>
#include <QTest>
#include <QToolButton>

namespace lumeno::test {

namespace {

// A loader's decodes, logged; those of the files named in `held` wait for the gate first.
struct HeldDecodes : DecodeLog {
    QStringList held;

    // Wraps `decode`, the loader's own.
    template <typename Decode> auto around(Decode decode) {
        return [this, decode](const imaging::PictureRequest& request, qint64 budget,
                              const imaging::DeliverPicture& deliver) {
            pass(
                request.path, [this](const QString& path) { return held.contains(path); },
                &imaging::decodeCancelled);
            decode(request, budget, deliver);
        };
    }
};

class DecodeAheadTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        files = photoFiles(5);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        shell::FileOpener& opener = frm->fileOpener();
        opener.viewLoader().setDecode(shown.around(&imaging::decodeForScreen));
        opener.preloader().setDecode(ahead.around(&shell::FileOpener::decodeAhead));
    }
    void TearDown() override {
        // A held decode never outlives the window's loaders.
        ahead.gate.release();
        shown.gate.release();
        ShellTest::TearDown();
    }

    view::ImageViewPage& page() const { return *child<view::ImageViewPage>(*frm, "imageViewPage"); }
    view::PictureView& picture() const { return *page().pictureView(); }
    QString shownName() const { return QFileInfo(state.currentPictureFile).fileName(); }
    void press(Qt::Key key) { QTest::keyClick(&picture(), key); }
    // Opens the first picture with the decode ahead of the second held at its gate: the first is
    // shown and the held decode has started.
    void openWithNextHeldAhead() {
        ahead.held = QStringList{files[1]};
        frm->openFile(files[0], controls::OpenMode::View);
        waitForPictures(*frm);
        ASSERT_TRUE(spinUntil([&] { return ahead.startedFiles().contains(files[1]); }));
    }

    QStringList files;
    HeldDecodes shown;
    HeldDecodes ahead;
};

} // namespace

TEST_F(DecodeAheadTest, ANeighbourDecodedAheadIsShownAtOnceWithoutASecondDecode) {
    frm->openFile(files[0], controls::OpenMode::View);
    waitForNeighbours(*frm);
    EXPECT_EQ(shown.startedFiles(), QStringList{files[0]});
    EXPECT_EQ(ahead.startedFiles(), QStringList{files[1]});
    const std::optional<view::PreloadedPicture> held = frm->fileOpener().preloader().find(files[1]);
    ASSERT_TRUE(held);

    // The step shows it while the key is handled: nothing is asked of the view's loader.
    press(Qt::Key_Right);
    EXPECT_EQ(shownName(), QStringLiteral("pb.png"));
    EXPECT_FALSE(frm->fileOpener().isLoading());
    EXPECT_EQ(state.currentPicture.constBits(), held->result.picture.constBits());
    EXPECT_EQ(picture().picture().constBits(), held->result.picture.constBits());
    // Its next neighbour follows; the one before it is the picture shown before, held already.
    waitForNeighbours(*frm);
    EXPECT_EQ(shown.startedFiles(), QStringList{files[0]});
    EXPECT_EQ(ahead.startedFiles(), (QStringList{files[1], files[2]}));
    press(Qt::Key_Left);
    EXPECT_EQ(shownName(), QStringLiteral("pa.png"));
    EXPECT_EQ(state.currentPicture.width(), 40);
    EXPECT_EQ(shown.startedFiles(), QStringList{files[0]});
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(DecodeAheadTest, SteppingQuicklyPastANeighbourStopsItsDecode) {
    ASSERT_NO_FATAL_FAILURE(openWithNextHeldAhead());

    // Three steps before any picture comes: pb is passed while its decode ahead is held.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    waitForPictures(*frm);
    EXPECT_EQ(shownName(), QStringLiteral("pd.png"));
    EXPECT_EQ(state.currentPicture.width(), 70);
    ahead.gate.release();
    waitForNeighbours(*frm);
    EXPECT_EQ(ahead.cancelledFiles(), QStringList{files[1]});
    view::Preloader& preloader = frm->fileOpener().preloader();
    EXPECT_FALSE(preloader.holds(files[1]));
    // pd's neighbours are decoded ahead in its place, the next first.
    EXPECT_TRUE(preloader.holds(files[4]));
    EXPECT_TRUE(preloader.holds(files[2]));
    EXPECT_EQ(ahead.startedFiles().mid(0, 2), (QStringList{files[1], files[4]}));
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(DecodeAheadTest, TheShownPictureNeverWaitsBehindANeighboursDecode) {
    ASSERT_NO_FATAL_FAILURE(openWithNextHeldAhead());

    // pb's decode ahead is held: the step to it is decoded by the view's own request, and a
    // command that needs the whole picture, given at once, takes that one.
    press(Qt::Key_Right);
    child<QToolButton>(page(), "rotateRightButton")->click();
    EXPECT_EQ(shownName(), QStringLiteral("pb.png"));
    EXPECT_EQ(state.currentPicture.size(), QSize(30, 50));
    EXPECT_EQ(shown.startedFiles(), (QStringList{files[0], files[1]}));

    // The decode ahead gave way to it: let go, it is stopped and never replaces the turned picture.
    ahead.gate.release();
    waitForNeighbours(*frm);
    EXPECT_EQ(ahead.cancelledFiles(), QStringList{files[1]});
    EXPECT_EQ(state.currentPicture.size(), QSize(30, 50));
    EXPECT_EQ(picture().pictureSize(), QSize(30, 50));
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(DecodeAheadTest, AStepToANeighbourStillOnItsWayShowsWhicheverDecodeEndsFirst) {
    shown.held = QStringList{files[1]};
    ASSERT_NO_FATAL_FAILURE(openWithNextHeldAhead());

    // Both decodes of pb are held; the one ahead ends first and is shown, the view's is superseded.
    press(Qt::Key_Right);
    EXPECT_TRUE(frm->fileOpener().isLoading());
    ahead.gate.release();
    ASSERT_TRUE(spinUntil([&] { return shownName() == QStringLiteral("pb.png"); }));
    EXPECT_FALSE(frm->fileOpener().isLoading());
    const std::optional<view::PreloadedPicture> held = frm->fileOpener().preloader().find(files[1]);
    ASSERT_TRUE(held);
    EXPECT_EQ(state.currentPicture.constBits(), held->result.picture.constBits());
    EXPECT_EQ(picture().picture().width(), 50);
    shown.gate.release();
    waitForNeighbours(*frm);
    EXPECT_EQ(shown.cancelledFiles(), QStringList{files[1]});
    EXPECT_EQ(state.currentPicture.constBits(), held->result.picture.constBits());
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(DecodeAheadTest, ADamagedNeighbourSpeaksOnceWhenSteppedToWhileItsDecodeIsOnItsWay) {
    writeBytes(files[1], QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x'));
    ASSERT_NO_FATAL_FAILURE(openWithNextHeldAhead());
    EXPECT_TRUE(dialogs->record->messages.isEmpty());

    press(Qt::Key_Right);
    waitForPictures(*frm);
    ASSERT_EQ(dialogs->record->messages.size(), 1);
    // Its decode ahead fails as well once let go, and says nothing more.
    ahead.gate.release();
    waitForNeighbours(*frm);
    EXPECT_EQ(dialogs->record->messages.size(), 1);
    EXPECT_EQ(page().statusText().section(QStringLiteral("   "), 0, 1), QStringLiteral("pb.png   2 / 5"));
}

} // namespace lumeno::test
