/*
 * Binds libsane's entry points to typed function pointers, through one lazily opened library
 * object that the three static functions share.
 */
#include "SaneLibrary.h"

namespace lumeno::view {

namespace {

core::LazyLibrary<SaneLibrary>& lazy() {
    static core::LazyLibrary<SaneLibrary> lib(QStringLiteral("libsane.so.1"));
    return lib;
}

} // namespace

bool SaneLibrary::bindAll() {
    // The chain stops at the first symbol that does not bind and returns false, leaving the
    // pointers after it null, so the struct is usable only when this returned true.
    return library.bind(init, "sane_init") && library.bind(exit, "sane_exit") &&
           library.bind(getDevices, "sane_get_devices") && library.bind(open, "sane_open") &&
           library.bind(close, "sane_close") &&
           library.bind(optionDescriptor, "sane_get_option_descriptor") &&
           library.bind(controlOption, "sane_control_option") &&
           library.bind(getParameters, "sane_get_parameters") && library.bind(start, "sane_start") &&
           library.bind(read, "sane_read") && library.bind(cancel, "sane_cancel") &&
           library.bind(statusText, "sane_strstatus");
}

SaneLibrary* SaneLibrary::get() {
    return lazy().get();
}

void SaneLibrary::setLibraryName(const QString& fileName) {
    lazy().setName(fileName);
}

QString SaneLibrary::libraryName() {
    return lazy().name();
}

} // namespace lumeno::view
