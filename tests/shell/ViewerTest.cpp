// The viewer through the main window, as a user drives it: keys and the wheel step through the
// folder in the side list's order, zoom and pan, full screen, the slide show, delete, copy;
// neighbours decoded ahead and a large JPEG shown from its reduced decode first.
#include "LoaderWait.h"
#include "ShellFixture.h"
#include "core/IniFile.h"
#include "explorer/ExplorerPage.h"
#include "explorer/FilePropertiesDialog.h"
#include "explorer/ShellListView.h"
#include "imaging/DisplayRule.h"
#include "imaging/codecs/JpegCodec.h"
#include "shell/FileOpener.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/Preloader.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

namespace lumeno::test {

namespace {

// Drives the real main window with simulated keys, wheel turns and mouse clicks, and checks what
// the viewer then shows. Each test puts its files in a temporary folder, opens one through the
// window and waits for the loader, because pictures arrive asynchronously. The results are read
// back from the shared application state, the page's status text and the geometry of the picture
// view. The key and wheel helpers send their event to the picture view and wait for the loader
// again, so a check may follow them directly. Answers to a dialog and settings in the
// configuration file must be in place before the event that uses them.
class ViewerTest : public ShellTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the temporary folder and the window used below come
        // from it.
        ShellTest::SetUp();
        folder = dir.filePath(QStringLiteral("photos"));
        QDir().mkpath(folder);
        frm->show();
        // Waits until the window is really on the screen; the tests rely on its size and on input
        // reaching it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    }

    // Pictures of the folder, each with its own width so the test sees which one is shown.
    QStringList makePictures(int count) {
        // The index gives both letter and width: 0 is pa.png at 40 × 30, 1 is pb.png at 50 × 30, 2
        // is pc.png at 60 × 30. The paths are returned in name order, so files[i] is also the
        // place in the folder that the tests expect when stepping. Names stay within the alphabet
        // only up to 26 pictures.
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = folder + QStringLiteral("/p%1.png").arg(QChar('a' + i));
            // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
            // form.
            EXPECT_TRUE(cornerPicture(40 + 10 * i, 30).save(path, "PNG"));
            paths << path;
        }
        // A file that is no picture lies beside them, so that counts such as "3 / 4" also show
        // that it is left out of the steps.
        writeBytes(folder + QStringLiteral("/notes.txt"), "not a picture");
        return paths;
    }

    view::ImageViewPage& page() const { return *child<view::ImageViewPage>(*frm, "imageViewPage"); }
    view::PictureView& picture() const { return *page().pictureView(); }
    void key(int k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&picture(), static_cast<Qt::Key>(k), modifiers);
        waitForPictures(*frm); // a step opens its picture through the loader
    }
    // The delta is in Qt's units, where one notch is 120 and a negative value turns towards the
    // user. The position is in the view's own coordinates and matters when zooming around the
    // pointer. The event can live on the stack because sendEvent delivers it before returning.
    void wheel(int delta, Qt::KeyboardModifiers modifiers = {}, QPointF at = {20, 20}) {
        QWheelEvent event(at, picture().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&picture(), &event);
        waitForPictures(*frm);
    }
    QString shownName() const { return QFileInfo(state.currentPictureFile).fileName(); }
    // Writes straight to the configuration file, so the callers do it before they open the picture
    // and use the setting.
    void writeSettings(const QString& key, int value) {
        core::IniWriteInteger(QStringLiteral("ImageView"), key, value, state.cfgFile);
    }

    QString folder;
};

} // namespace

TEST_F(ViewerTest, KeysAndWheelStepThroughTheFolder) {
    const QStringList files = makePictures(4);
    frm->openFile(files[0], controls::OpenMode::View);
    test::waitForPictures(*frm);
    ASSERT_EQ(shownName(), QStringLiteral("pa.png"));

    struct Case {
        int key;
        const char* shown;
    };
    // The rows depend on each other: each starts from the picture the row before it ended on, so a
    // row can't be moved or removed alone. The repeated pd.png and pa.png are the steps that must
    // stay put at an end, and the last row leaves pa.png shown for the wheel checks below.
    const Case cases[] = {
        {Qt::Key_Right, "pb.png"}, {Qt::Key_Space, "pc.png"},     {Qt::Key_PageDown, "pd.png"},
        {Qt::Key_Right, "pd.png"}, // the end: wrapping is off
        {Qt::Key_Home, "pa.png"},  {Qt::Key_Left, "pa.png"},      {Qt::Key_End, "pd.png"},
        {Qt::Key_Left, "pc.png"},  {Qt::Key_Backspace, "pb.png"}, {Qt::Key_PageUp, "pa.png"},
    };
    for (const Case& c : cases) {
        key(c.key);
        EXPECT_EQ(shownName(), QLatin1String(c.shown)) << "after key " << c.key;
        // The width follows from the letter, for example 'c' - 'a' = 2 gives 40 + 10 * 2 = 60.
        // This shows that the picture itself changed and not only the file name.
        EXPECT_EQ(state.currentPicture.width(), 40 + 10 * (c.shown[1] - 'a'));
    }
    // The wheel: towards the user is next.
    wheel(-120);
    EXPECT_EQ(shownName(), QStringLiteral("pb.png"));
    // Two notches in one event are two steps, from pb.png past pc.png to pd.png.
    wheel(-240);
    EXPECT_EQ(shownName(), QStringLiteral("pd.png"));
    wheel(120);
    EXPECT_EQ(shownName(), QStringLiteral("pc.png"));
    EXPECT_TRUE(picture().isFit()); // the plain wheel never zooms

    // The side list highlights the shown picture, the status line names it.
    auto* list = child<QListView>(page(), "sideBarFiles");
    // The list may catch up after the picture is shown, so this waits. Asking for exactly one
    // selected index makes sure the earlier pictures did not stay highlighted.
    ASSERT_TRUE(spinUntil([&] {
        return list->currentIndex().data().toString() == QLatin1String("pc.png") &&
               list->selectionModel()->selectedIndexes().size() == 1;
    }));
    // Name, place in the folder, size and zoom, parted by three spaces; other tests cut single
    // fields out at those spaces. The zoom is 100 % although fitting is on, so a small picture is
    // not enlarged to fill the view.
    EXPECT_EQ(page().statusText(), QStringLiteral("pc.png   3 / 4   60 × 30   100 %"));
    EXPECT_EQ(child<QLabel>(page(), "statusLine")->text(), page().statusText());

    // With wrapping on, the ends go round.
    writeSettings(QStringLiteral("Wrap"), 1);
    frm->openFile(files[3], controls::OpenMode::View);
    test::waitForPictures(*frm);
    key(Qt::Key_Right);
    EXPECT_EQ(shownName(), QStringLiteral("pa.png"));
    key(Qt::Key_Left);
    EXPECT_EQ(shownName(), QStringLiteral("pd.png"));
}

TEST_F(ViewerTest, ZoomStepsLimitsActualSizeFitAndPanning) {
    const QString big = folder + QStringLiteral("/big.png");
    ASSERT_TRUE(cornerPicture(3000, 2000).save(big, "PNG"));
    frm->openFile(big, controls::OpenMode::View);
    test::waitForPictures(*frm);
    view::PictureView& view = picture();
    // A copy of the size, kept for computing the drags and for noticing the resize further down.
    const QSize area = view.size();
    ASSERT_TRUE(view.isFit());
    // The expected place is computed from the view's actual size, so the check does not depend on
    // how large the window came out.
    EXPECT_EQ(view.pictureRect(), imaging::displayRect(area.width(), area.height(), 3000, 2000));

    key(Qt::Key_1);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
    // Actual pixels around the centre: the picture's centre at the view's centre.
    EXPECT_EQ(view.pictureRect().center(), QRect(QPoint(), area).center());
    key(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.25);
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
    key(Qt::Key_F);
    EXPECT_TRUE(view.isFit());
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
    key(Qt::Key_Slash);
    EXPECT_TRUE(view.isFit());

    // Ctrl + wheel zooms around the pointer: the picture point under it stays.
    key(Qt::Key_1);
    const QPointF pointer(60, 40);
    const QRect before = view.pictureRect();
    wheel(120, Qt::ControlModifier, pointer);
    EXPECT_DOUBLE_EQ(view.zoom(), 1.25);
    const QRect after = view.pictureRect();
    // Dividing by the zoom turns a distance in the view back into picture pixels. With a left edge
    // of -1000 at zoom 1, the pointer at 60 is over picture column 1060; at 1.25 the edge must
    // move to 60 - 1325 = -1265, and (60 + 1265) / 1.25 is 1060 again. The tolerance of one pixel
    // allows for the rectangle being in whole pixels.
    EXPECT_NEAR((pointer.x() - after.left()) / 1.25, pointer.x() - before.left(), 1.0);
    EXPECT_NEAR((pointer.y() - after.top()) / 1.25, pointer.y() - before.top(), 1.0);

    // The limits.
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Plus);
    }
    // If every step is a factor of 1.25 like the one checked above, 40 presses cover a factor of
    // about 7500. That is more than the 3200 between 32 and 0.01, so both loops end pressed
    // against their limit.
    EXPECT_DOUBLE_EQ(view.zoom(), 32.0);
    for (int i = 0; i < 40; ++i) {
        key(Qt::Key_Minus);
    }
    EXPECT_DOUBLE_EQ(view.zoom(), 0.01);

    // Dragging pans a zoomed picture, and stops at its edges.
    key(Qt::Key_1);
    // At actual size the picture is larger than the view on all sides, so the first short drag has
    // room and must move it by exactly the pointer's way, 30 and 10.
    const QRect start = view.pictureRect();
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&view, QPoint(130, 110));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(130, 110));
    EXPECT_EQ(view.pictureRect().topLeft(), start.topLeft() + QPoint(30, 10));
    // One drag across the view may not reach the edge, hence two. In a view 800 wide, a centred
    // picture of 3000 starts at -1100, or -1070 after the first drag; each long drag adds 780, so
    // the second would go past 0 and must be stopped there.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&view, QPoint(area.width() - 10, area.height() - 10));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(area.width() - 10, area.height() - 10));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&view, QPoint(area.width() - 10, area.height() - 10));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(area.width() - 10, area.height() - 10));
    EXPECT_EQ(view.pictureRect().topLeft(), QPoint(0, 0));

    // What is drawn is the picture's own top-left corner, pixel for pixel.
    const QImage shown = view.grab().toImage();
    // With the picture's corner at the view's corner and a zoom of 1, view pixel (2, 2) is picture
    // pixel (2, 2). This holds only while the drags above end at the top left.
    EXPECT_EQ(pixelAt(shown, 2, 2), pixelAt(state.currentPicture, 2, 2));

    // A user zoom stays when the window changes size; fitting follows it.
    frm->resize(frm->width() + 80, frm->height());
    // The layout takes the new window size later, so the zoom is compared only once the view has
    // really changed.
    ASSERT_TRUE(spinUntil([&] { return view.size() != area; }));
    EXPECT_DOUBLE_EQ(view.zoom(), 1.0);
    key(Qt::Key_F);
    const QSize wider = view.size();
    EXPECT_EQ(view.pictureRect(), imaging::displayRect(wider.width(), wider.height(), 3000, 2000));
}

TEST_F(ViewerTest, FullScreenOnAndOff) {
    const QStringList files = makePictures(2);
    frm->openFile(files[0], controls::OpenMode::View);
    test::waitForPictures(*frm);
    view::PictureView& view = picture();
    key(Qt::Key_F11);
    ASSERT_TRUE(page().isFullScreen());
    // Full screen moves the same view widget into another window. The reference to the view stays
    // good, but its window has to be asked for again after each switch.
    QWidget* full = view.window();
    EXPECT_NE(full, frm.get());
    EXPECT_EQ(full->objectName(), QStringLiteral("fullScreenWindow"));
    EXPECT_TRUE(full->isVisible());
    EXPECT_TRUE(full->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(full->geometry(), frm->screen()->geometry());
    // The picture is fitted to the whole screen.
    ASSERT_TRUE(spinUntil([&] { return view.size() == full->size(); }));
    EXPECT_EQ(view.pictureRect(), imaging::displayRect(full->width(), full->height(), 40, 30));
    // Stepping works there too.
    key(Qt::Key_Right);
    EXPECT_EQ(shownName(), QStringLiteral("pb.png"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(page().isFullScreen());
    EXPECT_EQ(view.window(), frm.get());
    EXPECT_TRUE(view.isVisible());

    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(page().isFullScreen());
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(page().isFullScreen());
    EXPECT_EQ(view.window(), frm.get());
}

TEST_F(ViewerTest, TheZoomReadoutIsTheScaleDrawnAfterFullScreenAndResizes) {
    const QString big = folder + QStringLiteral("/big.png");
    ASSERT_TRUE(cornerPicture(3000, 2000).save(big, "PNG"));
    frm->openFile(big, controls::OpenMode::View);
    test::waitForPictures(*frm);
    view::PictureView& view = picture();
    auto* statusLine = child<QLabel>(page(), "statusLine");
    // The fourth field of the status line, counted from 0, such as "100 %" in "pc.png   3 / 4   60
    // × 30   100 %".
    const auto readout = [&] { return statusLine->text().section(QStringLiteral("   "), 3, 3); };
    const auto drawn = [&] {
        // The scale really drawn, in per cent with one decimal at most: a width of 752 gives
        // 250.67 thousandths, rounded to 251, so "25.1 %". A width of 750 gives "25 %", since the
        // number is written without a trailing zero.
        return QStringLiteral("%1 %").arg(std::lrint(view.pictureRect().width() * 1000.0 / 3000) / 10.0);
    };
    const QSize windowed = view.size();
    EXPECT_EQ(readout(), drawn());

    key(Qt::Key_F11);
    QWidget* full = view.window();
    ASSERT_TRUE(spinUntil([&] { return view.size() == full->size(); }));
    EXPECT_EQ(readout(), drawn());
    const QString onTheWholeScreen = readout();
    key(Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([&] { return view.size() == windowed; }));
    // Makes sure the two scales differ. Otherwise a readout left over from full screen would pass
    // the next check unnoticed.
    EXPECT_NE(drawn(), onTheWholeScreen);
    EXPECT_EQ(readout(), drawn());

    // Fitted while the window changes size.
    frm->resize(frm->width() + 120, frm->height());
    ASSERT_TRUE(spinUntil([&] { return view.size() != windowed; }));
    EXPECT_EQ(readout(), drawn());
}

TEST_F(ViewerTest, RightClickOpensThePictureMenuWhoseEntriesDoWhatTheButtonsDo) {
    const QStringList files = makePictures(3);
    frm->openFile(files[0], controls::OpenMode::View);
    test::waitForPictures(*frm);
    view::PictureView& view = picture();
    auto* menu = child<QMenu>(page(), "pictureMenu");
    // A right click as the window system delivers it, so the toolkit makes the menu event.
    const auto rightClick = [&] {
        // The window is looked up at each click, so the same helper works in full screen, where
        // the view sits in another window.
        QWidget* window = view.window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, view.mapTo(window, QPoint(20, 20)));
        return spinUntil([&] { return menu->isVisible(); });
    };
    // Expects the menu to be open, and clicks the entry where it is drawn instead of triggering
    // its action. An ASSERT in here ends only this helper; the test itself goes on after the
    // failure.
    const auto choose = [&](const char* entry) {
        auto* action = menu->findChild<QAction*>(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        EXPECT_FALSE(menu->isVisible()) << entry;
    };

    ASSERT_TRUE(rightClick());
    QStringList entries;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            entries << action->text();
        }
    }
    EXPECT_EQ(entries,
              (QStringList{"Open with...", "Copy", "Rotate left", "Rotate right", "Make upright losslessly",
                           "Crop", "Undo", "Save into the file", "Delete", "Properties", "Full screen"}));

    // The turns, as the tool bar's buttons turn the picture.
    const QImage upright = state.currentPicture.copy();
    choose("rotateRightEntry");
    EXPECT_EQ(state.currentPicture.size(), QSize(30, 40));
    EXPECT_EQ(view.picture().size(), QSize(30, 40));
    // A clockwise turn takes the top left corner to the top right: (0, 0) of the 40 × 30 picture
    // lands at (29, 0) of the 30 × 40 one. The size alone would be the same for a turn to the
    // left.
    EXPECT_EQ(pixelAt(state.currentPicture, 29, 0), pixelAt(upright, 0, 0)) << "clockwise";
    ASSERT_TRUE(rightClick());
    choose("rotateLeftEntry");
    EXPECT_EQ(state.currentPicture, upright);

    ASSERT_TRUE(rightClick());
    // Emptied first, so that an image from an earlier copy can't satisfy the check.
    QApplication::clipboard()->clear();
    choose("copyEntry");
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 30));

    ASSERT_TRUE(rightClick());
    choose("openWithEntry");
    EXPECT_TRUE(child<QWidget>(*frm, "openWithPanel")->isVisible());
    child<QWidget>(*frm, "openWithPanel")->hide();

    ASSERT_TRUE(rightClick());
    choose("propertiesEntry");
    auto* properties = frm->findChild<explorer::FilePropertiesDialog*>();
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->isVisible());
    properties->close();

    // Full screen, and its menu there, with the entry ticked.
    ASSERT_TRUE(rightClick());
    choose("fullScreenEntry");
    ASSERT_TRUE(page().isFullScreen());
    // The view must have its full size before the next right click, whose position is worked out
    // from where the view lies in its window.
    ASSERT_TRUE(
        spinUntil([&] { return view.window()->isVisible() && view.size() == view.window()->size(); }));
    ASSERT_TRUE(rightClick());
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("fullScreenEntry"))->isChecked());
    choose("fullScreenEntry");
    EXPECT_FALSE(page().isFullScreen());

    // Delete asks, as the key does, and shows the next picture.
    ASSERT_TRUE(rightClick());
    dialogs->answers = {core::Dialogs::Answer::Yes};
    choose("deleteEntry");
    EXPECT_FALSE(QFile::exists(files[0]));
    waitForPictures(*frm); // the next picture comes through the loader
    EXPECT_EQ(shownName(), QStringLiteral("pb.png"));
}

TEST_F(ViewerTest, F1OrQuestionMarkListsTheKeys) {
    const QStringList files = makePictures(1);
    frm->openFile(files[0], controls::OpenMode::View);
    test::waitForPictures(*frm);
    // Looked up afresh on every use, because closing may either hide the dialog or destroy it; the
    // wait after Escape accepts both.
    const auto keysDialog = [&] { return frm->findChild<QDialog*>(QStringLiteral("viewerKeysDialog")); };
    const auto line = [&](const QString& keys) {
        auto* table = child<QTableWidget>(*keysDialog(), "keysTable");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == keys) {
                return table->item(row, 1)->text();
            }
        }
        // Keys that are not in the table give an empty text, so the comparison fails with a
        // readable message.
        return QString();
    };
    key(Qt::Key_F1);
    ASSERT_NE(keysDialog(), nullptr);
    EXPECT_TRUE(keysDialog()->isVisible());
    EXPECT_EQ(line(QStringLiteral("F1, ?")), QStringLiteral("This list of keys"));
    EXPECT_EQ(line(QStringLiteral("F11")), QStringLiteral("Full screen on or off"));
    EXPECT_EQ(line(QStringLiteral("Ctrl+C")), QStringLiteral("Copy the picture"));
    EXPECT_EQ(line(QStringLiteral("Right, Space, PgDown")), QStringLiteral("Next picture"));
    EXPECT_EQ(line(QStringLiteral("Right click")), QStringLiteral("Menu of the picture"));
    QTest::keyClick(keysDialog(), Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([&] { return !keysDialog() || !keysDialog()->isVisible(); }));

    // "?" is typed with Shift on many layouts.
    key(Qt::Key_Question, Qt::ShiftModifier);
    ASSERT_NE(keysDialog(), nullptr);
    EXPECT_TRUE(keysDialog()->isVisible());
}

TEST_F(ViewerTest, SlideShowAdvancesAndGoesRound) {
    const QStringList files = makePictures(3);
    writeSettings(QStringLiteral("SlideShow_Interval_ms"), 100);
    // Starts on the middle picture, so the show needs one step to the last picture and a second
    // one to go round. Wrapping isn't turned on in this test: the show goes round where the keys
    // would stop.
    frm->openFile(files[1], controls::OpenMode::View);
    test::waitForPictures(*frm);
    key(Qt::Key_S);
    ASSERT_TRUE(page().isSlideShowRunning());
    EXPECT_TRUE(spinUntil([&] { return shownName() == QLatin1String("pc.png"); }));
    EXPECT_TRUE(spinUntil([&] { return shownName() == QLatin1String("pa.png"); }));
    key(Qt::Key_S);
    EXPECT_FALSE(page().isSlideShowRunning());
}

TEST_F(ViewerTest, DeleteAsksThenShowsTheNextPicture) {
    const QStringList files = makePictures(3);
    frm->openFile(files[1], controls::OpenMode::View);
    test::waitForPictures(*frm);
    dialogs->answers = {core::Dialogs::Answer::No};
    key(Qt::Key_Delete);
    EXPECT_TRUE(QFile::exists(files[1]));
    EXPECT_EQ(shownName(), QStringLiteral("pb.png"));
    EXPECT_EQ(dialogs->record->questions, QStringList{"Remove File?"});

    dialogs->answers = {core::Dialogs::Answer::Yes};
    key(Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(files[1]));
    EXPECT_EQ(shownName(), QStringLiteral("pc.png"));
    // With pb.png gone, pa.png and pc.png remain, so the picture that took its place is the second
    // of two.
    EXPECT_EQ(page().statusText().section(QStringLiteral("   "), 1, 1), QStringLiteral("2 / 2"));
    // The last one deleted: the one before it.
    dialogs->answers = {core::Dialogs::Answer::Yes};
    key(Qt::Key_Delete);
    // No picture follows pc.png, so the view falls back to the one before it.
    EXPECT_EQ(shownName(), QStringLiteral("pa.png"));

    // A folder with one picture: stepping keeps it, deleting it leaves the view empty.
    for (int k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Home, Qt::Key_End}) {
        key(k);
        EXPECT_EQ(shownName(), QStringLiteral("pa.png"));
    }
    EXPECT_EQ(page().statusText().section(QStringLiteral("   "), 1, 1), QStringLiteral("1 / 1"));
    dialogs->answers = {core::Dialogs::Answer::Yes};
    key(Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(files[0]));
    EXPECT_TRUE(state.currentPicture.isNull());
    EXPECT_TRUE(picture().pictureRect().isEmpty());
}

TEST_F(ViewerTest, ReturnOrEscOnTheDeleteQuestionKeepsThePicture) {
    const QStringList files = makePictures(2);
    frm->openFile(files[0], controls::OpenMode::View);
    test::waitForPictures(*frm);
    for (const Qt::Key answer : {Qt::Key_Return, Qt::Key_Escape}) {
        // The question gets a key press here, not a ready answer, so the test covers which button
        // Return and Escape lead to.
        dialogs->questionKeys.push_back(answer);
        key(Qt::Key_Delete);
        EXPECT_TRUE(QFile::exists(files[0])) << answer;
        EXPECT_EQ(shownName(), QStringLiteral("pa.png"));
    }
    // Must be fatal, since the next lines index the second question. Two entries also show that
    // each key press really brought up the question.
    ASSERT_EQ(dialogs->record->asked.size(), 2u);
    EXPECT_EQ(dialogs->record->asked[1].title, QStringLiteral("Remove File"));
    EXPECT_EQ(dialogs->record->asked[1].informativeText, QStringLiteral("pa.png"));
}

TEST_F(ViewerTest, TheTrashSettingOfTheSettingsPageSendsADeletedPictureToTheTrash) {
    // Stands in for the user's data folder, where the trash is looked up, and has to live until
    // the end of the test.
    const test::TemporaryDataHome data;
    const QStringList files = makePictures(2);
    frm->commands().run(controls::Command::ShowSettings);
    auto* toTrash = child<QCheckBox>(*frm, "moveToTrashBox");
    EXPECT_EQ(toTrash->text(), QStringLiteral("Move deleted files to the trash"));
    EXPECT_FALSE(toTrash->isChecked()) << "off unless chosen";
    // Clicks close to the left edge, on the box itself; the middle of a wide check box can lie
    // beyond its text, where a click does nothing.
    QTest::mouseClick(toTrash, Qt::LeftButton, {}, QPoint(toTrash->height() / 2, toTrash->height() / 2));
    // The fallback is the opposite of the expected value, so a setting that was never written
    // fails the check. The same holds for the true passed for the other box below.
    EXPECT_TRUE(core::IniReadBool(QStringLiteral("Settings"), QStringLiteral("MoveDeletedFilesToTrash"),
                                  false, state.cfgFile));
    // Beside it, whether a save over a picture keeps the original in the trash: on unless chosen.
    auto* keepOriginals = child<QCheckBox>(*frm, "keepReplacedOriginalsBox");
    EXPECT_TRUE(keepOriginals->isChecked());
    QTest::mouseClick(keepOriginals, Qt::LeftButton, {},
                      QPoint(keepOriginals->height() / 2, keepOriginals->height() / 2));
    EXPECT_FALSE(core::IniReadBool(QStringLiteral("Settings"), QStringLiteral("KeepReplacedOriginals"), true,
                                   state.cfgFile));

    frm->openFile(files[0], controls::OpenMode::View);
    test::waitForPictures(*frm);
    dialogs->answers = {core::Dialogs::Answer::Yes};
    key(Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(files[0]));
    EXPECT_TRUE(QFile::exists(data.trashedFile(QStringLiteral("pa.png"))));
    EXPECT_EQ(shownName(), QStringLiteral("pb.png"));
    ASSERT_EQ(dialogs->record->asked.size(), 1u);
    EXPECT_TRUE(dialogs->record->asked[0].informativeText.contains(QStringLiteral("trash")));
}

TEST_F(ViewerTest, SteppingFollowsTheFolderAsTheExplorerChangesIt) {
    const QStringList files = makePictures(4);
    frm->openFile(files[3], controls::OpenMode::View);
    test::waitForPictures(*frm);
    // A picture saved into the folder joins the steps.
    ASSERT_TRUE(cornerPicture(90, 30).save(folder + QStringLiteral("/pe.png"), "PNG"));
    // The new file is noticed some time after it is written; stepping earlier would still find
    // pd.png at the end.
    ASSERT_TRUE(spinUntil([&] { return page().sequence().count() == 5; }));
    key(Qt::Key_Right);
    EXPECT_EQ(shownName(), QStringLiteral("pe.png"));

    // In the explorer: the picture before it deleted, the shown one renamed.
    auto& explorerPage = *child<explorer::ExplorerPage>(*frm, "explorerPage");
    frm->commands().setHandler(controls::Command::DeleteSelection,
                               [&explorerPage] { explorerPage.deleteSelectedFile(); });
    QTest::mouseClick(child<QToolButton>(*frm, "explorerButton"), Qt::LeftButton);
    auto* list = child<explorer::ShellListView>(explorerPage, "fileList");
    // The explorer fills its list in its own time, and pd.png can be selected only once the
    // entries are there.
    ASSERT_TRUE(spinUntil([&] { return list->captions().contains(QStringLiteral("pe.png")); }));
    list->selectPath(files[3]);
    dialogs->answers = {core::Dialogs::Answer::Yes};
    QTest::keyClick(list->currentView(), Qt::Key_Delete);
    ASSERT_FALSE(QFile::exists(files[3]));
    explorerPage.renameFile(folder + QStringLiteral("/pe.png"), QStringLiteral("pz.png"));
    QTest::mouseClick(child<QToolButton>(*frm, "imageViewButton"), Qt::LeftButton);
    // Five pictures less the deleted pd.png leave pa, pb, pc and pz. The renaming does not change
    // the count.
    ASSERT_TRUE(spinUntil([&] { return page().sequence().count() == 4; }));

    // From the gap the renamed picture left, between pc and pz.
    const char* const steps[][2] = {
        {"Left", "pc.png"}, {"Right", "pz.png"}, {"Left", "pc.png"}, {"Left", "pb.png"}};
    for (const auto& [direction, shown] : steps) {
        key(QLatin1String(direction) == QLatin1String("Left") ? Qt::Key_Left : Qt::Key_Right);
        EXPECT_EQ(shownName(), QLatin1String(shown)) << direction;
    }
    EXPECT_TRUE(dialogs->record->messages.isEmpty()) << dialogs->record->messages.join('|').toStdString();
}

TEST_F(ViewerTest, TheExplorerOpensOnTheShownPictureSelected) {
    const QStringList files = makePictures(3);
    frm->openFile(files[1], controls::OpenMode::View);
    test::waitForPictures(*frm);
    QTest::mouseClick(child<QToolButton>(*frm, "explorerButton"), Qt::LeftButton);
    EXPECT_EQ(currentPage(), QStringLiteral("explorerPage"));
    auto* list = child<explorer::ShellListView>(*frm, "fileList");
    EXPECT_EQ(list->root(), folder);
    // The folder is set at once, but the selection may have to wait until the files are listed.
    EXPECT_TRUE(spinUntil([&] { return list->singleSelection() == files[1]; }))
        << list->selectedPaths().join('|').toStdString();
    EXPECT_EQ(child<explorer::ExplorerPage>(*frm, "explorerPage")->treePath(), folder);
}

TEST_F(ViewerTest, CopyTakesTheShownPicture) {
    const QStringList files = makePictures(2);
    frm->openFile(files[1], controls::OpenMode::View);
    test::waitForPictures(*frm);
    QApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier);
    // The second picture is 40 + 10 = 50 wide, so the width tells it from its neighbour.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(50, 30));
}

TEST_F(ViewerTest, NeighboursAreDecodedAheadAndADamagedOneSpeaksOnlyWhenShown) {
    const QStringList files = makePictures(3);
    // The middle one is damaged.
    writeBytes(files[1], QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'x'));
    view::Preloader& preloader = frm->fileOpener().preloader();
    // Opened only after pb.png was overwritten, so decoding ahead meets the damaged data. The
    // failure must stay silent and leave nothing held for that file.
    frm->openFile(files[0], controls::OpenMode::View);
    test::waitForNeighbours(*frm);
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
    EXPECT_FALSE(preloader.holds(files[1]));

    key(Qt::Key_Right);
    ASSERT_EQ(dialogs->record->messages.size(), 1);
    EXPECT_EQ(page().statusText().section(QStringLiteral("   "), 0, 1), QStringLiteral("pb.png   2 / 3"));
    // Stepping goes on past it, to a picture decoded ahead: shown as it was decoded.
    test::waitForNeighbours(*frm);
    ASSERT_TRUE(preloader.holds(files[2]));
    // The copy shares its pixels with the held picture and keeps them alive, so the address can't
    // be reused. Equal addresses below therefore mean that the picture was neither decoded again
    // nor copied on its way to the state and the view.
    const QImage ahead = preloader.find(files[2])->result.picture;
    key(Qt::Key_Right);
    EXPECT_EQ(shownName(), QStringLiteral("pc.png"));
    EXPECT_EQ(state.currentPicture.constBits(), ahead.constBits());
    EXPECT_EQ(picture().picture().constBits(), ahead.constBits());
}

TEST_F(ViewerTest, LargeJpegShowsItsReducedDecodeFirst) {
    QImage photo(4000, 3000, QImage::Format_ARGB32);
    photo.fill(qRgb(200, 40, 40));
    const QString first = folder + QStringLiteral("/photo1.jpg");
    // Another folder, so it is no neighbour decoded ahead.
    QDir().mkpath(dir.filePath(QStringLiteral("other")));
    const QString second = dir.filePath(QStringLiteral("other/photo2.jpg"));
    imaging::codecs::encodeJpeg(photo, first, 80);
    imaging::codecs::encodeJpeg(photo, second, 80);

    frm->openFile(first, controls::OpenMode::View);
    test::waitForPictures(*frm);
    // The full decode may already be done by now, so the reduced stage is checked only when it is
    // caught. During it the view and the status line already give the full size, while the shared
    // picture stays empty.
    if (picture().isFirstPaint()) {
        EXPECT_TRUE(state.currentPicture.isNull());
        EXPECT_EQ(picture().pictureSize(), QSize(4000, 3000));
        EXPECT_EQ(page().statusText().section(QStringLiteral("   "), 2, 2), QStringLiteral("4000 × 3000"));
    }
    ASSERT_TRUE(spinUntil([&] { return !picture().isFirstPaint(); }));
    EXPECT_EQ(state.currentPicture.size(), QSize(4000, 3000));
    EXPECT_EQ(picture().picture().size(), QSize(4000, 3000));

    // A command on the picture waits for the full decode: rotating right gives 3000 × 4000.
    frm->openFile(second, controls::OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_EQ(state.currentPictureFile, second);
    // Clicked without waiting for the full decode, and the size is checked right after, so the
    // command itself has to do the waiting.
    child<QToolButton>(page(), "rotateRightButton")->click();
    EXPECT_EQ(state.currentPicture.size(), QSize(3000, 4000));
    EXPECT_FALSE(picture().isFirstPaint());
}

} // namespace lumeno::test
