#pragma once

#include "imaging/Animation.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeGif(const QByteArray& head);

// Every frame composed onto the logical screen as a viewer shows it (disposal and transparency
// honoured), with the file's total playing time.
Animation decodeGif(const QByteArray& data);

// Writes a still GIF89a. Up to 256 distinct colours are kept exactly; more are reduced to a
// palette made for the picture (median cut). Pixels with alpha below 128 become the transparent
// index. Atomic; throws UserError.
void encodeGif(const QImage& picture, const QString& path);

} // namespace lumeno::imaging::codecs
