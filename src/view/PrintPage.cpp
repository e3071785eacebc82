/*
 * Ties a set of print controls to one QPrinter: the printer list, orientation options and dialogs
 * change that object, while the print size goes to the settings file. The constructor leaves the
 * lists empty, so fillControls has to run before they show anything. Preview and print both take
 * their rectangle from printPlacement. printPicture shows the dialog, works out the target and
 * starts a PrintJob with either the whole picture or a render from tiles; an empty page is printed
 * directly. While job_ is set the printer counts as taken, until printJobEnded releases it.
 */
#include "PrintPage.h"

#include "PrintPlacement.h"
#include "PrintPreview.h"
#include "PrintedPart.h"
#include "SideBarButton.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "controls/FlatButton.h"
#include "controls/Named.h"
#include "controls/Tag.h"
#include "controls/TitledPanel.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "imaging/TileSource.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lumeno::view {

namespace {

const QString kSection = QStringLiteral("Printer");
const QString kPrintSizeKey = QStringLiteral("PrintSize");
constexpr PrintSize kDefaultPrintSize = PrintSize::BestFit;
constexpr QPoint kPreviewOrigin(20, 24);
// The portrait preview is this size transposed, 105 x 149, at the same origin. The sides are close
// to 1.42 to 1, the shape of A-series paper.
constexpr QSize kLandscapePreview(149, 105);

using controls::named;

// The orientation options' tags.
enum class OrientationTag : int { Landscape = 0, Portrait = 1 };

// Made without a parent: the page's layouts take the panel in, and with that the page owns it.
controls::TitledPanel* panel(const char* name, const QString& caption) {
    auto* p = named(new controls::TitledPanel, name);
    p->setCaption(caption);
    p->setBorderVisible(true);
    return p;
}

// A radio option tagged with the value it stands for.
template <typename Value> QRadioButton* option(const char* name, const QString& caption, Value value) {
    // The tag is the link between button and value: the slots and fillControls read it back as a
    // number, so the enumerators' values matter, not the order of the buttons.
    auto* o = named(new QRadioButton(caption), name);
    controls::setTag(o, value);
    return o;
}

QStringList paperNames(const QPrinterInfo& info) {
    QStringList names;
    for (const QPageSize& size : info.supportedPageSizes()) {
        names << size.name();
    }
    return names;
}

// Shows `text` in `box` when the list holds it (the lists are choices, not free text).
void showText(QComboBox* box, const QString& text) {
    // A text that is not in the list gives -1 and leaves the selection as it was, so callers
    // choose their fallback entry beforehand.
    const int index = box->findText(text);
    if (index >= 0) {
        box->setCurrentIndex(index);
    }
}

} // namespace

// preview_ is built as a child of previewPanel_, which works because the header declares the panel
// first and members are initialised in that order. The two default functions do the plain thing,
// making the render and passing the picture on unchanged, so a job has something to call even if
// no setter was used.
PrintPage::PrintPage(std::function<QImage()> shownPicture,
                     std::function<std::shared_ptr<imaging::TileSource>()> shownTiles, QWidget* parent)
    : QWidget(parent), shownPicture_(std::move(shownPicture)), shownTiles_(std::move(shownTiles)),
      tileMaking_([](const imaging::TileRender& render) { return render.make(); }),
      pictureHanding_([](const QImage& picture) { return picture; }), printer_(QPrinter::HighResolution),
      printHeaderLabel_(named(new QLabel(tr("Print")), "printHeaderLabel")),
      printSetupButton_(makeSideBarButton("printSetupButton", tr("Print Setup"))),
      printerLabel_(named(new QLabel(tr("Printer")), "printerLabel")),
      printerList_(named(new QComboBox, "printerList")),
      paperLabel_(named(new QLabel(tr("Paper")), "paperLabel")),
      paperList_(named(new QComboBox, "paperList")),
      noPrinterLabel_(named(new QLabel(tr("No printer is set up. Add one in your system's printer "
                                          "settings (CUPS: http://localhost:631).")),
                            "noPrinterLabel")),
      printSizePanel_(panel("printSizePanel", tr("Print size"))),
      stretchToPageOption_(option("stretchToPageOption", tr("Stretch to page"), PrintSize::StretchToPage)),
      originalOption_(option("originalOption", tr("Original"), PrintSize::Original)),
      bestFitOption_(option("bestFitOption", tr("Best fit to page"), PrintSize::BestFit)),
      printSizeOptions_(new QButtonGroup(this)),
      orientationPanel_(panel("orientationPanel", tr("Orientation"))),
      landscapeOption_(option("landscapeOption", tr("Landscape"), OrientationTag::Landscape)),
      portraitOption_(option("portraitOption", tr("Portrait"), OrientationTag::Portrait)),
      previewPanel_(panel("previewPanel", tr("Print Preview"))),
      preview_(named(new PrintPreview(previewPanel_), "preview")),
      redrawPreviewButton_(makeSideBarButton("redrawPreviewButton", tr("Preview"))),
      printPictureButton_(makeSideBarButton("printPictureButton", tr("Print"))) {
    setObjectName(QStringLiteral("printPage"));
    // The whole paper, so the picture's corner is the paper's corner.
    printer_.setFullPage(true);

    QFont headerFont = printHeaderLabel_->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.5);
    printHeaderLabel_->setFont(headerFont);

    auto* lists = new QGridLayout;
    lists->addWidget(printerLabel_, 0, 0);
    lists->addWidget(printerList_, 0, 1);
    lists->addWidget(paperLabel_, 1, 0);
    lists->addWidget(paperList_, 1, 1);
    lists->setColumnStretch(1, 1);
    // Shown beside the heading when the printing system has no printer: the controls stay where
    // they are, and the page, which just fits the window's smallest height, grows no taller.
    noPrinterLabel_->setWordWrap(true);
    noPrinterLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont noteFont = noPrinterLabel_->font();
    noteFont.setPointSizeF(noteFont.pointSizeF() * 0.85); // two lines as high as the heading
    noPrinterLabel_->setFont(noteFont);
    noPrinterLabel_->hide();
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(printHeaderLabel_);
    // The stretch gives the note the width left beside the heading, which is what its word wrap
    // works with.
    heading->addWidget(noPrinterLabel_, 1);

    auto* sizes = new QVBoxLayout(printSizePanel_);
    sizes->setContentsMargins(10, 24, 10, 8);
    for (QRadioButton* o : {stretchToPageOption_, originalOption_, bestFitOption_}) {
        sizes->addWidget(o);
        printSizeOptions_->addButton(o);
    }
    auto* orientations = new QVBoxLayout(orientationPanel_);
    orientations->setContentsMargins(10, 24, 10, 8);
    // The two options have no button group. They are exclusive because they share the panel as
    // parent, so moving one elsewhere would let both be checked.
    orientations->addWidget(landscapeOption_);
    orientations->addWidget(portraitOption_);
    orientations->addStretch(1);
    // Checked before the toggled signals are connected below, so this start value does not reach
    // the printer; checkOrientationOfPrinter later puts the printer's real orientation here.
    landscapeOption_->setChecked(true);
    auto* options = new QHBoxLayout;
    options->addWidget(printSizePanel_, 1);
    options->addWidget(orientationPanel_, 1);

    // The preview only shows; the panel around it takes no input.
    previewPanel_->setEnabled(false);
    // 149 is the longer preview side, counted in both directions so that either orientation fits:
    // 20 + 149 + 20 = 189 wide and 24 + 149 + 12 = 185 high. The panel therefore keeps its size
    // when the preview turns.
    previewPanel_->setFixedSize(kPreviewOrigin.x() * 2 + 149, kPreviewOrigin.y() + 149 + 12);
    preview_->setGeometry(QRect(kPreviewOrigin, kLandscapePreview));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(redrawPreviewButton_);
    buttons->addWidget(printPictureButton_);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(12, 8, 12, 8);
    page->setSpacing(10);
    page->addLayout(heading);
    page->addLayout(lists);
    page->addWidget(printSetupButton_);
    page->addLayout(options);
    page->addWidget(previewPanel_, 0, Qt::AlignHCenter);
    page->addLayout(buttons);
    page->addStretch(1);

    // activated comes from the user's choice and not from setCurrentIndex, so filling the lists in
    // code does not run printerChanged.
    connect(printerList_, &QComboBox::activated, this, &PrintPage::printerChanged);
    connect(paperList_, &QComboBox::activated, this, &PrintPage::printerChanged);
    connect(printSetupButton_, &controls::FlatButton::clicked, this, &PrintPage::showPrintSetup);
    // A switch toggles two buttons, one off and one on. Acting on the checked one alone gives a
    // single change per switch. Unlike activated, toggled also fires when code checks an option.
    for (QRadioButton* o : {landscapeOption_, portraitOption_}) {
        connect(o, &QRadioButton::toggled, this, [this, o](bool checked) {
            if (checked) {
                orientationChosen(o);
            }
        });
    }
    for (QRadioButton* o : {stretchToPageOption_, originalOption_, bestFitOption_}) {
        connect(o, &QRadioButton::toggled, this, [this, o](bool checked) {
            if (checked) {
                printSizeChosen(o);
            }
        });
    }
    connect(redrawPreviewButton_, &controls::FlatButton::clicked, this, &PrintPage::drawPreview);
    // printPicture throws user errors, and exceptions must not cross Qt's signal delivery, so they
    // are dealt with inside the slot.
    connect(printPictureButton_, &controls::FlatButton::clicked, this,
            [this] { core::reportFailures([this] { printPicture(); }); });
}

PrintPage::~PrintPage() = default;

// Goes from the printer's state to the controls: printers, then the papers of the current printer,
// then orientation and print size, and last the preview, which depends on the latter two. During a
// job it just leaves a note in refillAfterJob_, and printJobEnded calls it again.
void PrintPage::fillControls() {
    if (job_ != nullptr) {
        // The printer is the job's until it ends; the page is filled then.
        refillAfterJob_ = true;
        return;
    }
    {
        // Selecting the first entry only shows it; the printer stays as it is.
        const QSignalBlocker blocker(printerList_);
        printerList_->clear();
        printerList_->addItems(QPrinterInfo::availablePrinterNames());
        if (printerList_->count() > 0) {
            printerList_->setCurrentIndex(0);
        }
    }
    noPrinterLabel_->setVisible(printerList_->count() == 0);
    fillPaperList();
    checkOrientationOfPrinter();
    {
        // Showing the stored choice must not write it back.
        const QSignalBlocker blocker(printSizeOptions_);
        const int stored = static_cast<int>(storedPrintSize());
        // An exclusive group refuses to uncheck its checked button. With exclusivity off, a stored
        // number that matches no option, such as 7, leaves all three unchecked, in line with
        // printPlacement giving no target for it.
        printSizeOptions_->setExclusive(false);
        for (QAbstractButton* o : printSizeOptions_->buttons()) {
            // printSizeChosen hangs on the buttons' own toggled signals, so blocking the group
            // alone would not keep the setting from being written.
            const QSignalBlocker optionBlocker(o);
            o->setChecked(controls::tagOf(o) == stored);
        }
        printSizeOptions_->setExclusive(true);
    }
    drawPreview();
}

// Lists the papers of the printer that printer_ is set to, whatever printerList_ shows. The first
// entry is the fallback, replaced by the printer's current paper if the list has a paper of that
// name.
void PrintPage::fillPaperList() {
    const QSignalBlocker blocker(paperList_);
    paperList_->clear();
    paperList_->addItems(paperNames(QPrinterInfo::printerInfo(printer_.printerName())));
    if (paperList_->count() > 0) {
        paperList_->setCurrentIndex(0);
    }
    showText(paperList_, printer_.pageLayout().pageSize().name());
}

// The name has to be set before the papers are listed, since fillPaperList asks printer_ for it.
// With no printers the text is empty and the printer keeps its name.
void PrintPage::printerChanged() {
    if (!printerList_->currentText().isEmpty()) {
        printer_.setPrinterName(printerList_->currentText());
    }
    fillPaperList();
    drawPreview();
}

// Checking an option that was off fires toggled and so runs orientationChosen, which sets the
// orientation the printer already has and redraws. If the option was already checked, nothing
// fires.
void PrintPage::checkOrientationOfPrinter() {
    if (printer_.pageLayout().orientation() == QPageLayout::Portrait) {
        portraitOption_->setChecked(true);
    } else {
        landscapeOption_->setChecked(true);
    }
}

void PrintPage::showPrintSetup() {
    if (job_ != nullptr) {
        return;
    }
    if (core::Dialogs::current().printSetup(this, printer_)) {
        {
            const QSignalBlocker blocker(printerList_);
            showText(printerList_, printer_.printerName());
        }
        // The printer list has to show the dialog's printer by now, because printerChanged copies
        // the list's text back into printer_.
        printerChanged();
        // Comes after printerChanged, which refills the paper list and would undo this selection.
        showText(paperList_, QPrinterInfo::printerInfo(printer_.printerName()).defaultPageSize().name());
        checkOrientationOfPrinter();
    }
    drawPreview();
}

void PrintPage::orientationChosen(QRadioButton* option) {
    const auto tag = static_cast<OrientationTag>(controls::tagOf(option));
    printer_.setPageOrientation(tag == OrientationTag::Landscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
    // drawPreview turns the preview too, but returns before that when there is no picture; called
    // here, an empty preview also follows the orientation.
    sizePreviewByOrientation();
    drawPreview();
}

// The size is written before the redraw because drawPreview and printPicture read it from the
// settings file and do not ask the buttons.
void PrintPage::printSizeChosen(QRadioButton* option) {
    core::reportFailures(
        [&] { core::IniWriteInteger(kSection, kPrintSizeKey, controls::tagOf(option), settingsFile_); });
    drawPreview();
}

void PrintPage::sizePreviewByOrientation() {
    const bool landscape = printer_.pageLayout().orientation() == QPageLayout::Landscape;
    preview_->setGeometry(
        QRect(kPreviewOrigin, landscape ? kLandscapePreview : kLandscapePreview.transposed()));
}

// The number is cast without a range check, so the result may be none of the enumerators;
// printPlacement answers such a value with no target. BestFit is the default handed to the read.
PrintSize PrintPage::storedPrintSize() const {
    return static_cast<PrintSize>(
        core::IniReadInteger(kSection, kPrintSizeKey, static_cast<int>(kDefaultPrintSize), settingsFile_));
}

// During a job the picture is left empty on purpose: the method returns and the preview keeps its
// last page. Otherwise the preview's own pixels serve as the page. A 3000 x 2000 picture with best
// fit on 149 x 105 has ratios 0.0497 and 0.0525; the smaller gives 149 x 99.
void PrintPage::drawPreview() {
    const QImage picture = job_ == nullptr ? shownPicture_() : QImage();
    if (picture.width() == 0) {
        return;
    }
    sizePreviewByOrientation();
    preview_->setPage(picture, printPlacement(picture.size(), preview_->size(), storedPrintSize()));
}

void PrintPage::printPicture() {
    if (job_ != nullptr) {
        return;
    }
    // Picture and tiles are fetched before the dialog opens, so what gets printed is what was
    // shown when printing was asked for.
    const QImage picture = shownPicture_();
    if (picture.width() == 0) {
        return;
    }
    // The function is optional and calling an empty one would throw, hence the test. Null tiles
    // mean the picture is printed as a whole.
    const std::shared_ptr<imaging::TileSource> tiles = shownTiles_ ? shownTiles_() : nullptr;
    if (!core::Dialogs::current().print(this, printer_, false)) {
        return;
    }
    // An output file name is enough to go on, since printing to a file needs no printer name.
    if (printer_.printerName().isEmpty() && printer_.outputFileName().isEmpty()) {
        // No printer to hand the job to: said at once, not after a worker found out.
        throw core::UserError(tr("Printing on \"%1\" failed.").arg(printer_.printerName()));
    }
    // Read after the dialog, which may have changed paper, orientation or resolution. Tiles are
    // placed by their own full size, because the shown picture is then just an overview with other
    // dimensions.
    const QSize paper = printer_.paperRect(QPrinter::DevicePixel).toRect().size();
    const std::optional<QRect> target =
        printPlacement(tiles != nullptr ? tiles->size() : picture.size(), paper, storedPrintSize());
    if (tiles != nullptr && target) {
        printTiles(*tiles, *target, paper);
        return;
    }
    if (!target) {
        // Nothing of the picture lands on paper: the page goes out empty.
        printEmptyPage();
        return;
    }
    // The picture is shared, not copied: the worker paints it while the view keeps showing it.
    startJob(std::make_unique<PrintJob>(printer_, picture, *target, pictureHanding_));
}

// Beginning and ending a painter without drawing sends one blank page. This happens at once on the
// calling thread, without a PrintJob, so the controls are not disabled for it.
void PrintPage::printEmptyPage() {
    QPainter painter;
    if (!painter.begin(&printer_) || !painter.end()) {
        throw core::UserError(tr("Printing on \"%1\" failed.").arg(printer_.printerName()));
    }
}

// Both kinds of print end up here. Storing the job makes isPrinting true and the guards on job_
// take effect; showPrinting then disables the controls that have no such guard, such as the
// printer list.
void PrintPage::startJob(std::unique_ptr<PrintJob> job) {
    job_ = std::move(job);
    connect(job_.get(), &PrintJob::finished, this, &PrintPage::printJobEnded);
    showPrinting(true);
}

// `placed` is where the whole picture would lie and may reach past the paper, as with the original
// size of a tall picture. printedPart cuts it down, so just the visible part is rendered and
// painted at part.onPaper.
void PrintPage::printTiles(const imaging::TileSource& tiles, QRect placed, QSize paper) {
    // The part on paper at the printer's resolution, not the overview the preview shows: the
    // overview would print soft.
    const PrintedPart part = printedPart(tiles.size(), placed, paper, printer_.resolution());
    imaging::TileRender render = tiles.renderLater(part.ofPicture, part.render);
    if (render.isNull()) {
        // Nothing of the picture lands on paper: the page goes out empty, as for any picture.
        printEmptyPage();
        return;
    }
    startJob(std::make_unique<PrintJob>(printer_, std::move(render), part.onPaper, tileMaking_));
}

// The order matters: job_ has to be empty before fillControls runs, or that would merely postpone
// itself again. The failure is reported last, when the controls are already enabled.
void PrintPage::printJobEnded(const QString& failure) {
    core::reportFailures([&] {
        // Its signal is still on its way out.
        job_.release()->deleteLater();
        showPrinting(false);
        if (refillAfterJob_) {
            refillAfterJob_ = false;
            fillControls();
        }
        if (!failure.isEmpty()) {
            core::reportError(failure);
        }
    });
}

// Disabling a panel disables the radio buttons inside it as well, so they need no entry of their
// own.
void PrintPage::showPrinting(bool printing) {
    printPictureButton_->setCaption(printing ? tr("Preparing...") : tr("Print"));
    for (QWidget* control :
         std::initializer_list<QWidget*>{printerList_, paperList_, printSetupButton_, printSizePanel_,
                                         orientationPanel_, redrawPreviewButton_, printPictureButton_}) {
        control->setEnabled(!printing);
    }
}

// Cancelling does not clear job_; that is left to printJobEnded, so the page still counts as
// printing until the job has reported its end.
void PrintPage::hideEvent(QHideEvent* event) {
    // Leaving the page gives the print up (a window minimised only hides it for a while).
    if (job_ != nullptr && !event->spontaneous()) {
        job_->cancel();
    }
    QWidget::hideEvent(event);
}

} // namespace lumeno::view
