#pragma once

#include <QString>
#include <QStringList>

namespace lumeno::shell {

// What files dropped on the window (or handed over by a later start) open: the files in the
// image view, the first shown and the others next with the viewer's keys; when there is no file
// but a folder, the explorer shows the first folder. Names that are neither are left out.
struct DroppedFiles {
    QStringList files;
    QString folder;
};

DroppedFiles sortDroppedFiles(const QStringList& paths);

} // namespace lumeno::shell
