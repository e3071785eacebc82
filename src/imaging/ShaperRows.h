#pragma once

#include <cstdint>

namespace lumeno::imaging {

// A matrix-shaper conversion to sRGB as tables: stored values to linear light in 1/16384 steps,
// the 3 × 3 matrix of linear source RGB to linear sRGB, and linear sRGB in 1/16384 steps to its
// encoded byte. `encode` has three bytes of padding after its 16385 entries, since the wide loop
// reads it four bytes at a time.
struct ShaperTables {
    static constexpr int kOne = 1 << 14;
    float linear[3][256]; // R, G, B
    float matrix[3][3];
    std::uint8_t encode[kOne + 1 + 3];
};

// Converts `count` BGRA pixels in place; alpha stays.
using ShaperRows = void (*)(const ShaperTables& tables, unsigned char* pixels, int count);

// One pixel at a time, for any processor.
void shaperRowsPortable(const ShaperTables& tables, unsigned char* pixels, int count);

// Eight pixels at a time with AVX2 gathers and fused multiply-adds, built in a file of its own
// (x86-64 only) that shares no inline code with the rest; only for processors with both.
void shaperRowsAvx2(const ShaperTables& tables, unsigned char* pixels, int count);

// The fastest of the two this processor runs; both give the same pixels.
ShaperRows bestShaperRows();

} // namespace lumeno::imaging
