#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

struct JpegHeader {
    int width = 0;
    int height = 0;
    bool cmyk = false;          // CMYK or YCCK samples
    bool adobeInverted = false; // an Adobe marker: CMYK stored inverted
};

bool looksLikeJpeg(const QByteArray& head);

JpegHeader readJpegHeader(const QByteArray& data);

// Decodes straight into BGRA. CMYK goes through its embedded profile to sRGB when it has one
// (RGB profiles are the caller's to apply). `scaleDenominator` (1, 2, 4 or 8) lets the decoder do the
// reduction in the DCT, which is far cheaper than resampling the full picture afterwards.
QImage decodeJpeg(const QByteArray& data, int scaleDenominator = 1);

// Told about the rows of a colour JPEG as the decoder finishes them (not for CMYK), so work on
// them can overlap the rest of the decode.
class DecodedRows {
public:
    virtual ~DecodedRows() = default;
    // Rows [0, rowsDone) of the picture at `bits` are final.
    virtual void rowsDone(uchar* bits, qsizetype stride, int width, int rowsDone) = 0;
    // The decode failed: stop touching the rows before the picture goes.
    virtual void abandon() = 0;
};

QImage decodeJpeg(const QByteArray& data, int scaleDenominator, DecodedRows* rows);

// How a JPEG is written: IJG quality scaling with baseline-compatible tables, one grey
// component instead of three colour ones, the simple progression script.
struct JpegOptions {
    int quality = 100; // 1–100
    bool grayScale = false;
    bool progressive = false;
};

// The whole JPEG file in memory (also the colour data of JNG and MNG). Transparent pixels are
// written as their colour. Throws UserError.
QByteArray encodeJpegBytes(const QImage& picture, const JpegOptions& options);

// Writes `picture` as a JPEG file, atomically. Throws UserError.
void encodeJpeg(const QImage& picture, const QString& path, const JpegOptions& options);

// A colour baseline JPEG of the given quality (1–100), atomically.
void encodeJpeg(const QImage& picture, const QString& path, int quality);

} // namespace lumeno::imaging::codecs
