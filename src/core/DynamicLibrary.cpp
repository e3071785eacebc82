/*
 * Wraps dlopen, dlsym and dlclose around one handle, which stays null until a load succeeds.
 */
#include "DynamicLibrary.h"

#include <QFile>
#include <dlfcn.h>

namespace lumeno::core {

DynamicLibrary::~DynamicLibrary() {
    if (handle_) {
        dlclose(handle_);
    }
}

bool DynamicLibrary::load(const QString& fileName) {
    if (handle_) {
        return true;
    }
    // RTLD_NOW resolves undefined functions here, so an unmet dependency fails the load, not a
    // later call.
    handle_ = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = reason ? QString::fromLocal8Bit(reason) : QStringLiteral("cannot load %1").arg(fileName);
    }
    return handle_ != nullptr;
}

void* DynamicLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace lumeno::core
