/*
 * Runs one update check from fetch to dialog and returns when the user has closed the dialog, or
 * earlier when there is nothing to show. The fetch result decides the path: a bad document is
 * reported, and only a newer version opens the dialog.
 */
#include "UpdateCheck.h"

#include "UpdateDialog.h"
#include "UpdateFetch.h"
#include "UpdateVersion.h"
#include "core/Dialogs.h"

#include <QCoreApplication>
#include <memory>

namespace lumeno::update {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::update::UpdateCheck)
};

} // namespace

void runUpdateCheck(QWidget* parent, const UpdateCheck& check) {
    const FetchResult result =
        fetchUpdate(check.document, QStringLiteral("0"), QStringLiteral("Win64"), check.timeoutMs);
    if (result.outcome == FetchResult::Outcome::BadDocument) {
        core::Dialogs::current().showError(parent, result.error);
        return;
    }
    if (result.outcome != FetchResult::Outcome::Found || !isNewer(check.ownVersion, result.info.version)) {
        return;
    }
    const QString address = result.info.downloadAddress;
    auto download = [parent, address, open = check.openAddress] {
        // The address is tested when the user asks for the download, so the version and notes are
        // still shown when the address is unusable.
        if (!isWebAddress(QUrl(address))) {
            core::Dialogs::current().showError(
                parent, Texts::tr("The download address is not a web address: %1").arg(address));
            return;
        }
        // An empty function is allowed; the click then opens nothing.
        if (open) {
            open(address);
        }
    };
    // Owned by the main window while shown, freed when it closes.
    auto dialog = std::make_unique<UpdateDialog>(result.info.version, result.info.notes, download, parent);
    dialog->exec();
}

} // namespace lumeno::update
