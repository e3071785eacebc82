#pragma once

#include <QString>

namespace lumeno::app {

// A shared library opened at run time and bound by name, so the program runs (with the feature
// missing) where the library is not installed.
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary();

    // True when the library is (now) loaded. A failed attempt can be repeated.
    bool load(const QString& fileName);
    bool isLoaded() const { return handle_ != nullptr; }
    QString errorString() const { return error_; }

    // nullptr when the entry point is missing.
    void* symbol(const char* name) const;

    template <typename Fn> bool bind(Fn*& target, const char* name) const {
        target = reinterpret_cast<Fn*>(symbol(name));
        return target != nullptr;
    }

private:
    void* handle_ = nullptr;
    QString error_;
};

} // namespace lumeno::app
