#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

namespace lumeno::imaging {

// The most pixels one decoded picture may have; readers refuse larger ones before allocating.
inline constexpr std::int64_t kDefaultPixelBudget = 1'000'000'000;

std::int64_t pixelBudget();
void setPixelBudget(std::int64_t pixels);

// Throws DecodeError when `width` × `height` is not a picture the budget allows, neither in
// pixels nor in the bytes the shared pixel memory (PixelMemoryBudget) could ever give it.
void checkPictureSize(std::int64_t width, std::int64_t height, const char* format);

// The size check, then the picture's bytes (four per pixel) reserved from the claim of the entry
// this thread works on, waiting for them when other entries hold the memory. For readers that
// leave the allocation to a library; allocatePicture does it for the others.
void reservePictureMemory(std::int64_t width, std::int64_t height, const char* format);

// A width × height picture in QImage::Format_ARGB32, reserved as above; throws DecodeError when
// the memory cannot be had.
QImage allocatePicture(std::int64_t width, std::int64_t height, const char* format);

// A side length computed from a file's units, refused before it is narrowed to int when it is not
// a number or larger than any picture may be.
int checkedSide(double length, const char* format);

// Throws DecodeError unless `available` bytes can hold `needed`.
void requireBytes(std::int64_t available, std::int64_t needed, const char* format);

} // namespace lumeno::imaging
