/*
 * Prints one page on a worker thread: the constructor starts the work, the worker makes the
 * picture and paints it on the printer, and the watcher hands the resulting text back as the
 * finished signal. An empty text stands for a cancelled page as well as a printed one.
 */
#include "TiledPrintJob.h"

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

TiledPrintJob::TiledPrintJob(QPrinter& printer, imaging::TileRender render, QRect onPaper, Making making,
                             QObject* parent)
    : QObject(parent), render_(std::move(render)) {
    // Connected before the future is set, so a worker that ends at once is still reported.
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] { emit finished(watcher_.result()); });
    watcher_.setFuture(QtConcurrent::run([&printer, render = render_, onPaper, making = std::move(making)] {
        return run(printer, render, onPaper, making);
    }));
}

TiledPrintJob::~TiledPrintJob() {
    cancel();
    // Disconnected before the wait, so no finished signal leaves a job being destroyed; the wait
    // itself keeps the printer, which the worker holds by reference, from going first.
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

void TiledPrintJob::cancel() {
    render_.cancel();
}

QString TiledPrintJob::run(QPrinter& printer, const imaging::TileRender& render, QRect onPaper,
                           const Making& making) {
    try {
        const QImage picture = making(render);
        if (picture.isNull() || render.isCancelled()) {
            return {};
        }
        QPainter painter;
        if (!painter.begin(&printer)) {
            return printingFailed(printer);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(onPaper, picture);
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
