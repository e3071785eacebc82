#pragma once

#include "JpegIndex.h"
#include "VipsImages.h"

#include <memory>

namespace lumeno::imaging {

// A libvips image of an indexed JPEG reduced by 2^`shrinkLog2` (0 to 3) whose pixels are decoded
// part by part from the index, each asked region on its own (any thread, any order): no level is
// ever decoded whole. Its header (bands, format, interpretation, resolution, ICC profile,
// orientation and the other metadata) is that of `like`, libvips's own reader of the same level,
// which it stands in for. Throws DecodeError when the two do not agree in size or layout.
VipsRef indexedJpegLevel(const std::shared_ptr<const JpegIndex>& index, int shrinkLog2, VipsImage* like);

} // namespace lumeno::imaging
