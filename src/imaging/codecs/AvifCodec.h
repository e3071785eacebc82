#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeAvif(const QByteArray& head);

// The primary picture of an AVIF file as straight 8-bit BGRA.
QImage decodeAvif(const QByteArray& data);

// Writes an 8-bit AVIF (YUV 4:4:4, alpha kept when not opaque) with libavif's default speed,
// atomically. Throws UserError with libavif's message when no encoder is available.
void encodeAvif(const QImage& picture, const QString& path);

} // namespace lumeno::imaging::codecs
