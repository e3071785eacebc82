#include "PdfReaderPage.h"

#include "PdfLoadError.h"
#include "PdfPageView.h"

#include "core/UserError.h"
#include "controls/Tag.h"

#include <QHBoxLayout>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumeno::media {

PdfReaderPage::PdfReaderPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TS_PDF"));
    Panel32 = new QWidget;
    Panel32->setObjectName(QStringLiteral("Panel32"));
    Panel32->setFixedHeight(36);
    auto* bar = new QHBoxLayout(Panel32);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(4);

    PDF_sb_open = addButton("PDF_sb_open", 106, QStringLiteral("Open"), QStringLiteral("Open a PDF document"));
    bar->addWidget(PDF_sb_open);
    PDF_sb_prevpage = addButton("PDF_sb_prevpage", 600, QStringLiteral("<"), QStringLiteral("Previous page"));
    bar->addWidget(PDF_sb_prevpage);
    PDF_se_pageselector = new QSpinBox;
    PDF_se_pageselector->setObjectName(QStringLiteral("PDF_se_pageselector"));
    PDF_se_pageselector->setMinimum(1);
    PDF_se_pageselector->setMaximum(1);
    PDF_se_pageselector->setValue(1);
    PDF_se_pageselector->setMinimumWidth(70);
    bar->addWidget(PDF_se_pageselector);
    PDF_sb_nextpage = addButton("PDF_sb_nextpage", 601, QStringLiteral(">"), QStringLiteral("Next page"));
    bar->addWidget(PDF_sb_nextpage);
    PDF_sb_scale = addButton("PDF_sb_scale", 602, QStringLiteral("Fit"), QStringLiteral("Next fit mode"));
    bar->addWidget(PDF_sb_scale);
    PDF_sb_print = addButton("PDF_sb_print", 603, QStringLiteral("Print"), QStringLiteral("Print"));
    bar->addWidget(PDF_sb_print);
    bar->addStretch(1);

    PDF_pn = new QWidget;
    PDF_pn->setObjectName(QStringLiteral("PDF_pn"));
    auto* host = new QVBoxLayout(PDF_pn);
    host->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel32);
    layout->addWidget(PDF_pn, 1);

    connect(PDF_se_pageselector, &QSpinBox::valueChanged, this, &PdfReaderPage::PDF_se_pageselectorChange);
}

QToolButton* PdfReaderPage::addButton(const char* name, int tag, const QString& text, const QString& hint) {
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    controls::setTag(button, tag);
    return button;
}

QList<QToolButton*> PdfReaderPage::commandButtons() const {
    return {PDF_sb_open, PDF_sb_prevpage, PDF_sb_nextpage, PDF_sb_scale, PDF_sb_print};
}

void PdfReaderPage::openDocument(const QString& fileName) {
    // One view per document: the previous one goes with its document.
    if (view_) {
        delete view_.data();
    }
    view_ = new PdfPageView(PDF_pn);
    PDF_pn->layout()->addWidget(view_);
    view_->show();
    const int code = view_->load(fileName);
    if (code != 0) {
        throw core::UserError(pdfErrorMessage(code));
    }
    connect(view_, &PdfPageView::webLinkClicked, this, &PdfReaderPage::webLinkClicked);
    // The new view already shows the first page; the selector follows without moving it again.
    const QSignalBlocker blocker(PDF_se_pageselector);
    PDF_se_pageselector->setMaximum(std::max(1, view_->pageCount()));
    PDF_se_pageselector->setValue(1);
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

void PdfReaderPage::PDF_se_pageselectorChange(int value) {
    if (view_) {
        view_->goToSelectorValue(value);
    }
}

} // namespace lumeno::media
