#pragma once

#include <QByteArray>

namespace lumeno::core {

// The toolkit wants a per-user runtime folder (XDG_RUNTIME_DIR) and complains on standard error
// when the session gives none, as under cron, ssh or a container. When none is set, this makes a
// private one for the life of the process: a fresh folder under the temporary folder, mode 0700,
// owned by the user, named in XDG_RUNTIME_DIR, and removed with everything in it when this object
// goes. Make it before the application object, so it is there when the toolkit looks.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    // The folder made here; empty when the session had one (or none could be made).
    const QByteArray& madeFolder() const { return made_; }

private:
    QByteArray made_;
};

} // namespace lumeno::core
