#pragma once

#include "LoadedPicture.h"

namespace lumeno::imaging {

// The loader's own decode of one request, by the format registry's family of the file (raster,
// FreeImage's formats, vectors, camera RAW). A large JPEG hands over a reduced first paint before
// its full picture; a picture whose full decode would take more than `budget` bytes ends at
// OverBudget with a reduced decode, or with none when the whole picture is asked for and the
// tiled view copies the file to scratch (that copy's pass makes its first paint). The family is
// looked up in the request's registry, or in the registry file when it carries none. Throws
// DecodeError, or DecodeCancelled when superseded.
void decodeForScreen(const PictureRequest& request, qint64 budget, const DeliverPicture& deliver);

} // namespace lumeno::imaging
