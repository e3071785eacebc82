#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikePcx(const QByteArray& head);

// ZSoft PCX: 1-bit (one plane, or four planes of the 16-colour palette), 2- and 4-bit
// palette, 8-bit palette or grey, 24-bit (three planes) and 32-bit (four planes); run-length
// encoded or raw.
QImage decodePcx(const QByteArray& data);

// 24-bit three-plane run-length encoded PCX (version 5); alpha is not kept.
QByteArray encodePcxBytes(const QImage& picture);
void encodePcx(const QImage& picture, const QString& path);

} // namespace lumeno::imaging::codecs
