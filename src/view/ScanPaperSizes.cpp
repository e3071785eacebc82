/*
 * Holds the table of paper sizes and matches it against what a scanner reports: paperEntries
 * filters it by the device's area, paperIndexOf finds the entry for an area already set, and
 * scanPaperSize leads from a code back to the dimensions. The table is in centimetres while the
 * callers measure in millimetres, hence the factor 10 in the comparisons.
 */
#include "ScanPaperSizes.h"

#include <QCoreApplication>
#include <cmath>

namespace lumeno::view {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::view::ScanPaperSizes)
};

// Sizes of the same code are within a rounding of the standard's millimetres.
constexpr double kMatchMm = 0.5;

} // namespace

// Row n - 1 must hold code n, because scanPaperSize indexes by code without searching; a new size
// goes at the end with the next number. The table is built on the first call and then kept, so
// pointers into it stay valid.
const std::vector<ScanPaperSize>& scanPaperSizes() {
    static const std::vector<ScanPaperSize> sizes{
        {1, "A4", 21.0, 29.7},
        {2, "JIS B5", 18.2, 25.7},
        {3, "US Letter", 21.6, 27.9},
        {4, "US Legal", 21.6, 35.6},
        {5, "A5", 14.8, 21.0},
        {6, "ISO B4", 25.0, 35.3},
        {7, "ISO B6", 12.5, 17.6},
        {8, "US Ledger", 27.9, 43.2},
        {9, "US Executive", 18.4, 26.7},
        {10, "A3", 29.7, 42.0},
        {11, "ISO B3", 35.3, 50.0},
        {12, "A6", 10.5, 14.8},
        {13, "C4", 22.9, 32.4},
        {14, "C5", 16.2, 22.9},
        {15, "C6", 11.4, 16.2},
        {16, "4A0", 168.2, 237.8},
        {17, "2A0", 118.9, 168.2},
        {18, "A0", 84.1, 118.9},
        {19, "A1", 59.4, 84.1},
        {20, "A2", 42.0, 59.4},
        {21, "A7", 7.4, 10.5},
        {22, "A8", 5.2, 7.4},
        {23, "A9", 3.7, 5.2},
        {24, "A10", 2.6, 3.7},
        {25, "ISO B0", 100.0, 141.4},
        {26, "ISO B1", 70.7, 100.0},
        {27, "ISO B2", 50.0, 70.7},
        {28, "ISO B5", 17.6, 25.0},
        {29, "ISO B7", 8.8, 12.5},
        {30, "ISO B8", 6.2, 8.8},
        {31, "ISO B9", 4.4, 6.2},
        {32, "ISO B10", 3.1, 4.4},
        {33, "JIS B0", 103.0, 145.6},
        {34, "JIS B1", 72.8, 103.0},
        {35, "JIS B2", 51.5, 72.8},
        {36, "JIS B3", 36.4, 51.5},
        {37, "JIS B4", 25.7, 36.4},
        {38, "JIS B6", 12.8, 18.2},
        {39, "JIS B7", 9.1, 12.8},
        {40, "JIS B8", 6.4, 9.1},
        {41, "JIS B9", 4.5, 6.4},
        {42, "JIS B10", 3.2, 4.5},
        {43, "C0", 91.7, 129.7},
        {44, "C1", 64.8, 91.7},
        {45, "C2", 45.8, 64.8},
        {46, "C3", 32.4, 45.8},
        {47, "C7", 8.1, 11.4},
        {48, "C8", 5.7, 8.1},
        {49, "C9", 4.0, 5.7},
        {50, "C10", 2.8, 4.0},
        {51, "US Statement", 14.0, 21.6},
        {52, "Business card", 8.9, 5.1},
    };
    return sizes;
}

const ScanPaperSize* scanPaperSize(int code) {
    const auto& sizes = scanPaperSizes();
    if (code < 1 || code > static_cast<int>(sizes.size())) {
        return nullptr;
    }
    return &sizes[static_cast<std::size_t>(code - 1)];
}

std::vector<PaperEntry> paperEntries(double maxWidthMm, double maxHeightMm) {
    std::vector<PaperEntry> entries{{0, Texts::tr("Full Scanner size")}};
    for (const ScanPaperSize& size : scanPaperSizes()) {
        // Sizes are compared as listed, without turning the sheet. An area of 215.9 x 297 mm takes
        // US Letter, as 216 is within 216.4, but not US Legal, as 356 exceeds 297.5. An area of 0
        // x 0 leaves just the first entry.
        if (size.widthCm * 10 > maxWidthMm + kMatchMm || size.heightCm * 10 > maxHeightMm + kMatchMm) {
            continue;
        }
        entries.push_back({size.code, QStringLiteral("%1 (%2 x %3)")
                                          .arg(QLatin1String(size.name))
                                          .arg(size.widthCm, 0, 'f', 2)
                                          .arg(size.heightCm, 0, 'f', 2)});
    }
    return entries;
}

// The full-size entry has no row in the table, so the loop passes over it and it serves as the
// fallback. 215.9 x 279.4 mm finds US Letter, being off by 0.1 and 0.4. A NaN measure fails the
// comparisons and also ends at 0.
int paperIndexOf(const std::vector<PaperEntry>& entries, double widthMm, double heightMm) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ScanPaperSize* size = scanPaperSize(entries[i].code);
        if (size != nullptr && std::abs(size->widthCm * 10 - widthMm) <= kMatchMm &&
            std::abs(size->heightCm * 10 - heightMm) <= kMatchMm) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace lumeno::view
