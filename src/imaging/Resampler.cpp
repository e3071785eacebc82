#include "Resampler.h"

#include "PictureLimits.h"

#include "app/UserError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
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
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* p = picture.constScanLine(y);
        uchar all = 255;
        for (int x = 0; x < picture.width(); ++x) {
            all &= p[4 * x + 3];
        }
        if (all != 255) {
            return false;
        }
    }
    return true;
}

// Source bytes B, G, R, A to premultiplied floats on the 0–255 scale.
void premultiplyRow(const uchar* in, float* out, int width) {
    constexpr float kInv255 = 1.0f / 255.0f;
    for (int x = 0; x < width; ++x) {
        const float a = in[4 * x + 3];
        const float f = a * kInv255;
        out[4 * x + 0] = in[4 * x + 0] * f;
        out[4 * x + 1] = in[4 * x + 1] * f;
        out[4 * x + 2] = in[4 * x + 2] * f;
        out[4 * x + 3] = a;
    }
}

void horizontalRow(const float* in, float* out, const AxisWeights& axis, int outWidth) {
    for (int x = 0; x < outWidth; ++x) {
        const float* w = &axis.weights[size_t(x) * size_t(axis.taps)];
        const float* p = in + size_t(axis.first[size_t(x)]) * 4;
        const int n = axis.count[size_t(x)];
        float s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (int k = 0; k < n; ++k) {
            s0 += w[k] * p[4 * k + 0];
            s1 += w[k] * p[4 * k + 1];
            s2 += w[k] * p[4 * k + 2];
            s3 += w[k] * p[4 * k + 3];
        }
        out[4 * x + 0] = s0;
        out[4 * x + 1] = s1;
        out[4 * x + 2] = s2;
        out[4 * x + 3] = s3;
    }
}

inline uchar toByte(float v) {
    return static_cast<uchar>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
}

void storeRow(const float* sums, uchar* out, int width, bool opaque) {
    if (opaque) {
        for (int x = 0; x < width; ++x) {
            out[4 * x + 0] = toByte(sums[4 * x + 0]);
            out[4 * x + 1] = toByte(sums[4 * x + 1]);
            out[4 * x + 2] = toByte(sums[4 * x + 2]);
            out[4 * x + 3] = 255;
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        const float a = std::clamp(sums[4 * x + 3], 0.0f, 255.0f);
        const uchar alpha = static_cast<uchar>(a + 0.5f);
        const float f = alpha == 0 ? 0.0f : 255.0f / a;
        out[4 * x + 0] = toByte(sums[4 * x + 0] * f);
        out[4 * x + 1] = toByte(sums[4 * x + 1] * f);
        out[4 * x + 2] = toByte(sums[4 * x + 2] * f);
        out[4 * x + 3] = alpha;
    }
}

} // namespace

QImage resampleLanczos3(const QImage& source, int width, int height, int threads) {
    if (source.isNull() || width <= 0 || height <= 0) {
        throw app::UserError(QStringLiteral("Cannot resize the picture to %1 × %2.").arg(width).arg(height));
    }
    const QImage in = source.format() == QImage::Format_ARGB32 ? source
                                                                : source.convertToFormat(QImage::Format_ARGB32);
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

        // Only the source rows some output row reads need the horizontal pass.
        const int rowLo = vertical.first.front();
        const int rowHi = vertical.first.back() + vertical.count.back();
        const size_t stride = size_t(width) * 4;
        // Every element is written by the horizontal pass before it is read: no zero fill.
        const std::unique_ptr<float[]> between(new float[size_t(rowHi - rowLo) * stride]);

        // One row buffer per thread, allocated here so no thread can fail to get memory.
        std::vector<std::vector<float>> scratch(size_t(parts),
                                                std::vector<float>(std::max(size_t(inWidth) * 4, stride)));
        forRowParts(rowHi - rowLo, parts, [&](int begin, int end, int part) {
            std::vector<float>& row = scratch[size_t(part)];
            for (int y = begin; y < end; ++y) {
                premultiplyRow(in.constScanLine(rowLo + y), row.data(), inWidth);
                horizontalRow(row.data(), &between[size_t(y) * stride], horizontal, width);
            }
        });

        uchar* bits = out.bits(); // detach once, before the threads write their rows
        const qsizetype outStride = out.bytesPerLine();
        forRowParts(height, parts, [&](int begin, int end, int part) {
            float* acc = scratch[size_t(part)].data();
            for (int y = begin; y < end; ++y) {
                std::fill(acc, acc + stride, 0.0f);
                const float* w = &vertical.weights[size_t(y) * size_t(vertical.taps)];
                const int first = vertical.first[size_t(y)] - rowLo;
                for (int k = 0; k < vertical.count[size_t(y)]; ++k) {
                    const float wk = w[k];
                    const float* src = &between[size_t(first + k) * stride];
                    for (size_t i = 0; i < stride; ++i) {
                        acc[i] += wk * src[i];
                    }
                }
                storeRow(acc, bits + outStride * y, width, opaque);
            }
        });
    } catch (const std::bad_alloc&) {
        throw app::UserError(QStringLiteral("Not enough memory to resize the picture to %1 × %2.")
                                 .arg(width)
                                 .arg(height));
    }
    return out;
}

} // namespace lumeno::imaging
