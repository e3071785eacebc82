#include "TileRender.h"

#include "DecodeError.h"
#include "VipsHeaders.h"

#include <QCoreApplication>
#include <atomic>
#include <cstring>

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
    // The pixels stay where libvips wrote them, turned from its RGBA into the toolkit's own
    // order in place, so a printer's engine takes them without a copy of its own; opaque ones
    // say so, which spares it a mask.
    auto* pixels = static_cast<uchar*>(memory);
    const qsizetype count = qsizetype(image->Xsize) * image->Ysize;
    bool opaque = true;
    for (qsizetype i = 0; i < count; ++i) {
        uchar* pixel = pixels + i * 4;
        const QRgb value = qRgba(pixel[0], pixel[1], pixel[2], pixel[3]);
        std::memcpy(pixel, &value, sizeof value);
        opaque = opaque && qAlpha(value) == 255;
    }
    return {pixels,
            image->Xsize,
            image->Ysize,
            qsizetype(image->Xsize) * 4,
            opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32,
            [](void* data) { g_free(data); },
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
