/*
 * Ties a libmpv OpenGL render context to a C++ object and draws frames into a framebuffer the
 * caller names. `create` builds the object, lets libmpv fill in its context and only then
 * registers the update callback, which forwards to `frameDue_`. The owner answers with `render`,
 * then `reportSwap`; the destructor undoes the steps in reverse.
 */
#include "MpvRenderContext.h"

#include "MpvPlayer.h"

#include <QOpenGLContext>
#include <mpv/render_gl.h>

namespace lumeno::media {

namespace {

// libmpv looks up its OpenGL functions here, so `create` needs a current context: without one each
// lookup yields null.
void* glProcAddress(void* /*unused*/, const char* name) {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    return current ? reinterpret_cast<void*>(current->getProcAddress(name)) : nullptr;
}

} // namespace

MpvRenderContext::MpvRenderContext(const MpvFunctions& mpv, std::function<void()> frameDue)
    : mpv_(mpv), frameDue_(std::move(frameDue)) {}

std::unique_ptr<MpvRenderContext> MpvRenderContext::create(const MpvPlayer& player,
                                                           std::function<void()> frameDue, int* code) {
    const MpvFunctions* mpv = player.functions();
    if (!player.hasHandle() || !mpv) {
        if (code) {
            *code = MPV_ERROR_UNINITIALIZED;
        }
        return nullptr;
    }
    // Held by pointer from the start: the address given to the callback below stays valid when
    // ownership moves to the caller.
    std::unique_ptr<MpvRenderContext> made(new MpvRenderContext(*mpv, std::move(frameDue)));
    mpv_opengl_init_params glParams{&glProcAddress, nullptr};
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, apiType},
                                 {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glParams},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    const int result = mpv->renderContextCreate(&made->context_, player.handle(), params);
    if (code) {
        *code = result;
    }
    if (result < 0) {
        // Leaves nothing for the destructor to unregister or free when `made` goes out of scope.
        made->context_ = nullptr;
        return nullptr;
    }
    mpv->renderContextSetUpdateCallback(made->context_, &MpvRenderContext::onUpdate, made.get());
    return made;
}

MpvRenderContext::~MpvRenderContext() {
    if (context_) {
        // No callback after this one returns: the frame handler may go away with us.
        mpv_.renderContextSetUpdateCallback(context_, nullptr, nullptr);
        mpv_.renderContextFree(context_);
    }
}

void MpvRenderContext::onUpdate(void* self) {
    static_cast<MpvRenderContext*>(self)->frameDue_();
}

void MpvRenderContext::render(unsigned fbo, int width, int height) {
    // Clears the flags libmpv set with its callback; the frame is drawn whatever they say, since
    // the widget repaints for other reasons too (resizes, exposure).
    mpv_.renderContextUpdate(context_);
    // The final 0 leaves the framebuffer's internal format unspecified. `target` and `flipY` are
    // locals passed by address, so they must outlive the render call.
    mpv_opengl_fbo target{static_cast<int>(fbo), width, height, 0};
    int flipY = 1;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                 {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_.renderContextRender(context_, params);
}

void MpvRenderContext::reportSwap() {
    mpv_.renderContextReportSwap(context_);
}

} // namespace lumeno::media
