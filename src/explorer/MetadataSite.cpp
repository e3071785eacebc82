#include "MetadataSite.h"

#include "ExifTablePage.h"
#include "QuickInfoPanel.h"
#include "ToolOutputRows.h"

#include <QPlainTextEdit>
#include <QStackedWidget>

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
        FillTableFromLines(outputLines(result.output), exifPage_->LV_ExifInfo);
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
