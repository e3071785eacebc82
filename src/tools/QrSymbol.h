#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace lumeno::tools {

// Error-correction levels of a QR Code symbol, weakest first.
enum class QrLevel { L, M, Q, H };

// One QR Code symbol as its square matrix of modules, without the quiet zone.
struct QrSymbol {
    int version = 0; // 1..40
    QrLevel level = QrLevel::L;
    int size = 0;                      // modules per side: 17 + 4 × version
    std::vector<std::uint8_t> modules; // row by row, 1 for a dark module

    bool dark(int x, int y) const {
        return modules[std::size_t(y) * std::size_t(size) + std::size_t(x)] != 0;
    }
};

// The most bytes one symbol holds (version 40, level L, byte mode).
inline constexpr int kQrMaxBytes = 2953;

// Encodes `bytes` in the smallest symbol that holds them at level L, then raises the
// error-correction level as far as that same symbol size allows. Throws core::UserError for an
// empty text and for one too long for any symbol.
QrSymbol encodeQrBytes(const QByteArray& bytes);
// The same for a text, encoded as UTF-8.
QrSymbol encodeQrText(const QString& text);

// The typed text as the symbol carries it: lines joined by CR LF.
QString joinLinesWithCrLf(const QString& plainText);

// "L", "M", "Q" or "H".
QString levelName(QrLevel level);

} // namespace lumeno::tools
