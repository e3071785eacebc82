#pragma once

#include "VipsImages.h"

#include <QImage>
#include <QSize>
#include <memory>

namespace lumeno::imaging {

// A render of a picture drawn from tiles (TileSource::renderLater), set up on the thread that
// owns the source and made on any other: it holds its own references to libvips's images, so
// the source may be turned or closed meanwhile. Copies share one render, so one thread can
// cancel what another makes.
class TileRender {
public:
    TileRender() = default;
    // Takes `image`, the end of a pipeline of its own (never an image the source shares).
    explicit TileRender(VipsRef image);

    bool isNull() const { return state_ == nullptr; }
    QSize size() const;
    // Computes the pixels (the slow part: on a worker): ARGB32, or RGB32 when every pixel is
    // opaque, held where libvips wrote them. Null when the render was cancelled; throws
    // DecodeError when libvips fails.
    QImage make() const;
    // Stops the render at libvips's next check, from any thread; make returns null then.
    void cancel() const;
    bool isCancelled() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace lumeno::imaging
