#include "MetadataSite.h"

#include "ExifTablePage.h"
#include "media/MediaInfoRows.h"
#include "QuickInfoPanel.h"
#include "process/ToolOutputRows.h"

#include "core/UiHandOff.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QThread>
#include <QStackedWidget>
#include <QTreeWidget>

namespace lumeno::explorer {

MetadataSite::MetadataSite(QPlainTextEdit* memo, ExifTablePage* exifPage, QuickInfoPanel* panel, QObject* parent)
    : QObject(parent), memo_(memo), exifPage_(exifPage), panel_(panel) {}

void MetadataSite::StartExifRead(const QString& executable, QStringList arguments, bool switchPage) {
    const quint64 ticket = latest_.begin();
    QPointer<MetadataSite> self(this);
    startExifThread(executable, std::move(arguments), switchPage, [self, ticket](const ExifReadResult& result) {
        if (self) {
            self->apply(ticket, result);
        }
    });
}

void MetadataSite::outdatePendingReads() {
    latest_.settle(latest_.begin());
}

void MetadataSite::ShowMediaInfo(const QString& fileName) {
    const quint64 ticket = latest_.begin();
    latest_.settle(ticket); // nothing older may land on top of this file's rows
    if (exifPage_) {
        exifPage_->LV_ExifInfo->clear();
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
    if (!latest_.accept(ticket) || !exifPage_) {
        emit readFinished(false);
        return;
    }
    setTableRows(rows, exifPage_->LV_ExifInfo);
    emit readFinished(true);
}

void MetadataSite::apply(quint64 ticket, const ExifReadResult& result) {
    if (!result.started) {
        latest_.settle(ticket);
        emit readFinished(false);
        return;
    }
    if (!latest_.accept(ticket)) {
        emit readFinished(false);
        return;
    }
    if (memo_) {
        memo_->setPlainText(result.output);
    }
    if (exifPage_) {
        FillTableFromLines(process::outputLines(result.output), exifPage_->LV_ExifInfo);
        if (result.switchPage) {
            if (auto* pages = qobject_cast<QStackedWidget*>(exifPage_->parentWidget())) {
                pages->setCurrentWidget(exifPage_);
            }
        }
        if (panel_) {
            panel_->ShowQuickInfoFromTable(exifPage_->LV_ExifInfo);
        }
    }
    emit readFinished(true);
}

} // namespace lumeno::explorer
