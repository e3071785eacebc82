#pragma once

#include <QByteArray>
#include <QImage>

namespace lumeno::imaging::codecs {

bool looksLikeOra(const QByteArray& head);

// An OpenRaster document: its "mergedimage.png", or else the visible layers of "stack.xml"
// composed bottom to top with their opacity and offsets.
QImage decodeOra(const QByteArray& data);

} // namespace lumeno::imaging::codecs
