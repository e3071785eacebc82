/*
 * Shows one page of a loaded document as a picture in a label inside a scroll area. Loading or a
 * successful move ends in showCurrentPage, which reads the page's links, renders and announces the
 * page; a change of fit mode or size only renders again. Mouse events on the label come in through
 * an event filter, are converted from widget pixels to PDF points and matched against the stored
 * links, so the links and the picture must belong to the same page.
 */
#include "PdfPageView.h"

#include "PdfLinkTarget.h"
#include "PdfLoadError.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QScrollBar>

namespace lumeno::media {

namespace {
const QColor kBackground(128, 128, 128);
} // namespace

PdfPageView::PdfPageView(QWidget* parent)
    : QScrollArea(parent), document_(new QPdfDocument(this)), page_(new QLabel) {
    setObjectName(QStringLiteral("PdfView"));
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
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
    // Without tracking, move events arrive only while a button is held, and the hand cursor over
    // links depends on them.
    page_->setMouseTracking(true);
    page_->installEventFilter(this);
    // The scroll area takes ownership of the label, which was created without a parent.
    setWidget(page_);
}

PdfPageView::~PdfPageView() = default;

int PdfPageView::load(const QString& fileName) {
    document_->setPassword(QString());
    const QPdfDocument::Error error = document_->load(fileName);
    const int code = engineErrorCode(error);
    if (code != 0) {
        document_->close();
        navigation_ = PdfNavigation();
    } else {
        navigation_ = PdfNavigation(document_->pageCount());
    }
    // Runs after a failure too: the current page is then −1, which empties the links and the
    // picture and emits pageChanged(−1).
    showCurrentPage();
    return code;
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
    // The qualifier selects the free function; the bare name would find this method instead.
    fitMode_ = media::nextFitMode(fitMode_);
    renderPage();
}

void PdfPageView::showCurrentPage() {
    links_ = pageLinks(document_, navigation_.currentPage());
    renderPage();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // Emitted last, so a receiver that queries the view finds the new links, picture and scroll
    // position.
    emit pageChanged(navigation_.currentPage());
}

double PdfPageView::currentScale() const {
    const QSizeF pageSize = document_->pagePointSize(navigation_.currentPage());
    // This is the viewport's size as if no scroll bars were needed, so the result does not depend
    // on whether they are showing now.
    QSizeF room = maximumViewportSize();
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    // A page that overflows the other way brings up a scroll bar, which takes its room.
    if (fitMode_ == PdfFitMode::Width) {
        const double scale = pageScale(fitMode_, pageSize, room, zoom_, dpi);
        if (pageSize.height() * scale > room.height()) {
            // For a 600 × 800 point page in 900 × 700 pixels the first scale is 1.5 and the page
            // 1200 high; a 15-pixel bar leaves 885, so the final scale is 1.475.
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
        pageImage_ = QImage();
        page_->clear();
        page_->resize(0, 0);
        return;
    }
    const QSizeF points = document_->pagePointSize(page);
    const double scale = currentScale();
    const QSize size = pagePixelSize(points, scale);
    // Drawn at the screen's own pixel density, so the text stays sharp on high-density screens.
    const QSize pixels = pagePixelSize(points, limitedScale(points, scale * devicePixelRatioF()));
    // The engine leaves unpainted areas transparent; the page itself is white.
    pageImage_ = QImage(pixels, QImage::Format_ARGB32);
    pageImage_.fill(Qt::white);
    const QImage rendered = document_->render(page, pixels);
    QPainter painter(&pageImage_);
    painter.drawImage(0, 0, rendered);
    painter.end();
    // Taken from the two rounded sizes rather than from the screen, because limitedScale may have
    // lowered the render scale. With 1500 pixels for a shown width of 1000 the ratio is 1.5, and
    // the picture still covers the label's width.
    pageImage_.setDevicePixelRatio(double(pixels.width()) / size.width());
    page_->setPixmap(QPixmap::fromImage(pageImage_));
    page_->resize(size);
}

const PdfPageLink* PdfPageView::linkAt(QPointF pointOnPage) const {
    const int page = navigation_.currentPage();
    if (page < 0 || pageImage_.isNull()) {
        return nullptr;
    }
    const QSizeF points = document_->pagePointSize(page);
    if (points.width() <= 0) {
        return nullptr;
    }
    // Link rectangles are in points, so the click is scaled back: with a 600-point page shown 1200
    // wide, (200, 100) becomes (100, 50). The label's width is at least 1 here, since a non-null
    // picture means renderPage has sized it through pagePixelSize.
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
    // The action holds its own copy of what it needs. This matters because goToPage replaces
    // links_, after which `link` no longer points at a valid element.
    const PdfLinkAction action = linkAction(link->page, link->url, navigation_.pageCount());
    if (action.kind == PdfLinkAction::GoToPage) {
        goToPage(action.page);
    } else if (action.kind == PdfLinkAction::OpenAddress) {
        emit webLinkClicked(action.address);
    }
    // True even when linkAction chose to do nothing, since a link was still hit.
    return true;
}

void PdfPageView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // The zoom mode's scale does not depend on the viewport, so a resize leaves its picture valid.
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
    return QScrollArea::eventFilter(watched, event);
}

} // namespace lumeno::media
