// The push button drawn into a picture: face, frame, rounded corners, caption placement, the
// icon and the "..." that replaces a description too long for the face.
#include "controls/FlatButton.h"

#include "controls/BgrColor.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using lumeno::controls::FlatButton;
using lumeno::controls::fromBgr;
using lumeno::controls::ImageList;

namespace {

// Red and green both stay below 0x80 here, so inkColumns does not mistake the bare face for text.
const QColor kFace(0x20, 0x40, 0x60);
// Red and green are both above 0x80, so a hovered face would count as ink in every column;
// inkColumns is therefore used on renders made with hover off.
const QColor kHover(0x90, 0xA0, 0xB0);
const QColor kCorner(0xFF, 0x00, 0xFF);

// A button with colours chosen so every part of the face can be told apart.
std::unique_ptr<FlatButton> makeButton(int w, int h) {
    auto button = std::make_unique<FlatButton>();
    button->resize(w, h);
    button->setNormalColor(kFace);
    button->setHoverColor(kHover);
    button->setBackgroundColor(kCorner);
    // White caption text passes the ink threshold of inkColumns, whatever the desktop theme's
    // palette says.
    QPalette pal = button->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    button->setPalette(pal);
    return button;
}

// Columns holding text ink (white-ish pixels) between rows y0 and y1.
std::pair<int, int> inkColumns(const QImage& image, int y0, int y1) {
    // Stays -1 when no column holds ink, which callers use to prove that nothing was written. Row
    // y1 itself is not scanned.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = y0; y < y1; ++y) {
            // Testing green as well as red keeps the pure red icon (255, 0, 0) from counting as
            // text.
            if (qRed(image.pixel(x, y)) > 0x80 && qGreen(image.pixel(x, y)) > 0x80) {
                if (first < 0) {
                    first = x;
                }
                last = x;
                // One ink pixel settles the column; the outer loop goes on so that last ends at
                // the rightmost one.
                break;
            }
        }
    }
    return {first, last};
}

QIcon solidIcon(const QColor& colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

TEST(FlatButton, DefaultsAreTheDocumentedOnes) {
    FlatButton button;
    EXPECT_EQ(button.height(), 32);
    EXPECT_EQ(button.hoverColor(), fromBgr(0xC0C0C0));
    EXPECT_EQ(button.borderColor(), QColor(Qt::black));
    EXPECT_EQ(button.imageIndex(), -1);
    EXPECT_TRUE(button.caption().isEmpty());
    EXPECT_FALSE(button.isDescriptionVisible() || button.isBorderVisible() || button.hasRoundedCorners() ||
                 button.isCaptionCentered() || button.isArrowVisible());
}

TEST(FlatButton, FaceFrameAndCornersFollowTheFlags) {
    // The same button is carried through all three stages, so the rounded picture still has the
    // visible green border set before it.
    auto button = makeButton(100, 32);
    QImage plain = button->renderToImage(false);
    EXPECT_EQ(plain.pixel(0, 0), kFace.rgb());
    EXPECT_EQ(plain.pixel(99, 31), kFace.rgb());
    EXPECT_EQ(button->renderToImage(true).pixel(50, 2), kHover.rgb());

    button->setBorderVisible(true);
    button->setBorderColor(QColor(0, 0xFF, 0));
    QImage framed = button->renderToImage(false);
    // The four corners of the 100 × 32 face plus a point on the top and on the left edge.
    for (const QPoint p :
         {QPoint(0, 0), QPoint(99, 0), QPoint(0, 31), QPoint(99, 31), QPoint(50, 0), QPoint(0, 16)}) {
        EXPECT_EQ(framed.pixel(p), QColor(0, 0xFF, 0).rgb()) << p.x() << "," << p.y();
    }
    // One pixel in from the corner is face again, so the frame is exactly one pixel thick there.
    EXPECT_EQ(framed.pixel(1, 1), kFace.rgb());

    button->setRoundedCorners(true);
    QImage rounded = button->renderToImage(false);
    // Outside the radius-10 arc the corner keeps Color; the frame runs along the straight edges.
    EXPECT_EQ(rounded.pixel(0, 0), kCorner.rgb());
    EXPECT_EQ(rounded.pixel(99, 31), kCorner.rgb());
    EXPECT_EQ(rounded.pixel(50, 0), QColor(0, 0xFF, 0).rgb());
    EXPECT_EQ(rounded.pixel(50, 16), kFace.rgb());
}

TEST(FlatButton, CaptionStartsAtEightOrIsCentred) {
    auto button = makeButton(200, 32);
    button->setCaption(QStringLiteral("HHHH"));
    const auto [left, right] = inkColumns(button->renderToImage(false), 0, 32);
    ASSERT_GE(left, 0);
    // The glyph's own left bearing may push the first ink a little past the pen position, hence a
    // range of 8 to 10 instead of one value.
    EXPECT_GE(left, 8);
    EXPECT_LE(left, 10);

    button->setCaptionCentered(true);
    const auto [cl, cr] = inkColumns(button->renderToImage(false), 0, 32);
    // Half the width of 200 is 100. Ink from column 80 to 119, for example, has its middle at 99.5
    // and passes.
    EXPECT_NEAR((cl + cr) / 2.0, 100.0, 2.5);

    button->setArrowVisible(true);
    // With the caption emptied, the ink left to measure is the arrow's alone.
    button->setCaption(QString());
    const auto [al, ar] = inkColumns(button->renderToImage(false), 0, 32);
    const int arrowWidth = QFontMetrics(button->font()).horizontalAdvance(QStringLiteral(">"));
    // The arrow ends 10 pixels before the right edge. If ">" is 8 pixels wide, its ink must lie
    // between columns 182 and 190.
    EXPECT_GE(al, 200 - arrowWidth - 10);
    EXPECT_LE(ar, 200 - 10);
}

TEST(FlatButton, IconIndexMinusOneShowsNoCaption) {
    // Declared before the button and so destroyed after it, which keeps the address given to
    // setImages valid for the button's whole life.
    ImageList images;
    images.add(solidIcon(Qt::red));
    auto button = makeButton(200, 32);
    button->setCaption(QStringLiteral("Open"));
    button->setImages(&images);
    const QImage bare = button->renderToImage(false);
    // A caption is set, yet no ink appears: with an image list attached, index -1 hides the text
    // as well as the icon.
    EXPECT_EQ(inkColumns(bare, 0, 32).first, -1);

    button->setImageIndex(0);
    const QImage withIcon = button->renderToImage(false);
    // The icon sits 8 pixels in and is centred vertically; the caption follows at iw + 16.
    EXPECT_EQ(withIcon.pixel(8, 16), QColor(Qt::red).rgb());
    // The icon's top right pixel: columns run from 8 to 23, and rows start at (32 − 16) / 2 = 8.
    // Columns 7 and 24 are the face on either side.
    EXPECT_EQ(withIcon.pixel(23, 8), QColor(Qt::red).rgb());
    EXPECT_EQ(withIcon.pixel(7, 16), kFace.rgb());
    EXPECT_EQ(withIcon.pixel(24, 16), kFace.rgb());
    // The copy starts right of the icon and 25 is added back to return to button coordinates. A
    // caption at 16 + 16 = 32 is expected; without ink the result is -1 + 25 = 24, which fails the
    // lower bound.
    const int captionLeft = inkColumns(withIcon.copy(25, 0, 175, 32), 0, 32).first + 25;
    EXPECT_GE(captionLeft, 32);
    EXPECT_LE(captionLeft, 34);
}

TEST(FlatButton, DescriptionThatDoesNotFitBecomesEllipsis) {
    ImageList images;
    images.add(solidIcon(Qt::red));
    auto button = makeButton(120, 40);
    button->setImages(&images);
    button->setImageIndex(0);
    button->setCaption(QStringLiteral("Save"));
    button->setDescriptionVisible(true);

    // Reuses one button, so two pictures can differ only through the description.
    auto render = [&](const QString& description) {
        button->setDescription(description);
        return button->renderToImage(false);
    };
    const QImage ellipsis = render(QStringLiteral("..."));
    const QImage tooLong = render(QStringLiteral("A description far wider than the room left on the face"));
    const QImage shortOne = render(QStringLiteral("ok"));
    // A literal "..." serves as the reference picture, which avoids any knowledge of font metrics.
    // The short text must differ from it, or a button that shortened everything would pass too.
    EXPECT_EQ(tooLong, ellipsis);
    EXPECT_NE(shortOne, ellipsis);
}

TEST(FlatButton, HoverPaintsAndClickEmitsClicked) {
    QWidget host;
    host.resize(300, 100);
    // The host is the parent and deletes the button, so no smart pointer is used.
    auto* button = new FlatButton(QStringLiteral("Go"), &host);
    button->setGeometry(10, 10, 100, 32);
    host.show();
    // Mouse events are simulated only once the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicks(button, &FlatButton::clicked);

    QTest::mouseMove(button, QPoint(20, 10));
    EXPECT_TRUE(button->hovering());
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_EQ(clicks.count(), 1);

    // The leave event is delivered directly and handled before sendEvent returns, so the state can
    // be checked at once without moving the pointer away.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->hovering());
    EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
}

TEST(ImageList, WidthForScreenDensityAndScaledImages) {
    ImageList images({16, 16});
    images.add(solidIcon(Qt::blue));
    // The base width of 16 belongs to 96 pixels per inch; others scale from it, as in 16 × 120 /
    // 96 = 20.
    EXPECT_EQ(images.widthForPpi(96), 16);
    EXPECT_EQ(images.widthForPpi(120), 20);
    EXPECT_EQ(images.widthForPpi(144), 24);
    EXPECT_EQ(images.widthForPpi(130), 21); // 16 × 130 div 96 truncates
    EXPECT_EQ(images.image(0, 24).size(), QSize(24, 24));
    // The list holds one entry, so 1 is just past its end; an index out of range gives a null
    // image instead of failing.
    EXPECT_TRUE(images.image(1, 24).isNull());
    EXPECT_TRUE(images.image(-1, 24).isNull());
}
