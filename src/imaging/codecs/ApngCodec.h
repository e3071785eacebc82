#pragma once

#include "imaging/Animation.h"

#include <QByteArray>

namespace lumeno::imaging::codecs {

// The frames of an animated PNG, each composed onto the full canvas as a viewer shows it
// (dispose and blend operations honoured), with the total playing time. A PNG without an
// animation control chunk, or without frames, gives no frames.
Animation decodeApng(const QByteArray& data);

} // namespace lumeno::imaging::codecs
