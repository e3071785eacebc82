/*
 * Checks the sizes and byte counts that decoders work with, reserves memory and allocates pixels,
 * throwing a DecodeError that names the format when a request is refused. allocatePicture goes
 * through reservePictureMemory, which calls checkPictureSize first; the later multiplications and
 * the narrowing to int rely on that check having passed. The pixel limit is one atomic value
 * shared by all threads.
 */
#include "PictureLimits.h"

#include "DecodeError.h"
#include "HugePagePictures.h"
#include "PixelMemoryBudget.h"

#include <QCoreApplication>
#include <atomic>
#include <cmath>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::PictureLimits)
};

std::atomic<std::int64_t> budget{kDefaultPixelBudget};
constexpr std::int64_t kLargestSide = 1'000'000;
constexpr std::int64_t kBytesPerPixel = 4;

[[noreturn]] void refuseSize(std::int64_t width, std::int64_t height, const char* format) {
    // The context named in full: lupdate misreads the digit separators above and loses the namespace.
    throw DecodeError(QCoreApplication::translate("lumeno::imaging::PictureLimits",
                                                  "%1: the picture is too large (%2 × %3 pixels).")
                          .arg(QLatin1String(format))
                          .arg(width)
                          .arg(height));
}

} // namespace

std::int64_t pixelBudget() {
    return budget;
}

void setPixelBudget(std::int64_t pixels) {
    budget = pixels;
}

void checkPictureSize(std::int64_t width, std::int64_t height, const char* format) {
    if (width <= 0 || height <= 0) {
        throw DecodeError(Texts::tr("%1: the picture has no size (%2 × %3).")
                              .arg(QLatin1String(format))
                              .arg(width)
                              .arg(height));
    }
    // QImage addresses rows with int; stay well inside it as well as inside the budget.
    if (width > kLargestSide || height > kLargestSide || width * height > budget) {
        refuseSize(width, height, format);
    }
    // This cannot overflow: with both sides at most 1,000,000 it stays within 4,000,000,000,000
    // bytes. The side tests precede the multiplication above for the same reason.
    const std::int64_t bytes = width * height * kBytesPerPixel;
    const std::int64_t memory = sharedPixelMemory().total();
    // Compared with the total, not with what is free now, since waiting can never make room for
    // more than the total.
    if (bytes > memory) {
        // Adding 1 to the rounded-down need keeps it above the limit shown: 200000 × 4000 pixels
        // take 3,200,000,000 bytes, shown as 3052 MB.
        throw DecodeError(Texts::tr("%1: the picture (%2 × %3 pixels) needs %4 MB, more than the %5 MB set "
                                    "aside for pictures.")
                              .arg(QLatin1String(format))
                              .arg(width)
                              .arg(height)
                              .arg((bytes >> 20) + 1)
                              .arg(memory >> 20));
    }
}

void reservePictureMemory(std::int64_t width, std::int64_t height, const char* format) {
    checkPictureSize(width, height, format);
    // On a thread without a claim the size check is all that happens, and nothing is reserved.
    if (PixelMemoryBudget::Claim* claim = PixelMemoryBudget::currentClaim()) {
        claim->reserve(width * height * kBytesPerPixel, format);
    }
}

QImage allocatePicture(std::int64_t width, std::int64_t height, const char* format) {
    reservePictureMemory(width, height, format);
    QImage picture = pictureOnHugePages(static_cast<int>(width), static_cast<int>(height));
    // A null picture is not yet an error: an ordinary QImage is tried next. Its constructor leaves
    // the pixels uninitialised, so the caller must fill them.
    if (picture.isNull()) {
        picture = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    }
    if (picture.isNull()) {
        throw DecodeError(Texts::tr("%1: not enough memory for a %2 × %3 picture.")
                              .arg(QLatin1String(format))
                              .arg(width)
                              .arg(height));
    }
    return picture;
}

int checkedSide(double length, const char* format) {
    // Not-a-number compares false with everything, so the range test alone would let it through.
    if (!std::isfinite(length) || std::abs(length) > double(kLargestSide)) {
        throw DecodeError(Texts::tr("%1: the picture is too large.").arg(QLatin1String(format)));
    }
    // Rounds to the nearest whole number and keeps the sign: -300.4 gives -300 and 0.3 gives 0, so
    // the result still needs checkPictureSize.
    return static_cast<int>(std::lrint(length));
}

void requireBytes(std::int64_t available, std::int64_t needed, const char* format) {
    // A negative need is refused explicitly, because any non-negative `available` would satisfy
    // the comparison.
    if (needed < 0 || available < needed) {
        throw DecodeError(Texts::tr("%1: the file is truncated or damaged.").arg(QLatin1String(format)));
    }
}

} // namespace lumeno::imaging
