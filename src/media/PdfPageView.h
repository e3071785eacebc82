#pragma once

#include "PdfDocumentThread.h"
#include "PdfFitMode.h"
#include "PdfNavigation.h"
#include "PdfPageLinks.h"
#include "PdfPageRender.h"

#include <QImage>
#include <QScrollArea>
#include <vector>

class QLabel;

namespace lumeno::controls {
class LoadingNote;
}

namespace lumeno::media {

// The view over one document: the current page rendered on white, scaled by the fit mode, on a
// grey background, scrolling when larger than the view. Links jump inside the document; web and
// mail addresses are reported through webLinkClicked, never opened by the view itself. The file
// is loaded and its pages rendered on a thread of the view's own (PdfDocumentThread), which keeps
// the document; the view holds the page sizes and the page last drawn, and a newer page or size
// supersedes a render still running.
class PdfPageView : public QScrollArea {
    Q_OBJECT
public:
    // `load` is how the view's thread loads a file (tests put in one they hold).
    explicit PdfPageView(QWidget* parent = nullptr, PdfDocumentThread::Load load = &loadPdfDocument);
    ~PdfPageView() override;

    // Loads `fileName` with no password on a worker; `loaded` tells the engine's error code (0 on
    // success) when it is done. After a failure the view stays empty.
    void load(const QString& fileName);
    // Whether the load or a page's render is still running.
    bool isLoading() const { return document_->isOpening() || document_->isRendering(); }
    // The engine's error code of the last load (0 also while it runs).
    int loadCode() const { return loadCode_; }

    int pageCount() const { return navigation_.pageCount(); }
    int currentPage() const { return navigation_.currentPage(); }
    PdfFitMode fitMode() const { return fitMode_; }
    double zoom() const { return zoom_; }

    void previousPage();
    void nextPage();
    void goToSelectorValue(int value);
    void goToPage(int page);
    void nextFitMode();

    // The picture of the current page as shown, in the screen's pixels (empty without a page).
    const QImage& pageImage() const { return pageImage_; }
    // The links of the current page.
    const std::vector<PdfPageLink>& links() const { return links_; }
    // Acts on the link under `pointOnPage` (a position on the shown page, in widget coordinates);
    // true when a link was hit.
    bool clickAt(QPointF pointOnPage);

signals:
    void webLinkClicked(const QString& address);
    void pageChanged(int page);
    void loaded(int code);
    // The load has taken a moment and the view says it is loading.
    void loadingShown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void documentRead(const PdfDocumentFacts& facts);
    void showCurrentPage();
    void renderPage();
    void pageRendered(RenderedPdfPage rendered);
    QSizeF pointSize(int page) const;
    double currentScale() const;
    const PdfPageLink* linkAt(QPointF pointOnPage) const;

    QString fileName_;
    std::vector<QSizeF> pageSizes_;
    int loadCode_ = 0;
    QLabel* page_;
    controls::LoadingNote* loadingNote_;
    // The size the page is shown at, in widget pixels, for the render on its way.
    QSize pendingSize_;
    bool scrollToTop_ = false; // the next page drawn is a new page: shown from its top
    PdfDocumentThread* document_;
    PdfNavigation navigation_;
    PdfFitMode fitMode_ = kInitialFitMode;
    double zoom_ = 1.0;
    QImage pageImage_;
    std::vector<PdfPageLink> links_;
};

} // namespace lumeno::media
