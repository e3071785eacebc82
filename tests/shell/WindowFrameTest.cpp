// The main window's frame: borderless with the documented sizes, centred at first show, moved by
// dragging the title bar, resized from its zones, maximised to the work area and restored.
#include "ShellFixture.h"
#include "controls/BgrColor.h"
#include "shell/TitleBar.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace lumeno;
using lumeno::test::ShellTest;

// Checked on a window that has not been shown, so these values come from its construction alone.
TEST_F(ShellTest, FrameHasTheDocumentedLook) {
    EXPECT_TRUE(frm->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("OKR :: Lumeno2"));
    EXPECT_EQ(frm->size(), QSize(950, 600));
    EXPECT_EQ(frm->minimumSize(), QSize(850, 600));
    EXPECT_TRUE(frm->acceptDrops());
    EXPECT_EQ(test::child<shell::TitleBar>(*frm, "titleBar")->caption(), QStringLiteral("OKR :: Lumeno2"));
    EXPECT_EQ(test::child<shell::TitleBar>(*frm, "titleBar")->height(), 36);
    EXPECT_EQ(test::child<QWidget>(*frm, "statusBar")->height(), 24);
    EXPECT_EQ(test::child<QLabel>(*frm, "statusLabel")->text(), QStringLiteral("-"));
    // The title bar's 0x201717 is red 0x17, green 0x17, blue 0x20.
    EXPECT_EQ(test::child<shell::TitleBar>(*frm, "titleBar")->palette().color(QPalette::Window),
              QColor(0x17, 0x17, 0x20));
    // Blue is in the high byte and red in the low one: 0xE17D04 splits into blue 0xE1, green 0x7D
    // and red 0x04.
    EXPECT_EQ(controls::rgbFromBgr(0x00E17D04), qRgb(0x04, 0x7D, 0xE1));
}

TEST_F(ShellTest, CentredInTheWorkAreaAtFirstShow) {
    // Moved to the corner beforehand, so the centred position can only come from showing the
    // window.
    frm->move(0, 0);
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    const QRect area = frm->screen()->availableGeometry();
    // The offset turns negative when the window is larger than the work area: with 800 pixels for
    // a window 950 wide it is -75, so the window sticks out equally on both sides.
    EXPECT_EQ(frm->pos(), QPoint(area.x() + (area.width() - frm->width()) / 2,
                                 area.y() + (area.height() - frm->height()) / 2));
}

TEST_F(ShellTest, DraggingTheTitleBarMovesTheWindow) {
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    frm->move(40, 30);
    const QPoint start = frm->pos();
    QWidget* bar = test::child<shell::TitleBar>(*frm, "titleBar");
    const QPoint grab(400, 18); // clear of the buttons and of the resize zones
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    QMouseEvent move(QEvent::MouseMove, QPointF(grab + QPoint(25, 12)),
                     bar->mapToGlobal(QPointF(grab + QPoint(25, 12))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grab + QPoint(25, 12));
    EXPECT_EQ(frm->pos(), start + QPoint(25, 12));
    // A double click maximises, as the maximise button does, and the next one restores.
    const QRect normal = frm->geometry();
    QTest::mouseDClick(bar, Qt::LeftButton, {}, grab);
    EXPECT_TRUE(frm->isWindowMaximised());
    QTest::mouseDClick(bar, Qt::LeftButton, {}, grab);
    EXPECT_FALSE(frm->isWindowMaximised());
    EXPECT_EQ(frm->geometry(), normal);
}

TEST_F(ShellTest, MaximiseFillsTheWorkAreaAndSwitchesTheButtonImage) {
    frm->setMinimumSize(200, 200); // the offscreen screen is smaller than the real minimum
    frm->resize(400, 300);
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    // Taken after the show, when the window has its final place, as restoring has to bring back
    // exactly this rectangle.
    const QRect normal = frm->geometry();
    // Image 2 belongs to the normal window and image 0 to the maximised one.
    EXPECT_EQ(frm->maximizeButtonImageIndex(), 2);
    test::child<QToolButton>(*frm, "maximizeButton")->click();
    EXPECT_TRUE(frm->isWindowMaximised());
    EXPECT_EQ(frm->geometry(), frm->screen()->availableGeometry());
    EXPECT_EQ(frm->maximizeButtonImageIndex(), 0);
    test::child<QToolButton>(*frm, "maximizeButton")->click();
    EXPECT_FALSE(frm->isWindowMaximised());
    EXPECT_EQ(frm->geometry(), normal);
    EXPECT_EQ(frm->maximizeButtonImageIndex(), 2);
    test::child<QToolButton>(*frm, "closeButton")->click();
    EXPECT_FALSE(frm->isVisible());
}

TEST_F(ShellTest, DraggingAResizeZoneResizesNeverBelowTheMinimum) {
    frm->setMinimumSize(300, 200);
    frm->setGeometry(50, 50, 500, 400);
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    // Set again because the first show centres the window; the expected sizes below start from
    // this rectangle.
    frm->setGeometry(50, 50, 500, 400);
    const QRect start = frm->geometry();
    // 5 pixels from the right and the bottom: the bottom-right corner, over the status bar.
    QWidget* target = test::child<QWidget>(*frm, "statusBar");
    // In the window this is the point (495, 395). The status bar takes the bottom 24 pixels, so
    // the press lands on it, and the resize has to work through a child widget.
    const QPoint local = target->mapFrom(frm.get(), QPoint(start.width() - 5, start.height() - 5));
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    // Each offset is counted from the point of the press, not from the previous move, so the
    // second call is not added to the first.
    auto moveBy = [&](QPoint delta) {
        const QPoint p = local + delta;
        QMouseEvent move(QEvent::MouseMove, QPointF(p), target->mapToGlobal(QPointF(p)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    };
    moveBy({40, 30});
    // The top left corner stays and only the size grows, from 500 x 400 to 540 x 430.
    EXPECT_EQ(frm->geometry(), QRect(start.topLeft(), start.size() + QSize(40, 30)));
    // Would shrink the window far below the minimum in both directions; it has to stop at 300 x
    // 200.
    moveBy({-400, -400});
    EXPECT_EQ(frm->size(), QSize(300, 200));
    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
}

TEST(AppImageList, WidthFollowsTheScreenDensity) {
    // The width is 16 pixels at 96 per inch, scaled and cut to a whole number: 144 gives 16 * 144
    // div 96 = 24.
    EXPECT_EQ(shell::MainWindow::imageListWidthForPpi(96), 16);
    EXPECT_EQ(shell::MainWindow::imageListWidthForPpi(144), 24);
    EXPECT_EQ(shell::MainWindow::imageListWidthForPpi(100), 16); // 1600 div 96
    EXPECT_EQ(shell::MainWindow::imageListWidthForPpi(192), 32);
}

TEST_F(ShellTest, SizePlaceAndMaximisingComeBackAfterARestart) {
    // A window of the test's own minimum, since the offscreen screen is smaller than the real one.
    const auto start = [&] {
        // The new window is built before the assignment destroys the old one, so the placement
        // must have been saved when the old window was closed, not in its destructor.
        frm = std::make_unique<shell::MainWindow>(state);
        // Lowered before the show, as the restored size of 520 x 380 is below the real minimum of
        // 850 x 600 and would be forced up to it.
        frm->setMinimumSize(200, 200);
        frm->show();
        return QTest::qWaitForWindowExposed(frm.get());
    };
    frm->setMinimumSize(200, 200);
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    EXPECT_EQ(frm->size(), QSize(950, 600)) << "the first start's size";
    const QRect normal(30, 40, 520, 380);
    frm->setGeometry(normal);
    test::child<QToolButton>(*frm, "closeButton")->click();

    ASSERT_TRUE(start());
    EXPECT_EQ(frm->geometry(), normal);
    EXPECT_FALSE(frm->isWindowMaximised());

    // Closed maximised: maximised again, and its normal place is the one it had.
    test::child<QToolButton>(*frm, "maximizeButton")->click();
    test::child<QToolButton>(*frm, "closeButton")->click();
    ASSERT_TRUE(start());
    EXPECT_TRUE(frm->isWindowMaximised());
    EXPECT_EQ(frm->geometry(), frm->screen()->availableGeometry());
    EXPECT_EQ(frm->maximizeButtonImageIndex(), 0);
    test::child<QToolButton>(*frm, "maximizeButton")->click();
    // Restoring gives the rectangle from before the first restart, so closing while maximised did
    // not save the work area as the normal place.
    EXPECT_EQ(frm->geometry(), normal);
}
