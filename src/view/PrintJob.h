#pragma once

#include "imaging/TileRender.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace lumeno::view {

// One page of a picture printed off the user-interface thread: a worker paints it on the printer
// (the page description and the hand-over to the printing system are work of the picture's size),
// after making the render at the printer's resolution for a picture drawn from tiles, so the
// window never waits. The printer belongs to the job until `finished`; nothing else may touch it
// meanwhile.
class PrintJob : public QObject {
    Q_OBJECT
public:
    // How the render's pixels are made on the worker (TileRender::make; tests hold it).
    using Making = std::function<QImage(const imaging::TileRender&)>;
    // What of a picture held whole goes to the printer, on the worker (itself; tests hold it).
    using Handing = std::function<QImage(const QImage&)>;

    // Start at once: `render`, or `picture` held whole, painted into `onPaper` (device pixels)
    // of one page of `printer`.
    PrintJob(QPrinter& printer, imaging::TileRender render, QRect onPaper, Making making,
             QObject* parent = nullptr);
    PrintJob(QPrinter& printer, QImage picture, QRect onPaper, Handing handing, QObject* parent = nullptr);
    // Cancels the job and waits for its worker.
    ~PrintJob() override;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Stops the render; once the picture is on its way to the printer the page is finished as it is.
    void cancel();

signals:
    // The job ended: printed, cancelled before anything went to the printer, or failed with
    // `failure`, the text to show (empty otherwise).
    void finished(const QString& failure);

private:
    using Cancelled = std::shared_ptr<std::atomic<bool>>;

    void start(QPrinter& printer, QRect onPaper, std::function<QImage()> picture);
    // The failure's text, empty when the page was printed or cancelled.
    static QString run(QPrinter& printer, QRect onPaper, const std::function<QImage()>& picture,
                       const Cancelled& cancelled);

    std::optional<imaging::TileRender> render_;
    Cancelled cancelled_ = std::make_shared<std::atomic<bool>>(false);
    QFutureWatcher<QString> watcher_;
};

} // namespace lumeno::view
