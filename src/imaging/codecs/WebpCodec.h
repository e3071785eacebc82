#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeWebp(const QByteArray& head);

// A still WebP, or the first frame of an animated one, as straight BGRA.
QImage decodeWebp(const QByteArray& data);

struct WebpOptions {
    float quality = 100.0f; // 0–100
    bool lossless = false;
};

// Writes a still WebP (with alpha when the picture is not opaque), atomically. Throws UserError.
void encodeWebp(const QImage& picture, const QString& path, const WebpOptions& options);

} // namespace lumeno::imaging::codecs
