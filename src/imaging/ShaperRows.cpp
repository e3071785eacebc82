#include "ShaperRows.h"

#include <cmath>

namespace lumeno::imaging {

void shaperRowsPortable(const ShaperTables& tables, unsigned char* pixels, int count) {
    const float(&m)[3][3] = tables.matrix;
    constexpr float kTop = float(ShaperTables::kOne);
    for (int i = 0; i < count; ++i, pixels += 4) {
        const float r = tables.linear[0][pixels[2]];
        const float g = tables.linear[1][pixels[1]];
        const float b = tables.linear[2][pixels[0]];
        // The wide loop's sums in its order (without its fused rounding: a processor without
        // the instruction would emulate it slowly), rounded to nearest as it does.
        const float out[3] = {m[0][0] * r + (m[0][1] * g + m[0][2] * b),
                              m[1][0] * r + (m[1][1] * g + m[1][2] * b),
                              m[2][0] * r + (m[2][1] * g + m[2][2] * b)};
        for (int c = 0; c < 3; ++c) {
            const float v = std::fmin(std::fmax(out[c], 0.0f), kTop);
            pixels[2 - c] = tables.encode[static_cast<int>(std::nearbyint(v))];
        }
    }
}

ShaperRows bestShaperRows() {
#if defined(LUMENO_AVX2_ROWS)
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (wide) {
        return shaperRowsAvx2;
    }
#endif
    return shaperRowsPortable;
}

} // namespace lumeno::imaging
