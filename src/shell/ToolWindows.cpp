/*
 * Creates each window on demand and hands the same one back on later calls, except the album
 * wizard, which is replaced every time. The batch and QR windows are owned here, while the
 * application state holds plain pointers to them that the destructor withdraws. The format dialogs
 * and the batch window can be made in either order: whichever comes second connects the two.
 */
#include "ToolWindows.h"

#include "album/AlbumWizard.h"
#include "album/AlbumWorker.h"
#include "batch/BatchWindow.h"
#include "tools/QrWindow.h"
#include "update/UpdateCheck.h"
#include "update/UpdateFetch.h"
#include "update/UpdateVersion.h"
#include "view/FormatOptionDialogs.h"

#include <QLayout>

namespace lumeno::shell {

namespace {

// The tool windows live beside the main window: shown again where they were, on top.
void bringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

ToolWindows::ToolWindows(core::AppState& state, QWidget* mainWindow)
    : state_(state), mainWindow_(mainWindow) {}

ToolWindows::~ToolWindows() {
    // This body runs before the members are destroyed, so the pointers can still be compared. The
    // state is cleared only where it still names this object's window; one registered by other
    // code stays.
    if (state_.batchWindow() == batchWindow_.get()) {
        state_.setBatchWindow(nullptr);
    }
    if (state_.qrWindow() == qrWindow_.get()) {
        state_.setQrWindow(nullptr);
    }
}

QWidget* ToolWindows::batchWindow() {
    if (!batchWindow_) {
        auto window = std::make_unique<batch::BatchWindow>(state_);
        // Closing the main window ends the program even while the batch window is open.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setSettingsFile(state_.cfgFile);
        // The tools are looked up at each call, so setBatchTools may run after the window is made.
        // Until then the window gets an empty list.
        window->setPluginTools(
            [this] { return batchTools_ ? batchTools_() : std::vector<batch::BatchTool>(); });
        if (formatDialogs_) {
            window->setFormatDialogs(*formatDialogs_);
        }
        state_.setBatchWindow(window.get());
        batchWindow_ = std::move(window);
    }
    return batchWindow_.get();
}

void ToolWindows::setBatchTools(std::function<std::vector<batch::BatchTool>()> tools) {
    batchTools_ = std::move(tools);
}

void ToolWindows::showBatchWindow() {
    bringToFront(batchWindow());
}

QWidget* ToolWindows::qrWindow() {
    if (!qrWindow_) {
        auto window = std::make_unique<tools::QrWindow>();
        // Closing the main window ends the program even while the QR window is open.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setCentreOn(mainWindow_);
        state_.setQrWindow(window.get());
        qrWindow_ = std::move(window);
    }
    return qrWindow_.get();
}

void ToolWindows::showQrWindow() {
    bringToFront(qrWindow());
}

void ToolWindows::showAlbumWizard(QWidget* page) {
    if (albumWizard_) {
        // The old wizard is deleted later, from the event loop, not in the middle of this call.
        // The new one belongs to `page`, which must already have a layout.
        albumWizard_->deleteLater();
    }
    albumWizard_ = new album::AlbumWizard(page);
    albumWizard_->setExifToolPath(state_.exifToolPath);
    page->layout()->addWidget(albumWizard_);
    albumWizard_->show();
}

const view::FormatDialogs& ToolWindows::formatDialogs() {
    if (!formatDialogs_) {
        formatDialogs_ =
            std::make_unique<view::FormatDialogs>(view::FormatDialogs::create(state_.cfgFile, mainWindow_));
        // The cast holds because batchWindow() alone fills this pointer, with a BatchWindow. When
        // there is no window yet, batchWindow() passes the dialogs on as it makes one.
        if (auto* window = static_cast<batch::BatchWindow*>(batchWindow_.get())) {
            window->setFormatDialogs(*formatDialogs_);
        }
    }
    return *formatDialogs_;
}

void ToolWindows::runUpdateCheck(std::function<void(const QString&)> openAddress) {
    update::UpdateCheck check;
    check.document = update::updateDocumentAddress(state_.cfgFile);
    check.ownVersion = update::ownVersion();
    check.openAddress = std::move(openAddress);
    update::runUpdateCheck(mainWindow_, check);
}

} // namespace lumeno::shell
