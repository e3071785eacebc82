#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikePng(const QByteArray& head);

// Any PNG (palette, grey, 16-bit, transparency) as straight BGRA.
QImage decodePng(const QByteArray& data);

// True when the PNG carries an animation control chunk before its image data.
bool pngIsAnimated(const QByteArray& data);

// Writes `picture` as an 8-bit RGBA (or RGB when opaque) PNG, atomically. Throws UserError.
void encodePng(const QImage& picture, const QString& path);

} // namespace lumeno::imaging::codecs
