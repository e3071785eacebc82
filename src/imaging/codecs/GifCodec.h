#pragma once

#include "imaging/Animation.h"

#include <QByteArray>

namespace lumeno::imaging::codecs {

bool looksLikeGif(const QByteArray& head);

// Every frame composed onto the logical screen as a viewer shows it (disposal and transparency
// honoured), with the file's total playing time.
Animation decodeGif(const QByteArray& data);

} // namespace lumeno::imaging::codecs
