// The main window's shared click handler and the commands it routes by tag.
#include "MainWindow.h"

#include "AppPanel.h"
#include "core/Dialogs.h"
#include "SettingsPage.h"
#include "core/VendorLinks.h"

#include "controls/Tag.h"
#include "album/AlbumWizard.h"
#include "album/AlbumWorker.h"
#include "view/FormatOptionDialogs.h"
#include "view/SaveAs.h"
#include "batch/BatchWindow.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ScreenCapture.h"
#include "update/UpdateCheck.h"
#include "update/UpdateFetch.h"
#include "update/UpdateVersion.h"
#include "view/ImageViewPage.h"
#include "media/PdfReaderPage.h"
#include "tools/QrWindow.h"

#include <QLayout>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QUrl>

namespace lumeno::shell {

namespace {

// The tool windows live beside the main window: shown again where they were, on top.
void bringToFront(QWidget* window) {
    // Each call does a part the others don't: show() brings back a closed window but does nothing
    // to a visible one, raise() lifts that one above the other windows, and activateWindow() asks
    // for the keyboard focus.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// Qt splits this string at ";;" and takes the patterns from the parentheses, separated by spaces.
// The neighbouring literals are joined into one string, so a lost ";;" at the end of a line would
// merge two filters into one.
QString MainWindow::openDialogFilter() {
    return QStringLiteral("All Files (*);;"
                          "Avif (*.avif);;"
                          "Bitmap (*.bmp);;"
                          "JPEG (*.jpeg *.jpg);;"
                          "Portable Network Graphic (*.png);;"
                          "RAW (*.dng *.cr2 *.cr3 *.crw *.nef *.arw *.srf *.sr2 *.pef *.srw *.raf *.erf *.kdc *.mrw "
                          "*.orf *.rw2);;"
                          "Scalable Vector Graphics (*.svg);;"
                          "Tagged Image File Format (*.tif *.tiff);;"
                          "Graphics Interchange Format (*.gif);;"
                          "WebP (*.webp);;"
                          "Icons Library (*.dll *.exe *.icl *.cpl);;"
                          "Truevision Targa files (*.tga *.targa *.tpic)");
}

// Clears Label12 first, also when there is no sender, then routes the click in two steps: the
// sender's type is looked at before its tag, because labels and the other controls use the same
// low numbers for different things.
void MainWindow::Btn_TitlePanel_ImgViewClick(QObject* sender) {
    Label12->clear();
    if (!sender) {
        return;
    }
    const int tag = controls::tagOf(sender);
    // This test has to stay above the switch. Tag 1 on a QLabel opens the web site, while tag 1 on
    // another control sets explorer view style 1.
    if (qobject_cast<QLabel*>(sender)) {
        if (tag == 1) {
            openAddress(core::vendor::kWebSite);
        } else if (tag == 2) {
            openAddress(QStringLiteral("mailto:") + core::vendor::kEmail);
        } else {
            // A label with another tag ends here, so the application panel stays as it is and the
            // switch below is not reached.
            return;
        }
        hideAppPanel();
        return;
    }

    switch (tag) {
    case 1:
    case 2:
    case 3:
    case 4:
        // The tag itself is the style number: tag 3 ends as runCommand(3) on the explorer.
        setExplorerViewStyle(tag);
        break;
    case 100:
        openExplorerSelection();
        break;
    case 101:
        showExplorerFileProperties();
        break;
    case 102:
        deleteExplorerSelection();
        break;
    case 103:
        renameExplorerSelection();
        break;
    case 104:
        showExplorerExif();
        break;
    case 105:
        showExplorerMediaInfo();
        break;
    case 106:
        openPdfDocument();
        break;
    // Commands 200 to 206 leave the application panel alone, while 291 to 303 hide it after their
    // action.
    case 200:
        PageControl1->setCurrentWidget(TS_ImgView);
        break;
    case 201:
        PageControl1->setCurrentWidget(TS_Explorer);
        break;
    case 202:
        showQRWindow();
        break;
    case 203:
        captureScreen();
        break;
    case 204:
        PageControl1->setCurrentWidget(TS_player);
        break;
    case 205:
        PageControl1->setCurrentWidget(TS_PDF);
        break;
    case 206:
        showAlbumCreator();
        break;
    case 291:
        PageControl1->setCurrentWidget(TS_Settings);
        hideAppPanel();
        break;
    case 292:
        runUpdateCheck();
        hideAppPanel();
        break;
    case 293:
        openBatchWindow();
        hideAppPanel();
        break;
    case 300:
        openAddress(core::vendor::kHomePage);
        hideAppPanel();
        break;
    case 301:
        openAddress(core::vendor::kSupportForum);
        hideAppPanel();
        break;
    case 302:
        openAddress(core::vendor::kDocumentation);
        hideAppPanel();
        break;
    case 303:
        openAddress(core::vendor::kChangeLog);
        hideAppPanel();
        break;
    case 310:
        // close() sends a close event, so closeEvent runs here just as it does when the window is
        // closed from the desktop.
        close();
        break;
    case 311:
        // Turns to another page inside the application panel, so the panel is not hidden here.
        AppPanel_->PageControl2->setCurrentWidget(AppPanel_->TS_Help);
        break;
    case 312:
        openWithDialog();
        break;
    case 350:
        pluginSetSettings();
        break;
    case 351:
        pluginGetSettings();
        break;
    case 352:
        pluginShowAbout();
        break;
    case 400:
        PageControl3->setCurrentWidget(TS_Opt_Start);
        break;
    case 401:
        PageControl3->setCurrentWidget(TS_Opt_Paths);
        // Refilled on every press, also when the page is already showing.
        fillPathsList();
        break;
    case 402:
        PageControl3->setCurrentWidget(TS_Opt_PlugList);
        break;
    case 500:
        Panel_OpenWith->hide();
        break;
    case 501:
        Panel_OpenWith->show();
        // raise() is needed besides show(), since a visible child can still lie beneath the
        // siblings it overlaps.
        Panel_OpenWith->raise();
        break;
    case 600:
        pdfPreviousPage();
        break;
    case 601:
        pdfNextPage();
        break;
    case 602:
        pdfNextScaleMode();
        break;
    case 603:
        pdfPrint();
        break;
    // An unknown tag does nothing.
    default:
        break;
    }
}

// Asks for a file, starting at the root folder, and opens it with omView, so a picture lands in
// the image view and not in the explorer preview.
void MainWindow::openWithDialog() {
    const QString file = core::Dialogs::current().openFileName(this, QStringLiteral("Open"), QDir::rootPath(),
                                                         openDialogFilter());
    // The panel is hidden whether or not a file was chosen.
    hideAppPanel();
    if (!file.isEmpty()) {
        OpenFile(file, omView);
    }
    redrawPrintPreview();
}

// Used for web pages, for the mailto: address of the click handler and as the callback of the
// update check. The scheme of the address decides which program the desktop starts.
void MainWindow::openAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

// Entry points connected by the parts that own them.
void MainWindow::setExplorerViewStyle(int style) {
    // View styles and file commands go through the same runCommand, so their numbers share one
    // range: 1 to 4 come from the click handler as styles, 100 to 105 are the commands in the
    // methods below.
    TS_Explorer->runCommand(style);
}
void MainWindow::openExplorerSelection() {
    TS_Explorer->runCommand(100);
}
void MainWindow::showExplorerFileProperties() {
    TS_Explorer->runCommand(101);
}
void MainWindow::deleteExplorerSelection() {
    TS_Explorer->runCommand(102);
}
void MainWindow::renameExplorerSelection() {
    TS_Explorer->runCommand(103);
}
void MainWindow::showExplorerExif() {
    TS_Explorer->runCommand(104);
}
void MainWindow::showExplorerMediaInfo() {
    TS_Explorer->runCommand(105);
}
void MainWindow::openPdfDocument() {
    const QString file = core::Dialogs::current().openFileName(this, QStringLiteral("Open PDF"), QString(),
                                                         media::PdfReaderPage::openDialogFilter());
    // An empty name counts as no choice and leaves the reader and the current page untouched.
    if (!file.isEmpty()) {
        openPdfFile(file);
    }
}

void MainWindow::openPdfFile(const QString& fileName) {
    // Loading comes before the page change: when openDocument throws, the user stays on the page
    // that was showing.
    PdfReader_->openDocument(fileName);
    PageControl1->setCurrentWidget(TS_PDF);
}

void MainWindow::showQRWindow() {
    bringToFront(qrWindow());
}

// Makes the window on the first call and returns the same one afterwards, so it keeps its contents
// between uses. qrWindow_ owns it.
QWidget* MainWindow::qrWindow() {
    if (!qrWindow_) {
        auto window = std::make_unique<tools::QrWindow>();
        // Closing the main window ends the program even while the QR window is open.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setCentreOn(this);
        // state_ gets a plain pointer without ownership. It is taken before the move below, which
        // empties the local pointer but leaves the window at the same address.
        state_.qrWindow = window.get();
        qrWindow_ = std::move(window);
    }
    return qrWindow_.get();
}
void MainWindow::captureScreen() {
    explorer::captureScreen(this);
}
void MainWindow::showAlbumCreator() {
    // A fresh wizard each time; a run of the previous one finishes on its own.
    if (albumFrame_) {
        // deleteLater() waits for the event loop, so code of the old wizard that is still on the
        // call stack can finish before the object goes.
        albumFrame_->deleteLater();
    }
    albumFrame_ = new album::AlbumWizard(TS_Frame);
    // TS_Frame must already have a layout here. It is also the wizard's parent and so deletes it
    // with itself.
    TS_Frame->layout()->addWidget(albumFrame_);
    // A child added to a parent that is already visible stays hidden until it is shown, which
    // matters when an album page is replaced by a new one.
    albumFrame_->show();
    PageControl1->setCurrentWidget(TS_Frame);
}
void MainWindow::runUpdateCheck() {
    update::UpdateCheck check;
    check.document = update::updateDocumentAddress(state_.cfgFile);
    check.ownVersion = update::ownVersion();
    // The callback captures this window, so it must not be called after the window is gone.
    check.openAddress = [this](const QString& address) { openAddress(address); };
    update::runUpdateCheck(this, check);
}
void MainWindow::openBatchWindow() {
    bringToFront(batchWindow());
}

// Made on first use like the QR window, with state_ holding a plain pointer beside the owning
// batchWindow_.
QWidget* MainWindow::batchWindow() {
    if (!batchWindow_) {
        auto window = std::make_unique<batch::BatchWindow>(state_);
        // Closing the main window ends the program even while the batch window is open.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setSettingsFile(state_.cfgFile);
        // The batch window and the format dialogs can be made in either order. Dialogs that exist
        // already are handed over here; otherwise formatDialogs() does it when it makes them.
        if (formatDialogs_) {
            window->setFormatDialogs(*formatDialogs_);
        }
        state_.batchWindow = window.get();
        batchWindow_ = std::move(window);
    }
    return batchWindow_.get();
}

const view::FormatDialogs& MainWindow::formatDialogs() {
    if (!formatDialogs_) {
        formatDialogs_ = std::make_unique<view::FormatDialogs>(view::FormatDialogs::create(state_.cfgFile, this));
        // The cast holds because batchWindow() stores nothing but a BatchWindow in batchWindow_.
        // Before the first use of that window the pointer is null, the cast keeps it null and the
        // hand-over is skipped.
        if (auto* window = static_cast<batch::BatchWindow*>(batchWindow_.get())) {
            window->setFormatDialogs(*formatDialogs_);
        }
    }
    return *formatDialogs_;
}
void MainWindow::pluginSetSettings() {}
void MainWindow::pluginGetSettings() {}
void MainWindow::pluginShowAbout() {}
void MainWindow::configureSelectedPlugin() {}
void MainWindow::pdfPreviousPage() {
    PdfReader_->previousPage();
}
void MainWindow::pdfNextPage() {
    PdfReader_->nextPage();
}
void MainWindow::pdfNextScaleMode() {
    PdfReader_->nextFitMode();
}
// Printing a document waits for the printing subsystem.
void MainWindow::pdfPrint() {}
void MainWindow::saveAs() {
    // Calling formatDialogs() here makes the dialogs if this is their first use, which also passes
    // them to an existing batch window.
    view::SaveShownPictureAs(this, state_.currentPicture, formatDialogs(), state_.cfgFile);
}
void MainWindow::fillPrintControls() {}
void MainWindow::redrawPrintPreview() {}

} // namespace lumeno::shell
