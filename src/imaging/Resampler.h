#pragma once

#include <QImage>

namespace lumeno::imaging {

namespace resample {
struct RowKernels;
}

// The program's best-quality resize: separable Lanczos-3 (window of three lobes, widened by the
// reduction factor when shrinking), computed on premultiplied colour so transparent pixels do
// not bleed their colour into the edges of opaque ones. The result is clamped to 0–255 and
// rounded half up. `threads` splits the rows across that many threads; 0 uses every core.
// Takes and returns QImage::Format_ARGB32 (other formats are converted first). Throws
// UserError when the size is not a picture or its memory cannot be had.
QImage resampleLanczos3(const QImage& source, int width, int height, int threads = 0);

// The same with a chosen set of row loops; the one above takes the fastest this processor runs.
QImage resampleLanczos3(const QImage& source, int width, int height, int threads,
                        const resample::RowKernels& kernels);

} // namespace lumeno::imaging
