#include "RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace lumeno::core {

RuntimeFolder::RuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    // mkdtemp makes the folder with mode 0700 for the calling user, under a name nobody else holds.
    QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/lumeno2-runtime-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        return; // the toolkit then falls back to its own folder, and says so
    }
    made_ = pattern;
    qputenv("XDG_RUNTIME_DIR", made_);
}

RuntimeFolder::~RuntimeFolder() {
    if (made_.isEmpty()) {
        return;
    }
    QDir(QFile::decodeName(made_)).removeRecursively();
    qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace lumeno::core
