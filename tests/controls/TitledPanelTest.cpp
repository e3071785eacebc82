// The titled panel: the frame with its gap for the title, the rounded frame without a title,
// and the room left for children.
#include "controls/TitledPanel.h"

#include "controls/BgrColor.h"

#include <QHBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

using lumeno::controls::fromBgr;
using lumeno::controls::TitledPanel;

namespace {

const QColor kBackground(0x30, 0x30, 0x30);
const QColor kFrame(0x00, 0xFF, 0x00);

std::unique_ptr<TitledPanel> makePanel(const QString& caption) {
    auto panel = std::make_unique<TitledPanel>();
    panel->setBackgroundColor(kBackground);
    panel->resize(200, 100);
    panel->setCaption(caption);
    panel->setBorderColor(kFrame);
    panel->setBorderVisible(true);
    return panel;
}

QImage picture(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(TitledPanel, Defaults) {
    TitledPanel panel;
    EXPECT_EQ(panel.size(), QSize(60, 28));
    EXPECT_EQ(panel.borderColor(), fromBgr(0xB16300));
    EXPECT_FALSE(panel.isBorderVisible());
    EXPECT_FALSE(panel.autoFillBackground()); // takes its parent's background
    EXPECT_EQ(panel.contentsMargins(), QMargins(5, 20, 5, 5));
}

TEST(TitledPanel, TitledFrameLeavesAGapForTheTitle) {
    auto panel = makePanel(QStringLiteral("Title"));
    const QFontMetrics metrics(panel->font());
    const int mid = metrics.height() / 2;
    const int c = metrics.horizontalAdvance(QStringLiteral("Title"));
    const QImage image = picture(*panel);
    const QRgb frame = kFrame.rgb();
    EXPECT_EQ(image.pixel(1, 50), frame);           // left side
    EXPECT_EQ(image.pixel(197, 50), frame);         // right side at W − 3
    EXPECT_EQ(image.pixel(100, 99), frame);         // bottom
    EXPECT_EQ(image.pixel(7, mid), frame);          // top line before the title
    EXPECT_EQ(image.pixel(c + 18 + 5, mid), frame); // and after it
    EXPECT_NE(image.pixel(14, mid), frame);         // the gap holds the title
    EXPECT_NE(image.pixel(c + 16, mid), frame);
    EXPECT_EQ(image.pixel(199, 50), kBackground.rgb());
    EXPECT_EQ(image.pixel(100, 50), kBackground.rgb());
}

TEST(TitledPanel, EmptyTitleDrawsARoundedFrame) {
    auto panel = makePanel(QString());
    const QImage image = picture(*panel);
    const QRgb frame = kFrame.rgb();
    EXPECT_EQ(image.pixel(100, 2), frame);
    EXPECT_EQ(image.pixel(2, 50), frame);
    EXPECT_EQ(image.pixel(197, 50), frame);
    EXPECT_EQ(image.pixel(100, 97), frame);
    // Corners are cut, and nothing of the titled frame remains.
    EXPECT_NE(image.pixel(2, 2), frame);
    EXPECT_NE(image.pixel(1, 50), frame);
    EXPECT_EQ(image.pixel(100, 50), kBackground.rgb());
}

TEST(TitledPanel, ChildrenAreLaidOutInsideTheMargins) {
    TitledPanel panel;
    panel.resize(200, 100);
    auto* layout = new QHBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* child = new QWidget;
    child->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(child);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(child->geometry(), QRect(5, 20, 190, 75));
}
