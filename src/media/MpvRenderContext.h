#pragma once

#include "MpvLibrary.h"

#include <functional>
#include <memory>

namespace lumeno::media {

class MpvPlayer;

// libmpv's render context on one player: the video drawn with OpenGL into a framebuffer the
// program owns, which works alike on every window system. Made, used and destroyed with the same
// OpenGL context current; destroyed before the player's handle (libmpv requires it).
class MpvRenderContext {
public:
    // Made with the caller's OpenGL context current. `frameDue` runs on libmpv's threads whenever
    // a new frame should be drawn: it may only schedule a repaint, never call libmpv.
    // Returns nullptr (and libmpv's code in `code`) when libmpv refuses.
    static std::unique_ptr<MpvRenderContext> create(const MpvPlayer& player, std::function<void()> frameDue,
                                                    int* code = nullptr);
    ~MpvRenderContext();
    MpvRenderContext(const MpvRenderContext&) = delete;
    MpvRenderContext& operator=(const MpvRenderContext&) = delete;

    // Draws the current frame into the framebuffer `fbo` of `width` × `height` device pixels,
    // whose rows run bottom-up as OpenGL's do.
    void render(unsigned fbo, int width, int height);
    // After the drawn frame reached the screen, for libmpv's timing.
    void reportSwap();

private:
    MpvRenderContext(const MpvFunctions& mpv, std::function<void()> frameDue);
    static void onUpdate(void* self);

    const MpvFunctions& mpv_;
    std::function<void()> frameDue_;
    mpv_render_context* context_ = nullptr;
};

} // namespace lumeno::media
