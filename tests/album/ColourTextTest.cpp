/*
 * Checks the conversion between colours and their text form in both directions, including the
 * fallback that stands in for text that is not a colour.
 */
#include "album/ColourText.h"

#include <gtest/gtest.h>

using namespace lumeno::album;

TEST(ColourText, TextToColour) {
    const QColor fallback(Qt::black);
    struct Case {
        const char* text;
        QColor expected;
    };
    // The "#" is optional, and the run of letters, digits and underscores after it must be exactly
    // three or six hex digits. Three digits are doubled one by one, so "#1a2" is 11 AA 22; four,
    // five or seven give the fallback.
    const Case cases[] = {
        {"#2A2627", QColor(0x2A, 0x26, 0x27)},
        {"#fff", QColor(255, 255, 255)},
        {"fff", QColor(255, 255, 255)},
        {"#1a2", QColor(0x11, 0xAA, 0x22)},
        {"#AbCdEf", QColor(0xAB, 0xCD, 0xEF)},
        {"#fff;", QColor(255, 255, 255)}, // the run ends at the first other character
        {"12345", fallback},
        {"#GGG", fallback},
        {"#ffff", fallback},
        {"#fff_", fallback}, // underscores belong to the run
        {"", fallback},
        {"#", fallback},
        {" #fff", fallback},
        {"##fff", fallback},
        {"red", fallback},
        {"#1234567", fallback},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textToColour(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(textToColour(QStringLiteral("nope"), QColor(1, 2, 3)), QColor(1, 2, 3));
}

TEST(ColourText, ColourToTextAndBack) {
    EXPECT_EQ(colourToText(QColor(0x2A, 0x26, 0x27)), QStringLiteral("#2A2627"));
    EXPECT_EQ(colourToText(QColor(255, 255, 255)), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(colourToText(QColor(0, 0, 0)), QStringLiteral("#000000"));
    // An invalid colour becomes an empty string, not black.
    EXPECT_EQ(colourToText(QColor()), QString());
    for (const QColor c : {QColor(1, 2, 3), QColor(250, 128, 7), QColor(0xAB, 0xCD, 0xEF)}) {
        EXPECT_EQ(textToColour(colourToText(c)), c);
    }
}
