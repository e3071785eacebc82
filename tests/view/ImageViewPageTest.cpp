// The image view: the display rule on screen, the transforms of the current picture, the side
// bar's toggling and file list, paste and copy through the clipboard, and the scroll-bar toggle.
#include "view/ImageViewPage.h"

#include "controls/CommandDispatcher.h"
#include "core/Dialogs.h"
#include "imaging/DisplayRule.h"
#include "imaging/PictureTransform.h"
#include "support/EventWait.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/PictureView.h"
#include "view/SideBarRule.h"
#include "view/SpriteAnimation.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileSystemModel>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

using namespace lumeno;
using namespace lumeno::imaging;
using namespace lumeno::view;
using lumeno::test::child;
using lumeno::test::cornerPicture;

namespace {

// qRgb sets alpha to 255, so these compare equal to opaque pixels read from an ARGB32 image.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);

// The four corner colours of a picture: top left, top right, bottom left, bottom right.
std::array<QRgb, 4> corners(const QImage& p) {
    // The picture must not be null, since its last column and row would then be -1.
    return {p.pixel(0, 0), p.pixel(p.width() - 1, 0), p.pixel(0, p.height() - 1),
            p.pixel(p.width() - 1, p.height() - 1)};
}

} // namespace

TEST(ImageViewDisplay, WorkedExamplesOnScreen) {
    struct Case {
        QSize picture;
        QRect drawn;
    };
    // In the 800 by 500 area, 4000x3000 is scaled by min(800/4000, 500/3000) = 1/6 to 666x500,
    // with (800 - 666) / 2 = 67 at the left. 100x50 fits, is not enlarged and is centred at (350,
    // 225). 1000x100 is scaled by 0.8 to 800x80, with (500 - 80) / 2 = 210 above.
    const Case cases[] = {
        {{4000, 3000}, {67, 0, 666, 500}},
        {{100, 50}, {350, 225, 100, 50}},
        {{800, 500}, {0, 0, 800, 500}},
        {{1000, 100}, {0, 210, 800, 80}},
    };
    for (const Case& c : cases) {
        view::PictureView view;
        view.resize(800, 500);
        view.setPicture(cornerPicture(c.picture.width(), c.picture.height()));
        EXPECT_EQ(view.pictureRect(), c.drawn) << c.picture.width() << "x" << c.picture.height();
        // grab() paints the widget into a pixmap without a window on screen, so the view needs no
        // show().
        const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect r = c.drawn;
        // Sampled one pixel inside the drawn area. QRect::right() is already the last column, so
        // right() - 1 lies one further in.
        EXPECT_EQ(shot.pixel(r.left() + 1, r.top() + 1), kRed);
        EXPECT_EQ(shot.pixel(r.right() - 1, r.bottom() - 1), kWhite);
        // Only the first two cases leave room at the left; there the pixel just outside must not
        // belong to the picture.
        if (r.left() > 0) {
            EXPECT_NE(shot.pixel(r.left() - 1, r.top() + 1), kRed);
        }
    }
    view::PictureView empty;
    empty.resize(800, 500);
    EXPECT_TRUE(empty.pictureRect().isEmpty());
}

// The left button held over a zoomed picture pans it by the pointer's steps, with the closed
// hand while held; over a picture that fits it grabs nothing.
TEST(ImageViewDisplay, TheHandPansAZoomedPictureByThePointersSteps) {
    view::PictureView view;
    view.resize(800, 500);
    view.setPicture(cornerPicture(4000, 3000));
    // The picture is fitted to 666x500 here, so there is nothing to pan and the press must not
    // change the cursor to the closed hand.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(400, 250));
    EXPECT_NE(view.cursor().shape(), Qt::ClosedHandCursor) << "a fitted picture is not grabbed";
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(400, 250));

    // At its real 4000x3000 the picture is larger than the 800x500 view, which makes it grabbable.
    view.actualSize();
    const QPoint start = view.pictureRect().topLeft();
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(400, 250));
    EXPECT_EQ(view.cursor().shape(), Qt::ClosedHandCursor);
    // Built by hand so that the event carries the held left button: a move names no button of its
    // own, but lists the ones that are down. From (400, 250) to (370, 230) is a step of (-30,
    // -20).
    QMouseEvent move(QEvent::MouseMove, QPointF(370, 230), view.mapToGlobal(QPointF(370, 230)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    EXPECT_EQ(view.pictureRect().topLeft(), start + QPoint(-30, -20));
    QMouseEvent further(QEvent::MouseMove, QPointF(360, 230), view.mapToGlobal(QPointF(360, 230)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &further);
    // The second step is (-10, 0), which adds up to (-40, -20). Adding the whole way from the
    // press to the already moved picture would give (-70, -40) instead.
    EXPECT_EQ(view.pictureRect().topLeft(), start + QPoint(-40, -20)) << "each step from the last";
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(360, 230));
    EXPECT_NE(view.cursor().shape(), Qt::ClosedHandCursor);
    // No button is down in this event, so the picture must stay where the last step left it.
    QMouseEvent after(QEvent::MouseMove, QPointF(300, 200), view.mapToGlobal(QPointF(300, 200)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &after);
    EXPECT_EQ(view.pictureRect().topLeft(), start + QPoint(-40, -20)) << "let go: no more panning";
}

TEST(ImageViewDisplay, RecomputedWhenTheAreaChanges) {
    QImage current;
    controls::CommandDispatcher commands;
    view::ImageViewPage page(current);
    page.connectCommands(commands);
    page.resize(1000, 600);
    page.show();
    // The sizes compared below are settled only once the window is up and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Set on the view alone; `current` stays null, as only the geometry matters here.
    page.pictureView()->setPicture(cornerPicture(4000, 3000));
    const QRect before = page.pictureView()->pictureRect();
    EXPECT_EQ(page.pictureView()->size(), child<QScrollArea>(page, "scrollArea")->viewport()->size());
    page.switchSideBar(SideBarPage::Print); // a 450 pixel side bar takes room from the picture area
    // Lets the pending layout run, so that the picture view has its new width before it is
    // measured.
    QApplication::processEvents();
    EXPECT_EQ(page.pictureView()->width(), 1000 - 450);
    const QRect after = page.pictureView()->pictureRect();
    EXPECT_LT(after.width(), before.width());
    // Compared with the rule applied to the view's present size, so a rectangle kept from before
    // the side bar opened would fail. At a width of 550 the picture cannot be drawn wider than
    // 550.
    EXPECT_EQ(after, displayRect(page.pictureView()->width(), page.pictureView()->height(), 4000, 3000));
}

TEST(ImageViewTransform, RotationsAndMirrorsMoveTheCorners) {
    // Not square, so a quarter turn that failed to swap width and height would show in the size.
    const QImage original = cornerPicture(6, 4);
    struct Case {
        ViewTransform transform;
        QSize size;
        std::array<QRgb, 4> corners; // TL, TR, BL, BR after the transform
    };
    // The original corners read red, green, blue, white. In the left turn the old top right comes
    // to the top left, so green is first, and the old bottom left comes to the bottom right, so
    // blue is last.
    const Case cases[] = {
        // Counter-clockwise: the top row becomes the left column, read from bottom to top.
        {ViewTransform::RotateLeft, {4, 6}, {kGreen, kWhite, kRed, kBlue}},
        // Clockwise: the top row becomes the right column, read from top to bottom.
        {ViewTransform::RotateRight, {4, 6}, {kBlue, kRed, kWhite, kGreen}},
        {ViewTransform::Mirror, {6, 4}, {kGreen, kRed, kWhite, kBlue}},
        {ViewTransform::Flip, {6, 4}, {kBlue, kWhite, kRed, kGreen}},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, since the transform changes its argument; QImage detaches on
        // writing, so `original` keeps its pixels.
        QImage picture = original;
        ASSERT_TRUE(applyViewTransform(picture, c.transform));
        EXPECT_EQ(picture.size(), c.size) << "transform " << static_cast<int>(c.transform);
        EXPECT_EQ(corners(picture), c.corners) << "transform " << static_cast<int>(c.transform);
        EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    }
    // A null picture is refused with false.
    QImage empty;
    EXPECT_FALSE(applyViewTransform(empty, ViewTransform::RotateLeft));
    QImage unknown = original;
    // A value outside the enumeration is refused as well, and the picture must come back
    // unchanged.
    EXPECT_FALSE(applyViewTransform(unknown, static_cast<ViewTransform>(9)));
    EXPECT_EQ(unknown, original);
}

TEST(ImageViewTransform, ButtonsTransformTheCurrentPictureAndLeaveTheAnimation) {
    // The page changes this image through a reference, so it is declared before the page and
    // outlives it.
    QImage current = cornerPicture(30, 20);
    const QImage original = current;
    controls::CommandDispatcher commands;
    view::ImageViewPage page(current);
    page.connectCommands(commands);
    page.pictureView()->setPicture(current);
    // A playing two-frame animation in front of the still picture.
    auto animation = std::make_shared<Animation>();
    // The second frame is the first one mirrored, so the two differ.
    animation->frames = {cornerPicture(8, 8), cornerPicture(8, 8).mirrored(true, false)};
    animation->totalDurationMs = 200;
    page.animation()->setAnimation(animation);
    page.animation()->show();

    child<QToolButton>(page, "rotateRightButton")->click(); // right
    EXPECT_EQ(current.size(), QSize(20, 30));
    child<QToolButton>(page, "rotateLeftButton")->click(); // left
    // Quarter turns only move pixels, so a left turn after a right one restores the picture
    // exactly, not just its size.
    EXPECT_EQ(current, original);
    child<QToolButton>(page, "mirrorButton")->click(); // mirror
    // The left and right corners differ in colour, so a mirrored picture cannot equal the
    // original; the second mirroring below restores it.
    EXPECT_NE(current, original);
    child<QToolButton>(page, "mirrorButton")->click();
    EXPECT_EQ(current, original);
    child<QToolButton>(page, "flipButton")->click(); // flip
    // The flip brings the bottom row to the top, so the former bottom left blue is now at index 0,
    // the top left.
    EXPECT_EQ(corners(current)[0], kBlue);
    // The view shows a copy of the transformed picture; the animation stays in front.
    EXPECT_EQ(page.pictureView()->picture(), current);
    // Asked relative to the page, because the page itself is never shown here and isVisible()
    // would be false regardless.
    EXPECT_TRUE(page.animation()->isVisibleTo(&page));
    // Compares the pointers: the page must still hold the very same animation, not an equal one.
    EXPECT_EQ(page.animation()->animation().get(), animation.get());
    EXPECT_EQ(animation->frames[0], cornerPicture(8, 8)); // the frames are not transformed

    // With no current picture the button must do nothing and leave both the image and the view
    // null.
    QImage none;
    controls::CommandDispatcher emptyCommands;
    view::ImageViewPage emptyPage(none);
    emptyPage.connectCommands(emptyCommands);
    child<QToolButton>(emptyPage, "rotateRightButton")->click();
    EXPECT_TRUE(none.isNull());
    EXPECT_TRUE(emptyPage.pictureView()->picture().isNull());
}

TEST(ImageViewSideBar, ToggleAndSwitchRule) {
    // `after` lists whether the bar is visible, its width and its page. Each press in the table
    // flips the visibility and takes over the pressed page with its width, 450 for print and 226
    // for the other two, even when the press hides the bar.
    struct Step {
        SideBarPage pressed;
        SideBarState after;
    };
    // Scan opens; print hides the bar while moving it to the print page; print again shows it.
    const Step steps[] = {
        {SideBarPage::Scan, {true, 226, SideBarPage::Scan}},
        {SideBarPage::Print, {false, 450, SideBarPage::Print}},
        {SideBarPage::Print, {true, 450, SideBarPage::Print}},
        {SideBarPage::FileList, {false, 226, SideBarPage::FileList}},
        {SideBarPage::FileList, {true, 226, SideBarPage::FileList}},
        {SideBarPage::Scan, {false, 226, SideBarPage::Scan}},
    };
    SideBarState state;
    QImage current;
    controls::CommandDispatcher commands;
    view::ImageViewPage page(current);
    page.connectCommands(commands);
    for (const Step& s : steps) {
        const int pressed = static_cast<int>(s.pressed);
        // The bare rule and the page run through the same presses side by side, so a failure tells
        // whether the rule or its use in the page is wrong.
        state = pressSideBarButton(state, s.pressed);
        EXPECT_EQ(state, s.after) << "page " << pressed;
        page.switchSideBar(s.pressed);
        EXPECT_EQ(page.sideBarState(), s.after) << "page " << pressed;
    }
    // A page number the rule does not know leaves the state as it was.
    EXPECT_EQ(pressSideBarButton(state, static_cast<SideBarPage>(4)), state);
    // Through the real buttons, with the print page's hooks.
    QSignalSpy printOpened(&page, &ImageViewPage::printPageOpened);
    QSignalSpy redraws(&page, &ImageViewPage::printPreviewRedrawRequested);
    // The six presses ended with the bar hidden, so this click shows it on the print page and the
    // scan click after it hides it again.
    child<QToolButton>(page, "printButton")->click();
    child<QToolButton>(page, "scanButton")->click();
    // The spies were made after the table's presses, so only the two clicks count: one opening of
    // the print page, but two redraw requests.
    EXPECT_EQ(printOpened.count(), 1);
    EXPECT_EQ(redraws.count(), 2);
    // The stack has moved to the scan page although the bar is hidden.
    EXPECT_EQ(child<QStackedWidget>(page, "sideBarPages")->currentWidget()->objectName(),
              QStringLiteral("scanPage"));
}

TEST(ImageViewSideBar, FileListMaskFromTheRegistryInFileOrder) {
    // Each extension gets a star in front and a semicolon behind, the last one too; maskPatterns
    // below must not turn that final semicolon into an empty pattern.
    EXPECT_EQ(fileListMask({QStringLiteral(".JPG"), QStringLiteral(".PNG")}), QStringLiteral("*.JPG;*.PNG;"));
    EXPECT_EQ(fileListMask({}), QString());
    EXPECT_EQ(maskPatterns(QStringLiteral("*.JPG;*.PNG;")), (QStringList{"*.JPG", "*.PNG"}));

    QTemporaryDir dir;
    const QString registry = dir.filePath(QStringLiteral("lqformats.ini"));
    // .GIF stands in another section, so it must not reach the mask.
    lumeno::test::writeBytes(registry,
                             "; registry\r\n[Formats]\r\n.JPG=0\r\n.PNG=0\r\n[Other]\r\n.GIF=0\r\n");
    const QString folder = dir.filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // a.jpg matches "*.JPG" only if case is ignored, c.gif is listed under the wrong section and
    // d.txt not at all. The content is a mere "x", as the list goes by names.
    for (const char* name : {"a.jpg", "b.PNG", "c.gif", "d.txt"}) {
        lumeno::test::writeBytes(folder + QLatin1Char('/') + QLatin1String(name), "x");
    }

    QImage current;
    controls::CommandDispatcher commands;
    view::ImageViewPage page(current);
    page.connectCommands(commands);
    page.setRegistryFileName(registry);
    auto* model = qobject_cast<QFileSystemModel*>(child<QListView>(page, "sideBarFiles")->model());
    ASSERT_NE(model, nullptr);
    // Made before the folder is set, so the signal cannot slip by unseen.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    page.setSideBarFolder(folder, {});
    child<QToolButton>(page, "fileListButton")->click();
    EXPECT_EQ(page.fileListMask(), QStringLiteral("*.JPG;*.PNG;"));
    EXPECT_TRUE(page.sideBarState().visible);
    EXPECT_EQ(child<QStackedWidget>(page, "sideBarPages")->currentWidget()->objectName(),
              QStringLiteral("fileListPage"));
    // The model reads the folder in the background and may have finished already. Waiting then
    // would be for a second signal that need not come, so the wait is only for a spy that is still
    // empty.
    if (loaded.isEmpty()) {
        ASSERT_TRUE(loaded.wait(5000));
    }
    QTest::qWait(50);
    QStringList shown;
    const QModelIndex root = child<QListView>(page, "sideBarFiles")->rootIndex();
    for (int i = 0; i < model->rowCount(root); ++i) {
        shown << model->fileName(model->index(i, 0, root));
    }
    // Sorted here, so the check does not depend on the order in which the model lists its rows.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"a.jpg", "b.PNG"}));

    // Selecting one entry opens it.
    QSignalSpy chosen(&page, &ImageViewPage::sideBarFileChosen);
    const QModelIndex first = model->index(folder + QStringLiteral("/a.jpg"));
    child<QListView>(page, "sideBarFiles")
        ->selectionModel()
        ->select(first, QItemSelectionModel::ClearAndSelect);
    // Counted without running events: the selection must report the file at once.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().toString(), folder + QStringLiteral("/a.jpg"));
    // Clearing the selection opens nothing.
    child<QListView>(page, "sideBarFiles")->selectionModel()->clearSelection();
    EXPECT_EQ(chosen.count(), 1);

    // A missing registry gives an empty mask: every file.
    child<QToolButton>(page, "fileListButton")->click();
    page.setRegistryFileName(dir.filePath(QStringLiteral("missing.ini")));
    child<QToolButton>(page, "fileListButton")->click();
    EXPECT_TRUE(page.fileListMask().isEmpty());
}

TEST(ImageViewClipboard, PasteReplacesTheCurrentPictureCopyTakesTheShownOne) {
    QImage current = cornerPicture(10, 10);
    controls::CommandDispatcher commands;
    view::ImageViewPage page(current);
    page.connectCommands(commands);
    page.pictureView()->setPicture(current);
    // Shown so that the checks below can tell a paste that takes effect, which hides the
    // animation, from one that does not.
    page.animation()->show();

    QApplication::clipboard()->setText(QStringLiteral("no picture"));
    child<QToolButton>(page, "pasteButton")->click();
    // Text alone on the clipboard changes nothing, neither the picture nor the animation in front.
    EXPECT_EQ(current.size(), QSize(10, 10));
    EXPECT_TRUE(page.animation()->isVisibleTo(&page));

    const QImage pasted = cornerPicture(33, 17);
    QApplication::clipboard()->setImage(pasted);
    child<QToolButton>(page, "pasteButton")->click();
    // The paste finishes through a later event, so the results may be read only once isPasting()
    // is false.
    test::runEventsWhile([&] { return page.isPasting(); });
    EXPECT_EQ(current.size(), QSize(33, 17));
    EXPECT_EQ(corners(current), corners(pasted));
    EXPECT_EQ(current.format(), QImage::Format_ARGB32);
    EXPECT_EQ(page.pictureView()->picture().size(), QSize(33, 17));
    EXPECT_FALSE(page.animation()->isVisibleTo(&page));

    // Turned before copying, so 17x33 on the clipboard shows that the picture as it now stands was
    // copied and not the pasted 33x17 one.
    child<QToolButton>(page, "rotateLeftButton")->click();
    child<QToolButton>(page, "copyButton")->click();
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(copied.size(), QSize(17, 33));
    EXPECT_EQ(corners(copied), corners(current));
}

// What another program offers is encoded bytes, decoded on a worker; bytes that do not decode
// say so and, like an empty clipboard, leave the picture as it was.
TEST(ImageViewClipboard, PastedBytesAreDecodedAndAnythingElseLeavesThePicture) {
    // Installed so that the message about undecodable bytes is recorded for the check and opens no
    // box.
    test::ScriptedDialogs& dialogs = test::ScriptedDialogs::install();
    const QImage offered = cornerPicture(41, 23);
    const auto encoded = [&](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(offered.save(&buffer, format));
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> types; // none: an empty clipboard
        bool pastes;
        bool saysWhy;
    };
    // The offered picture is 41x23 and the current one 10x10, so the size alone tells whether a
    // paste happened. The PNG's signature and header take 33 bytes, so a cut at 60 keeps a valid
    // start without the complete pixel data.
    const Case cases[] = {
        {"PNG beside BMP", {{"image/bmp", encoded("BMP")}, {"image/png", encoded("PNG")}}, true, false},
        {"BMP alone", {{"image/bmp", encoded("BMP")}}, true, false},
        {"XPM, which only Qt reads", {{"image/x-xpixmap", encoded("XPM")}}, true, false},
        {"damaged PNG", {{"image/png", encoded("PNG").left(60)}}, false, true},
        {"empty clipboard", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record lives on through all the cases; cleared here, its size counts this case only.
        dialogs.record->messages.clear();
        QImage current = cornerPicture(10, 10);
        controls::CommandDispatcher commands;
        view::ImageViewPage page(current);
        page.connectCommands(commands);
        page.pictureView()->setPicture(current);
        if (c.types.empty()) {
            QApplication::clipboard()->clear();
        } else {
            // setMimeData takes ownership of the object, so it is allocated with new and not
            // deleted here.
            auto* data = new QMimeData;
            for (const auto& [type, bytes] : c.types) {
                data->setData(type, bytes);
            }
            QApplication::clipboard()->setMimeData(data);
        }
        child<QToolButton>(page, "pasteButton")->click();
        test::runEventsWhile([&] { return page.isPasting(); });
        const QSize expected = c.pastes ? offered.size() : QSize(10, 10);
        EXPECT_EQ(current.size(), expected);
        EXPECT_EQ(page.pictureView()->picture().size(), expected);
        if (c.pastes) {
            EXPECT_EQ(corners(current), corners(offered));
            EXPECT_EQ(current.format(), QImage::Format_ARGB32);
            // The current picture is its own copy: a transform of it leaves the shown one.
            EXPECT_NE(current.constBits(), page.pictureView()->picture().constBits());
        }
        // An empty clipboard stays silent; of the five cases only the damaged PNG has a message to
        // give.
        EXPECT_EQ(dialogs.record->messages.size(), c.saysWhy ? 1 : 0);
    }
    // Takes the scripted dialogs out again, so tests that follow in the same process do not meet
    // them. `dialogs` must not be used after this.
    core::Dialogs::install(nullptr);
}

TEST(ImageViewScrollBars, ToggleFlipsTheBarsAndAsksForAFreshLayout) {
    QImage current;
    controls::CommandDispatcher commands;
    view::ImageViewPage page(current);
    page.connectCommands(commands);
    QSignalSpy relayout(&page, &ImageViewPage::relayoutRequested);
    EXPECT_EQ(child<QScrollArea>(page, "scrollArea")->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    child<QToolButton>(page, "scrollBarsButton")->click();
    EXPECT_EQ(child<QScrollArea>(page, "scrollArea")->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(child<QScrollArea>(page, "scrollArea")->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    child<QToolButton>(page, "scrollBarsButton")->click();
    EXPECT_EQ(child<QScrollArea>(page, "scrollArea")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Handed to the dispatcher directly because this button is disabled, and click() does nothing
    // on a disabled button.
    commands.dispatch(child<QToolButton>(page, "showImageViewButton")); // the hidden buttons only re-lay out
    EXPECT_EQ(child<QScrollArea>(page, "scrollArea")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Two presses of the toggle and the one dispatched command make three requests.
    EXPECT_EQ(relayout.count(), 3);
    EXPECT_FALSE(child<QToolButton>(page, "relayoutButton")->isVisibleTo(&page));
    EXPECT_FALSE(child<QToolButton>(page, "showImageViewButton")->isEnabled());
}

TEST(ImageViewToolBar, ButtonsInOrderWithTheirTags) {
    QImage current;
    controls::CommandDispatcher commands;
    view::ImageViewPage page(current);
    page.connectCommands(commands);
    using controls::Command;
    // Listed in the order the buttons have in the bar, since the loop compares them position by
    // position.
    const std::pair<const char*, Command> expected[] = {
        {"openButton", Command::OpenFileDialog},
        {"saveAsButton", Command::SaveAs},
        {"saveButton", Command::SavePicture},
        {"showImageViewButton", Command::ImageViewShowAgain},
        {"relayoutButton", Command::ImageViewRelayout},
        {"scrollBarsButton", Command::ToggleScrollBars},
        {"rotateLeftButton", Command::RotateLeft},
        {"rotateRightButton", Command::RotateRight},
        {"flipButton", Command::FlipPicture},
        {"mirrorButton", Command::MirrorPicture},
        {"cropButton", Command::CropPicture},
        {"resizeButton", Command::ResizePicture},
        {"undoButton", Command::UndoEdit},
        {"redoButton", Command::RedoEdit},
        {"scanButton", Command::ShowScanSideBar},
        {"printButton", Command::ShowPrintSideBar},
        {"fileListButton", Command::ShowFileListSideBar},
        {"pasteButton", Command::PastePicture},
        {"copyButton", Command::CopyPicture},
    };
    // Direct children come in the order they were added to the bar; buttons nested deeper are left
    // out, as they would shift the positions.
    const QList<QToolButton*> buttons =
        child<QWidget>(page, "toolBar")->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    // Has to stop the test on a mismatch, because the loop uses the button's index for `expected`
    // too.
    ASSERT_EQ(buttons.size(), int(std::size(expected)));
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->objectName(), QLatin1String(expected[i].first));
        // The command number travels in the dynamic property "Tag"; a button without it would read
        // as 0.
        EXPECT_EQ(buttons[i]->property("Tag").toInt(), static_cast<int>(expected[i].second))
            << expected[i].first;
        // Every tag is one the shared handler knows.
        EXPECT_EQ(controls::commandForTag(buttons[i]->property("Tag").toInt()), expected[i].second)
            << expected[i].first;
    }
    EXPECT_EQ(child<QWidget>(page, "toolBar")->height(), 32);
    EXPECT_EQ(child<QToolButton>(page, "scanButton")->toolTip(), QStringLiteral("Scan"));
    EXPECT_EQ(child<QToolButton>(page, "pasteButton")->toolTip(), QStringLiteral("Paste"));
    EXPECT_EQ(child<QToolButton>(page, "copyButton")->toolTip(), QStringLiteral("Copy"));
}
