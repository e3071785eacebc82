#pragma once

#include <memory>
#include <turbojpeg.h>

namespace lumeno::imaging {

// Owners for what TurboJPEG hands out: a compressor, decompressor or transformer handle, and a
// buffer it allocated for its output.
struct TurboHandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboHandle = std::unique_ptr<void, TurboHandleCloser>;

struct TurboBufferFree {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};
using TurboBuffer = std::unique_ptr<unsigned char, TurboBufferFree>;

} // namespace lumeno::imaging
