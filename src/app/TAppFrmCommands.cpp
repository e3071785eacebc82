// The main window's shared click handler and the commands it routes by tag.
#include "TAppFrm.h"

#include "AppPanel.h"
#include "Dialogs.h"
#include "SettingsPage.h"
#include "VendorLinks.h"

#include "controls/Tag.h"
#include "album/TFrmAlbumCreator.h"
#include "album/TMyThread.h"
#include "batch/FormatOptionDialogs.h"
#include "batch/SaveAs.h"
#include "batch/TLQBatchFrm.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ScreenCapture.h"
#include "ext/UpdateCheck.h"
#include "ext/UpdateFetch.h"
#include "ext/UpdateVersion.h"
#include "imaging/ImageViewPage.h"
#include "media/PdfReaderPage.h"
#include "tools/TQRForm.h"

#include <QLayout>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QUrl>

namespace lumeno::app {

namespace {

// The tool windows live beside the main window: shown again where they were, on top.
void bringToFront(QWidget* window) {
    // A hidden window has to be shown before raising and activating it can take effect; on a
    // window that is already open, show() changes nothing and the other two calls bring it
    // forward.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// Each entry is a caption with its patterns in parentheses, separated by blanks, and ";;" parts
// one entry from the next, the form Qt's file dialogs expect. A missing ";;" would run two entries
// together.
QString TAppFrm::openDialogFilter() {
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

// The sender's tag picks the command, so one handler can serve many controls. Labels and other
// controls number their tags separately: tag 1 on a QLabel opens the web site, while tag 1 on a
// button sets explorer view style 1. A tag without a case does nothing.
void TAppFrm::Btn_TitlePanel_ImgViewClick(QObject* sender) {
    // Cleared ahead of the null check, so a call without a sender still empties the label.
    Label12->clear();
    if (!sender) {
        return;
    }
    const int tag = controls::tagOf(sender);
    // Labels are settled before the switch, because their tags 1 and 2 would otherwise be taken
    // for view styles.
    if (qobject_cast<QLabel*>(sender)) {
        if (tag == 1) {
            openAddress(vendor::kWebSite);
        } else if (tag == 2) {
            openAddress(QStringLiteral("mailto:") + vendor::kEmail);
        } else {
            // A label with another tag leaves the panel as it is; only a label that opened an
            // address goes on to hide it.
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
        // The tag itself is the style number handed to the explorer page, so these four cases
        // can't be renumbered without changing what the page receives.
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
        // Commands that lead away from the panel hide it here, case by case; a new command of that
        // sort needs its own call.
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
        openAddress(vendor::kHomePage);
        hideAppPanel();
        break;
    case 301:
        openAddress(vendor::kSupportForum);
        hideAppPanel();
        break;
    case 302:
        openAddress(vendor::kDocumentation);
        hideAppPanel();
        break;
    case 303:
        openAddress(vendor::kChangeLog);
        hideAppPanel();
        break;
    case 310:
        close();
        break;
    case 311:
        // The panel stays open, as this only turns to another page inside it.
        AppPanel_->PageControl2->setCurrentWidget(AppPanel_->TS_Help);
        break;
    case 312:
        // No hideAppPanel() here: openWithDialog() hides the panel itself once the dialog has
        // returned.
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
        // show() alone doesn't change the stacking order, so a sibling that overlaps the panel
        // could still cover it.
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
    default:
        break;
    }
}

void TAppFrm::openWithDialog() {
    const QString file = Dialogs::current().openFileName(this, QStringLiteral("Open"), QDir::rootPath(),
                                                         openDialogFilter());
    // The panel is hidden whether or not a file was chosen.
    hideAppPanel();
    // An empty name means the dialog was cancelled. A chosen file goes to the image view, not the
    // preview, because of omView.
    if (!file.isEmpty()) {
        OpenFile(file, omView);
    }
    redrawPrintPreview();
}

void TAppFrm::openAddress(const QString& address) {
    // The desktop chooses the program by the address's scheme, which is why the "mailto:" address
    // of the mail label can take the same path as the web pages.
    QDesktopServices::openUrl(QUrl(address));
}

// Entry points connected by the parts that own them.
void TAppFrm::setExplorerViewStyle(int style) {
    // The explorer page takes the same numbers as the tags in the click handler: 1 to 4 for the
    // styles here, 100 to 105 for the actions below. They are written out again in each method, so
    // a changed tag has to be matched by hand.
    TS_Explorer->ExplorerCommand(style);
}
void TAppFrm::openExplorerSelection() {
    TS_Explorer->ExplorerCommand(100);
}
void TAppFrm::showExplorerFileProperties() {
    TS_Explorer->ExplorerCommand(101);
}
void TAppFrm::deleteExplorerSelection() {
    TS_Explorer->ExplorerCommand(102);
}
void TAppFrm::renameExplorerSelection() {
    TS_Explorer->ExplorerCommand(103);
}
void TAppFrm::showExplorerExif() {
    TS_Explorer->ExplorerCommand(104);
}
void TAppFrm::showExplorerMediaInfo() {
    TS_Explorer->ExplorerCommand(105);
}
void TAppFrm::openPdfDocument() {
    const QString file = Dialogs::current().openFileName(this, QStringLiteral("Open PDF"), QString(),
                                                         media::PdfReaderPage::openDialogFilter());
    if (!file.isEmpty()) {
        openPdfFile(file);
    }
}

void TAppFrm::openPdfFile(const QString& fileName) {
    // The document is opened before the page is switched, so the reader comes into view after the
    // open call has returned.
    PdfReader_->openDocument(fileName);
    PageControl1->setCurrentWidget(TS_PDF);
}

void TAppFrm::showQRWindow() {
    bringToFront(qrWindow());
}

// Built on the first call and kept, so later calls return the same window with whatever state it
// holds.
QWidget* TAppFrm::qrWindow() {
    if (!qrWindow_) {
        auto window = std::make_unique<tools::TQRForm>();
        // Closing the main window ends the program even while the QR window is open.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        // The window is made without a parent, so it has to be told which window to centre on.
        window->setCentreOn(this);
        // state_ gets a plain pointer while qrWindow_ takes ownership. The pointer must be read
        // before the move, which leaves `window` empty.
        state_.QRForm = window.get();
        qrWindow_ = std::move(window);
    }
    return qrWindow_.get();
}
void TAppFrm::captureScreen() {
    explorer::CaptureScreen(this);
}
void TAppFrm::showAlbumCreator() {
    // A fresh wizard each time; a run of the previous one finishes on its own.
    if (albumFrame_) {
        // Deletion waits for the event loop, so the old wizard isn't destroyed in the middle of
        // the current call. albumFrame_ is pointed at the new one straight afterwards.
        albumFrame_->deleteLater();
    }
    albumFrame_ = new album::TFrmAlbumCreator(TS_Frame);
    TS_Frame->layout()->addWidget(albumFrame_);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    albumFrame_->show();
    PageControl1->setCurrentWidget(TS_Frame);
}
void TAppFrm::runUpdateCheck() {
    ext::UpdateCheck check;
    check.document = ext::updateDocumentAddress(state_.CFGFile);
    check.ownVersion = ext::ownVersion();
    // The check opens addresses through this callback, which captures the main window and so must
    // not be called after that window is gone.
    check.openAddress = [this](const QString& address) { openAddress(address); };
    ext::runUpdateCheck(this, check);
}
void TAppFrm::openBatchWindow() {
    bringToFront(batchWindow());
}

QWidget* TAppFrm::batchWindow() {
    if (!batchWindow_) {
        auto window = std::make_unique<batch::TLQBatchFrm>();
        // Closing the main window ends the program even while the batch window is open.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->setSettingsFile(state_.CFGFile);
        // The format dialogs may exist before this window or be made after it. This branch covers
        // the first order and formatDialogs() the second, so the window gets them either way.
        if (formatDialogs_) {
            window->setFormatDialogs(*formatDialogs_);
        }
        state_.LQBatchFrm = window.get();
        batchWindow_ = std::move(window);
    }
    return batchWindow_.get();
}

// Made on first use, then shared by saveAs() and the batch window, so both work with one set of
// dialogs.
const batch::FormatDialogs& TAppFrm::formatDialogs() {
    if (!formatDialogs_) {
        formatDialogs_ = std::make_unique<batch::FormatDialogs>(batch::FormatDialogs::create(this));
        // The cast relies on batchWindow() being the place that fills batchWindow_, with a
        // TLQBatchFrm. Before that the pointer is null, the cast keeps it null and the branch is
        // skipped.
        if (auto* window = static_cast<batch::TLQBatchFrm*>(batchWindow_.get())) {
            window->setFormatDialogs(*formatDialogs_);
        }
    }
    return *formatDialogs_;
}
void TAppFrm::pluginSetSettings() {}
void TAppFrm::pluginGetSettings() {}
void TAppFrm::pluginShowAbout() {}
void TAppFrm::configureSelectedPlugin() {}
void TAppFrm::pdfPreviousPage() {
    PdfReader_->previousPage();
}
void TAppFrm::pdfNextPage() {
    PdfReader_->nextPage();
}
void TAppFrm::pdfNextScaleMode() {
    PdfReader_->nextFitMode();
}
// Printing a document waits for the printing subsystem.
void TAppFrm::pdfPrint() {}
void TAppFrm::saveAs() {
    // Calling formatDialogs() here creates the dialogs if this is their first use, and hands them
    // to a batch window that is already open.
    batch::SaveShownPictureAs(this, state_.CurrentPicture, formatDialogs(), state_.CFGFile);
}
void TAppFrm::fillPrintControls() {}
void TAppFrm::redrawPrintPreview() {}

} // namespace lumeno::app
