#pragma once

#include "FormatRegistry.h"

#include <QImage>
#include <QString>

namespace lumeno::imaging {

// Decodes one file into a still picture by the registry's family, as the loader would show it
// (the first frame of an animation; SVG at the explorer preview's size). Throws DecodeError for
// files no picture family handles or that fail to decode.
QImage decodeByRegistry(const QString& fileName, const FormatRegistry& registry);

inline constexpr int kPreviewWidth = 264;
inline constexpr int kPreviewHeight = 200;

} // namespace lumeno::imaging
