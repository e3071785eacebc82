#pragma once

#include <QString>
#include <vector>

namespace lumeno::view {

// A paper size by its scanner size code (1 to 52), with its dimensions in centimetres.
struct ScanPaperSize {
    int code;
    const char* name;
    double widthCm;
    double heightCm;
};

// The sizes of ISO 216, ISO 269, JIS and US paper in code order; code 0 (no fixed size, the
// scanner's full area) is not among them.
const std::vector<ScanPaperSize>& scanPaperSizes();
// nullptr for code 0 and unknown codes.
const ScanPaperSize* scanPaperSize(int code);

// One entry of the paper list.
struct PaperEntry {
    int code; // 0 for the full scanner area
    QString text;
};

// The paper list for a scanner whose area reaches `maxWidthMm` x `maxHeightMm`: "Full Scanner
// size" first, then every size that fits, as "A4 (21.00 x 29.70)".
std::vector<PaperEntry> paperEntries(double maxWidthMm, double maxHeightMm);
// The index in `entries` of the size `widthMm` x `heightMm` (to half a millimetre), else 0.
int paperIndexOf(const std::vector<PaperEntry>& entries, double widthMm, double heightMm);

} // namespace lumeno::view
