/*
 * Sorts paths by what the file system says each one is, keeping the files' order and duplicates
 * and making names absolute.
 */
#include "DroppedFiles.h"

#include <QFileInfo>

namespace lumeno::shell {

DroppedFiles sortDroppedFiles(const QStringList& paths) {
    DroppedFiles dropped;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            if (dropped.folder.isEmpty()) {
                dropped.folder = info.absoluteFilePath();
            }
        } else if (info.isFile()) {
            dropped.files << info.absoluteFilePath();
        }
    }
    // One file anywhere in the list outweighs a folder, even one named earlier.
    if (!dropped.files.isEmpty()) {
        dropped.folder.clear();
    }
    return dropped;
}

} // namespace lumeno::shell
