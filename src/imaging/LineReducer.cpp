/*
 * Shrinks a picture by averaging blocks of pixels while its lines arrive one by one, so the
 * full-size picture need not be held. make fixes the block borders and the buffers; addLine then
 * wants the source lines in order from 0, once each, as it adds them to running sums. When a line
 * completes a row of blocks, finishRow writes the means and clears the sums. After the last line,
 * image copies the result into a new VipsImage.
 */
#include "LineReducer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace lumeno::imaging {

namespace {

// Gives reduced + 1 borders, the last equal to `whole`: 10 pixels in 4 blocks give 0, 2, 5, 7, 10,
// so block sizes differ by at most one and no pixel is left out. The product is taken in 64 bits
// because it can pass the range of int.
std::vector<int> blockStarts(int whole, int reduced) {
    std::vector<int> starts(std::size_t(reduced) + 1);
    for (int i = 0; i <= reduced; ++i) {
        starts[std::size_t(i)] = int(qint64(i) * whole / reduced);
    }
    return starts;
}

template <typename Sample>
void sumLine(const VipsPel* line, const std::vector<int>& columnStart, int bands, double* sums) {
    const auto* samples = reinterpret_cast<const Sample*>(line);
    const int columns = int(columnStart.size()) - 1;
    for (int column = 0; column < columns; ++column) {
        double* sum = sums + std::size_t(column) * std::size_t(bands);
        const Sample* end = samples + std::size_t(columnStart[std::size_t(column) + 1]) * std::size_t(bands);
        for (const Sample* at = samples + std::size_t(columnStart[std::size_t(column)]) * std::size_t(bands);
             at < end; at += bands) {
            for (int band = 0; band < bands; ++band) {
                sum[band] += double(at[band]);
            }
        }
    }
}

template <typename Sample>
void storeMeans(const double* sums, const std::vector<int>& columnStart, int bands, int rows, VipsPel* out) {
    auto* samples = reinterpret_cast<Sample*>(out);
    const int columns = int(columnStart.size()) - 1;
    for (int column = 0; column < columns; ++column) {
        // Not zero, since make refuses a size above the source's and so gives each block at least
        // one pixel.
        const double count =
            double(rows) * (columnStart[std::size_t(column) + 1] - columnStart[std::size_t(column)]);
        for (int band = 0; band < bands; ++band) {
            const std::size_t at = std::size_t(column) * std::size_t(bands) + std::size_t(band);
            const double mean = sums[at] / count;
            if constexpr (std::is_integral_v<Sample>) {
                // Rounds to the nearest, halves away from zero: samples 2 and 3 give 3, where a
                // plain cast would give 2. A mean lies between its smallest and largest sample, so
                // it fits the type.
                samples[at] = Sample(std::llround(mean));
            } else {
                samples[at] = Sample(mean);
            }
        }
    }
}

// Calls `run` with a value of the sample type of `format`; false for a format not averaged.
template <typename Run> bool withSampleType(VipsBandFormat format, Run&& run) {
    switch (format) {
    case VIPS_FORMAT_UCHAR:
        run(static_cast<unsigned char>(0));
        return true;
    case VIPS_FORMAT_CHAR:
        run(static_cast<signed char>(0));
        return true;
    case VIPS_FORMAT_USHORT:
        run(static_cast<unsigned short>(0));
        return true;
    case VIPS_FORMAT_SHORT:
        run(static_cast<short>(0));
        return true;
    case VIPS_FORMAT_UINT:
        run(static_cast<unsigned int>(0));
        return true;
    case VIPS_FORMAT_INT:
        run(0);
        return true;
    case VIPS_FORMAT_FLOAT:
        run(0.0F);
        return true;
    case VIPS_FORMAT_DOUBLE:
        run(0.0);
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<LineReducer> LineReducer::make(const VipsImage* like, QSize size) {
    // The empty callback just asks whether the format can be averaged. Later calls rely on that
    // and ignore withSampleType's result.
    if (size.isEmpty() || size.width() > like->Xsize || size.height() > like->Ysize ||
        !withSampleType(like->BandFmt, [](auto) {})) {
        return nullptr;
    }
    std::unique_ptr<LineReducer> reducer(new LineReducer());
    reducer->sourceWidth_ = like->Xsize;
    reducer->sourceHeight_ = like->Ysize;
    reducer->size_ = size;
    reducer->bands_ = like->Bands;
    reducer->format_ = like->BandFmt;
    reducer->interpretation_ = like->Type;
    reducer->columnStart_ = blockStarts(like->Xsize, size.width());
    reducer->rowStart_ = blockStarts(like->Ysize, size.height());
    reducer->sums_.assign(std::size_t(size.width()) * std::size_t(like->Bands), 0.0);
    reducer->pixels_.resize(std::size_t(size.width()) * std::size_t(size.height()) *
                            std::size_t(VIPS_IMAGE_SIZEOF_PEL(like)));
    return reducer;
}

void LineReducer::addLine(int y, const VipsPel* line) {
    withSampleType(format_,
                   [&](auto sample) { sumLine<decltype(sample)>(line, columnStart_, bands_, sums_.data()); });
    if (y + 1 == rowStart_[std::size_t(row_) + 1]) {
        finishRow();
    }
}

void LineReducer::finishRow() {
    const int rows = rowStart_[std::size_t(row_) + 1] - rowStart_[std::size_t(row_)];
    const std::size_t lineBytes = pixels_.size() / std::size_t(size_.height());
    VipsPel* out = pixels_.data() + std::size_t(row_) * lineBytes;
    withSampleType(format_, [&](auto sample) {
        storeMeans<decltype(sample)>(sums_.data(), columnStart_, bands_, rows, out);
    });
    std::fill(sums_.begin(), sums_.end(), 0.0);
    ++row_;
}

VipsRef LineReducer::image() const {
    VipsRef made(vips_image_new_from_memory_copy(pixels_.data(), pixels_.size(), size_.width(),
                                                 size_.height(), bands_, format_));
    if (made == nullptr) {
        return nullptr;
    }
    VipsImage* out = nullptr;
    // The memory image is made without the source's interpretation; the copy sets it, and holds
    // its own reference to `made`.
    if (vips_copy(made.get(), &out, "interpretation", interpretation_, nullptr) != 0) {
        return nullptr;
    }
    return VipsRef(out);
}

} // namespace lumeno::imaging
