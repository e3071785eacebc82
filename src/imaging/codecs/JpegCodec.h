#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

struct JpegHeader {
    int width = 0;
    int height = 0;
};

bool looksLikeJpeg(const QByteArray& head);

JpegHeader readJpegHeader(const QByteArray& data);

// Decodes straight into BGRA. `scaleDenominator` (1, 2, 4 or 8) lets the decoder do the
// reduction in the DCT, which is far cheaper than resampling the full picture afterwards.
QImage decodeJpeg(const QByteArray& data, int scaleDenominator = 1);


// Writes `picture` as a baseline JPEG of the given quality (1–100), atomically. Transparent
// pixels are written as their colour. Throws UserError.
void encodeJpeg(const QImage& picture, const QString& path, int quality);

} // namespace lumeno::imaging::codecs
