#pragma once

#include <QString>
#include <mpv/client.h>
#include <mpv/render.h>

namespace lumeno::media {

// The entry points of libmpv the player uses, looked up by name when the library is loaded.
struct MpvFunctions {
    decltype(&::mpv_client_api_version) clientApiVersion = nullptr;
    decltype(&::mpv_error_string) errorString = nullptr;
    decltype(&::mpv_free) free = nullptr;
    decltype(&::mpv_free_node_contents) freeNodeContents = nullptr;
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&::mpv_request_log_messages) requestLogMessages = nullptr;
    decltype(&::mpv_set_property) setProperty = nullptr;
    decltype(&::mpv_get_property) getProperty = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_command_string) commandString = nullptr;
    decltype(&::mpv_observe_property) observeProperty = nullptr;
    decltype(&::mpv_wait_event) waitEvent = nullptr;
    decltype(&::mpv_wakeup) wakeup = nullptr;
    // The render API: the video drawn by the program's own OpenGL widget.
    decltype(&::mpv_render_context_create) renderContextCreate = nullptr;
    decltype(&::mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
    decltype(&::mpv_render_context_update) renderContextUpdate = nullptr;
    decltype(&::mpv_render_context_render) renderContextRender = nullptr;
    decltype(&::mpv_render_context_report_swap) renderContextReportSwap = nullptr;
    decltype(&::mpv_render_context_free) renderContextFree = nullptr;
};

// libmpv, the system's shared library, opened on the first use and kept for the rest of the run.
// Only the user-interface thread loads it (the player is initialised there).
class MpvLibrary {
public:
    // The soname to open; tests point it at a missing or a wrong library.
    static void setLibraryName(const QString& fileName);
    static QString libraryName();

    // The bound entry points; nullptr when the library cannot be loaded or lacks one of them.
    // Each missing name is reported in an error box, once per library name.
    static const MpvFunctions* functions();
};

} // namespace lumeno::media
