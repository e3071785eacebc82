/*
 * Runs the save command for a picture held as a tile source: the filter list, start name and
 * extension rule come from SaveAs, while the write is handed to the source itself. The file name
 * and the question about replacing are settled before the busy work starts, and each way out
 * without a written file returns an empty string.
 */
#include "SaveTiledAs.h"

#include "BusyWork.h"
#include "SaveAs.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "imaging/TileSource.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace lumeno::view {

QString saveTiledPictureAs(QWidget* parent, const std::shared_ptr<imaging::TileSource>& source,
                           const QString& shownFile) {
    if (source == nullptr) {
        return {};
    }
    QString selected = saveAsFilter().split(QStringLiteral(";;")).value(2); // "JPEG" preselected
    core::Dialogs& ask = core::Dialogs::current();
    const QString title = QCoreApplication::translate("SaveAs", "Save as");
    const QString typed = ask.saveFileNameFollowingFilter(parent, title, saveAsStartName(shownFile, selected),
                                                          saveAsFilter(), &selected, saveAsFileName);
    if (typed.isEmpty()) {
        return {};
    }
    QString fileName = saveAsFileName(typed, selected);
    if (fileName != typed && QFileInfo::exists(fileName) &&
        ask.askYesNo(parent, title,
                     QCoreApplication::translate("SaveAs", "%1 already exists.\nDo you want to replace it?")
                         .arg(QFileInfo(fileName).fileName())) != core::Dialogs::Answer::Yes) {
        return {};
    }
    // The lambda holds its own shared_ptr and a copy of the name, so the source stays alive while
    // the write runs.
    const std::optional<QString> failure =
        runWhileBusy(parent, QCoreApplication::translate("lumeno::view::SaveAs", "Saving..."),
                     [source, fileName] { source->saveAs(fileName); });
    if (failure) {
        core::reportError(*failure);
        return {};
    }
    return fileName;
}

} // namespace lumeno::view
