/*
 * Paints one picture on a printer from a pool thread. Both constructors reduce their input to a
 * function that yields the pixels, which start() hands to run() on the worker. The text run()
 * returns comes back through the watcher and leaves as finished(). The cancel flag is shared by
 * the job and its worker.
 */
#include "PrintJob.h"

#include "core/ErrorReport.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QtConcurrent/QtConcurrentRun>

namespace lumeno::view {

namespace {

QString printingFailed(const QPrinter& printer) {
    return QCoreApplication::translate("lumeno::view::PrintPage", "Printing on \"%1\" failed.")
        .arg(printer.printerName());
}

} // namespace

PrintJob::PrintJob(QPrinter& printer, imaging::TileRender render, QRect onPaper, Making making,
                   QObject* parent)
    : QObject(parent), render_(std::move(render)) {
    // The worker gets its own copy of the render; render_ stays behind for cancel().
    start(printer, onPaper, [render = *render_, making = std::move(making)] { return making(render); });
}

PrintJob::PrintJob(QPrinter& printer, QImage picture, QRect onPaper, Handing handing, QObject* parent)
    : QObject(parent) {
    start(printer, onPaper,
          [picture = std::move(picture), handing = std::move(handing)] { return handing(picture); });
}

void PrintJob::start(QPrinter& printer, QRect onPaper, std::function<QImage()> picture) {
    // Connected before setFuture, so a job that ends at once is still announced.
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] { emit finished(watcher_.result()); });
    watcher_.setFuture(
        QtConcurrent::run([&printer, onPaper, picture = std::move(picture), cancelled = cancelled_] {
            return run(printer, onPaper, picture, cancelled);
        }));
}

PrintJob::~PrintJob() {
    // The worker holds the printer by reference, so it must end before the job goes; disconnecting
    // first keeps finished() from being emitted during destruction.
    cancel();
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void PrintJob::cancel() {
    cancelled_->store(true);
    if (render_) {
        render_->cancel();
    }
}

QString PrintJob::run(QPrinter& printer, QRect onPaper, const std::function<QImage()>& picture,
                      const Cancelled& cancelled) {
    try {
        const QImage pixels = picture();
        // Last look at the flag: a later cancel leaves the page to complete. Null pixels also end
        // without a failure text.
        if (pixels.isNull() || cancelled->load()) {
            return {};
        }
        QPainter painter;
        if (!painter.begin(&printer)) {
            return printingFailed(printer);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(onPaper, pixels);
        if (!painter.end()) {
            return printingFailed(printer);
        }
        return {};
    } catch (const std::exception& error) {
        return core::errorText(error);
    } catch (...) {
        return QCoreApplication::translate("lumeno::view::BusyWork", "Unknown error");
    }
}

} // namespace lumeno::view
