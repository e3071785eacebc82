#pragma once

#include <QByteArray>
#include <QString>

namespace lumeno::album {

// Writes `bytes` to `path` through a temporary file renamed over it, like every output of the
// program, but without forcing the data to disk first: album files are made again in a moment,
// and a forced flush per file costs more than writing the page. Throws UserError.
void replaceFile(const QString& path, const QByteArray& bytes);

} // namespace lumeno::album
