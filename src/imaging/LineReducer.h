#pragma once

#include "VipsImages.h"

#include <QSize>
#include <memory>
#include <vector>

namespace lumeno::imaging {

// Averages the lines of a picture, handed over top to bottom, into a picture of a smaller size,
// each of its pixels the mean of the block of source pixels it covers. It keeps one line of sums,
// so a pass that reads the file for another purpose makes the reduced copy on the way.
class LineReducer {
public:
    // Null when `like`'s band format is not one it averages (complex numbers) or `size` is not
    // smaller than `like`.
    static std::unique_ptr<LineReducer> make(const VipsImage* like, QSize size);

    // Line `y` of the source, in its format (lines come in order, each once).
    void addLine(int y, const VipsPel* line);
    // The reduced picture once every line is in, with the source's format and interpretation.
    VipsRef image() const;

private:
    LineReducer() = default;
    void finishRow();

    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    QSize size_;
    int bands_ = 0;
    VipsBandFormat format_ = VIPS_FORMAT_UCHAR;
    VipsInterpretation interpretation_ = VIPS_INTERPRETATION_sRGB;
    std::vector<int> columnStart_; // source column where each reduced column starts, and the end
    std::vector<int> rowStart_;
    std::vector<double> sums_; // the reduced row being summed, per pixel and band
    std::vector<unsigned char> pixels_;
    int row_ = 0; // the reduced row being summed
};

} // namespace lumeno::imaging
