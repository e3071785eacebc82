/*
 * Wraps one dlopen handle that load fills, symbol searches and the destructor closes, after which
 * pointers obtained from it must not be used.
 */
#include "DynamicLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <dlfcn.h>

namespace lumeno::core {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::core::DynamicLibrary)
};

} // namespace

DynamicLibrary::~DynamicLibrary() {
    if (handle_) {
        dlclose(handle_);
    }
}

bool DynamicLibrary::load(const QString& fileName) {
    if (handle_) {
        // A second call ignores its file name and keeps the library already loaded.
        return true;
    }
    // RTLD_NOW makes unresolved functions fail here, not at their first call.
    handle_ = dlopen(QFile::encodeName(fileName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        error_ = reason ? QString::fromLocal8Bit(reason) : Texts::tr("cannot load %1").arg(fileName);
    }
    return handle_ != nullptr;
}

void* DynamicLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

} // namespace lumeno::core
