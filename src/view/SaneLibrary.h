#pragma once

#include "core/DynamicLibrary.h"

#include <QString>
#include <sane/sane.h>

namespace lumeno::view {

// libsane, the platform's scanner interface, opened on first use so the program runs (without
// scanning) where it is not installed.
struct SaneLibrary {
    core::DynamicLibrary library;
    SANE_Status (*init)(SANE_Int*, SANE_Auth_Callback) = nullptr;
    void (*exit)() = nullptr;
    SANE_Status (*getDevices)(const SANE_Device***, SANE_Bool) = nullptr;
    SANE_Status (*open)(SANE_String_Const, SANE_Handle*) = nullptr;
    void (*close)(SANE_Handle) = nullptr;
    const SANE_Option_Descriptor* (*optionDescriptor)(SANE_Handle, SANE_Int) = nullptr;
    SANE_Status (*controlOption)(SANE_Handle, SANE_Int, SANE_Action, void*, SANE_Int*) = nullptr;
    SANE_Status (*getParameters)(SANE_Handle, SANE_Parameters*) = nullptr;
    SANE_Status (*start)(SANE_Handle) = nullptr;
    SANE_Status (*read)(SANE_Handle, SANE_Byte*, SANE_Int, SANE_Int*) = nullptr;
    void (*cancel)(SANE_Handle) = nullptr;
    SANE_String_Const (*statusText)(SANE_Status) = nullptr;

    bool bindAll();

    // The loaded library, nullptr when it or an entry point is missing.
    static SaneLibrary* get();
    // The soname to open; tests point it elsewhere to see the "not installed" path.
    static void setLibraryName(const QString& fileName);
    static QString libraryName();
};

} // namespace lumeno::view
