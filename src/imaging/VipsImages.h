#pragma once

#include "VipsHeaders.h"

#include <QString>
#include <memory>

namespace lumeno::imaging {

// libvips is started once for the process, on first use.
void startVips();
// Starts libvips on this thread if it can, quietly otherwise (its users report the failure when
// they call startVips): libvips sets environment variables as it starts, which would race with
// any other thread reading the environment, so a user of worker threads calls this before it
// starts them.
void startVipsBeforeWorkers();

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
