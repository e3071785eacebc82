/*
 * Measures how far two decodes of one picture lie apart, as the largest channel difference, the
 * signed mean and the absolute mean, which all stay zero when the sizes differ.
 */
#include "PictureDifference.h"

#include <cstdlib>

namespace lumeno::test {

PictureDifference differenceOf(const QImage& ours, const QImage& theirs) {
    PictureDifference d;
    // Two null images have equal sizes too; refusing them keeps the divisor below from being zero.
    d.sameSize = ours.size() == theirs.size() && !ours.isNull();
    if (!d.sameSize) {
        return d;
    }
    const QImage a = ours.convertToFormat(QImage::Format_ARGB32);
    const QImage b = theirs.convertToFormat(QImage::Format_ARGB32);
    long long sum = 0;
    long long absolute = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int delta :
                 {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                d.largest = std::max(d.largest, std::abs(delta));
                // Opposite errors cancel here but not in absolute: +3 and −3 give bias 0, mean 3.
                sum += delta;
                absolute += std::abs(delta);
            }
        }
    }
    const double samples = 4.0 * a.width() * a.height();
    d.bias = static_cast<double>(sum) / samples;
    d.meanAbsolute = static_cast<double>(absolute) / samples;
    return d;
}

} // namespace lumeno::test
