#pragma once

#include "PdfFitMode.h"
#include "PdfNavigation.h"
#include "PdfPageLinks.h"

#include <QImage>
#include <QScrollArea>
#include <vector>

class QLabel;
class QPdfDocument;

namespace lumeno::media {

// The view over one document: the current page rendered on white, scaled by the fit mode, on a
// grey background, scrolling when larger than the view. Links jump inside the document; web and
// mail addresses are reported through webLinkClicked, never opened by the view itself.
class PdfPageView : public QScrollArea {
    Q_OBJECT
public:
    explicit PdfPageView(QWidget* parent = nullptr);
    ~PdfPageView() override;

    // Loads `fileName` with no password; returns the engine's error code (0 on success). After a
    // failure the view stays empty.
    int load(const QString& fileName);

    QPdfDocument* document() const { return document_; }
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrentPage();
    void renderPage();
    double currentScale() const;
    const PdfPageLink* linkAt(QPointF pointOnPage) const;

    QPdfDocument* document_;
    QLabel* page_;
    PdfNavigation navigation_;
    PdfFitMode fitMode_ = kInitialFitMode;
    double zoom_ = 1.0;
    QImage pageImage_;
    std::vector<PdfPageLink> links_;
};

} // namespace lumeno::media
