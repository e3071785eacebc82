#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeNetpbm(const QByteArray& head);

// PBM, PGM, PPM (plain and binary, 8- and 16-bit), PAM (every tuple type) and PFM (floating
// point, tone-mapped by clamping to 0–1).
QImage decodeNetpbm(const QByteArray& data);

enum class NetpbmDepth {
    Rgb,        // PPM
    Grayscale,  // PGM
    BlackWhite, // PBM
    Auto,       // PGM when every pixel is grey, PPM otherwise
};

struct NetpbmOptions {
    bool binary = true; // false writes the plain (ASCII) variant
    NetpbmDepth depth = NetpbmDepth::Rgb;
};

// Each 8-bit component v counts as the 16-bit value v × 257. Grey is
// round(0.299 R + 0.587 G + 0.114 B) div 256 of those; black and white writes a pixel white when
// all three exceed 0x2F00. Alpha is not written.
QByteArray encodeNetpbmBytes(const QImage& picture, const NetpbmOptions& options);
void encodeNetpbm(const QImage& picture, const QString& path, const NetpbmOptions& options);

// The rules above for one pixel, for the writer and its tests.
int netpbmGreyLevel(QRgb colour);
bool netpbmIsWhite(QRgb colour);

} // namespace lumeno::imaging::codecs
