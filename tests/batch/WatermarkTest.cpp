/*
 * Tests both kinds of watermark by looking at the pixels of images made in memory. For a picture
 * mark, pictureWatermarkPosition computes the top left corner from anchor and offsets, and
 * putOpaqueOnly then copies the mark there, clipped to the picture. For text,
 * readWatermarkSettings supplies the values that drawTextWatermark uses, and inkOf measures what
 * was drawn. Glyph shapes depend on the installed font, so the text checks mostly use ranges
 * instead of exact sizes.
 */
#include "batch/Watermark.h"

#include "controls/BgrColor.h"
#include "core/IniFile.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace lumeno::batch {
namespace {

TEST(PictureWatermark, AnchorsAddTheOffsetsEverywhere) {
    // In the centre each half is cut to a whole number before subtracting: x is 50 - 10 + 5 = 45
    // and y is 25 - 5 + 5 = 25. For the 10-pixel mark on the 3-pixel picture below this gives 1 -
    // 5 = -4, where halving the difference -7 would give -3.
    const QSize picture(101, 51), mark(20, 10);
    const struct {
        int anchor;
        QPoint expected;
    } cases[] = {
        {0, {5, 5}},
        {1, {5, 51 - 10 + 5}},
        {2, {101 / 2 - 20 / 2 + 5, 51 / 2 - 10 / 2 + 5}},
        {3, {101 - 20 + 5, 5}},
        {4, {101 - 20 + 5, 51 - 10 + 5}},
        {9, {5, 5}}, // an anchor the window never stores counts as top left
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pictureWatermarkPosition(picture, mark, {c.anchor, 5, 5}), c.expected) << c.anchor;
    }
    // div truncates toward zero when the mark is larger than the picture.
    EXPECT_EQ(pictureWatermarkPosition({3, 3}, {10, 10}, {2, 0, 0}), QPoint(1 - 5, 1 - 5));
}

QImage filled(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Compares the alpha too; the colours made with qRgb have alpha 255.
int countColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == colour;
        }
    }
    return n;
}

TEST(PictureWatermark, BottomRightClipsWithPositiveOffsetsAndSitsInsideWithNegative) {
    const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    const QImage mark = filled(20, 10, red);

    QImage picture = filled(100, 50, white);
    // The corner is (100 - 20 + 5, 50 - 10 + 5) = (85, 45), which leaves 15 columns and 5 rows
    // inside the picture.
    putOpaqueOnly(picture, mark, pictureWatermarkPosition(picture.size(), mark.size(), {4, 5, 5}));
    EXPECT_EQ(countColour(picture, red), 15 * 5) << "the right and bottom 5 pixels fall outside";
    EXPECT_EQ(picture.pixel(85, 45), red);
    EXPECT_EQ(picture.pixel(84, 45), white);

    picture = filled(100, 50, white);
    // Negative offsets move the mark inwards: it starts at (75, 35) and its last pixel is (94,
    // 44).
    putOpaqueOnly(picture, mark, pictureWatermarkPosition(picture.size(), mark.size(), {4, -5, -5}));
    EXPECT_EQ(countColour(picture, red), 20 * 10);
    EXPECT_EQ(picture.pixel(94, 44), red);
    EXPECT_EQ(picture.pixel(95, 45), white) << "5 pixels inside the corner";

    picture = filled(100, 50, white);
    putOpaqueOnly(picture, mark, {-15, -5});
    EXPECT_EQ(countColour(picture, red), 5 * 5) << "clipped at the top left too";
}

TEST(PictureWatermark, OnlyFullyOpaquePixelsAreCopied) {
    QImage mark = filled(4, 1, qRgba(255, 0, 0, 255));
    // Alpha 254 is just below the limit: the pixel must be skipped completely, not blended.
    mark.setPixel(1, 0, qRgba(0, 255, 0, 254));
    mark.setPixel(2, 0, qRgba(0, 0, 255, 128));
    mark.setPixel(3, 0, qRgba(0, 0, 0, 0));
    QImage picture = filled(4, 1, qRgb(10, 20, 30));
    putOpaqueOnly(picture, mark, {0, 0});
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 0));
    for (int x = 1; x < 4; ++x) {
        EXPECT_EQ(picture.pixel(x, 0), qRgb(10, 20, 30)) << x;
    }
}

// The box of pixels that differ from white, and the darkest pixel seen.
struct Ink {
    // Starts as a null rectangle, which the first union replaces; it stays empty when nothing was
    // drawn.
    QRect box;
    QRgb darkest = 0xFFFFFFFF;
};

Ink inkOf(const QImage& image) {
    Ink ink;
    // Above the largest possible sum of 3 × 255 = 765, so the first coloured pixel is accepted.
    int best = 1000;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != qRgb(255, 255, 255)) {
                ink.box |= QRect(x, y, 1, 1);
                const int sum = qRed(p) + qGreen(p) + qBlue(p);
                if (sum < best) {
                    best = sum;
                    ink.darkest = p;
                }
            }
        }
    }
    return ink;
}

TEST(TextWatermark, AnEmptySectionDrawsTwelvePixelRedTextAtFiveFive) {
    const core::IniFile empty = core::IniFile::fromText(QString());
    const TextWatermark text = readWatermarkSettings(empty).text;
    EXPECT_EQ(text.size, 12);
    EXPECT_EQ(text.color, 255);
    EXPECT_EQ(text.x, 5);
    EXPECT_EQ(text.y, 5);
    EXPECT_EQ(text.fontName, QStringLiteral("Default"));
    // "Default" is not looked up as a family name but stands for the application's font.
    EXPECT_EQ(watermarkFont(text).family(), QGuiApplication::font().family());
    EXPECT_EQ(watermarkFont(text).pixelSize(), 12);

    QImage picture(400, 80, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    // Capital H has no part below the baseline, so the height of the ink is the height of a
    // capital.
    TextWatermark capital = text;
    capital.text = QStringLiteral("HHHH");
    drawTextWatermark(picture, capital);
    const Ink ink = inkOf(picture);
    ASSERT_FALSE(ink.box.isEmpty());
    // Smoothed edges mix red with the white ground: red stays 255, while green and blue fall
    // together towards 0.
    EXPECT_EQ(qRed(ink.darkest), 255) << "red";
    EXPECT_LT(qGreen(ink.darkest), 40);
    EXPECT_EQ(qGreen(ink.darkest), qBlue(ink.darkest));
    EXPECT_GE(ink.box.left(), 5);
    EXPECT_LE(ink.box.left(), 8);
    // A capital's top sits below the em box's top by the font's internal leading, and its height
    // is most of the 12-pixel em.
    EXPECT_GE(ink.box.top(), 5);
    EXPECT_LE(ink.box.top(), 5 + 6);
    EXPECT_GE(ink.box.height(), 6);
    EXPECT_LE(ink.box.height(), 12);

    // Twice the size draws about twice as high.
    QImage bigger(400, 120, QImage::Format_ARGB32);
    bigger.fill(Qt::white);
    capital.size = 24;
    drawTextWatermark(bigger, capital);
    const Ink big = inkOf(bigger);
    // The heights are whole pixels, so the ratio can miss 2 by a little; 9 and 17 pixels, for
    // example, give 1.89.
    EXPECT_NEAR(double(big.box.height()) / ink.box.height(), 2.0, 0.3);
    EXPECT_EQ(big.darkest, qRgb(255, 0, 0)) << "fully opaque red where a stroke is wide enough";
}

TEST(TextWatermark, StoredColourIsReadAsBgrAndTextIsClippedAtTheEdge) {
    // 16711680 is 0xFF0000. Starting at x = 390 in a picture 400 wide leaves the text ten columns.
    core::IniFile cfg =
        core::IniFile::fromText(QStringLiteral("[Watermark]\nTextFontColor=16711680\nTextPositionX=390\n"));
    const TextWatermark text = readWatermarkSettings(cfg).text;
    EXPECT_EQ(controls::fromBgr(static_cast<quint32>(text.color)), QColor(0, 0, 255))
        << "0xFF0000 in BBGGRR order is blue";
    // The other direction: blue 0x20 goes to the high byte and red to the low one.
    EXPECT_EQ(bgrFromColor(QColor(0x17, 0x17, 0x20)), 0x201717);
    QImage picture(400, 60, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    drawTextWatermark(picture, text);
    const Ink ink = inkOf(picture);
    ASSERT_FALSE(ink.box.isEmpty());
    // Ink in the last column, 399, shows that the text runs up to the edge and is cut there.
    EXPECT_EQ(ink.box.right(), 399);
    EXPECT_EQ(qBlue(ink.darkest), 255);
    EXPECT_EQ(qRed(ink.darkest), 0);
}

} // namespace
} // namespace lumeno::batch
