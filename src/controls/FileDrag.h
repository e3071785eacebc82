#pragma once

#include <QStringList>

class QMimeData;
class QWidget;

namespace lumeno::controls {

// Files as other programs take them from a drag: their addresses (text/uri-list) and, for
// programs that read only text, the paths one per line. The caller owns the data.
QMimeData* fileDragData(const QStringList& paths);

// Drags `paths` out of `source` (copied or linked, never moved: the user's files stay where
// they are); returns when the drop or the cancel is done.
void dragFiles(QWidget* source, const QStringList& paths);

} // namespace lumeno::controls
