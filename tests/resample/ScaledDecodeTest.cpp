/*
 * Checks how far a picture is reduced while being decoded for a smaller target. jpegScaleFor works
 * on sizes alone and is tested with a table; decodeScaledFor then reads real files from a
 * temporary folder, where a JPEG may come back reduced and a PNG comes back whole, with fullSize
 * giving the original size for both. Damaged and missing files must raise DecodeError.
 */
#include "imaging/ScaledDecode.h"

#include "imaging/DecodeError.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "support/TestFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno::imaging;

TEST(ScaledDecode, ChoosesTheLargestReductionThatStillCoversTheTarget) {
    // A 0 in target leaves that side to follow from the other by the picture's proportions.
    struct Case {
        QSize full, target;
        int scale;
    };
    // Both sides must be covered: 6000 × 4000 for 1920 × 1080 gives 3000 × 2000 at 2, but only
    // 1500 × 1000 at 4, so 2 is chosen.
    const Case cases[] = {
        {{4000, 3000}, {400, 0}, 8}, // 500 × 375 is enough
        {{3000, 2000}, {400, 0}, 4}, // 375 would be too narrow
        {{800, 600}, {400, 0}, 2},   // exactly 400
        {{799, 600}, {400, 0}, 2},   // libjpeg rounds 399.5 up to 400
        {{798, 600}, {400, 0}, 1},   // 399 is one short
        {{200, 100}, {400, 0}, 1},   // enlargements decode in full
        {{4000, 100}, {400, 50}, 2}, // the height decides
        {{3201, 100}, {400, 0}, 8},  // derived height round(12.49) = 12 ≤ 13
        {{3200, 1001}, {400, 125}, 8},   {{6000, 4000}, {0, 300}, 8}, // width follows the height
        {{6000, 4000}, {1920, 1080}, 2}, {{1, 1}, {400, 0}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jpegScaleFor(c.full, c.target), c.scale)
            << c.full.width() << "x" << c.full.height() << " for " << c.target.width() << "x"
            << c.target.height();
    }
}

TEST(ScaledDecode, DecodesJpegReducedAndOthersWhole) {
    QTemporaryDir dir;
    const QImage card = lumeno::test::cornerPicture(1600, 1200);
    const QString jpeg = dir.filePath("photo.JPG");
    codecs::encodeJpeg(card, jpeg, 90);
    const ScaledPicture reduced = decodeScaledFor(jpeg, QSize(400, 0));
    EXPECT_EQ(reduced.fullSize, QSize(1600, 1200));
    // 1600 / 4 is exactly the 400 asked for.
    EXPECT_EQ(reduced.picture.size(), QSize(400, 300));
    EXPECT_EQ(reduced.picture.format(), QImage::Format_ARGB32);
    const QRgb corner = reduced.picture.pixel(10, 10); // still red top left after the DCT
    EXPECT_GT(qRed(corner), 230);
    EXPECT_LT(qGreen(corner), 25);

    // Half the width would be 800, less than 1000, so the JPEG is decoded in full.
    const ScaledPicture whole = decodeScaledFor(jpeg, QSize(1000, 0));
    EXPECT_EQ(whole.picture.size(), QSize(1600, 1200));

    const QString png = dir.filePath("card.png");
    codecs::encodePng(card, png);
    const ScaledPicture still = decodeScaledFor(png, QSize(400, 0));
    EXPECT_EQ(still.fullSize, QSize(1600, 1200));
    EXPECT_EQ(still.picture.size(), QSize(1600, 1200));

    lumeno::test::writeBytes(dir.filePath("bad.jpg"), QByteArray("\xFF\xD8\xFF\xE0 not really", 15));
    EXPECT_THROW(decodeScaledFor(dir.filePath("bad.jpg"), QSize(400, 0)), DecodeError);
    EXPECT_THROW(decodeScaledFor(dir.filePath("missing.jpg"), QSize(400, 0)), DecodeError);
}
