#include "imaging/HugePagePictures.h"

#include "imaging/PictureLimits.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace lumeno::imaging;

namespace {

// Turned on for the test (builds with the address sanitizer start with it off), then back.
struct HugePagesOn {
    bool before = hugePagePicturesEnabled();
    HugePagesOn() { setHugePagePicturesEnabled(true); }
    ~HugePagesOn() { setHugePagePicturesEnabled(before); }
};

} // namespace

TEST(HugePagePictures, LargePicturesGetTheirOwnAlignedMemoryUntilTheLastCopyGoes) {
    HugePagesOn on;
    QImage picture = pictureOnHugePages(2048, 1536);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(2048, 1536));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
    EXPECT_EQ(picture.bytesPerLine(), 2048 * 4);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(picture.constBits()) % (2u << 20), 0u);
    picture.fill(qRgba(10, 20, 30, 40));
    picture.setPixel(2047, 1535, qRgba(1, 2, 3, 4));
    // A copy shares the memory; it stays valid when the first goes.
    QImage copy = picture;
    picture = QImage();
    EXPECT_EQ(copy.pixel(0, 0), qRgba(10, 20, 30, 40));
    EXPECT_EQ(copy.pixel(2047, 1535), qRgba(1, 2, 3, 4));
    // Writing to a shared one detaches as for any picture.
    QImage other = copy;
    other.setPixel(0, 0, qRgba(0, 0, 0, 0));
    EXPECT_EQ(copy.pixel(0, 0), qRgba(10, 20, 30, 40));

    // The decoders' allocation takes it for large pictures.
    const QImage decoded = allocatePicture(3000, 2000, "test");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(decoded.constBits()) % (2u << 20), 0u);
}

TEST(HugePagePictures, SmallPicturesAndTheSwitchedOffUseAllocateAsUsual) {
    HugePagesOn on;
    EXPECT_TRUE(pictureOnHugePages(1000, 1000).isNull()); // 4 MB
    EXPECT_TRUE(pictureOnHugePages(0, 5000).isNull());
    setHugePagePicturesEnabled(false);
    EXPECT_TRUE(pictureOnHugePages(4000, 3000).isNull());
    EXPECT_EQ(allocatePicture(4000, 3000, "test").size(), QSize(4000, 3000));
}
