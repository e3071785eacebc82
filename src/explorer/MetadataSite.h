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

// Where metadata reads land: `Memo1`, the table `LV_ExifInfo` of `TS_Exif` and the quick-info
// panel. Reads overlap freely; each keeps its own output, and the places end up showing the
// result of the latest read started, whatever order the runs finish in.
class MetadataSite : public QObject {
    Q_OBJECT
public:
    MetadataSite(QPlainTextEdit* memo, ExifTablePage* exifPage, QuickInfoPanel* panel, QObject* parent = nullptr);

    // Runs the tool with `arguments` on a ExifProcess thread and returns at once. When it has
    // finished: Memo1 holds its text, the table its rows, `TS_Exif` is shown if `switchPage`, and
    // the panel is filled from the table. A tool that cannot start changes nothing.
    void StartExifRead(const QString& executable, QStringList arguments, bool switchPage);

    // Makes every read still under way stale (the table now shows something else).
    void outdatePendingReads();

    // Replaces the table's rows with the media information of `fileName`. The table is emptied at
    // once; the library reads the file on a worker thread and its rows land when it is done
    // (unless a newer read has been started by then). Earlier reads still under way are dropped.
    void ShowMediaInfo(const QString& fileName);

signals:
    // A read has ended and its result was shown (`shown`) or dropped as stale or failed.
    void readFinished(bool shown);

private:
    void applyMediaInfo(quint64 ticket, const std::vector<process::TableRow>& rows);
    void apply(quint64 ticket, const ExifReadResult& result);

    QPointer<QPlainTextEdit> memo_;
    QPointer<ExifTablePage> exifPage_;
    QPointer<QuickInfoPanel> panel_;
    LatestOnly latest_;
};

} // namespace lumeno::explorer
