#pragma once

#include "imaging/TileRender.h"

#include <QFutureWatcher>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

class QPrinter;

namespace lumeno::view {

// One page of a picture drawn from tiles, printed off the user-interface thread: its render at
// the printer's resolution is made on a worker, which then paints it on the printer (the page
// description and the hand-over to the printing system are work of the render's size too), so
// the window never waits. The printer belongs to the job until `finished`; nothing else may
// touch it meanwhile.
class TiledPrintJob : public QObject {
    Q_OBJECT
public:
    // How the render's pixels are made on the worker (TileRender::make; tests hold it).
    using Making = std::function<QImage(const imaging::TileRender&)>;

    // Starts at once: `render` painted into `onPaper` (device pixels) of one page of `printer`.
    TiledPrintJob(QPrinter& printer, imaging::TileRender render, QRect onPaper, Making making,
                  QObject* parent = nullptr);
    // Cancels the job and waits for its worker.
    ~TiledPrintJob() override;
    TiledPrintJob(const TiledPrintJob&) = delete;
    TiledPrintJob& operator=(const TiledPrintJob&) = delete;

    // Stops the render; once it is on its way to the printer the page is finished as it is.
    void cancel();

signals:
    // The job ended: printed, cancelled before anything went to the printer, or failed with
    // `failure`, the text to show (empty otherwise).
    void finished(const QString& failure);

private:
    // The failure's text, empty when the page was printed or cancelled.
    static QString run(QPrinter& printer, const imaging::TileRender& render, QRect onPaper,
                       const Making& making);

    imaging::TileRender render_;
    QFutureWatcher<QString> watcher_;
};

} // namespace lumeno::view
