#pragma once

#include <QString>

namespace lumeno::explorer {

// Renames the entry at `fullPath` to `newName` in the same folder. Returns an empty text on
// success, else the message for the user (a name holding a path separator is refused).
QString renameEntry(const QString& fullPath, const QString& newName);

} // namespace lumeno::explorer
