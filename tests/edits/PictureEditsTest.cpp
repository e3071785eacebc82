/*
 * Checks the arithmetic of edits on small pictures in memory, with no JPEG involved. The same
 * result is reached in two ways: by applying the orientation and then each edit in turn, and by
 * condensing them with losslessPlan into one transform of the stored pixels followed by at most
 * one crop. Both must agree pixel for pixel, and editedSize must foretell the size without
 * touching pixels. The last test checks the transforms themselves, against the EXIF orientations
 * and in pairs through combine.
 */
#include "imaging/PictureEdits.h"

#include "imaging/ExifOrientation.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace lumeno::imaging;
using Kind = PictureEdit::Kind;

namespace {

// Every pixel a colour of its own, so any misplaced pixel shows.
QImage numberedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red holds the column and green the row, so colours stay unique as long as neither
            // side exceeds 256. A mismatch can be read back as the position the pixel came from.
            picture.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) & 255));
        }
    }
    return picture;
}

// `crop` is counted in the picture after `transform`, whatever the order of the edits; no value
// means the whole picture is kept.
struct PlanCase {
    const char* name;
    int orientation;
    PictureEdits edits;
    LosslessTransform transform;
    std::optional<QRect> crop;
};

} // namespace

// The plan, carried out on the stored pixels, gives what the view shows after its edits (on the
// picture it showed turned upright by the orientation).
TEST(PictureEdits, LosslessPlanDoesWhatTheEditsShow) {
    // Unequal sides make a missed or doubled quarter turn show in the size as well.
    const QSize stored(9, 6);
    // Crops made before a turn are carried through it. For "crop then right", the rectangle at (2,
    // 1) of 4 × 3 in a picture 6 high lands at x = 6 − (1 + 3) = 2 and y = 2, as 3 × 4. For the
    // crop of a crop, the second rectangle covers stored columns 4 to 6 and rows 2 to 3; mirrored
    // in the full width of 9, the columns start at 8 − 6 = 2, giving (2, 2) and 3 × 2.
    const std::vector<PlanCase> cases = {
        {"nothing", 1, {}, LosslessTransform::None, std::nullopt},
        {"right", 1, {PictureEdit::rotateRight()}, LosslessTransform::Rotate90, std::nullopt},
        {"left", 1, {PictureEdit::rotateLeft()}, LosslessTransform::Rotate270, std::nullopt},
        {"right twice",
         1,
         {PictureEdit::rotateRight(), PictureEdit::rotateRight()},
         LosslessTransform::Rotate180,
         std::nullopt},
        {"right and back",
         1,
         {PictureEdit::rotateRight(), PictureEdit::rotateLeft()},
         LosslessTransform::None,
         std::nullopt},
        {"right then mirror",
         1,
         {PictureEdit::rotateRight(), PictureEdit::mirrorHorizontal()},
         LosslessTransform::Transpose,
         std::nullopt},
        {"left then mirror",
         1,
         {PictureEdit::rotateLeft(), PictureEdit::mirrorHorizontal()},
         LosslessTransform::Transverse,
         std::nullopt},
        {"flip", 1, {PictureEdit::mirrorVertical()}, LosslessTransform::MirrorVertical, std::nullopt},
        {"crop", 1, {PictureEdit::crop(QRect(2, 1, 4, 3))}, LosslessTransform::None, QRect(2, 1, 4, 3)},
        {"crop then right",
         1,
         {PictureEdit::crop(QRect(2, 1, 4, 3)), PictureEdit::rotateRight()},
         LosslessTransform::Rotate90,
         QRect(2, 2, 3, 4)},
        {"right then crop",
         1,
         {PictureEdit::rotateRight(), PictureEdit::crop(QRect(1, 2, 3, 4))},
         LosslessTransform::Rotate90,
         QRect(1, 2, 3, 4)},
        {"crop of a crop, mirrored",
         1,
         {PictureEdit::crop(QRect(1, 1, 7, 4)), PictureEdit::mirrorHorizontal(),
          PictureEdit::crop(QRect(1, 1, 3, 2))},
         LosslessTransform::MirrorHorizontal,
         QRect(2, 2, 3, 2)},
        {"crop beyond the edge is clipped",
         1,
         {PictureEdit::crop(QRect(5, 3, 10, 10))},
         LosslessTransform::None,
         QRect(5, 3, 4, 3)},
        {"upright from 6", 6, {}, LosslessTransform::Rotate90, std::nullopt},
        {"upright from 8, then right",
         8,
         {PictureEdit::rotateRight()},
         LosslessTransform::None,
         std::nullopt},
        {"upright from 5", 5, {}, LosslessTransform::Transpose, std::nullopt},
        {"upright from 7", 7, {}, LosslessTransform::Transverse, std::nullopt},
        {"upright from 2, crop",
         2,
         {PictureEdit::crop(QRect(0, 0, 3, 2))},
         LosslessTransform::MirrorHorizontal,
         QRect(0, 0, 3, 2)},
        {"upright from 3, left, crop",
         3,
         {PictureEdit::rotateLeft(), PictureEdit::crop(QRect(1, 2, 2, 5))},
         LosslessTransform::Rotate90,
         QRect(1, 2, 2, 5)},
        {"upright from 4, right",
         4,
         {PictureEdit::rotateRight()},
         LosslessTransform::Transpose,
         std::nullopt},
    };
    const QImage storedPicture = numberedPicture(stored.width(), stored.height());
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LosslessPlan> plan = losslessPlan(c.edits, stored, c.orientation);
        ASSERT_TRUE(plan.has_value());
        EXPECT_EQ(plan->transform, c.transform);
        EXPECT_EQ(plan->crop, c.crop);
        // This path follows the edits one by one from the upright picture, while the next one
        // starts from the stored pixels and uses only the plan. Neither borrows from the other, so
        // an error in the plan cannot hide.
        const QImage shown = applyEdits(applyOrientation(storedPicture, c.orientation), c.edits);
        QImage planned = applyTransform(storedPicture, plan->transform);
        if (plan->crop) {
            planned = planned.copy(*plan->crop);
        }
        EXPECT_EQ(planned.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
        // The edits start from the upright size, so for orientations 5 to 8 the stored 9 × 6 has
        // to be swapped to 6 × 9 first.
        EXPECT_EQ(editedSize(uprightSize(stored, c.orientation), c.edits), shown.size());
    }
}

// One resize anywhere in the list rules out a plan, even beside a turn that has one. The turned
// picture is 60 × 90 and is brought to exactly 30 × 20, so a resize takes the size given and does
// not keep the proportions.
TEST(PictureEdits, ResizeHasNoLosslessPlanAndResamples) {
    const PictureEdits edits{PictureEdit::rotateRight(), PictureEdit::resize(QSize(30, 20))};
    EXPECT_FALSE(losslessPlan(edits, QSize(90, 60)).has_value());
    const QImage shown = applyEdits(numberedPicture(90, 60), edits);
    EXPECT_EQ(shown.size(), QSize(30, 20));
    EXPECT_EQ(editedSize(QSize(90, 60), edits), QSize(30, 20));
}

// The eight transforms form a group: composing with the inverse gives nothing, and the EXIF
// orientations' transforms turn each stored picture upright as the decoder shows it.
TEST(PictureEdits, TransformsMatchTheExifOrientations) {
    const QImage stored = numberedPicture(5, 3);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const LosslessTransform transform = transformForOrientation(orientation);
        EXPECT_EQ(applyTransform(stored, transform).convertToFormat(QImage::Format_RGB32),
                  applyOrientation(stored, orientation).convertToFormat(QImage::Format_RGB32));
        // Orientations 1 to 8 name the eight transforms, so the two loops cover all 64 pairs. The
        // order of the arguments matters: a right turn and then a mirror is a transpose, while a
        // mirror and then a right turn is a transverse.
        for (int other = 1; other <= 8; ++other) {
            const LosslessTransform second = transformForOrientation(other);
            EXPECT_EQ(
                applyTransform(applyTransform(stored, transform), second)
                    .convertToFormat(QImage::Format_RGB32),
                applyTransform(stored, combine(transform, second)).convertToFormat(QImage::Format_RGB32));
        }
    }
}
