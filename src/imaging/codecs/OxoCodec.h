#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

bool looksLikeOxo(const QByteArray& head);

// A PhoXo layered document: its visible layers flattened bottom to top with their offsets,
// opacity and blend modes onto a transparent canvas.
QImage decodeOxo(const QByteArray& data);

} // namespace lumeno::imaging::codecs
