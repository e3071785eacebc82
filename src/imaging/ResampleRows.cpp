/*
 * Computes the Lanczos-3 weights for one axis and holds the portable row loops that apply them. A
 * source row goes through loadRow and horizontalRow, several filtered rows are then summed by
 * verticalRow, and storeRow turns the sums into bytes. The horizontal loop reads the fourfold
 * `spread` weights, the vertical one the plain `weights`. bestRows chooses between these loops and
 * the AVX2 set.
 */
#include "ResampleRows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace lumeno::imaging::resample {

#if defined(LUMENO_AVX2_ROWS)
// ResampleRowsAvx2.cpp, compiled for AVX2 and FMA.
const RowKernels& avx2Rows();
#endif

namespace {

double lanczos3(double x) {
    x = std::abs(x);
    // The formula below would be 0/0 at the centre, where the limit is 1.
    if (x < 1e-12) {
        return 1.0;
    }
    if (x >= 3.0) {
        return 0.0;
    }
    const double px = std::numbers::pi * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

using Bytes = unsigned char __attribute__((vector_size(4)));
using Ints = int __attribute__((vector_size(16)));

void loadRow(const unsigned char* in, Pixel* out, int width, bool opaque) {
    constexpr float kInv255 = 1.0f / 255.0f;
    for (int x = 0; x < width; ++x) {
        Bytes b;
        std::memcpy(&b, in + 4 * x, sizeof b);
        Pixel v = __builtin_convertvector(b, Pixel);
        if (!opaque) {
            // Alpha itself is multiplied by 1 and stays on the 0–255 scale: colour 200 with alpha
            // 128 becomes about 100.4, alpha remains 128.
            const float f = v[3] * kInv255;
            v *= Pixel{f, f, f, 1.0f};
        }
        out[x] = v;
    }
}

// Two running sums: one sum would wait on its own previous add for every tap.
void horizontalRow(const Pixel* in, Pixel* out, const float* spread, const int* first, const int* count,
                   int taps, int outWidth) {
    for (int x = 0; x < outWidth; ++x) {
        const float* w = spread + std::ptrdiff_t(x) * taps * 4;
        const Pixel* p = in + first[x];
        const int n = count[x];
        Pixel s0 = {0.0f, 0.0f, 0.0f, 0.0f};
        Pixel s1 = s0;
        int k = 0;
        for (; k + 2 <= n; k += 2) {
            s0 += w[4 * k] * p[k];
            s1 += w[4 * k + 4] * p[k + 1];
        }
        // An odd count leaves one tap; a count of 1 comes straight here.
        if (k < n) {
            s0 += w[4 * k] * p[k];
        }
        out[x] = s0 + s1;
    }
}

// Four pixels side by side, so their sums run in parallel.
void verticalRow(const Pixel* const* rows, const float* w, int count, Pixel* sum, int width) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        // Tap 0 is read without a test, so `count` must be at least 1; lanczos3Weights keeps at
        // least one tap for every output.
        Pixel a0 = w[0] * rows[0][x];
        Pixel a1 = w[0] * rows[0][x + 1];
        Pixel a2 = w[0] * rows[0][x + 2];
        Pixel a3 = w[0] * rows[0][x + 3];
        for (int k = 1; k < count; ++k) {
            const Pixel* r = rows[k] + x;
            a0 += w[k] * r[0];
            a1 += w[k] * r[1];
            a2 += w[k] * r[2];
            a3 += w[k] * r[3];
        }
        sum[x] = a0;
        sum[x + 1] = a1;
        sum[x + 2] = a2;
        sum[x + 3] = a3;
    }
    for (; x < width; ++x) {
        Pixel acc = w[0] * rows[0][x];
        for (int k = 1; k < count; ++k) {
            acc += w[k] * rows[k][x];
        }
        sum[x] = acc;
    }
}

// Clamped to 0–255 and rounded half up, four channels at once.
inline Bytes toBytes(Pixel v) {
    const Pixel zero = {0.0f, 0.0f, 0.0f, 0.0f};
    const Pixel top = {255.0f, 255.0f, 255.0f, 255.0f};
    // The negative lobes of the filter can push sums below 0 or above 255, and the narrowing to
    // bytes would wrap them, so the clamp comes first.
    v = v < zero ? zero : v;
    v = v > top ? top : v;
    return __builtin_convertvector(__builtin_convertvector(v + 0.5f, Ints), Bytes);
}

void storeRow(const Pixel* sums, unsigned char* out, int width, bool opaque) {
    for (int x = 0; x < width; ++x) {
        Pixel v = sums[x];
        if (opaque) {
            v[3] = 255.0f;
        } else {
            const float a = std::clamp(v[3], 0.0f, 255.0f);
            // Alpha below 0.5 is stored as 0, so its colour is cleared instead of being divided by
            // almost nothing. Otherwise 100.4 at alpha 128 is scaled by 1.99 back to 200.
            const float f = a < 0.5f ? 0.0f : 255.0f / a;
            v *= Pixel{f, f, f, 1.0f};
        }
        const Bytes b = toBytes(v);
        std::memcpy(out + 4 * x, &b, sizeof b);
    }
}

} // namespace

AxisWeights lanczos3Weights(int inSize, int outSize) {
    const double scale = double(inSize) / outSize;
    const double stretch = std::max(scale, 1.0); // widen the window when shrinking
    const double support = 3.0 * stretch;

    AxisWeights axis;
    // Upper bound of the window once both ends are rounded outwards. Going from 1000 to 250
    // pixels, scale is 4, support 12 and taps 26; going from 100 to 200, support stays 3 and taps
    // is 8.
    axis.taps = std::min(inSize, static_cast<int>(std::ceil(support)) * 2 + 2);
    axis.first.resize(static_cast<size_t>(outSize));
    axis.count.resize(static_cast<size_t>(outSize));
    axis.weights.assign(static_cast<size_t>(outSize) * static_cast<size_t>(axis.taps), 0.0f);

    std::vector<double> w(static_cast<size_t>(axis.taps));
    for (int i = 0; i < outSize; ++i) {
        // Pixel centres line up: input pixel j covers [j, j + 1).
        const double centre = (i + 0.5) * scale;
        int lo = std::max(0, static_cast<int>(std::floor(centre - support)));
        int hi = std::min(inSize, static_cast<int>(std::ceil(centre + support)));
        hi = std::min(hi, lo + axis.taps);
        double sum = 0.0;
        for (int j = lo; j < hi; ++j) {
            w[size_t(j - lo)] = lanczos3((j + 0.5 - centre) / stretch);
            sum += w[size_t(j - lo)];
        }
        // Drop the zero tails, so exact positions cost one tap.
        while (hi - lo > 1 && std::abs(w[0]) < 1e-9) {
            // Shifting the weights together with `lo` keeps w[0] the weight of input pixel `lo`.
            // When the size of an axis does not change, only the centre tap is left.
            std::copy(w.begin() + 1, w.begin() + (hi - lo), w.begin());
            ++lo;
        }
        while (hi - lo > 1 && std::abs(w[size_t(hi - lo - 1)]) < 1e-9) {
            --hi;
        }
        if (std::abs(sum) < 1e-12) { // cannot happen with a centred window; nearest pixel then
            lo = std::clamp(static_cast<int>(centre), 0, inSize - 1);
            hi = lo + 1;
            w[0] = 1.0;
            sum = 1.0;
        }
        axis.first[size_t(i)] = lo;
        axis.count[size_t(i)] = hi - lo;
        float* row = &axis.weights[size_t(i) * size_t(axis.taps)];
        for (int k = 0; k < hi - lo; ++k) {
            // Dividing by the sum keeps flat areas flat, also at the borders where the window is
            // cut off. Entries past the count stay zero.
            row[k] = static_cast<float>(w[size_t(k)] / sum);
        }
    }
    axis.spread.resize(axis.weights.size() * 4);
    for (size_t i = 0; i < axis.weights.size(); ++i) {
        std::fill_n(axis.spread.begin() + std::ptrdiff_t(4 * i), 4, axis.weights[i]);
    }
    return axis;
}

const RowKernels& portableRows() {
    static const RowKernels kernels{loadRow, horizontalRow, verticalRow, storeRow};
    return kernels;
}

const RowKernels& bestRows() {
#if defined(LUMENO_AVX2_ROWS)
    // Tested once, on the first call. Both features are required because the wide loops use
    // instructions of each.
    static const bool wide = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    if (wide) {
        return avx2Rows();
    }
#endif
    return portableRows();
}

} // namespace lumeno::imaging::resample
