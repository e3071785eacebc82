#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace lumeno::core {

// Writes a whole file so that readers see either the old or the new content, never a torn one,
// even after a crash or a power cut: the bytes go to a temporary file in the target's folder,
// which is flushed to disk, renamed over the target and the folder flushed in turn. A replaced
// file keeps its permissions; a new file gets those of the process umask. A symbolic link is
// followed and its target replaced, so the link stays a link. Missing folders are created first.
// Throws UserError on failure; the previous file stays as it was.
void writeFileAtomically(const QString& path, const QByteArray& content);

// The same for writers that stream: `write` receives the temporary file's path and must
// produce the whole file there (returning false, or throwing, abandons it).
void writeFileAtomically(const QString& path, const std::function<bool(const QString& tempPath)>& write);

} // namespace lumeno::core
