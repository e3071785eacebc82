/*
 * Checks lossless JPEG transforms against jpegtran by decoding both results with djpeg and
 * comparing the pixels. Edits and an optional EXIF orientation go through losslessPlan to become
 * one transform and crop; checkLosslessPlan tells what that plan would lose, and
 * transformJpegLosslessly carries it out on the file's bytes. The shared helper
 * expectSameAsJpegtran does the last step and leaves its output in the test's folder, where the
 * metadata test picks it up. Further cases cover tags, the EXIF thumbnail, the estimated quality
 * and the refusal of damaged input.
 */
#include "imaging/LosslessJpeg.h"

#include "EditFixtures.h"
#include "core/UserError.h"
#include "support/TestFixtures.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

// Edits as a user would make them, paired with the single jpegtran call that should give the same
// picture. An argument may hold the placeholders {x} and {y}, filled in from the plan before the
// call.
struct TransformCase {
    const char* name;
    PictureEdits edits;
    QStringList jpegtranArguments;
};

QString path(const QTemporaryDir& folder, const char* name) {
    return folder.filePath(QString::fromLatin1(name));
}

// Our transform of `source` and jpegtran's with the arguments decode to the same pixels.
void expectSameAsJpegtran(const QString& source, const LosslessPlan& plan, const QStringList& arguments,
                          const QTemporaryDir& folder) {
    // The names are fixed, so each call overwrites the files of the one before. A caller that goes
    // on to read ours.jpg sees the result of its latest call.
    const QString ours = path(folder, "ours.jpg");
    const QString theirs = path(folder, "theirs.jpg");
    test::writeBytes(ours, transformJpegLosslessly(test::readBytes(source), plan));
    // A failed ASSERT returns from this helper only; the calling test goes on with its next step.
    ASSERT_TRUE(test::jpegtran(arguments, source, theirs)) << arguments.join(' ').toStdString();
    const QByteArray expected = test::djpeg(theirs);
    // djpeg gives an empty result when it fails. Without this check two undecodable files would
    // compare as equal.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(test::djpeg(ours) == expected)
        << "pixels differ from jpegtran " << arguments.join(' ').toStdString();
}

} // namespace

// Each edit sequence, saved losslessly, decodes bit for bit as jpegtran's transform of the
// original, for 4:2:0, 4:2:2 and 4:4:4 photos, baseline and progressive.
TEST(LosslessJpeg, TransformsDecodeAsJpegtransDo) {
    // With "-perfect" jpegtran fails instead of leaving edge blocks unturned, so the reference is
    // sure to be a full transform. Its "-crop" counts in the transformed picture: for the last
    // case the crop at (16, 32) of 160 × 144 moves under the transverse to x = 240 − (32 + 144) =
    // 64 and y = 320 − (16 + 160) = 144, with the sides swapped to 144 × 160.
    const std::vector<TransformCase> cases = {
        {"right", {PictureEdit::rotateRight()}, {"-rotate", "90", "-perfect"}},
        {"left", {PictureEdit::rotateLeft()}, {"-rotate", "270", "-perfect"}},
        {"half turn",
         {PictureEdit::rotateRight(), PictureEdit::rotateRight()},
         {"-rotate", "180", "-perfect"}},
        {"mirror", {PictureEdit::mirrorHorizontal()}, {"-flip", "horizontal", "-perfect"}},
        {"flip", {PictureEdit::mirrorVertical()}, {"-flip", "vertical", "-perfect"}},
        {"transpose",
         {PictureEdit::rotateRight(), PictureEdit::mirrorHorizontal()},
         {"-transpose", "-perfect"}},
        {"transverse",
         {PictureEdit::rotateLeft(), PictureEdit::mirrorHorizontal()},
         {"-transverse", "-perfect"}},
        {"crop", {PictureEdit::crop(QRect(32, 16, 200, 120))}, {"-crop", "200x120+32+16"}},
        {"right, crop",
         {PictureEdit::rotateRight(), PictureEdit::crop(QRect(48, 64, 100, 90))},
         {"-rotate", "90", "-crop", "100x90+48+64"}},
        {"crop, left, mirror",
         {PictureEdit::crop(QRect(16, 32, 160, 144)), PictureEdit::rotateLeft(),
          PictureEdit::mirrorHorizontal()},
         {"-transverse", "-crop", "144x160+{x}+{y}"}},
    };
    // These samplings have blocks of 16 × 16, 16 × 8 and 8 × 8 pixels. 320 × 240 is a whole number
    // of each, so no case here has an edge to trim.
    for (const char* sampling : {"2x2", "2x1", "1x1"}) {
        for (const bool progressive : {false, true}) {
            const QTemporaryDir folder;
            const QString source = path(folder, "photo.jpg");
            test::writePhotoJpeg(source, 320, 240, QString::fromLatin1(sampling));
            if (progressive) {
                // jpegtran recodes the same coefficients as progressive scans, so the source keeps
                // its pixels and only its coding differs. The result goes through a second file
                // because the source is still the input.
                ASSERT_TRUE(test::jpegtran({QStringLiteral("-progressive")}, source, source + ".p.jpg"));
                test::writeBytes(source, test::readBytes(source + ".p.jpg"));
            }
            for (const TransformCase& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << c.name << " " << sampling << (progressive ? " progressive" : ""));
                const std::optional<LosslessPlan> plan = losslessPlan(c.edits, QSize(320, 240));
                ASSERT_TRUE(plan.has_value());
                // A copy, because the table is reused for each sampling and coding and has to keep
                // its placeholders.
                QStringList arguments = c.jpegtranArguments;
                if (plan->crop) {
                    // The transverse crop's place follows from the transform: take it from the plan.
                    arguments.replaceInStrings(QStringLiteral("{x}"), QString::number(plan->crop->x()));
                    arguments.replaceInStrings(QStringLiteral("{y}"), QString::number(plan->crop->y()));
                }
                expectSameAsJpegtran(source, *plan, arguments, folder);
            }
        }
    }
}

// A camera photo stored sideways (orientation 6) made upright: jpegtran's turn, orientation 1 (in
// the XMP too), the thumbnail turned the same way, every other tag as it was; for EXIF blocks of
// either byte order.
TEST(LosslessJpeg, UprightKeepsEveryOtherTagAndTurnsTheThumbnail) {
    for (const bool littleEndian : {false, true}) {
        SCOPED_TRACE(littleEndian ? "II" : "MM");
        const QTemporaryDir folder;
        const QString source = path(folder, "sideways.jpg");
        test::writePhotoJpeg(source, 320, 240);
        test::addCameraMetadata(source, 6, littleEndian);
        const QByteArray original = test::readBytes(source);
        const JpegLayout layout = readJpegLayout(original);
        // The turn expected below follows from orientation 6, so a fixture that failed to write it
        // has to stop the test here.
        ASSERT_EQ(layout.exifOrientation, 6);
        // With no edits the plan consists of the orientation's own turn.
        const std::optional<LosslessPlan> plan = losslessPlan({}, layout.size, layout.exifOrientation);
        ASSERT_TRUE(plan.has_value());
        // Besides comparing pixels, this call writes ours.jpg, which the rest of the loop
        // examines. It has to come before the tags are read.
        expectSameAsJpegtran(source, *plan, {QStringLiteral("-rotate"), QStringLiteral("90")}, folder);

        const QString ours = path(folder, "ours.jpg");
        QMap<QString, QString> before = test::exifToolTags(source);
        QMap<QString, QString> after = test::exifToolTags(ours);
        // take() removes the tag as it checks it, so the values that are meant to differ do not
        // upset the comparison of the whole maps below.
        EXPECT_EQ(before.take(QStringLiteral("IFD0:Orientation")), QStringLiteral("6"));
        EXPECT_EQ(after.take(QStringLiteral("IFD0:Orientation")), QStringLiteral("1"));
        EXPECT_EQ(before.take(QStringLiteral("XMP-tiff:Orientation")), QStringLiteral("6"));
        EXPECT_EQ(after.take(QStringLiteral("XMP-tiff:Orientation")), QStringLiteral("1"));
        // Sizes follow the turn; the thumbnail's bytes and place are new.
        for (const char* key : {"ExifIFD:ExifImageWidth", "ExifIFD:ExifImageHeight", "File:ImageWidth",
                                "File:ImageHeight", "Composite:ImageSize", "IFD1:ThumbnailOffset",
                                "IFD1:ThumbnailLength", "IFD1:ThumbnailImage", "File:ExifByteOrder"}) {
            before.remove(QString::fromLatin1(key));
            after.remove(QString::fromLatin1(key));
        }
        // The tags are read afresh here because these keys were just removed from `after`. The
        // stored 320 × 240 has to be recorded as 240 × 320.
        EXPECT_EQ(test::exifToolTags(ours).value(QStringLiteral("ExifIFD:ExifImageWidth")),
                  QStringLiteral("240"));
        EXPECT_EQ(test::exifToolTags(ours).value(QStringLiteral("ExifIFD:ExifImageHeight")),
                  QStringLiteral("320"));
        // Comparing whole maps catches a tag that was added as well as one that was lost or
        // altered.
        EXPECT_EQ(before, after);
        // Equal maps would also result if the fixture had written no profile, comment or title at
        // all, so these three are looked up by name.
        EXPECT_TRUE(after.contains(QStringLiteral("ICC_Profile:ProfileDescription")));
        EXPECT_EQ(after.value(QStringLiteral("File:Comment")), QStringLiteral("a comment kept"));
        EXPECT_EQ(after.value(QStringLiteral("XMP-dc:Title")), QStringLiteral("Beach"));

        const QImage thumbnailBefore = QImage::fromData(test::exifThumbnail(source));
        const QImage thumbnailAfter = QImage::fromData(test::exifThumbnail(ours));
        // The sizes are asserted before the pixel loop, which walks the expected picture and would
        // otherwise read outside a thumbnail that was not turned.
        ASSERT_EQ(thumbnailBefore.size(), QSize(160, 120));
        ASSERT_EQ(thumbnailAfter.size(), QSize(120, 160));
        const QImage expected = applyTransform(thumbnailBefore, LosslessTransform::Rotate90);
        int worst = 0;
        // Every seventh pixel in both directions is enough to tell a turned picture from an
        // unturned one. The largest distance is kept, so a single bad spot fails the test.
        for (int y = 0; y < expected.height(); y += 7) {
            for (int x = 0; x < expected.width(); x += 7) {
                worst =
                    std::max(worst, test::channelDistance(expected.pixel(x, y), thumbnailAfter.pixel(x, y)));
            }
        }
        // A tolerance, where the main picture has to match bit for bit: the thumbnail is held only
        // to look like the turned original.
        EXPECT_LE(worst, 24) << "the thumbnail was not turned with the picture";
    }
}

// `columns` and `rows` are what is lost as seen in the transformed picture, not in the stored one.
struct TrimCase {
    const char* name;
    PictureEdits edits;
    int columns;
    int rows;
    QStringList jpegtranArguments;
};

// A 1001 × 749 photo (4:2:0, MCU 16 × 16: 9 columns and 13 rows of partial blocks): what each
// turn would trim is reported before saving, and the trimmed save is jpegtran's -trim.
TEST(LosslessJpeg, PartialEdgeBlocksAreNamedAndTrimmedAsJpegtranDoes) {
    const QTemporaryDir folder;
    const QString source = path(folder, "odd.jpg");
    test::writePhotoJpeg(source, 1001, 749);
    const JpegLayout layout = readJpegLayout(test::readBytes(source));
    // The figures in the table hold for blocks of 16 × 16 only.
    ASSERT_EQ(layout.mcu, QSize(16, 16));
    // A partial block may lie at the right or bottom of a JPEG, never at the left or top. A right
    // turn moves the bottom 13 rows to the left, so they go; the right 9 columns land at the
    // bottom and stay. Transposing leaves both at allowed edges. With a crop, x = 29 lies past the
    // 13 lost columns and becomes 29 − 13 = 16, while x = 5 loses 13 − 5 = 8 of its 320 columns
    // and leaves 312.
    const std::vector<TrimCase> cases = {
        {"right", {PictureEdit::rotateRight()}, 13, 0, {"-rotate", "90", "-trim"}},
        {"left", {PictureEdit::rotateLeft()}, 0, 9, {"-rotate", "270", "-trim"}},
        {"half turn",
         {PictureEdit::rotateRight(), PictureEdit::rotateRight()},
         9,
         13,
         {"-rotate", "180", "-trim"}},
        {"mirror", {PictureEdit::mirrorHorizontal()}, 9, 0, {"-flip", "horizontal", "-trim"}},
        {"flip", {PictureEdit::mirrorVertical()}, 0, 13, {"-flip", "vertical", "-trim"}},
        {"transpose", {PictureEdit::rotateRight(), PictureEdit::mirrorHorizontal()}, 0, 0, {"-transpose"}},
        // A crop clear of the trimmed edge loses nothing.
        {"right, crop inside",
         {PictureEdit::rotateRight(), PictureEdit::crop(QRect(29, 16, 320, 200))},
         0,
         0,
         {"-rotate", "90", "-trim", "-crop", "320x200+16+16"}},
        {"right, crop at the edge",
         {PictureEdit::rotateRight(), PictureEdit::crop(QRect(5, 16, 320, 200))},
         8,
         0,
         {"-rotate", "90", "-trim", "-crop", "312x200+0+16"}},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LosslessPlan> plan = losslessPlan(c.edits, layout.size);
        ASSERT_TRUE(plan.has_value());
        // The check needs only the layout and the plan, so the loss is known before anything is
        // written.
        const LosslessCheck check = checkLosslessPlan(layout, *plan);
        EXPECT_EQ(check.trimmedColumns, c.columns);
        EXPECT_EQ(check.trimmedRows, c.rows);
        EXPECT_EQ(check.perfect(), c.columns == 0 && c.rows == 0);
        expectSameAsJpegtran(source, *plan, c.jpegtranArguments, folder);
    }
}

// A crop starts on an MCU boundary: its left and top edges move outward to the one before.
TEST(LosslessJpeg, CropsSnapOutwardToTheMcu) {
    const QTemporaryDir folder;
    const QString source = path(folder, "photo.jpg");
    test::writePhotoJpeg(source, 320, 240);
    const JpegLayout layout = readJpegLayout(test::readBytes(source));
    // x moves from 21 to 16 and y from 37 to 32, while the right and bottom edges stay at 121 and
    // 87. The crop therefore grows to 121 − 16 = 105 by 87 − 32 = 55.
    const LosslessPlan plan{LosslessTransform::None, QRect(21, 37, 100, 50)};
    const LosslessCheck check = checkLosslessPlan(layout, plan);
    // Snapping adds pixels and drops none, so the plan still counts as perfect and the move is
    // reported by a flag of its own.
    EXPECT_TRUE(check.perfect());
    EXPECT_TRUE(check.cropSnapped);
    EXPECT_EQ(check.kept, QRect(16, 32, 105, 55));
    expectSameAsJpegtran(source, plan, {QStringLiteral("-crop"), QStringLiteral("105x55+16+32")}, folder);
}

// The stored quality is found again from the tables libjpeg's writers scale.
TEST(LosslessJpeg, QualityIsEstimatedFromTheTables) {
    const QTemporaryDir folder;
    for (const int quality : {40, 75, 87, 95, 100}) {
        SCOPED_TRACE(quality);
        const QString file = folder.filePath(QStringLiteral("q%1.jpg").arg(quality));
        test::writePhotoJpeg(file, 64, 48, QStringLiteral("2x2"), quality);
        EXPECT_EQ(estimateJpegQuality(test::readBytes(file)), quality);
    }
    // Input without a readable JPEG gives 0 and does not throw, so a caller can tell an unknown
    // quality from a real one.
    EXPECT_EQ(estimateJpegQuality(QByteArray("not a JPEG")), 0);
}

// Refusal means a UserError for broken headers, for picture data that ends early and for a file of
// another format, so that no output is produced from any of them.
TEST(LosslessJpeg, DamagedFilesAreRefused) {
    const QTemporaryDir folder;
    const QString source = path(folder, "photo.jpg");
    test::writePhotoJpeg(source, 64, 48);
    const QByteArray bytes = test::readBytes(source);
    EXPECT_THROW(readJpegLayout(QByteArray("\xFF\xD8\xFF\xE0\x00\x10garbage")), core::UserError);
    // A truncated scan is refused rather than written back with its damage made permanent.
    EXPECT_THROW(
        transformJpegLosslessly(bytes.left(bytes.size() / 2), LosslessPlan{LosslessTransform::Rotate90, {}}),
        core::UserError);
    EXPECT_THROW(transformJpegLosslessly(QByteArray("GIF89a"), LosslessPlan{}), core::UserError);
}

// A crop cuts the thumbnail alike, so it shows what the picture holds.
TEST(LosslessJpeg, TheThumbnailFollowsACrop) {
    const QTemporaryDir folder;
    const QString source = path(folder, "photo.jpg");
    test::writePhotoJpeg(source, 320, 240);
    test::addCameraMetadata(source, 1);
    const QString cropped = path(folder, "cropped.jpg");
    // The crop applies after the turn: the picture becomes 240 × 320 and its upper 160 rows are
    // kept.
    test::writeBytes(
        cropped, transformJpegLosslessly(test::readBytes(source),
                                         LosslessPlan{LosslessTransform::Rotate90, QRect(0, 0, 240, 160)}));
    EXPECT_EQ(QImage(cropped).size(), QSize(240, 160));
    const QImage before = QImage::fromData(test::exifThumbnail(source));
    const QImage after = QImage::fromData(test::exifThumbnail(cropped));
    // The thumbnail is half the picture's scale, so the kept 240 × 160 corresponds to 120 × 80 of
    // it.
    ASSERT_EQ(after.size(), QSize(120, 80)); // the turned 120 × 160, its upper half
    // Its top left is the turned thumbnail's top left.
    const QImage expected = applyTransform(before, LosslessTransform::Rotate90);
    // The size alone would not show which half was kept, so a point near the corner is compared
    // too, with the tolerance used for thumbnails above.
    EXPECT_LE(test::channelDistance(expected.pixel(4, 4), after.pixel(4, 4)), 24);
}
