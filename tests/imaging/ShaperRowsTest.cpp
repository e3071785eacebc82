#include "imaging/ShaperRows.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace lumeno::imaging;

namespace {

// A wide-gamut conversion as a profile gives it: gamma 2.2 in, a matrix with negative
// coefficients (colours outside sRGB clip), sRGB's curve out.
ShaperTables wideGamutTables() {
    ShaperTables t{};
    constexpr int kOne = ShaperTables::kOne;
    for (int c = 0; c < 3; ++c) {
        for (int v = 0; v < 256; ++v) {
            t.linear[c][v] = float(std::pow(v / 255.0, 2.2) * kOne);
        }
    }
    const float matrix[3][3] = {{1.3982f, -0.3982f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, -0.0429f, 1.0429f}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            t.matrix[r][c] = matrix[r][c];
        }
    }
    for (int i = 0; i <= kOne; ++i) {
        const double v = double(i) / kOne;
        const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
        t.encode[i] = static_cast<std::uint8_t>(std::lround(std::clamp(encoded, 0.0, 1.0) * 255.0));
    }
    return t;
}

} // namespace

// The loop this processor takes gives the portable loop's pixels within a level, keeps alpha, and
// handles a row whose length is no multiple of its eight pixels.
TEST(ShaperRows, TheFastestLoopGivesThePortableLoopsPixels) {
    const ShaperTables tables = wideGamutTables();
    std::mt19937 random(7);
    std::vector<unsigned char> pixels(4 * 1003);
    for (unsigned char& byte : pixels) {
        byte = static_cast<unsigned char>(random());
    }
    std::vector<unsigned char> portable = pixels;
    std::vector<unsigned char> best = pixels;
    shaperRowsPortable(tables, portable.data(), 1003);
    bestShaperRows()(tables, best.data(), 1003);
    int worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % 4 == 3) {
            ASSERT_EQ(best[i], pixels[i]) << "alpha of pixel " << i / 4;
            ASSERT_EQ(portable[i], pixels[i]) << "alpha of pixel " << i / 4;
        } else {
            worst = std::max(worst, std::abs(int(best[i]) - int(portable[i])));
        }
    }
    EXPECT_LE(worst, 1);
    // Grey stays grey where the matrix keeps it (rows summing to one), and pure red clips.
    unsigned char grey[4] = {128, 128, 128, 255};
    bestShaperRows()(tables, grey, 1);
    EXPECT_NEAR(grey[0], grey[1], 1);
    EXPECT_NEAR(grey[2], grey[1], 1);
    unsigned char red[4] = {0, 0, 255, 255};
    bestShaperRows()(tables, red, 1);
    EXPECT_EQ(red[2], 255);
    EXPECT_EQ(red[1], 0);
}
