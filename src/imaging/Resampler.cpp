#include "Resampler.h"

#include "PictureLimits.h"
#include "ResampleRows.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <new>
#include <thread>
#include <vector>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::Resampler)
};

using resample::AxisWeights;
using resample::Pixel;

// Runs fn(begin, end) over [0, rows) in contiguous parts, one per thread; the calling thread
// takes the first part.
template <typename Fn> void forRowParts(int rows, int threads, Fn fn) {
    int n = threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Each part gets at least 16 rows: 100 rows make six parts at most, and fewer than 32 stay on
    // the calling thread.
    n = std::clamp(n, 1, std::max(1, rows / 16));
    if (n == 1) {
        fn(0, rows, 0);
        return;
    }
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(n - 1));
    for (int t = 1; t < n; ++t) {
        // The end of one part is computed like the start of the next, so there are no gaps or
        // overlaps. 100 rows in six parts begin 0–16, 16–33, 33–50. The 64-bit product cannot
        // overflow.
        const int begin = int(std::int64_t(rows) * t / n);
        const int end = int(std::int64_t(rows) * (t + 1) / n);
        workers.emplace_back([=] { fn(begin, end, t); });
    }
    fn(0, int(std::int64_t(rows) / n), 0);
    for (auto& worker : workers) {
        // `fn` may refer to the caller's locals, so all parts must be done before returning.
        worker.join();
    }
}

int threadCount(int threads) {
    // Sizes the per-thread buffers. forRowParts may use fewer parts than this but never more, so
    // each part number has a buffer.
    return threads > 0 ? threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool isOpaque(const QImage& picture) {
    const int width = picture.width();
    const int height = picture.height();
    for (int y = 0; y < height; ++y) {
        const uchar* p = picture.constScanLine(y);
        uchar all = 255;
        for (int x = 0; x < width; ++x) {
            // The AND stays 255 only while every alpha in the row is 255.
            all &= p[4 * x + 3];
        }
        if (all != 255) {
            return false;
        }
    }
    return true;
}

// The most source rows one output row can need at once while the rows advance: the size of the
// ring of horizontally filtered rows.
int ringRows(const AxisWeights& vertical) {
    int rows = 1;
    int reached = 0;
    for (size_t y = 0; y < vertical.first.size(); ++y) {
        // `reached` never goes back, as filtered rows are not filtered again. Windows 0–4 and then
        // 2–7 give 5 and then 8, so the ring needs 8 - 2 = 6 rows.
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
    return resampleLanczos3(source, width, height, threads, resample::bestRows());
}

QImage resampleLanczos3(const QImage& source, int width, int height, int threads,
                        const resample::RowKernels& kernels) {
    if (source.isNull() || width <= 0 || height <= 0) {
        throw core::UserError(Texts::tr("Cannot resize the picture to %1 × %2.").arg(width).arg(height));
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
        const AxisWeights horizontal = resample::lanczos3Weights(inWidth, width);
        const AxisWeights vertical = resample::lanczos3Weights(inHeight, height);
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
                    kernels.loadRow(in.constScanLine(filtered), b.source.data(), inWidth, opaque);
                    kernels.horizontalRow(b.source.data(), ringRow(filtered), horizontal.spread.data(),
                                          horizontal.first.data(), horizontal.count.data(), horizontal.taps,
                                          width);
                }
                const float* w = &vertical.weights[size_t(y) * size_t(vertical.taps)];
                for (int k = 0; k < count; ++k) {
                    b.rows[size_t(k)] = ringRow(first + k);
                }
                kernels.verticalRow(b.rows.data(), w, count, b.sum.data(), width);
                kernels.storeRow(b.sum.data(), bits + outStride * y, width, opaque);
            }
        });
    } catch (const std::bad_alloc&) {
        throw core::UserError(
            Texts::tr("Not enough memory to resize the picture to %1 × %2.").arg(width).arg(height));
    }
    return out;
}

} // namespace lumeno::imaging
