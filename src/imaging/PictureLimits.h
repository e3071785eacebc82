#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace lumeno::imaging {

// The most pixels one decoded picture may have; readers refuse larger ones before allocating.
inline constexpr std::int64_t kDefaultPixelBudget = 1'000'000'000;

std::int64_t pixelBudget();
void setPixelBudget(std::int64_t pixels);

// Throws DecodeError when `width` × `height` is not a picture the budget allows.
void checkPictureSize(std::int64_t width, std::int64_t height, const char* format);

// A width × height picture in QImage::Format_ARGB32, after the size check; throws DecodeError
// when the memory cannot be had.
QImage allocatePicture(std::int64_t width, std::int64_t height, const char* format);

// Throws DecodeError unless `available` bytes can hold `needed`.
void requireBytes(std::int64_t available, std::int64_t needed, const char* format);

} // namespace lumeno::imaging
