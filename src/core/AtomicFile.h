#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace lumeno::core {

class QIODeviceWriter;

// Writes a whole file so that readers see either the old or the new content, never a torn one:
// the bytes go to a temporary file in the target's folder, which is renamed over the target
// only when complete. Missing folders are created first. Throws UserError on failure; the
// previous file stays as it was.
void writeFileAtomically(const QString& path, const QByteArray& content);

// The same for writers that stream: `write` receives the temporary file's path and must
// produce the whole file there (returning false, or throwing, abandons it).
void writeFileAtomically(const QString& path, const std::function<bool(const QString& tempPath)>& write);

} // namespace lumeno::core
