/*
 * Draws single menu items into small off-screen images and checks exact pixel values for the
 * plain, selected, disabled and separator looks. Each drawing starts from a fresh transparent
 * image, so a pixel left unpainted cannot pass for the menu's opaque background.
 */
#include "explorer/TreePopupMenu.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using lumeno::explorer::TreePopupMenu;

namespace {

QImage drawn(const QString& caption, bool enabled, bool selected) {
    QImage image(120, 22, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TreePopupMenu::drawItem(painter, QRect(0, 0, 120, 22), caption, enabled, selected);
    return image;
}

// The colours found in the image, besides the background.
bool hasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The match is exact: blended pixels at the edges of letters do not count, so at least
            // one pixel must carry the full colour.
            if (image.pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(TreePopupMenu, OwnerDrawnItems) {
    const QImage plain = drawn(QStringLiteral("Refresh"), true, false);
    EXPECT_EQ(plain.pixel(1, 1), qRgb(29, 29, 32));
    EXPECT_TRUE(hasColour(plain, qRgb(255, 255, 255))) << "white caption";
    // The caption starts at x = 25: nothing but background before it.
    for (int x = 0; x < 25; ++x) {
        for (int y = 0; y < 22; ++y) {
            ASSERT_EQ(plain.pixel(x, y), qRgb(29, 29, 32)) << x << "," << y;
        }
    }
    EXPECT_EQ(drawn(QStringLiteral("Refresh"), true, true).pixel(1, 1), qRgb(40, 106, 141));
    const QImage disabled = drawn(QStringLiteral("Refresh"), false, false);
    EXPECT_FALSE(hasColour(disabled, qRgb(255, 255, 255)));
    EXPECT_TRUE(hasColour(disabled, qRgb(0x80, 0x80, 0x80)));

    const QImage separator = drawn(QStringLiteral("-"), true, false);
    // A caption of - becomes a line over the full width, x = 0 to 119, in row 11 of 22.
    EXPECT_EQ(separator.pixel(0, 11), qRgb(255, 255, 255));
    EXPECT_EQ(separator.pixel(119, 11), qRgb(255, 255, 255));
    EXPECT_EQ(separator.pixel(60, 5), qRgb(29, 29, 32));
}
