#include "PdfReaderPage.h"

#include "PdfLoadError.h"
#include "PdfPageView.h"
#include "PdfPrinting.h"
#include "controls/Background.h"
#include "controls/BgrColor.h"
#include "controls/Tag.h"
#include "core/Dialogs.h"
#include "core/ErrorReport.h"
#include "core/UserError.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPdfDocument>
#include <QPrinter>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace lumeno::media {

PdfReaderPage::PdfReaderPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pdfReaderPage"));
    toolBar_ = new QWidget;
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setFixedHeight(36);
    // The image view's tool bar colour.
    controls::fillBackground(toolBar_, controls::fromBgr(0x353535));
    auto* bar = new QHBoxLayout(toolBar_);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(4);

    openPdfButton_ =
        addButton("openPdfButton", controls::Command::OpenPdfDocument, tr("Open"), tr("Open a PDF document"));
    bar->addWidget(openPdfButton_);
    previousPageButton_ = addButton("previousPageButton", controls::Command::PdfPreviousPage,
                                    QStringLiteral("<"), tr("Previous page"));
    bar->addWidget(previousPageButton_);
    pageSelector_ = new QSpinBox;
    pageSelector_->setObjectName(QStringLiteral("pageSelector"));
    pageSelector_->setMinimum(1);
    pageSelector_->setMaximum(1);
    pageSelector_->setValue(1);
    pageSelector_->setMinimumWidth(70);
    bar->addWidget(pageSelector_);
    nextPageButton_ =
        addButton("nextPageButton", controls::Command::PdfNextPage, QStringLiteral(">"), tr("Next page"));
    bar->addWidget(nextPageButton_);
    fitModeButton_ =
        addButton("fitModeButton", controls::Command::PdfNextScaleMode, tr("Fit"), tr("Next fit mode"));
    bar->addWidget(fitModeButton_);
    printPdfButton_ = addButton("printPdfButton", controls::Command::PdfPrint, tr("Print"), tr("Print"));
    bar->addWidget(printPdfButton_);
    bar->addStretch(1);

    viewHost_ = new QWidget;
    viewHost_->setObjectName(QStringLiteral("viewHost"));
    auto* host = new QVBoxLayout(viewHost_);
    host->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(viewHost_, 1);

    connect(pageSelector_, &QSpinBox::valueChanged, this, &PdfReaderPage::goToSelectorValue);
}

// The button is created without a parent; the caller must add it to the tool bar's layout, which
// gives it one. Nothing is connected to its click here: the command tag is what identifies it to
// the window's handler.
QToolButton* PdfReaderPage::addButton(const char* name, controls::Command command, const QString& text,
                                      const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    controls::setTag(button, command);
    return button;
}

QList<QToolButton*> PdfReaderPage::commandButtons() const {
    return {openPdfButton_, previousPageButton_, nextPageButton_, fitModeButton_, printPdfButton_};
}

void PdfReaderPage::openDocument(const QString& fileName) {
    // One view per document: the previous one goes with its document (a load or render of it
    // still running is dropped).
    if (view_) {
        delete view_.data();
    }
    fileName_.clear();
    view_ = new PdfPageView(viewHost_, loadDocument_);
    viewHost_->layout()->addWidget(view_);
    view_->show();
    connect(view_, &PdfPageView::loaded, this,
            [this, fileName](int code) { documentLoaded(fileName, code); });
    // Brought forward once: to say it is loading, or with the document. A user who turns to
    // another page while a large document loads is not pulled back when it is there.
    shownForLoad_ = false;
    connect(view_, &PdfPageView::loadingShown, this, [this] {
        shownForLoad_ = true;
        emit showRequested();
    });
    view_->load(fileName);
}

void PdfReaderPage::documentLoaded(const QString& fileName, int code) {
    if (code != 0) {
        core::reportError(pdfErrorMessage(code));
        return;
    }
    fileName_ = fileName;
    connect(view_, &PdfPageView::webLinkClicked, this, &PdfReaderPage::webLinkClicked);
    // The new view already shows the first page; the selector follows without moving it again.
    const QSignalBlocker blocker(pageSelector_);
    pageSelector_->setMaximum(std::max(1, view_->pageCount()));
    pageSelector_->setValue(1);
    if (!shownForLoad_) {
        emit showRequested();
    }
}

bool PdfReaderPage::isLoading() const {
    return view_ && view_->isLoading();
}

void PdfReaderPage::previousPage() {
    if (view_) {
        view_->previousPage();
    }
}

void PdfReaderPage::nextPage() {
    if (view_) {
        view_->nextPage();
    }
}

void PdfReaderPage::nextFitMode() {
    if (view_) {
        view_->nextFitMode();
    }
}

void PdfReaderPage::printDocument() {
    if (!view_ || fileName_.isEmpty() || view_->pageCount() <= 0) {
        return;
    }
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(QFileInfo(fileName_).fileName());
    printer->setFromTo(1, view_->pageCount());
    printer->setPrintRange(QPrinter::AllPages);
    if (!core::Dialogs::current().print(this, *printer, true)) {
        return;
    }
    // Every page is rendered at the printer's resolution: on a worker, with the file read into a
    // document of its own there. A job that fails reports it when it ends; jobs started one after
    // the other each run to their end.
    printJobs_.remove_if([](const core::NewestWork<bool>& job) { return !job.isBusy(); });
    core::NewestWork<bool>& job = printJobs_.emplace_back(this);
    job.start(
        [printer, fileName = fileName_](const auto&) {
            QPdfDocument document;
            document.setPassword(QString());
            const int code = engineErrorCode(document.load(fileName));
            if (code != 0) {
                throw core::UserError(pdfErrorMessage(code));
            }
            printPdfDocument(document, *printer);
            return true;
        },
        [](bool) {});
}

bool PdfReaderPage::isPrinting() const {
    return std::any_of(printJobs_.begin(), printJobs_.end(),
                       [](const core::NewestWork<bool>& job) { return job.isBusy(); });
}

// Reached from the selector's signal, which can fire before the first document is opened, hence
// the test for a view.
void PdfReaderPage::goToSelectorValue(int value) {
    if (view_) {
        view_->goToSelectorValue(value);
    }
}

} // namespace lumeno::media
