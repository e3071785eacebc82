#pragma once

#include "JpegIndex.h"

#include <QRect>
#include <cstddef>
#include <cstdint>

namespace lumeno::imaging {

// The size of an indexed JPEG's picture reduced by 2^`shrinkLog2` as libvips's reader gives it.
QSize jpegLevelSize(const JpegIndex& index, int shrinkLog2);

// Decodes `area` (pixels of the picture reduced by 2^`shrinkLog2`, 0 to 3, within it) into `out`:
// one byte per component per pixel, `stride` bytes per row. The MCUs around the area, one more
// on each side, are decoded from the nearest checkpoints into coefficients, which libjpeg-turbo
// writes losslessly into a small JPEG of the same tables and decodes at that scale: the same
// IDCT and the same upsampling with the same neighbours as a decode of the whole file, so the
// pixels are the same. Where the area reaches the picture's right or bottom edge the small JPEG
// ends there too. Throws DecodeError on data that does not decode (a file changed since).
void decodeJpegRegion(const JpegIndex& index, int shrinkLog2, QRect area, std::uint8_t* out,
                      std::size_t stride);

} // namespace lumeno::imaging
