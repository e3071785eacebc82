#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace lumeno::imaging::codecs {

bool looksLikeJng(const QByteArray& head);

// JPEG Network Graphics: the JPEG colour data (JDAT) with alpha from PNG-compressed samples
// (IDAT, 1 to 16 bits) or a JPEG grey image (JDAA).
QImage decodeJng(const QByteArray& data);

// The JPEG data's quality and progression; the defaults are the encoder's own when the user
// has never confirmed the options.
struct JngOptions {
    int quality = 90;
    bool progressive = false;
};

// The chunks of one JNG datastream (JHDR … IEND) without the signature, for JNG files and for
// the images inside MNG. Alpha goes into deflated 8-bit IDAT when the picture is not opaque.
QByteArray jngChunks(const QImage& picture, const JngOptions& options);

QByteArray encodeJngBytes(const QImage& picture, const JngOptions& options);
void encodeJng(const QImage& picture, const QString& path, const JngOptions& options);

// The same reading for a JNG datastream's chunks held in a list (MNG embeds them).
struct PngChunk;
QImage decodeJngChunks(const std::vector<PngChunk>& chunks);

} // namespace lumeno::imaging::codecs
