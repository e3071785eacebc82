#include "PictureLimits.h"

#include "DecodeError.h"

#include <atomic>

namespace lumeno::imaging {

namespace {
std::atomic<std::int64_t> budget{kDefaultPixelBudget};
}

std::int64_t pixelBudget() {
    return budget;
}

void setPixelBudget(std::int64_t pixels) {
    budget = pixels;
}

void checkPictureSize(std::int64_t width, std::int64_t height, const char* format) {
    if (width <= 0 || height <= 0) {
        throw DecodeError(QStringLiteral("%1: the picture has no size (%2 × %3).")
                              .arg(QLatin1String(format))
                              .arg(width)
                              .arg(height));
    }
    // QImage addresses rows with int; stay well inside it as well as inside the budget.
    if (width > 1'000'000 || height > 1'000'000 || width * height > budget) {
        throw DecodeError(QStringLiteral("%1: the picture is too large (%2 × %3 pixels).")
                              .arg(QLatin1String(format))
                              .arg(width)
                              .arg(height));
    }
}

QImage allocatePicture(std::int64_t width, std::int64_t height, const char* format) {
    checkPictureSize(width, height, format);
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (picture.isNull()) {
        throw DecodeError(QStringLiteral("%1: not enough memory for a %2 × %3 picture.")
                              .arg(QLatin1String(format))
                              .arg(width)
                              .arg(height));
    }
    return picture;
}

void requireBytes(std::int64_t available, std::int64_t needed, const char* format) {
    if (needed < 0 || available < needed) {
        throw DecodeError(QStringLiteral("%1: the file is truncated or damaged.").arg(QLatin1String(format)));
    }
}

} // namespace lumeno::imaging
