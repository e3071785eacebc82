/*
 * Loads the MediaInfo library at run time and turns one file into a version text and a report. A
 * read asks for the shared binding, which is loaded on demand, then makes a handle, opens the
 * file, copies the report out and frees the handle. The binding, the configured name and the load
 * count are changed under one mutex. Setting a name drops the binding, so the next use loads
 * again.
 */
#include "MediaInfoLibrary.h"

#include "core/DynamicLibrary.h"
#include "core/Trace.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

namespace lumeno::media {

namespace {

// The library's C interface as MediaInfoDLL.h declares it; the wide-character functions take
// wchar_t text on every system. Only New, Delete, Open, Close, Inform and Option are called; the
// others are bound so a library lacking them is recognised as not the expected one.
using NewFn = void* (*)();
using DeleteFn = void (*)(void*);
using OpenFn = std::size_t (*)(void*, const wchar_t*);
using CloseFn = void (*)(void*);
using InformFn = const wchar_t* (*)(void*, std::size_t);
using OptionFn = const wchar_t* (*)(void*, const wchar_t*, const wchar_t*);

struct Binding {
    core::DynamicLibrary library;
    NewFn New = nullptr;
    DeleteFn Delete = nullptr;
    OpenFn Open = nullptr;
    CloseFn Close = nullptr;
    InformFn Inform = nullptr;
    OptionFn Option = nullptr;
    bool bound = false;

    // The called functions are bound first, the others only looked up. The first missing name ends
    // the check and leaves later pointers null, so a binding that returns false here must not be
    // used.
    bool bindAll() {
        static constexpr const char* kOtherEntryPoints[] = {
            "MediaInfo_GetI",       "MediaInfo_Get",        "MediaInfo_State_Get", "MediaInfo_Count_Get",
            "MediaInfoA_New",       "MediaInfoA_Delete",    "MediaInfoA_Open",     "MediaInfoA_Close",
            "MediaInfoA_Inform",    "MediaInfoA_GetI",      "MediaInfoA_Get",      "MediaInfoA_Option",
            "MediaInfoA_State_Get", "MediaInfoA_Count_Get",
        };
        if (!(library.bind(New, "MediaInfo_New") && library.bind(Delete, "MediaInfo_Delete") &&
              library.bind(Open, "MediaInfo_Open") && library.bind(Close, "MediaInfo_Close") &&
              library.bind(Inform, "MediaInfo_Inform") && library.bind(Option, "MediaInfo_Option"))) {
            return false;
        }
        for (const char* name : kOtherEntryPoints) {
            if (!library.symbol(name)) {
                return false;
            }
        }
        return true;
    }
};

// Callers hold bindingMutex for as long as they use the returned reference.
QString& configuredName() {
    static QString name = QStringLiteral("libmediainfo.so.0");
    return name;
}

std::mutex bindingMutex;
int loads = 0;

std::unique_ptr<Binding>& binding() {
    static std::unique_ptr<Binding> b;
    return b;
}

// Holds the lock for the whole load, so two threads that arrive first share one binding. A failure
// is not remembered: the next call tries again.
Binding* loaded() {
    std::lock_guard lock(bindingMutex);
    auto& b = binding();
    if (b && b->bound) {
        return b.get();
    }
    auto fresh = std::make_unique<Binding>();
    if (!fresh->library.load(configuredName())) {
        core::debugTrace(QStringLiteral("MediaInfo: %1").arg(fresh->library.errorString()));
        return nullptr;
    }
    if (!fresh->bindAll()) {
        core::debugTrace(QStringLiteral("MediaInfo: %1 lacks an entry point").arg(configuredName()));
        return nullptr;
    }
    // The new binding goes into the shared slot only once it is complete, so a failed attempt
    // above never leaves a half-bound one there.
    fresh->bound = true;
    // Counts complete bindings only: a load, a change of name and another load give 2.
    ++loads;
    b = std::move(fresh);
    return b.get();
}

// Copies the text, so the result does not depend on the library's buffer; null gives a null
// string.
QString fromLibrary(const wchar_t* text) {
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

void MediaInfoLibrary::setLibraryName(const QString& fileName) {
    std::lock_guard lock(bindingMutex);
    configuredName() = fileName;
    binding().reset();
}

QString MediaInfoLibrary::libraryName() {
    std::lock_guard lock(bindingMutex);
    return configuredName();
}

bool MediaInfoLibrary::available() {
    return loaded() != nullptr;
}

int MediaInfoLibrary::timesLoaded() {
    std::lock_guard lock(bindingMutex);
    return loads;
}

std::optional<MediaInfoText> MediaInfoLibrary::read(const QString& fileName) {
    Binding* mi = loaded();
    if (!mi) {
        return std::nullopt;
    }
    MediaInfoText text;
    {
        // Without a handle the library answers from one buffer shared by all callers.
        std::lock_guard lock(bindingMutex);
        text.version = fromLibrary(mi->Option(nullptr, L"Info_Version", L""));
    }
    void* handle = mi->New();
    // Without a handle the caller still gets the version with an empty report, not nullopt, which
    // stands for a library that could not be loaded.
    if (!handle) {
        return text;
    }
    mi->Option(handle, L"CharSet", L"UTF-8");
    const std::wstring path = fileName.toStdWString();
    mi->Open(handle, path.c_str()); // a file it cannot read simply gives an empty report
    mi->Option(handle, L"Complete", L"");
    // Copied before Close and Delete, because the returned text belongs to the handle.
    text.report = fromLibrary(mi->Inform(handle, 0));
    mi->Close(handle);
    mi->Delete(handle);
    return text;
}

} // namespace lumeno::media
