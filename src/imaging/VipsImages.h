#pragma once

#include "VipsHeaders.h"

#include <QString>
#include <memory>

namespace lumeno::imaging {

// libvips is started once for the process, on first use (thread-safe).
void startVips();
// Settles what libvips would otherwise write into the environment as it starts (its install
// prefix, VIPSHOME): writing the environment while another thread reads it crashes that
// thread, and libvips starts on whichever worker first needs it. Called first thing in main,
// before any thread exists.
void prepareVipsEnvironment(const char* argv0);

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
