// The switch drawn into a picture: track, knob centre and radius, the caption's place, the accent
// track only while on, the grey track and dimmed caption of a disabled switch, and the click order
// (clicked sees the state before the flip).
#include "controls/ToggleSwitch.h"

#include "controls/BgrColor.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using lumeno::controls::fromBgr;
using lumeno::controls::ToggleSwitch;

namespace {

const QRgb kTrack = fromBgr(0xE17D04).rgb(); // red 0x04, green 0x7D, blue 0xE1
const QRgb kOffTrack = qRgb(0x4A, 0x4A, 0x4A);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QColor kBackground(0x10, 0x60, 0x10);

std::unique_ptr<ToggleSwitch> makeSwitch(const QString& caption = QStringLiteral(" ")) {
    auto sw = std::make_unique<ToggleSwitch>();
    sw->setBackgroundColor(kBackground);
    sw->setCaption(caption);
    QPalette pal = sw->palette();
    pal.setColor(QPalette::WindowText, Qt::yellow);
    sw->setPalette(pal);
    return sw;
}

// Pixels along row y from x0 to x1 that are the knob colour.
int runOf(const QImage& image, int y, int x0, int x1, QRgb colour) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        n += image.pixel(x, y) == colour ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(ToggleSwitch, DefaultsAreTheDocumentedOnes) {
    ToggleSwitch sw;
    EXPECT_EQ(sw.size(), QSize(60, 30));
    EXPECT_EQ(sw.caption(), QStringLiteral(" "));
    EXPECT_FALSE(sw.isChecked());
    EXPECT_FALSE(sw.textBeforeButton());
    EXPECT_TRUE(sw.usesParentBackground());
    EXPECT_EQ(sw.trackColor().rgb(), kTrack);
    EXPECT_EQ(sw.trackOffColor().rgb(), kOffTrack);
    EXPECT_EQ(sw.knobCheckedColor().rgb(), kWhite);
    EXPECT_EQ(sw.knobUncheckedColor().rgb(), kBlack);
}

TEST(ToggleSwitch, KnobCentreAndRadiusOnBothSides) {
    struct Case {
        bool textBefore;
        bool checked;
        int knobX;    // centre of the knob
        int otherEnd; // centre of the opposite rounded end (track colour)
        QRgb knob;
    };
    // 60 × 30: h = 15, r = 10; on the left the track runs x 0…59, on the right it ends at W.
    const Case cases[] = {
        {false, false, 15, 45, kBlack},
        {false, true, 45, 15, kWhite},
        {true, false, 120 - 30 - 15, 105, kBlack},
        {true, true, 105, 75, kWhite},
    };
    for (const Case& c : cases) {
        auto sw = makeSwitch();
        sw->resize(c.textBefore ? 120 : 60, 30);
        sw->setTextBeforeButton(c.textBefore);
        sw->setChecked(c.checked);
        const QImage image = sw->renderToImage();
        SCOPED_TRACE(testing::Message() << "textBefore " << c.textBefore << " checked " << c.checked);
        // Only an "on" switch wears the accent colour; an "off" one has a neutral grey track.
        const QRgb track = c.checked ? kTrack : kOffTrack;
        EXPECT_EQ(image.pixel(c.knobX, 15), c.knob);
        // Radius 10: full knob colour 9 pixels out in every direction, track 11 pixels out.
        for (const QPoint d : {QPoint(9, 0), QPoint(-9, 0), QPoint(0, 9), QPoint(0, -9)}) {
            EXPECT_EQ(image.pixel(c.knobX + d.x(), 15 + d.y()), c.knob);
        }
        EXPECT_EQ(image.pixel(c.knobX + 11, 15), track);
        EXPECT_EQ(image.pixel(c.knobX - 11, 15), track);
        EXPECT_EQ(runOf(image, 15, c.knobX - 12, c.knobX + 12, c.knob), 19);
        EXPECT_EQ(image.pixel(c.otherEnd, 15), track);
        EXPECT_EQ(image.pixel(c.otherEnd, 2), track);
    }
}

TEST(ToggleSwitch, TrackIsRoundedAndCaptionStartsAt65) {
    auto sw = makeSwitch(QStringLiteral("HHH"));
    sw->resize(140, 30);
    sw->setChecked(true);
    const QImage image = sw->renderToImage();
    // The corners outside the rounded ends keep the background.
    EXPECT_EQ(image.pixel(0, 0), kBackground.rgb());
    EXPECT_EQ(image.pixel(59, 0), kBackground.rgb());
    EXPECT_EQ(image.pixel(30, 0), kTrack);
    EXPECT_EQ(image.pixel(30, 29), kTrack);
    int first = -1;
    for (int x = 60; x < 140 && first < 0; ++x) {
        for (int y = 0; y < 30; ++y) {
            if (qRed(image.pixel(x, y)) > 0xA0 && qGreen(image.pixel(x, y)) > 0xA0) {
                first = x;
                break;
            }
        }
    }
    EXPECT_GE(first, 65);
    EXPECT_LE(first, 67);
}

TEST(ToggleSwitch, DisabledTrackIsGreyKnobKeepsItsColours) {
    auto sw = makeSwitch();
    sw->setEnabled(false);
    QImage image = sw->renderToImage();
    EXPECT_EQ(image.pixel(30, 15), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(15, 15), kBlack);
    sw->setChecked(true);
    image = sw->renderToImage();
    EXPECT_EQ(image.pixel(30, 2), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(image.pixel(45, 15), kWhite);
}

// The caption of a disabled switch takes the palette's disabled text colour, as a label does.
TEST(ToggleSwitch, DisabledCaptionIsDimmed) {
    auto sw = makeSwitch(QStringLiteral("HHHH"));
    sw->resize(160, 30);
    QPalette pal = sw->palette();
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    sw->setPalette(pal);
    // Caption pixels right of the track: yellow ones (the enabled colour) and dim grey ones; the
    // green background has next to no red.
    const auto caption = [&] {
        const QImage image = sw->renderToImage();
        int yellow = 0;
        int grey = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 62; x < 160; ++x) {
                const QRgb p = image.pixel(x, y);
                yellow += qRed(p) > 0xA0 && qGreen(p) > 0xA0 ? 1 : 0;
                grey += qRed(p) >= 0x40 && qRed(p) <= 0x60 && qBlue(p) >= 0x40 ? 1 : 0;
            }
        }
        return std::pair{yellow, grey};
    };
    EXPECT_GT(caption().first, 0);
    sw->setEnabled(false);
    EXPECT_EQ(caption().first, 0);
    EXPECT_GT(caption().second, 0);
}

TEST(ToggleSwitch, ClickedSeesTheStateBeforeTheFlip) {
    QWidget host;
    host.resize(200, 60);
    auto* sw = new ToggleSwitch(&host);
    sw->move(5, 5);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QList<bool> seen;
    QObject::connect(sw, &ToggleSwitch::clicked, [&] { seen << sw->isChecked(); });
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(seen, (QList<bool>{false, true}));
    EXPECT_FALSE(sw->isChecked());

    QTest::mouseMove(sw, QPoint(12, 12));
    EXPECT_EQ(sw->cursor().shape(), Qt::PointingHandCursor);

    sw->setEnabled(false);
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(seen.size(), 2);
}
