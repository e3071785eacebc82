#pragma once

#include <memory>

namespace lumeno::core {

// Calls a C library's own release function on what the library handed out.
template <auto Release> struct Releaser {
    template <typename T> void operator()(T* handle) const {
        if (handle != nullptr) {
            Release(handle);
        }
    }
};

// A C library's object that frees itself on every path, errors and exceptions included:
// Owned<heif_image, heif_image_release>. Take ownership at once, before checking the call's
// status: several libraries hand out an object and report an error with it.
template <typename T, auto Release> using Owned = std::unique_ptr<T, Releaser<Release>>;

} // namespace lumeno::core
