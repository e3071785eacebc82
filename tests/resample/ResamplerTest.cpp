#include "imaging/Resampler.h"

#include "core/UserError.h"
#include "imaging/ResampleRows.h"
#include "support/TestFixtures.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using lumeno::imaging::resampleLanczos3;

namespace {

QImage horizontalRamp(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x, 255 - x, 128));
        }
    }
    return image;
}

// A photo-like test card: smooth gradients, a hard diagonal edge and fine stripes.
QImage testCard(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = x * 255 / (width - 1);
            int g = y * 255 / (height - 1);
            int b = (x > y) ? 230 : 20;
            if (x > width * 2 / 3 && (y / 3) % 2 == 0) {
                g = 255 - g;
            }
            image.setPixel(x, y, qRgb(r, g, b));
        }
    }
    return image;
}

} // namespace

TEST(Resampler, LinearRampStaysLinearInside) {
    // Lanczos weights are symmetric and sum to one, so a ramp comes out as the ramp sampled at
    // the output pixel centres: input column (x + 0.5) × 2 − 0.5 holds value 2x + 0.5.
    const QImage out = resampleLanczos3(horizontalRamp(256, 4), 128, 4);
    ASSERT_EQ(out.size(), QSize(128, 4));
    for (int x = 4; x < 124; ++x) {
        const double expected = 2 * x + 0.5;
        const QRgb p = out.pixel(x, 2);
        EXPECT_NEAR(qRed(p), expected, 1.0) << "x " << x;
        EXPECT_NEAR(qGreen(p), 255 - expected, 1.0) << "x " << x;
        EXPECT_EQ(qBlue(p), 128);
        EXPECT_EQ(qAlpha(p), 255);
    }
}

TEST(Resampler, StepEdgeIsSymmetricAndClamped) {
    QImage step(40, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 40; ++x) {
        step.setPixel(x, 0, x < 20 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    // Halving: output pixels 9 and 10 straddle the edge and must mirror each other.
    const QImage half = resampleLanczos3(step, 20, 1);
    EXPECT_EQ(qRed(half.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(half.pixel(19, 0)), 255);
    EXPECT_NEAR(qRed(half.pixel(9, 0)) + qRed(half.pixel(10, 0)), 255, 1);
    EXPECT_LT(qRed(half.pixel(9, 0)), 128);
    EXPECT_GT(qRed(half.pixel(10, 0)), 127);
    // Enlarging rings past the step; the ringing is clamped rather than wrapped around.
    const QImage big = resampleLanczos3(step, 160, 1);
    for (int x = 0; x < 70; ++x) {
        EXPECT_LT(qRed(big.pixel(x, 0)), 40) << "x " << x; // a wrapped undershoot would be near 255
    }
    for (int x = 90; x < 160; ++x) {
        EXPECT_GT(qRed(big.pixel(x, 0)), 215) << "x " << x;
    }
}

TEST(Resampler, UniformColourSurvivesEverySize) {
    struct Case {
        QSize in, out;
    };
    const Case cases[] = {
        {{1, 1}, {400, 1}},  {{7, 1}, {1, 1}}, {{1, 5}, {3, 9}},          {{640, 480}, {400, 300}},
        {{3, 3}, {1000, 2}}, {{2, 1}, {1, 1}}, {{1000, 333}, {400, 133}}, {{5, 5}, {5, 5}},
    };
    for (const Case& c : cases) {
        QImage in(c.in, QImage::Format_ARGB32);
        in.fill(qRgba(12, 200, 99, 255));
        const QImage out = resampleLanczos3(in, c.out.width(), c.out.height());
        ASSERT_EQ(out.size(), c.out);
        ASSERT_EQ(out.format(), QImage::Format_ARGB32);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                ASSERT_EQ(out.pixel(x, y), qRgba(12, 200, 99, 255))
                    << c.in.width() << "x" << c.in.height() << " -> " << c.out.width() << "x"
                    << c.out.height() << " at " << x << "," << y;
            }
        }
    }
}

TEST(Resampler, TransparentNeighboursDoNotDarkenEdges) {
    // Opaque red beside fully transparent black: straight averaging would pull the edge
    // towards black; premultiplied resampling keeps the colour and only the alpha falls.
    QImage in(100, 6, QImage::Format_ARGB32);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 100; ++x) {
            in.setPixel(x, y, x < 50 ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 0, 0));
        }
    }
    for (const QSize size : {QSize(37, 6), QSize(61, 3), QSize(333, 6)}) {
        const QImage out = resampleLanczos3(in, size.width(), size.height());
        int partial = 0;
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = out.pixel(x, out.height() / 2);
            if (qAlpha(p) > 0) {
                EXPECT_GE(qRed(p), 254) << "x " << x << " alpha " << qAlpha(p);
                EXPECT_LE(qGreen(p), 1);
                EXPECT_LE(qBlue(p), 1);
            } else {
                EXPECT_EQ(p, 0u);
            }
            partial += qAlpha(p) > 0 && qAlpha(p) < 255;
        }
        EXPECT_GT(partial, 0) << "the edge should be soft";
    }
}

TEST(Resampler, ThreadCountDoesNotChangeTheResult) {
    const QImage card = testCard(301, 207);
    const QImage one = resampleLanczos3(card, 123, 77, 1);
    for (int threads : {0, 2, 3, 8}) {
        EXPECT_EQ(resampleLanczos3(card, 123, 77, threads), one) << threads;
        EXPECT_EQ(resampleLanczos3(card, 700, 500, threads), resampleLanczos3(card, 700, 500, 1)) << threads;
    }
}

// The wide row loops (chosen on processors that have them) must give the portable loops' picture
// within a level, also at the odd widths their tails handle and with alpha.
TEST(Resampler, WideRowsAgreeWithPortableRows) {
    QImage translucent = testCard(97, 61);
    for (int y = 0; y < translucent.height(); ++y) {
        for (int x = 0; x < translucent.width(); ++x) {
            const QRgb p = translucent.pixel(x, y);
            translucent.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), (x * 7 + y * 3) % 256));
        }
    }
    struct Case {
        QImage in;
        QSize out;
    };
    const Case cases[] = {
        {testCard(301, 207), {123, 77}}, {testCard(301, 207), {700, 500}}, {testCard(300, 200), {160, 107}},
        {testCard(9, 5), {3, 2}},        {translucent, {41, 29}},          {translucent, {203, 131}},
    };
    const auto& portable = lumeno::imaging::resample::portableRows();
    const auto& best = lumeno::imaging::resample::bestRows();
    for (const Case& c : cases) {
        const QImage a = resampleLanczos3(c.in, c.out.width(), c.out.height(), 1, portable);
        const QImage b = resampleLanczos3(c.in, c.out.width(), c.out.height(), 1, best);
        ASSERT_EQ(a.size(), b.size());
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        }
        EXPECT_LE(worst, 1) << c.in.width() << "x" << c.in.height() << " -> " << c.out.width() << "x"
                            << c.out.height();
    }
}

TEST(Resampler, OtherFormatsAreConvertedAndBadSizesRefused) {
    QImage rgb(10, 10, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    const QImage out = resampleLanczos3(rgb, 4, 4);
    EXPECT_EQ(out.format(), QImage::Format_ARGB32);
    EXPECT_EQ(out.pixel(2, 2), qRgb(10, 20, 30));
    EXPECT_THROW(resampleLanczos3(rgb, 0, 4), lumeno::core::UserError);
    EXPECT_THROW(resampleLanczos3(rgb, 4, -1), lumeno::core::UserError);
    EXPECT_THROW(resampleLanczos3(QImage(), 4, 4), lumeno::core::UserError);
}

TEST(Resampler, AgreesWithImageMagicksLanczos) {
    // ImageMagick's "Lanczos" filter is the same three-lobe windowed sinc on the stored values;
    // away from the borders (where the two treat missing samples differently) they agree.
    QTemporaryDir dir;
    const QString in = dir.filePath("card.png");
    const QImage card = testCard(480, 360);
    ASSERT_TRUE(card.save(in));
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{200, 150}, Case{97, 61}, Case{700, 500}}) {
        const QString out = dir.filePath(QStringLiteral("im%1.png").arg(c.w));
        ASSERT_EQ(lumeno::test::runTool("/usr/bin/convert", {in, "-filter", "Lanczos", "-resize",
                                                             QStringLiteral("%1x%2!").arg(c.w).arg(c.h),
                                                             "-depth", "8", "PNG32:" + out}),
                  0);
        const QImage expected = QImage(out).convertToFormat(QImage::Format_ARGB32);
        const QImage ours = resampleLanczos3(card, c.w, c.h);
        ASSERT_EQ(expected.size(), ours.size());
        const int margin = 3 * std::max(1, 480 / c.w) + 2;
        int worst = 0;
        double total = 0;
        int count = 0;
        for (int y = margin; y < c.h - margin; ++y) {
            for (int x = margin; x < c.w - margin; ++x) {
                const QRgb a = ours.pixel(x, y), b = expected.pixel(x, y);
                for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                    worst = std::max(worst, std::abs(d));
                    total += std::abs(d);
                    ++count;
                }
            }
        }
        // Enlarging rings at the hard edges, and ImageMagick (16-bit, not HDRI) clamps the
        // ringing between its two passes where we do not; there only the average must agree.
        if (c.w < card.width()) {
            EXPECT_LE(worst, 2) << c.w << "x" << c.h;
        }
        EXPECT_LT(total / count, 0.5) << c.w << "x" << c.h;
    }
}
