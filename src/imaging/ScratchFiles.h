#pragma once

#include <QString>

namespace lumeno::imaging {

// A tile pyramid's copy in the scratch folder, named Tiles-<uuid>.v. Its owner holds an
// advisory lock (flock) on it from before anything is written until the name is removed, so a
// copy whose program was killed or crashed is the only kind left unlocked, and the sweep below
// tells it from one still in use by this or another running instance sharing the folder.
class ScratchFile {
public:
    // Makes a new, empty, locked file in `folder` (which must exist); null when it cannot.
    static ScratchFile create(const QString& folder);

    ScratchFile() = default;
    ScratchFile(ScratchFile&& other) noexcept;
    ScratchFile& operator=(ScratchFile&& other) noexcept;
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    // Removes the name, then lets the lock go.
    ~ScratchFile();

    bool isNull() const { return descriptor_ < 0; }
    const QString& path() const { return path_; }

private:
    void release();

    QString path_;
    int descriptor_ = -1;
};

// Whether `name` is one a scratch copy is given (Tiles-*.v); no other name is ever swept.
bool isScratchFileName(const QString& name);

// Removes every regular file named as a scratch copy directly in `folder` whose lock can be
// taken at once: it belongs to no running program. Locked ones, symbolic links and anything
// else are left. Returns how many were removed; a missing folder has none.
int sweepScratchFolder(const QString& folder);

} // namespace lumeno::imaging
