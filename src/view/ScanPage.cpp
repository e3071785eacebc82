/*
 * Joins a side-bar page to one scanner session: selecting a source fills three lists from the
 * device, and acquiring turns their current entries back into a request, scans, and hands the
 * image to the callback. The lists carry the device's value as item data beside the shown text, so
 * a caption is not parsed back. The acquire button stays disabled until a selection has gone all
 * the way through. Both buttons run their method inside core::reportFailures, so the two methods
 * may throw.
 */
#include "ScanPage.h"

#include "BusyWork.h"
#include "SaneLibrary.h"
#include "SideBarButton.h"
#include "controls/BgrColor.h"
#include "controls/FlatButton.h"
#include "controls/Named.h"
#include "controls/ToggleSwitch.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/UserError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumeno::view {

namespace {

using controls::named;

} // namespace

// The widgets start without a parent here; adding them to this page's layout makes the page their
// owner.
ScanPage::ScanPage(std::function<void(const QImage&)> showScan, QWidget* parent)
    : QWidget(parent), showScan_(std::move(showScan)),
      scanHeaderLabel_(named(new QLabel(tr("Scan")), "scanHeaderLabel")),
      selectSourceButton_(makeSideBarButton("selectSourceButton", tr("Select source"))),
      showUiSwitch_(named(new controls::ToggleSwitch, "showUiSwitch")),
      paperSizeLabel_(named(new QLabel(tr("Paper")), "paperSizeLabel")),
      paperSizeList_(named(new QComboBox, "paperSizeList")),
      imageTypeLabel_(named(new QLabel(tr("Image type")), "imageTypeLabel")),
      imageTypeList_(named(new QComboBox, "imageTypeList")),
      resolutionLabel_(named(new QLabel(tr("Resolution")), "resolutionLabel")),
      resolutionList_(named(new QComboBox, "resolutionList")),
      acquireButton_(makeSideBarButton("acquireButton", tr("Acquire"))) {
    setObjectName(QStringLiteral("scanPage"));
    QFont headerFont = scanHeaderLabel_->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.5);
    scanHeaderLabel_->setFont(headerFont);
    showUiSwitch_->setCaption(tr("ShowUI"));
    showUiSwitch_->setFixedHeight(26);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 8, 12, 8);
    page->setSpacing(8);
    page->addWidget(scanHeaderLabel_);
    page->addWidget(selectSourceButton_);
    page->addWidget(showUiSwitch_);
    for (auto [label, list] :
         {std::pair{paperSizeLabel_, paperSizeList_}, std::pair{imageTypeLabel_, imageTypeList_},
          std::pair{resolutionLabel_, resolutionList_}}) {
        page->addWidget(label);
        page->addWidget(list);
    }
    page->addWidget(acquireButton_);
    page->addStretch(1);

    acquireButton_->setEnabled(false);
    // A scanner that cannot be reached is reported; the page stays as it was.
    connect(selectSourceButton_, &controls::FlatButton::clicked, this,
            [this] { core::reportFailures([this] { selectSource(); }); });
    connect(acquireButton_, &controls::FlatButton::clicked, this,
            [this] { core::reportFailures([this] { acquire(); }); });
}

ScanPage::~ScanPage() = default;

void ScanPage::clearLists() {
    choices_ = {};
    paperSizeList_->clear();
    imageTypeList_->clear();
    resolutionList_->clear();
}

// The button is disabled and the lists emptied before anything can throw or return, so a failed or
// cancelled choice shows no entries of an earlier device. The session is kept between calls, and
// the device it had open stays open until open() is reached.
void ScanPage::selectSource() {
    acquireButton_->setEnabled(false);
    clearLists();
    // When create() fails, session_ stays null, so the next click tries again.
    if (!session_) {
        session_ = ScannerSession::create();
        if (!session_) {
            throw core::UserError(tr("SANE, the scanner interface, is not installed (%1 cannot be loaded).")
                                      .arg(SaneLibrary::libraryName()));
        }
    }
    const QStringList devices = session_->deviceNames();
    if (devices.isEmpty()) {
        core::showMessage(tr("No scanner was found."), this);
        return;
    }
    const QString device = core::Dialogs::current().chooseScanner(this, devices);
    if (device.isEmpty()) {
        return;
    }
    session_->open(device);
    choices_ = session_->readChoices();
    for (const PaperEntry& paper : choices_.papers) {
        paperSizeList_->addItem(paper.text, paper.code);
    }
    paperSizeList_->setCurrentIndex(choices_.paperIndex);
    for (const ImageTypeEntry& type : choices_.imageTypes) {
        imageTypeList_->addItem(type.text, type.mode);
    }
    imageTypeList_->setCurrentIndex(choices_.imageTypeIndex);
    for (double resolution : choices_.resolutions) {
        resolutionList_->addItem(resolutionText(resolution), resolution);
    }
    resolutionList_->setCurrentIndex(choices_.resolutionIndex);
    acquireButton_->setEnabled(true);
}

// An empty list has the current index -1. The fallbacks are values that
// ScannerSession::applyRequest understands: paper code 0 asks for the full area, while an empty
// mode and resolution 0 leave those options as they are.
ScanRequest ScanPage::request() const {
    ScanRequest r;
    r.paperCode = paperSizeList_->currentIndex() >= 0 ? paperSizeList_->currentData().toInt() : 0;
    r.mode = imageTypeList_->currentIndex() >= 0 ? imageTypeList_->currentData().toString() : QString();
    r.resolution = resolutionList_->currentIndex() >= 0 ? resolutionList_->currentData().toDouble() : 0;
    return r;
}

void ScanPage::acquire() {
    if (!session_ || !session_->isOpen()) {
        return;
    }
    ScannerSession* session = session_.get();
    // The lists go to the device first, so the options read below already reflect them; edits made
    // in the dialog are applied afterwards and win where the two differ.
    session->applyRequest(request());
    // SANE devices have no dialog of their own: ours shows their settings as chosen so far.
    if (showUiSwitch_->isChecked()) {
        std::vector<core::ScannerOption> options = session->options();
        // Cancelling the dialog skips the scan, but what applyRequest has set stays set on the
        // device.
        if (!core::Dialogs::current().editScannerOptions(this, options)) {
            return;
        }
        session->applyOptions(options);
    }
    // The lambda writes into this local by reference, which relies on runWhileBusy returning only
    // after the work has ended.
    QImage scanned;
    if (const std::optional<QString> failure =
            runWhileBusy(this, tr("Scanning..."), [&] { scanned = session->scan(); })) {
        core::reportError(*failure);
        return;
    }
    showScan_(scanned);
}

} // namespace lumeno::view
