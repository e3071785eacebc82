/*
 * Shows one page at a time of a document that another thread loads and draws. load starts that
 * work, documentRead takes over the page sizes and sets up navigation_, and each page change goes
 * through showCurrentPage to renderPage. renderPage only asks for a picture; pageRendered puts it
 * on the label when it arrives. pendingSize_ ties the two together: it is set with the request and
 * gives the label its size with the answer.
 */
#include "PdfPageView.h"

#include "PdfLinkTarget.h"
#include "controls/LoadingNote.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

namespace lumeno::media {

namespace {
const QColor kBackground(128, 128, 128);
} // namespace

PdfPageView::PdfPageView(QWidget* parent, PdfDocumentThread::Load load)
    : QScrollArea(parent), page_(new QLabel), loadingNote_(new controls::LoadingNote(this)),
      document_(new PdfDocumentThread(std::move(load), this)) {
    setObjectName(QStringLiteral("PdfView"));
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    // The label's size is set by this class from the page's scale, so the scroll area must not
    // stretch it.
    setWidgetResizable(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    palette.setColor(QPalette::Base, kBackground);
    setPalette(palette);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(true);
    viewport()->setPalette(palette);
    page_->setObjectName(QStringLiteral("PdfPage"));
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over a link.
    page_->setMouseTracking(true);
    page_->installEventFilter(this);
    setWidget(page_);
    connect(loadingNote_, &controls::LoadingNote::shown, this, [this] {
        // The note is armed for page renders too; only a load still running is reported, so a slow
        // page turn does not count as loading a document.
        if (document_->isOpening()) {
            emit loadingShown();
        }
    });
    connect(document_, &PdfDocumentThread::opened, this, &PdfPageView::documentRead);
    connect(document_, &PdfDocumentThread::rendered, this,
            [this](const RenderedPdfPage& rendered) { pageRendered(rendered); });
}

PdfPageView::~PdfPageView() = default;

void PdfPageView::load(const QString& fileName) {
    fileName_ = fileName;
    loadCode_ = 0;
    pageSizes_.clear();
    navigation_ = PdfNavigation();
    document_->open(fileName);
    loadingNote_->arm();
}

void PdfPageView::documentRead(const PdfDocumentFacts& facts) {
    loadCode_ = facts.code;
    pageSizes_ = facts.pageSizes;
    navigation_ = PdfNavigation(facts.code == 0 ? int(pageSizes_.size()) : 0);
    // A failed load gives no page to render, so pageRendered would not take the note down.
    if (facts.code != 0) {
        loadingNote_->dismiss();
    }
    showCurrentPage();
    // Sent last, so that receivers already find the new page count and load code.
    emit loaded(facts.code);
}

void PdfPageView::previousPage() {
    if (navigation_.previous()) {
        showCurrentPage();
    }
}

void PdfPageView::nextPage() {
    if (navigation_.next()) {
        showCurrentPage();
    }
}

void PdfPageView::goToSelectorValue(int value) {
    if (navigation_.goToSelectorValue(value)) {
        showCurrentPage();
    }
}

void PdfPageView::goToPage(int page) {
    if (navigation_.goToPage(page)) {
        showCurrentPage();
    }
}

void PdfPageView::nextFitMode() {
    // Qualified because the plain name would find this method. The page stays the same, so links_
    // and the scroll position are left alone and pageChanged is not sent.
    fitMode_ = media::nextFitMode(fitMode_);
    renderPage();
}

void PdfPageView::showCurrentPage() {
    // Cleared at once: the old picture stays up until the new one is drawn, and a click on it must
    // not follow a link of the page just left.
    links_.clear();
    scrollToTop_ = true;
    renderPage();
    emit pageChanged(navigation_.currentPage());
}

QSizeF PdfPageView::pointSize(int page) const {
    return page >= 0 && page < int(pageSizes_.size()) ? pageSizes_[size_t(page)] : QSizeF();
}

// Gives the scale in pixels per point. The room is measured as if no scroll bar were there, so the
// result does not depend on the bars shown at the moment. The fit modes then work in two passes:
// if 400 × 600 points fill a room of 800 × 600 by width, the scale is 2 and the height 1200, so a
// vertical bar is needed; one 16 pixels wide leaves 784 and a scale of 1.96.
double PdfPageView::currentScale() const {
    const QSizeF pageSize = pointSize(navigation_.currentPage());
    QSizeF room = maximumViewportSize();
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    // A page that overflows the other way brings up a scroll bar, which takes its room.
    if (fitMode_ == PdfFitMode::Width) {
        const double scale = pageScale(fitMode_, pageSize, room, zoom_, dpi);
        if (pageSize.height() * scale > room.height()) {
            room.setWidth(room.width() - verticalScrollBar()->sizeHint().width());
        }
    } else if (fitMode_ == PdfFitMode::Height) {
        const double scale = pageScale(fitMode_, pageSize, room, zoom_, dpi);
        if (pageSize.width() * scale > room.width()) {
            room.setHeight(room.height() - horizontalScrollBar()->sizeHint().height());
        }
    }
    return limitedScale(pageSize, pageScale(fitMode_, pageSize, room, zoom_, dpi));
}

void PdfPageView::renderPage() {
    const int page = navigation_.currentPage();
    if (page < 0) {
        document_->cancelRenders();
        pageImage_ = QImage();
        page_->clear();
        page_->resize(0, 0);
        return;
    }
    const QSizeF points = pointSize(page);
    const double scale = currentScale();
    // This is the size on the screen in widget pixels. At a device ratio of 2, a page shown 800
    // wide is requested 1600 pixels wide, unless the second limit below makes it smaller.
    pendingSize_ = pagePixelSize(points, scale);
    // Drawn at the screen's own pixel density, so the text stays sharp on high-density screens.
    const QSize pixels = pagePixelSize(points, limitedScale(points, scale * devicePixelRatioF()));
    document_->render(page, pixels);
    loadingNote_->arm();
}

void PdfPageView::pageRendered(RenderedPdfPage rendered) {
    loadingNote_->dismiss();
    // The user may have turned the page while this one was being drawn; its picture and links are
    // then dropped.
    if (rendered.page != navigation_.currentPage()) {
        return;
    }
    pageImage_ = std::move(rendered.image);
    links_ = std::move(rendered.links);
    if (pageImage_.isNull()) {
        page_->clear();
        page_->resize(0, 0);
        return;
    }
    // The ratio comes from the two widths and not from the screen, because the limit may have cut
    // the drawn size: 1600 pixels for 800 shown gives 2, 1200 gives 1.5. Either way the picture
    // covers the label exactly.
    pageImage_.setDevicePixelRatio(double(pageImage_.width()) / pendingSize_.width());
    page_->setPixmap(QPixmap::fromImage(pageImage_));
    page_->resize(pendingSize_);
    // Only a newly chosen page starts at its top; a new fit mode or view size keeps the scroll
    // position.
    if (scrollToTop_) {
        scrollToTop_ = false;
        verticalScrollBar()->setValue(0);
        horizontalScrollBar()->setValue(0);
    }
}

// The first link that contains the point wins. The result points into links_, so it is valid only
// until the links are cleared or replaced.
const PdfPageLink* PdfPageView::linkAt(QPointF pointOnPage) const {
    const int page = navigation_.currentPage();
    if (page < 0 || pageImage_.isNull()) {
        return nullptr;
    }
    const QSizeF points = pointSize(page);
    if (points.width() <= 0 || page_->width() <= 0) {
        return nullptr;
    }
    // One factor serves both axes, as the page keeps its aspect: with 600 points shown 1200 wide
    // it is 0.5, and a click at (300, 400) becomes (150, 200) in points.
    const QPointF at = pointOnPage * (points.width() / page_->width());
    for (const PdfPageLink& link : links_) {
        if (link.rect.contains(at)) {
            return &link;
        }
    }
    return nullptr;
}

bool PdfPageView::clickAt(QPointF pointOnPage) {
    const PdfPageLink* link = linkAt(pointOnPage);
    if (!link) {
        return false;
    }
    // Worked out before goToPage, which may clear links_ and with it the entry that link points
    // to.
    const PdfLinkAction action = linkAction(link->page, link->url, navigation_.pageCount());
    if (action.kind == PdfLinkAction::GoToPage) {
        goToPage(action.page);
    } else if (action.kind == PdfLinkAction::OpenAddress) {
        emit webLinkClicked(action.address);
    }
    return true;
}

void PdfPageView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (fitMode_ != PdfFitMode::Zoom) {
        renderPage();
    }
}

bool PdfPageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_) {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                clickAt(mouse->position());
            }
        } else if (event->type() == QEvent::MouseMove) {
            const bool overLink = linkAt(static_cast<QMouseEvent*>(event)->position()) != nullptr;
            page_->setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    // The events are only watched. QScrollArea follows its widget's resizes through this same
    // filter, so they have to be passed on.
    return QScrollArea::eventFilter(watched, event);
}

} // namespace lumeno::media
