// The borderless window's resize zones, the drag that never goes below the minimum size, and the
// choice of the monitor that holds most of the window.
#include "shell/ResizeZone.h"

#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::shell;

TEST(ResizeZone, FirstRuleThatHoldsDecides) {
    // Window (100, 50) 950 × 600: Right 1050, Bottom 650.
    const QRect window(100, 50, 950, 600);
    struct Case {
        QPoint pointer;
        ResizeZone zone;
    };
    const Case cases[] = {
        {{105, 55}, ResizeZone::TopLeft}, // 5 from the top, 5 from the left
        {{150, 55}, ResizeZone::Top},     // 5 from the top, 50 from the left: over the title bar too
        {{1045, 55}, ResizeZone::TopRight},
        {{105, 645}, ResizeZone::BottomLeft},
        {{1045, 645}, ResizeZone::BottomRight},
        {{105, 300}, ResizeZone::Left},
        {{1041, 300}, ResizeZone::Right}, // dR = 9
        {{1040, 300}, ResizeZone::None},  // dR = 10 is outside
        {{500, 641}, ResizeZone::Bottom},
        {{500, 60}, ResizeZone::None}, // dT = 10
        {{109, 59}, ResizeZone::TopLeft},
        {{110, 59}, ResizeZone::Top},
        {{500, 300}, ResizeZone::None},
        // Corners win over edges even in a window smaller than two zones.
        {{1045, 645}, ResizeZone::BottomRight},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::resizeZoneAt(window, c.pointer), c.zone) << c.pointer.x() << "," << c.pointer.y();
    }
    const QRect tiny(0, 0, 12, 12);
    EXPECT_EQ(shell::resizeZoneAt(tiny, QPoint(6, 6)), ResizeZone::TopLeft);
    EXPECT_EQ(shell::resizeZoneAt(tiny, QPoint(11, 6)), ResizeZone::TopRight);
}

TEST(ResizeZone, EdgesAndCursorsMatchTheZone) {
    EXPECT_EQ(shell::edgesOf(ResizeZone::TopLeft), Qt::TopEdge | Qt::LeftEdge);
    EXPECT_EQ(shell::edgesOf(ResizeZone::BottomRight), Qt::BottomEdge | Qt::RightEdge);
    EXPECT_EQ(shell::edgesOf(ResizeZone::Right), Qt::Edges(Qt::RightEdge));
    EXPECT_EQ(shell::edgesOf(ResizeZone::None), Qt::Edges());
    EXPECT_EQ(shell::cursorOf(ResizeZone::TopRight), Qt::SizeBDiagCursor);
    EXPECT_EQ(shell::cursorOf(ResizeZone::Bottom), Qt::SizeVerCursor);
}

TEST(ResizeZone, DraggingNeverGoesBelowTheMinimum) {
    const QRect start(100, 100, 950, 600);
    const QSize minimum(850, 600);
    EXPECT_EQ(shell::resizedGeometry(start, Qt::RightEdge | Qt::BottomEdge, {50, 40}, minimum),
              QRect(100, 100, 1000, 640));
    // Pulling the left edge right stops at the minimum width; the right edge stays.
    EXPECT_EQ(shell::resizedGeometry(start, Qt::LeftEdge, {300, 0}, minimum), QRect(200, 100, 850, 600));
    EXPECT_EQ(shell::resizedGeometry(start, Qt::TopEdge | Qt::LeftEdge, {-20, -30}, minimum),
              QRect(80, 70, 970, 630));
    EXPECT_EQ(shell::resizedGeometry(start, Qt::BottomEdge, {0, -200}, minimum), QRect(100, 100, 950, 600));
}

TEST(ResizeZone, MonitorHoldingMostOfTheWindow) {
    const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 984)};
    EXPECT_EQ(shell::screenHoldingMost(QRect(100, 100, 950, 600), screens), 0);
    EXPECT_EQ(shell::screenHoldingMost(QRect(1500, 100, 950, 600), screens), 1); // 530 px on the second
    EXPECT_EQ(shell::screenHoldingMost(QRect(1400, 100, 950, 600), screens), 0); // 520 px on the first
    EXPECT_EQ(shell::screenHoldingMost(QRect(-5000, 0, 100, 100), screens), 0);
    EXPECT_EQ(shell::screenHoldingMost(QRect(0, 0, 10, 10), {}), -1);
}
