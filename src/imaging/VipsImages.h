#pragma once

#include "VipsHeaders.h"

#include <QString>
#include <memory>

namespace lumeno::imaging {

// libvips is started once for the process, on first use (thread-safe).
void startVips();

// A libvips image reference; unreferenced on every path.
struct VipsUnref {
    void operator()(VipsImage* image) const;
};
using VipsRef = std::unique_ptr<VipsImage, VipsUnref>;

// A new reference to `image` (which the caller keeps).
VipsRef shareVips(VipsImage* image);

// libvips's error buffer as the reason of a failure, the buffer cleared.
QString takeVipsError();

// Throws DecodeError with `what` and libvips's reason when `status` is not 0; else returns `image`.
VipsRef checkedVips(int status, VipsImage* image, const QString& what);

} // namespace lumeno::imaging
