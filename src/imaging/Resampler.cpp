#include "Resampler.h"

#include "PictureLimits.h"
#include "core/UserError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <numbers>
#include <thread>
#include <vector>

namespace lumeno::imaging {

namespace {

double lanczos3(double x) {
    x = std::abs(x);
    if (x < 1e-12) {
        return 1.0;
    }
    if (x >= 3.0) {
        return 0.0;
    }
    const double px = std::numbers::pi * x;
    return 3.0 * std::sin(px) * std::sin(px / 3.0) / (px * px);
}

// For every output index along one axis: the first input index and the weights of the input
// samples it takes, normalised to a sum of one. Rows of `weights` are `taps` long.
struct AxisWeights {
    int taps = 0;
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
};

AxisWeights axisWeights(int inSize, int outSize) {
    const double scale = double(inSize) / outSize;
    const double stretch = std::max(scale, 1.0); // widen the window when shrinking
    const double support = 3.0 * stretch;

    AxisWeights axis;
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
            row[k] = static_cast<float>(w[size_t(k)] / sum);
        }
    }
    return axis;
}

// Runs fn(begin, end) over [0, rows) in contiguous parts, one per thread; the calling thread
// takes the first part.
template <typename Fn> void forRowParts(int rows, int threads, Fn fn) {
    int n = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    n = std::clamp(n, 1, std::max(1, rows / 16));
    if (n == 1) {
        fn(0, rows, 0);
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(n - 1));
    for (int t = 1; t < n; ++t) {
        const int begin = int(std::int64_t(rows) * t / n);
        const int end = int(std::int64_t(rows) * (t + 1) / n);
        workers.emplace_back([=] { fn(begin, end, t); });
    }
    fn(0, int(std::int64_t(rows) / n), 0);
    for (auto& worker : workers) {
        worker.join();
    }
}

int threadCount(int threads) {
    return threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool isOpaque(const QImage& picture) {
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        const uchar* p = picture.constScanLine(y);
        uchar all = 255;
        for (int x = 0; x < width; ++x) {
            all &= p[4 * x + 3];
        }
        if (all != 255) {
            return false;
        }
    }
    return true;
}

// One pixel's B, G, R, A as four floats: the compiler maps each operation to one SIMD
// instruction, so the filters below work on whole pixels.
using Pixel = float __attribute__((vector_size(16)));

using Bytes = unsigned char __attribute__((vector_size(4)));
using Ints = int __attribute__((vector_size(16)));

// Source bytes to floats on the 0–255 scale, colour premultiplied by alpha unless every pixel is
// opaque.
void loadRow(const uchar* in, Pixel* out, int width, bool opaque) {
    constexpr float kInv255 = 1.0f / 255.0f;
    for (int x = 0; x < width; ++x) {
        Bytes b;
        std::memcpy(&b, in + 4 * x, sizeof b);
        Pixel v = __builtin_convertvector(b, Pixel);
        if (!opaque) {
            const float f = v[3] * kInv255;
            v *= Pixel{f, f, f, 1.0f};
        }
        out[x] = v;
    }
}

void horizontalRow(const Pixel* in, Pixel* out, const AxisWeights& axis, int outWidth) {
    for (int x = 0; x < outWidth; ++x) {
        const float* w = &axis.weights[size_t(x) * size_t(axis.taps)];
        const Pixel* p = in + axis.first[size_t(x)];
        const int n = axis.count[size_t(x)];
        Pixel sum = {0.0f, 0.0f, 0.0f, 0.0f};
        for (int k = 0; k < n; ++k) {
            sum += w[k] * p[k];
        }
        out[x] = sum;
    }
}

// Clamped to 0–255 and rounded half up, four channels at once.
inline Bytes toBytes(Pixel v) {
    const Pixel zero = {0.0f, 0.0f, 0.0f, 0.0f};
    const Pixel top = {255.0f, 255.0f, 255.0f, 255.0f};
    v = v < zero ? zero : v;
    v = v > top ? top : v;
    return __builtin_convertvector(__builtin_convertvector(v + 0.5f, Ints), Bytes);
}

void storeRow(const Pixel* sums, uchar* out, int width, bool opaque) {
    for (int x = 0; x < width; ++x) {
        Pixel v = sums[x];
        if (opaque) {
            v[3] = 255.0f;
        } else {
            const float a = std::clamp(v[3], 0.0f, 255.0f);
            const float f = a < 0.5f ? 0.0f : 255.0f / a;
            v *= Pixel{f, f, f, 1.0f};
        }
        const Bytes b = toBytes(v);
        std::memcpy(out + 4 * x, &b, sizeof b);
    }
}

// The most source rows one output row can need at once while the rows advance: the size of the
// ring of horizontally filtered rows.
int ringRows(const AxisWeights& vertical) {
    int rows = 1;
    int reached = 0;
    for (size_t y = 0; y < vertical.first.size(); ++y) {
        reached = std::max(reached, vertical.first[y] + vertical.count[y]);
        rows = std::max(rows, reached - vertical.first[y]);
    }
    return rows;
}

// Per thread: the converted source row and the ring of filtered rows, which stays small enough
// for the cache (a few dozen output-width rows) instead of a whole intermediate picture.
struct RowBuffers {
    std::vector<Pixel> source;
    std::vector<Pixel> ring;
    std::vector<Pixel> sum;
    std::vector<const Pixel*> rows;
};

} // namespace

QImage resampleLanczos3(const QImage& source, int width, int height, int threads) {
    if (source.isNull() || width <= 0 || height <= 0) {
        throw core::UserError(QStringLiteral("Cannot resize the picture to %1 × %2.").arg(width).arg(height));
    }
    const QImage in =
        source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    if (in.width() == width && in.height() == height) {
        return in.copy();
    }
    QImage out = allocatePicture(width, height, "Resize");
    const int inWidth = in.width();
    const int inHeight = in.height();
    const bool opaque = isOpaque(in);
    const int parts = threadCount(threads);

    try {
        const AxisWeights horizontal = axisWeights(inWidth, width);
        const AxisWeights vertical = axisWeights(inHeight, height);
        const int ring = ringRows(vertical);

        // Allocated here, so no thread can fail to get its memory.
        std::vector<RowBuffers> buffers(static_cast<size_t>(parts));
        for (RowBuffers& b : buffers) {
            b.source.resize(size_t(inWidth));
            b.ring.resize(size_t(ring) * size_t(width));
            b.sum.resize(size_t(width));
            b.rows.resize(size_t(ring));
        }

        uchar* bits = out.bits(); // detach once, before the threads write their rows
        const qsizetype outStride = out.bytesPerLine();
        forRowParts(height, parts, [&](int begin, int end, int part) {
            RowBuffers& b = buffers[size_t(part)];
            const auto ringRow = [&](int row) { return &b.ring[size_t(row % ring) * size_t(width)]; };
            int filtered = vertical.first[size_t(begin)]; // next source row to filter
            for (int y = begin; y < end; ++y) {
                const int first = vertical.first[size_t(y)];
                const int count = vertical.count[size_t(y)];
                for (filtered = std::max(filtered, first); filtered < first + count; ++filtered) {
                    loadRow(in.constScanLine(filtered), b.source.data(), inWidth, opaque);
                    horizontalRow(b.source.data(), ringRow(filtered), horizontal, width);
                }
                const float* w = &vertical.weights[size_t(y) * size_t(vertical.taps)];
                for (int k = 0; k < count; ++k) {
                    b.rows[size_t(k)] = ringRow(first + k);
                }
                Pixel* sum = b.sum.data();
                const Pixel* const* rows = b.rows.data();
                // Each output pixel sums its column in a register: one load per tap, no stores.
                for (int x = 0; x < width; ++x) {
                    Pixel acc = w[0] * rows[0][x];
                    for (int k = 1; k < count; ++k) {
                        acc += w[k] * rows[k][x];
                    }
                    sum[x] = acc;
                }
                storeRow(sum, bits + outStride * y, width, opaque);
            }
        });
    } catch (const std::bad_alloc&) {
        throw core::UserError(
            QStringLiteral("Not enough memory to resize the picture to %1 × %2.").arg(width).arg(height));
    }
    return out;
}

} // namespace lumeno::imaging
