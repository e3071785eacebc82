// Compiled with -mavx2 -mfma and reached only through bestShaperRows() on a processor with both. Nothing
// here may instantiate inline code shared with other files (std templates, Qt): the linker could
// keep this file's AVX copy for the whole program.
#include "ShaperRows.h"

#include <immintrin.h>

namespace lumeno::imaging {

void shaperRowsAvx2(const ShaperTables& tables, unsigned char* pixels, int count) {
    const __m256i low = _mm256_set1_epi32(0xFF);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(float(ShaperTables::kOne));
    const float* m = &tables.matrix[0][0];
    const __m256 m00 = _mm256_set1_ps(m[0]), m01 = _mm256_set1_ps(m[1]), m02 = _mm256_set1_ps(m[2]);
    const __m256 m10 = _mm256_set1_ps(m[3]), m11 = _mm256_set1_ps(m[4]), m12 = _mm256_set1_ps(m[5]);
    const __m256 m20 = _mm256_set1_ps(m[6]), m21 = _mm256_set1_ps(m[7]), m22 = _mm256_set1_ps(m[8]);
    const auto* encode = reinterpret_cast<const int*>(tables.encode);
    // The encoded byte of a linear value: the table read at that byte (four bytes, the first kept).
    const auto encoded = [&](__m256 value) {
        const __m256i at = _mm256_cvtps_epi32(_mm256_min_ps(_mm256_max_ps(value, zero), one));
        return _mm256_and_si256(_mm256_i32gather_epi32(encode, at, 1), low);
    };
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(pixels + 4 * i);
        const __m256i bgra = _mm256_loadu_si256(at);
        const __m256 b = _mm256_i32gather_ps(tables.linear[2], _mm256_and_si256(bgra, low), 4);
        const __m256 g =
            _mm256_i32gather_ps(tables.linear[1], _mm256_and_si256(_mm256_srli_epi32(bgra, 8), low), 4);
        const __m256 r =
            _mm256_i32gather_ps(tables.linear[0], _mm256_and_si256(_mm256_srli_epi32(bgra, 16), low), 4);
        const __m256 outR = _mm256_fmadd_ps(m00, r, _mm256_fmadd_ps(m01, g, _mm256_mul_ps(m02, b)));
        const __m256 outG = _mm256_fmadd_ps(m10, r, _mm256_fmadd_ps(m11, g, _mm256_mul_ps(m12, b)));
        const __m256 outB = _mm256_fmadd_ps(m20, r, _mm256_fmadd_ps(m21, g, _mm256_mul_ps(m22, b)));
        __m256i out = _mm256_and_si256(bgra, alpha);
        out = _mm256_or_si256(out, _mm256_slli_epi32(encoded(outR), 16));
        out = _mm256_or_si256(out, _mm256_slli_epi32(encoded(outG), 8));
        out = _mm256_or_si256(out, encoded(outB));
        _mm256_storeu_si256(at, out);
    }
    if (i < count) {
        shaperRowsPortable(tables, pixels + 4 * i, count - i);
    }
}

} // namespace lumeno::imaging
