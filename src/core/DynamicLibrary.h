#pragma once

#include <QString>
#include <memory>
#include <mutex>
#include <utility>

namespace lumeno::core {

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

// A library bound on first use and kept for the rest of the run. `Binding` holds a
// DynamicLibrary `library` and binds its entry points in `bool bindAll()`. Changing the name
// (tests point it at a missing or wrong library) drops the binding; the next use loads anew.
template <typename Binding> class LazyLibrary {
public:
    explicit LazyLibrary(QString fileName) : name_(std::move(fileName)) {}

    void setName(const QString& fileName) {
        std::lock_guard lock(mutex_);
        name_ = fileName;
        binding_.reset();
    }
    QString name() const {
        std::lock_guard lock(mutex_);
        return name_;
    }
    // nullptr while the library cannot be loaded or lacks an entry point.
    Binding* get() {
        std::lock_guard lock(mutex_);
        if (binding_) {
            return binding_.get();
        }
        auto fresh = std::make_unique<Binding>();
        if (!fresh->library.load(name_) || !fresh->bindAll()) {
            return nullptr;
        }
        binding_ = std::move(fresh);
        return binding_.get();
    }

private:
    mutable std::mutex mutex_;
    QString name_;
    std::unique_ptr<Binding> binding_;
};

} // namespace lumeno::core
