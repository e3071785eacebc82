// Compiled with -mavx2 -mfma and reached only through bestRows() on a processor that has both.
// Nothing here may instantiate inline code shared with other files (std templates, Qt): the
// linker could keep this file's AVX copy for the whole program.
#include "ResampleRows.h"

#include <cstring>
#include <immintrin.h>

namespace lumeno::imaging::resample {

// The header does not declare this function, so this declaration and the one beside bestRows must
// be kept in step by hand.
const RowKernels& avx2Rows();

namespace {

void loadRowAvx2(const unsigned char* in, Pixel* out, int width, bool opaque) {
    auto* o = reinterpret_cast<float*>(out);
    const __m256 inv255 = _mm256_set1_ps(1.0f / 255.0f);
    const __m256 one = _mm256_set1_ps(1.0f);
    int x = 0;
    for (; x + 2 <= width; x += 2) {
        // Reads exactly eight bytes, two pixels, so the loop never goes past the end of the row.
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 4 * x));
        __m256 v = _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes));
        if (!opaque) {
            // The permute copies each pixel's alpha over its own four floats. The blend mask 0x88
            // then puts 1 into floats 3 and 7, so the multiplication leaves both alphas as they
            // are.
            const __m256 f = _mm256_blend_ps(_mm256_mul_ps(_mm256_permute_ps(v, 0xFF), inv255), one, 0x88);
            v = _mm256_mul_ps(v, f);
        }
        _mm256_storeu_ps(o + 4 * x, v);
    }
    // With an odd width one pixel is left; it is fetched as four bytes, because an eight-byte load
    // would read beyond the row.
    if (x < width) {
        int pixel = 0;
        std::memcpy(&pixel, in + 4 * x, sizeof pixel);
        __m128 v = _mm_cvtepi32_ps(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(pixel)));
        if (!opaque) {
            const __m128 f = _mm_blend_ps(_mm_mul_ps(_mm_permute_ps(v, 0xFF), _mm256_castps256_ps128(inv255)),
                                          _mm256_castps256_ps128(one), 0x8);
            v = _mm_mul_ps(v, f);
        }
        _mm_storeu_ps(o + 4 * x, v);
    }
}

// Two taps (two pixels) per fused multiply-add, in two running sums.
void horizontalRowAvx2(const Pixel* in, Pixel* out, const float* spread, const int* first, const int* count,
                       int taps, int outWidth) {
    const auto* source = reinterpret_cast<const float*>(in);
    auto* target = reinterpret_cast<float*>(out);
    for (int x = 0; x < outWidth; ++x) {
        const float* w = spread + std::ptrdiff_t(x) * taps * 4;
        const float* p = source + std::ptrdiff_t(first[x]) * 4;
        const int n = count[x];
        __m256 s0 = _mm256_setzero_ps();
        __m256 s1 = _mm256_setzero_ps();
        int k = 0;
        // Seven taps, for example, take one round of four here, one pair below and one single tap
        // at the end. The loads are unaligned because a window may start at any pixel, which
        // guarantees 16-byte alignment but not 32.
        for (; k + 4 <= n; k += 4) {
            s0 = _mm256_fmadd_ps(_mm256_loadu_ps(w + 4 * k), _mm256_loadu_ps(p + 4 * k), s0);
            s1 = _mm256_fmadd_ps(_mm256_loadu_ps(w + 4 * k + 8), _mm256_loadu_ps(p + 4 * k + 8), s1);
        }
        if (k + 2 <= n) {
            s0 = _mm256_fmadd_ps(_mm256_loadu_ps(w + 4 * k), _mm256_loadu_ps(p + 4 * k), s0);
            k += 2;
        }
        s0 = _mm256_add_ps(s0, s1);
        // The lower half holds the sum of the even taps and the upper half that of the odd ones;
        // together they make the one output pixel.
        __m128 sum = _mm_add_ps(_mm256_castps256_ps128(s0), _mm256_extractf128_ps(s0, 1));
        if (k < n) {
            sum = _mm_fmadd_ps(_mm_loadu_ps(w + 4 * k), _mm_loadu_ps(p + 4 * k), sum);
        }
        _mm_storeu_ps(target + 4 * x, sum);
    }
}

// Eight pixels side by side in four registers.
void verticalRowAvx2(const Pixel* const* rows, const float* w, int count, Pixel* sum, int width) {
    auto* s = reinterpret_cast<float*>(sum);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const auto* r0 = reinterpret_cast<const float*>(rows[0] + x);
        // The first tap starts the sums by plain multiplication, so here too `count` must be at
        // least 1.
        const __m256 w0 = _mm256_set1_ps(w[0]);
        __m256 a0 = _mm256_mul_ps(w0, _mm256_loadu_ps(r0));
        __m256 a1 = _mm256_mul_ps(w0, _mm256_loadu_ps(r0 + 8));
        __m256 a2 = _mm256_mul_ps(w0, _mm256_loadu_ps(r0 + 16));
        __m256 a3 = _mm256_mul_ps(w0, _mm256_loadu_ps(r0 + 24));
        for (int k = 1; k < count; ++k) {
            const auto* r = reinterpret_cast<const float*>(rows[k] + x);
            const __m256 wk = _mm256_set1_ps(w[k]);
            a0 = _mm256_fmadd_ps(wk, _mm256_loadu_ps(r), a0);
            a1 = _mm256_fmadd_ps(wk, _mm256_loadu_ps(r + 8), a1);
            a2 = _mm256_fmadd_ps(wk, _mm256_loadu_ps(r + 16), a2);
            a3 = _mm256_fmadd_ps(wk, _mm256_loadu_ps(r + 24), a3);
        }
        _mm256_storeu_ps(s + 4 * x, a0);
        _mm256_storeu_ps(s + 4 * x + 8, a1);
        _mm256_storeu_ps(s + 4 * x + 16, a2);
        _mm256_storeu_ps(s + 4 * x + 24, a3);
    }
    // Up to seven pixels remain and are summed one by one, with the same fused steps as the wide
    // loop.
    for (; x < width; ++x) {
        __m128 acc = _mm_mul_ps(_mm_set1_ps(w[0]), _mm_loadu_ps(reinterpret_cast<const float*>(rows[0] + x)));
        for (int k = 1; k < count; ++k) {
            acc = _mm_fmadd_ps(_mm_set1_ps(w[k]), _mm_loadu_ps(reinterpret_cast<const float*>(rows[k] + x)),
                               acc);
        }
        _mm_storeu_ps(s + 4 * x, acc);
    }
}

// Opaque rows only; a picture with alpha divides it out per pixel in the portable loop.
void storeRowAvx2(const Pixel* sums, unsigned char* out, int width, bool opaque) {
    if (!opaque) {
        // The call goes through the function pointer, so the loop that runs is the one built for
        // any processor and no copy of it is compiled here.
        portableRows().storeRow(sums, out, width, opaque);
        return;
    }
    const auto* s = reinterpret_cast<const float*>(sums);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 top = _mm256_set1_ps(255.0f);
    const __m256 half = _mm256_set1_ps(0.5f);
    // Alpha is the top byte of each little-endian pixel. Setting it with OR makes it 255 whatever
    // the sums gave.
    const __m128i solid = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // After the two packs the pixels lie 0, 2 | 1, 3 in the lanes.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 0, 0, 0, 0);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        // Clamping before the half is added keeps the largest value at 255.5, which truncates to
        // 255.
        const __m256 a = _mm256_min_ps(_mm256_max_ps(_mm256_loadu_ps(s + 4 * x), zero), top);
        const __m256 b = _mm256_min_ps(_mm256_max_ps(_mm256_loadu_ps(s + 4 * x + 8), zero), top);
        // The pack works within each 128-bit lane: `a` holds pixels 0 and 1, `b` holds 2 and 3, so
        // the lower lane receives 0, 2 and the upper one 1, 3.
        const __m256i words = _mm256_packus_epi32(_mm256_cvttps_epi32(_mm256_add_ps(a, half)),
                                                  _mm256_cvttps_epi32(_mm256_add_ps(b, half)));
        // Packing `words` with itself leaves the pixels as 0, 2, 0, 2 | 1, 3, 1, 3. Picking
        // elements 0, 4, 1, 5 restores 0, 1, 2, 3 in the lower half, the only half that is stored.
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words, words), order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * x),
                         _mm_or_si128(_mm256_castsi256_si128(bytes), solid));
    }
    for (; x < width; ++x) {
        const __m128 v =
            _mm_min_ps(_mm_max_ps(_mm_loadu_ps(s + 4 * x), _mm_setzero_ps()), _mm_set1_ps(255.0f));
        // The same rounding for a single pixel; the zero operand merely fills the unused half.
        const __m128i words =
            _mm_packus_epi32(_mm_cvttps_epi32(_mm_add_ps(v, _mm_set1_ps(0.5f))), _mm_setzero_si128());
        const int pixel = _mm_cvtsi128_si32(_mm_or_si128(_mm_packus_epi16(words, words), solid));
        std::memcpy(out + 4 * x, &pixel, sizeof pixel);
    }
}

} // namespace

const RowKernels& avx2Rows() {
    // The order must follow the fields of RowKernels, since the initialiser goes by position.
    static const RowKernels kernels{loadRowAvx2, horizontalRowAvx2, verticalRowAvx2, storeRowAvx2};
    return kernels;
}

} // namespace lumeno::imaging::resample
