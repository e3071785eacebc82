#include "explorer/EntryOrder.h"

#include "explorer/PopupPlacement.h"

#include <gtest/gtest.h>

using namespace lumeno::explorer;

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

} // namespace

TEST(EntryOrder, TheListsComparison) {
    struct Case {
        const char* a;
        const char* b;
        int expected; // sign of the result
    };
    const Case cases[] = {
        {"README", "photos.2020", -1},   // no extension: among the folders, first
        {"photos.2020", "Documents", 1}, // a folder with a dot sorts among the files
        {"A.png", "b.JPG", -1},          // letters folded: a < b
        {"b.JPG", "A.png", 1},
        {"IMG.jpg", "img.JPG", 0}, // equal up to case
        {"Zeta", "alpha", 1},      // folders among themselves by name
        {"a_b.txt", "aB.txt", 1},  // '_' (0x5F) against folded 'B' (0x42): byte difference
        {"ab.txt", "abc.txt", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sign(compareEntries(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.expected)
            << c.a << " vs " << c.b;
    }
    // The result is the difference itself.
    EXPECT_EQ(compareEntries(QStringLiteral("a.x"), QStringLiteral("c.x")), 'A' - 'C');
    EXPECT_EQ(compareEntries(QStringLiteral("ab.x"), QStringLiteral("ab.xyz")), -2);
    // Only ASCII letters fold: a non-ASCII letter is compared by its bytes.
    EXPECT_NE(compareEntries(QStringLiteral("é.png"), QStringLiteral("É.png")), 0);
}

TEST(EntryOrder, SizeAndExtensionTexts) {
    EXPECT_EQ(sizeText(0), QStringLiteral("0 bytes"));
    EXPECT_EQ(sizeText(1023), QStringLiteral("1023 bytes"));
    EXPECT_EQ(sizeText(1024), QStringLiteral("1 kB"));
    EXPECT_EQ(sizeText(1048575), QStringLiteral("1023 kB"));
    EXPECT_EQ(sizeText(1048576), QStringLiteral("1 MB"));
    EXPECT_EQ(sizeText(5LL * 1048576 + 1048575), QStringLiteral("5 MB"));
    EXPECT_EQ(extensionText(QStringLiteral("a.tar.gz")), QStringLiteral(".gz"));
    EXPECT_EQ(extensionText(QStringLiteral("README")), QString());
    EXPECT_EQ(extensionText(QStringLiteral(".hidden")), QStringLiteral(".hidden"));
}

TEST(PopupPlacement, OpensLeftNearTheRightEdgeAndUpNearTheBottom) {
    const QRect list(300, 0, 600, 400); // the list beside a 300-pixel tree
    const QSize panel(242, 220);
    EXPECT_EQ(popupPanelPosition(list, panel, QPoint(20, 20)), QPoint(320, 20));
    EXPECT_EQ(popupPanelPosition(list, panel, QPoint(500, 20)), QPoint(300 + 500 - 242, 20))
        << "near the right edge";
    EXPECT_EQ(popupPanelPosition(list, panel, QPoint(20, 300)), QPoint(320, 300 - 220)) << "near the bottom";
    EXPECT_EQ(popupPanelPosition(list, panel, QPoint(590, 390)), QPoint(300 + 590 - 242, 390 - 220));
    // At the limits: right while the spare width is not less than x, down while the spare
    // height is greater than y.
    EXPECT_EQ(popupPanelPosition(list, panel, QPoint(358, 179)), QPoint(658, 179));
    EXPECT_EQ(popupPanelPosition(list, panel, QPoint(359, 180)), QPoint(300 + 359 - 242, 180 - 220));
}
