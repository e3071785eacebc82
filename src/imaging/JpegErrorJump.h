#pragma once

#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

namespace lumeno::imaging {

// libjpeg's error manager for callers that return on an error instead of exiting: an error jumps
// back to their setjmp on `jump` with libjpeg's text in `message`; warnings stay quiet (a damaged
// file that still gives a picture is shown, as by the other readers).
struct JpegErrorJump {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Makes `error` the error manager to put in a libjpeg object's `err`.
inline jpeg_error_mgr* jumpOnJpegError(JpegErrorJump& error) {
    jpeg_error_mgr* manager = jpeg_std_error(&error.pub);
    error.message[0] = '\0';
    manager->error_exit = [](j_common_ptr info) {
        auto* self = reinterpret_cast<JpegErrorJump*>(info->err);
        (*info->err->format_message)(info, self->message);
        std::longjmp(self->jump, 1);
    };
    manager->emit_message = [](j_common_ptr /*info*/, int /*level*/) {};
    return manager;
}

} // namespace lumeno::imaging
