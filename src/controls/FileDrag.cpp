/*
 * Packs file paths as URLs and as text, made absolute so that they do not depend on this program's
 * current folder, and runs the drag that offers them.
 */
#include "FileDrag.h"

#include <QDrag>
#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace lumeno::controls {

QMimeData* fileDragData(const QStringList& paths) {
    QList<QUrl> urls;
    QStringList absolute;
    for (const QString& path : paths) {
        absolute << QFileInfo(path).absoluteFilePath();
        urls << QUrl::fromLocalFile(absolute.back());
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    data->setText(absolute.join(QLatin1Char('\n')));
    return data;
}

void dragFiles(QWidget* source, const QStringList& paths) {
    if (paths.isEmpty()) {
        return;
    }
    auto* drag = new QDrag(source);
    // The drag takes ownership of the data, so it is not deleted here.
    drag->setMimeData(fileDragData(paths));
    drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);
}

} // namespace lumeno::controls
