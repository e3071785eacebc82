#pragma once

#include <QString>

namespace lumeno::core {

// The desktop's trash as freedesktop.org's Trash standard lays it out: the home trash
// ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash) for files on its file system, else the
// mount's $topdir/.Trash/$uid (when it exists with the sticky bit the standard asks for) or
// $topdir/.Trash-$uid. File managers list, restore and empty what is put there.

// One file put in the trash.
struct TrashedFile {
    QString trashedPath; // files/NAME
    QString infoPath;    // info/NAME.trashinfo, whose Path= names the original path
};

// Puts a copy of `path` in the trash, under the original's name and path, while the file itself
// stays where it is (a hard link when the trash is on the same file system, else a copy flushed
// to disk): the first step of replacing a file so that the old contents stay recoverable. The
// info file is written first (created exclusively, as the standard asks), the copy second,
// so a crash leaves at most an entry a file manager ignores. Throws UserError.
TrashedFile copyToTrash(const QString& path);

// Takes back what copyToTrash put there (after the replacement it was made for failed).
void removeFromTrash(const TrashedFile& trashed);

// The original path an info file names (percent-decoded, made absolute for a mount's trash);
// empty when it is not a trash info file.
QString trashInfoOriginalPath(const QString& infoPath);

} // namespace lumeno::core
