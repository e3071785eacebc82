#pragma once

#include "ExifProcess.h"
#include "process/ToolOutputRows.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <vector>

class QPlainTextEdit;

namespace lumeno::explorer {

class ExifTablePage;
class QuickInfoPanel;

// Where metadata reads land: the tool output box, the EXIF page's table and the quick-info
// panel. Reads overlap freely; each keeps its own output, and the places end up showing the
// result of the latest read started, whatever order the runs finish in.
class MetadataSite : public QObject {
    Q_OBJECT
public:
    MetadataSite(QPlainTextEdit* output, ExifTablePage* exifPage, QuickInfoPanel* panel,
                 QObject* parent = nullptr);

    // Runs the tool with `arguments` on a ExifProcess thread and returns at once. When it has
    // finished: the output box holds its text, the table its rows, the EXIF page is shown if `switchPage`,
    // and the panel is filled from the table. A tool that cannot start changes nothing.
    void startExifRead(const QString& executable, QStringList arguments, bool switchPage);

    // Makes every read still under way stale (the table now shows something else).
    void outdatePendingReads();

    // Replaces the table's rows with the media information of `fileName`. The table is emptied at
    // once; the library reads the file on a worker thread and its rows land when it is done
    // (unless a newer read has been started by then). Earlier reads still under way are dropped.
    void showMediaInfo(const QString& fileName);

signals:
    // A read has ended and its result was shown (`shown`) or dropped as stale or failed.
    void readFinished(bool shown);

private:
    void applyMediaInfo(quint64 ticket, const std::vector<process::TableRow>& rows);
    void apply(quint64 ticket, const ExifReadResult& result);

    QPointer<QPlainTextEdit> output_;
    QPointer<ExifTablePage> exifPage_;
    QPointer<QuickInfoPanel> panel_;
    LatestOnly latest_;
};

} // namespace lumeno::explorer
