#include "TileRender.h"

#include "DecodeError.h"
#include "VipsHeaders.h"

#include <QCoreApplication>
#include <atomic>

namespace lumeno::imaging {

struct TileRender::State {
    VipsRef image;
    std::atomic<bool> cancelled{false};
};

TileRender::TileRender(VipsRef image) : state_(std::make_shared<State>()) {
    state_->image = std::move(image);
}

QSize TileRender::size() const {
    if (state_ == nullptr) {
        return {};
    }
    return {state_->image->Xsize, state_->image->Ysize};
}

QImage TileRender::make() const {
    if (state_ == nullptr || state_->cancelled) {
        return {};
    }
    VipsImage* image = state_->image.get();
    std::size_t length = 0;
    void* memory = vips_image_write_to_memory(image, &length);
    if (memory == nullptr) {
        if (state_->cancelled) {
            vips_error_clear();
            return {};
        }
        throw DecodeError(
            QCoreApplication::translate("lumeno::imaging::TileSource", "Cannot render the picture: %1")
                .arg(takeVipsError()));
    }
    // The pixels stay where libvips wrote them, freed with the last copy of the picture.
    return {static_cast<uchar*>(memory),
            image->Xsize,
            image->Ysize,
            qsizetype(image->Xsize) * 4,
            QImage::Format_RGBA8888,
            [](void* pixels) { g_free(pixels); },
            memory};
}

void TileRender::cancel() const {
    if (state_ != nullptr) {
        state_->cancelled = true;
        // libvips checks the flag each time it asks for a part of the image.
        vips_image_set_kill(state_->image.get(), TRUE);
    }
}

bool TileRender::isCancelled() const {
    return state_ != nullptr && state_->cancelled;
}

} // namespace lumeno::imaging
