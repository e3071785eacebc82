/*
 * Checks the placement arithmetic and the display scaler against hand-worked rectangles and flat
 * colours, with no files and no state shared between tests.
 */
#include "imaging/DisplayRule.h"

#include "imaging/FastScale.h"

#include <gtest/gtest.h>

using lumeno::imaging::displayRect;
using lumeno::imaging::previewRect;

TEST(DisplayRule, WorkedExamples) {
    struct Case {
        int aw, ah, pw, ph;
        QRect expected;
    };
    // In the first case full width would need height 3000 × 800 / 4000 = 600, over 500, so height
    // decides: 4000 × 500 / 3000 = 666, centred at (800 - 666) / 2 = 67.
    const Case cases[] = {
        {800, 500, 4000, 3000, QRect(67, 0, 666, 500)}, // shrunk by height after width overflowed
        {800, 500, 100, 50, QRect(350, 225, 100, 50)},  // never enlarged, centred
        {800, 500, 1600, 500, QRect(0, 125, 800, 250)}, // too wide only
        {800, 500, 800, 501, QRect(1, 0, 798, 500)},    // one pixel too high: integer division
        {801, 501, 801, 501, QRect(0, 0, 801, 501)},
        {800, 500, 0, 50, QRect()}, // empty picture: nothing drawn
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayRect(c.aw, c.ah, c.pw, c.ph), c.expected) << c.pw << "x" << c.ph;
    }
}

TEST(DisplayRule, PreviewStretchesOnlyWhenAsked) {
    // Stretching to the full width gives 50 × 264 / 100 = 132. Unlike displayRect, the preview
    // stays at the origin and is not centred.
    EXPECT_EQ(previewRect(264, 200, 100, 50, true), QRect(0, 0, 264, 132));
    EXPECT_EQ(previewRect(264, 200, 100, 50, false), QRect(0, 0, 100, 50));
    EXPECT_EQ(previewRect(264, 200, 1000, 1000, false), QRect(0, 0, 200, 200));
}

TEST(FastScale, AveragesWithoutShiftingColours) {
    QImage image(400, 200, QImage::Format_ARGB32);
    image.fill(qRgb(10, 200, 30));
    for (int y = 0; y < 200; ++y) {
        for (int x = 200; x < 400; ++x) {
            image.setPixel(x, y, qRgb(250, 0, 100));
        }
    }
    const QImage small =
        lumeno::imaging::scaleForDisplay(image, QSize(40, 20)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(small.size(), QSize(40, 20));
    // Each target pixel covers ten source columns; 2 and 37 lie well inside the flat halves, so
    // averaging must return their exact colours.
    EXPECT_EQ(small.pixel(2, 10), qRgb(10, 200, 30));
    EXPECT_EQ(small.pixel(37, 10), qRgb(250, 0, 100));
}
