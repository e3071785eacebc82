/*
 * Gives the atomic writer a callback that fills the temporary file and reports success only when
 * opening, writing every byte and flushing all worked.
 */
#include "ReplaceFile.h"

#include "core/AtomicFile.h"

#include <QFile>

namespace lumeno::album {

void replaceFile(const QString& path, const QByteArray& bytes) {
    core::writeFileAtomically(path, [&](const QString& tempPath) {
        QFile out(tempPath);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size() &&
               out.flush();
    });
}

} // namespace lumeno::album
