#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeAvif(const QByteArray& head);

// The primary picture of an AVIF file as straight 8-bit BGRA, as stored (neither its profile nor
// its rotation and mirror applied).
QImage decodeAvif(const QByteArray& data);

// What an AVIF file says about showing its picture, read without decoding it.
struct AvifProperties {
    QByteArray iccProfile; // embedded, or made from the nclx code points; empty: sRGB
    int orientation = 1;   // the irot and imir transforms as the equal EXIF orientation
};

// Empty properties when the file cannot be parsed.
AvifProperties readAvifProperties(const QByteArray& data);

// Writes an 8-bit AVIF (YUV 4:4:4, alpha kept when not opaque) with libavif's default speed,
// atomically. Throws UserError with libavif's message when no encoder is available.
// The metadata given (any may be empty) is stored in the file: libavif writes it itself, as
// exiv2 cannot write AVIF.
void encodeAvif(const QImage& picture, const QString& path, const QByteArray& exif = {},
                const QByteArray& xmp = {}, const QByteArray& iccProfile = {});

} // namespace lumeno::imaging::codecs
