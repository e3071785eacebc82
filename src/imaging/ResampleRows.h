#pragma once

#include <vector>

namespace lumeno::imaging::resample {

// One pixel's B, G, R, A as four floats on the 0–255 scale.
using Pixel = float __attribute__((vector_size(16)));

// For every output index along one axis: the first input index and the weights of the input
// samples it takes, normalised to a sum of one. Rows of `weights` are `taps` long; `spread`
// holds the same weights four times each (one per channel), so wide loops load them directly.
struct AxisWeights {
    int taps = 0;
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
    std::vector<float> spread;
};

AxisWeights lanczos3Weights(int inSize, int outSize);

// The row loops of the separable filter. Plain pointers only: the wide set is compiled for
// other instructions, and must not share inline code with the rest of the program.
struct RowKernels {
    // Source bytes (B, G, R, A) to floats, colour premultiplied by alpha unless `opaque`.
    void (*loadRow)(const unsigned char* in, Pixel* out, int width, bool opaque);
    // One filtered row: out[x] = Σ spread-weights × in[first[x] + k].
    void (*horizontalRow)(const Pixel* in, Pixel* out, const float* spread, const int* first,
                          const int* count, int taps, int outWidth);
    // One output row: sum[x] = Σ w[k] × rows[k][x].
    void (*verticalRow)(const Pixel* const* rows, const float* w, int count, Pixel* sum, int width);
    // Sums back to bytes, clamped to 0–255 and rounded half up; alpha undone unless `opaque`.
    void (*storeRow)(const Pixel* sums, unsigned char* out, int width, bool opaque);
};

// Built for any processor.
const RowKernels& portableRows();

// The fastest set this processor runs: on x86-64 with AVX2 and FMA, loops over two pixels at
// a time with fused multiply-adds (results may differ from the portable set by one level).
const RowKernels& bestRows();

} // namespace lumeno::imaging::resample
