// The main window as a client of a real Wayland compositor (Weston, started by
// scripts/with-weston): it shows on the Wayland platform.
#include "ShellFixture.h"

#include <QGuiApplication>
#include <QTest>

using namespace lumeno;
using lumeno::test::ShellTest;

TEST_F(ShellTest, ShowsAsAWaylandClient) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    EXPECT_EQ(frm->size(), QSize(950, 600));
}
