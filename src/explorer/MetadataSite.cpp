/*
 * Starts metadata reads in the background and puts their results into the widgets. Each read takes
 * a ticket from `latest_` before its work starts, and its result comes back through apply or
 * applyMediaInfo, which show it only if that ticket is still accepted. The widgets are held by
 * guarded pointers and tested before use, since a window may close while a read runs.
 */
#include "MetadataSite.h"

#include "ExifTablePage.h"
#include "QuickInfoPanel.h"
#include "core/UiHandOff.h"
#include "media/MediaInfoRows.h"
#include "process/ToolOutputRows.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QThread>
#include <QTreeWidget>

namespace lumeno::explorer {

MetadataSite::MetadataSite(QPlainTextEdit* output, ExifTablePage* exifPage, QuickInfoPanel* panel,
                           QObject* parent)
    : QObject(parent), output_(output), exifPage_(exifPage), panel_(panel) {}

void MetadataSite::startExifRead(const QString& executable, QStringList arguments, bool switchPage) {
    const quint64 ticket = latest_.begin();
    // Turns null when the site is destroyed, and a result arriving after that is dropped without a
    // signal.
    QPointer<MetadataSite> self(this);
    startExifThread(executable, std::move(arguments), switchPage,
                    [self, ticket](const ExifReadResult& result) {
                        if (self) {
                            self->apply(ticket, result);
                        }
                    });
}

void MetadataSite::outdatePendingReads() {
    // A new ticket settled at once, with no read behind it, outranks the reads already started.
    latest_.settle(latest_.begin());
}

void MetadataSite::showMediaInfo(const QString& fileName) {
    const quint64 ticket = latest_.begin();
    latest_.settle(ticket); // nothing older may land on top of this file's rows
    if (exifPage_) {
        exifPage_->table()->clear();
    }
    QPointer<MetadataSite> self(this);
    // Opening a file can take a while (a slow disk, a large container): the window stays live.
    QThread* worker = QThread::create([self, ticket, fileName] {
        const std::vector<process::TableRow> rows = media::mediaInfoRows(fileName);
        // The application object outlives every window, so the hand-off always has a receiver.
        core::handToUiThread(QCoreApplication::instance(), [self, ticket, &rows] {
            if (self) {
                self->applyMediaInfo(ticket, rows);
            }
        });
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void MetadataSite::applyMediaInfo(quint64 ticket, const std::vector<process::TableRow>& rows) {
    // Failure to read the file is not handled here: it arrives as an error status row and counts
    // as shown.
    if (!latest_.accept(ticket) || !exifPage_) {
        emit readFinished(false);
        return;
    }
    setTableRows(rows, exifPage_->table());
    emit readFinished(true);
}

void MetadataSite::apply(quint64 ticket, const ExifReadResult& result) {
    if (!result.started) {
        // Settled although there is nothing to show; the widgets keep their contents.
        latest_.settle(ticket);
        emit readFinished(false);
        return;
    }
    if (!latest_.accept(ticket)) {
        emit readFinished(false);
        return;
    }
    if (output_) {
        output_->setPlainText(result.output);
    }
    if (exifPage_) {
        // The table must be filled before the panel below, which takes its values from it.
        fillTableFromLines(process::outputLines(result.output), exifPage_->table());
        if (result.switchPage) {
            if (auto* pages = qobject_cast<QStackedWidget*>(exifPage_->parentWidget())) {
                pages->setCurrentWidget(exifPage_);
            }
        }
        if (panel_) {
            panel_->showQuickInfoFromTable(exifPage_->table());
        }
    }
    emit readFinished(true);
}

} // namespace lumeno::explorer
