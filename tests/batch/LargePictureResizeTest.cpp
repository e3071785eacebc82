// A picture too large to decode whole lightly, resized by a run: read reduced by libvips's
// thumbnail, the target and the full size as a whole decode would give them, the picture the
// same to within the reductions' differences.
#include "batch/BatchSettings.h"
#include "batch/PictureSteps.h"
#include "batch/ResizeRule.h"
#include "imaging/FormatRegistry.h"
#include "support/TestFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;

TEST(LargePictureResize, AReducingResizeReadsTheFileReducedWithTheSizesOfAWholeDecode) {
    QTemporaryDir dir;
    // 9000 × 8000: 288 MB decoded, a plain gradient so both reductions agree closely.
    const QString path = dir.filePath(QStringLiteral("large.png"));
    ASSERT_EQ(test::runTool(QStringLiteral("vips"), {QStringLiteral("xyz"), dir.filePath("xy.v"),
                                                     QStringLiteral("9000"), QStringLiteral("8000")}),
              0);
    ASSERT_EQ(test::runTool(QStringLiteral("vips"), {QStringLiteral("linear"), dir.filePath("xy.v"),
                                                     dir.filePath("scaled.v"), QStringLiteral("0.02 0.03"),
                                                     QStringLiteral("10 20"), QStringLiteral("--uchar")}),
              0);
    ASSERT_EQ(test::runTool(QStringLiteral("vips"), {QStringLiteral("bandjoin_const"),
                                                     dir.filePath("scaled.v"), path, QStringLiteral("128")}),
              0);
    struct Case {
        int mode;
        bool keepAspect;
        QSize target;
    };
    const Case cases[] = {
        {int(batch::ResizeMode::LongSide), true, {900, 800}},
        {int(batch::ResizeMode::WidthHeight), false, {300, 600}}, // the aspect changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        batch::ResizeOptions resize;
        resize.mode = c.mode;
        resize.keepAspect = c.keepAspect;
        resize.longSide = 900;
        resize.width = 300;
        resize.height = 600;
        batch::DecodedEntry entry = batch::decodeForResize(path, resize, imaging::FormatRegistry(), {});
        EXPECT_EQ(entry.fullSize, QSize(9000, 8000));
        EXPECT_EQ(entry.target, c.target);
        // Reduced already, never less than the target either way.
        EXPECT_LT(entry.picture.width(), 9000);
        EXPECT_GE(entry.picture.width() + 1, c.target.width());
        EXPECT_GE(entry.picture.height() + 1, c.target.height());
        const QImage shown = batch::resizedInSrgb(entry, 2);
        ASSERT_EQ(shown.size(), c.target);
        // The gradient's value at the middle: x·0.02 + 10 and y·0.03 + 20 in the file's pixels.
        const QRgb middle = shown.pixel(c.target.width() / 2, c.target.height() / 2);
        EXPECT_LE(std::abs(qRed(middle) - (4500 * 0.02 + 10)), 2);
        EXPECT_LE(std::abs(qGreen(middle) - (4000 * 0.03 + 20)), 2);
        EXPECT_EQ(qBlue(middle), 128);
    }
}
