#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::album {

// True when an archive entry name stays inside the folder it is extracted into: relative,
// without ".." segments, without a drive or backslash form that another system would read as
// a path outside.
bool isSafeEntryName(const QString& name);

// Extracts every entry of the ZIP archive into `folder`, keeping the stored relative paths and
// overwriting. The whole archive is checked first: when it cannot be opened or holds an entry
// that would land outside `folder`, nothing is written and UserError is thrown. Returns the
// files written.
QStringList extractArchive(const QString& archivePath, const QString& folder);

} // namespace lumeno::album
