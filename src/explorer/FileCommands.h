#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

namespace lumeno::explorer {

// Renames the entry at `fullPath` to `newName` in the same folder. Returns an empty text on
// success, else the message for the user (a name holding a path separator is refused).
QString renameEntry(const QString& fullPath, const QString& newName);

// What the clipboard holds for copied files: their addresses, which file managers paste as the
// files (GNOME's and its kin's own list too), and their names as text, one per line.
QMimeData* copiedFilesData(const QStringList& paths);

} // namespace lumeno::explorer
