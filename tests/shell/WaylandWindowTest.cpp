// The main window as a client of a real Wayland compositor (Weston's headless back end, started
// by scripts/with-weston): it shows; maximising and full screen are asked of the compositor,
// which alone knows the output, and the window takes the size it gives; restoring gives back
// the normal size.
#include "ShellFixture.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace lumeno;
using lumeno::test::ShellTest;
using lumeno::test::spinUntil;

TEST_F(ShellTest, ShowsAsAWaylandClient) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    EXPECT_EQ(frm->size(), QSize(950, 600));
}

TEST_F(ShellTest, MaximisingAndFullScreenAreTheCompositorsOnWayland) {
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    const QSize output = frm->screen()->geometry().size();
    ASSERT_EQ(output, QSize(1280, 800)); // scripts/with-weston's output

    // The maximise button: the compositor gives the whole width (less its panel's height).
    test::child<QToolButton>(*frm, "maximizeButton")->click();
    EXPECT_TRUE(frm->isWindowMaximised());
    EXPECT_TRUE(spinUntil([&] { return frm->width() == output.width(); }, 10000)) << frm->width();
    EXPECT_TRUE(frm->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(frm->maximizeButtonImageIndex(), 0);
    test::child<QToolButton>(*frm, "maximizeButton")->click();
    EXPECT_FALSE(frm->isWindowMaximised());
    EXPECT_TRUE(spinUntil([&] { return frm->size() == QSize(950, 600); }, 10000)) << frm->width();

    // Full screen: the picture's window covers the output.
    const QString photo = pngFile(QStringLiteral("photo.png"), 64, 48);
    frm->openFile(photo, controls::OpenMode::View);
    auto* page = test::child<view::ImageViewPage>(*frm, "imageViewPage");
    QTest::keyClick(page->pictureView(), Qt::Key_F11);
    ASSERT_TRUE(page->isFullScreen());
    QWidget* full = page->pictureView()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(full));
    EXPECT_TRUE(spinUntil([&] { return full->size() == output; }, 10000))
        << full->width() << "x" << full->height();
    EXPECT_TRUE(spinUntil([&] { return page->pictureView()->size() == output; }, 10000));
    QTest::keyClick(page->pictureView(), Qt::Key_Escape);
    EXPECT_FALSE(page->isFullScreen());
    EXPECT_EQ(page->pictureView()->window(), frm.get());
}
