#pragma once

#include <QImage>

namespace lumeno::test {

// How two decodes of one file differ, channel by channel (alpha included).
struct PictureDifference {
    bool sameSize = false;
    int largest = 0;   // the largest difference of one channel
    double bias = 0.0; // the mean of ours − theirs: about −0.5 when ours truncates instead of rounding
    double meanAbsolute = 0.0;
};

PictureDifference differenceOf(const QImage& ours, const QImage& theirs);

} // namespace lumeno::test
