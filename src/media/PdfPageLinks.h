#pragma once

#include <QRectF>
#include <QUrl>
#include <vector>

class QPdfDocument;

namespace lumeno::media {

// One link area of a page: its rectangle in PDF points from the page's top-left corner, and its
// target (a 0-based page inside the document, or an address).
struct PdfPageLink {
    QRectF rect;
    int page = -1;
    QUrl url;
};

// The links of `page`: link annotations and web addresses the engine finds in the page's text.
std::vector<PdfPageLink> pageLinks(QPdfDocument* document, int page);

} // namespace lumeno::media
