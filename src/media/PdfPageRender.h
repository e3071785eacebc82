#pragma once

#include "PdfPageLinks.h"

#include <QImage>
#include <QPdfDocument>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

namespace lumeno::media {

// What the view needs of a document before it draws a page: the engine's error code of the
// load (0 on success) and each page's size in points.
struct PdfDocumentFacts {
    int code = 0;
    std::vector<QSizeF> pageSizes;
};

// One page drawn for the view: its pixels on white paper and its links.
struct RenderedPdfPage {
    int page = -1;
    QImage image;
    std::vector<PdfPageLink> links;
};

// Loads `fileName` into `document` with no password and reads its page sizes. The view's thread
// (PdfDocumentThread) calls both on the document it keeps there; an engine's document is never
// used on two threads.
PdfDocumentFacts loadPdfDocument(QPdfDocument& document, const QString& fileName);
// How a file is loaded into a document (loadPdfDocument; tests put in one they hold).
using PdfDocumentLoad = std::function<PdfDocumentFacts(QPdfDocument&, const QString&)>;
// `page` (0-based) at exactly `pixels`; an empty picture when the document has no such page.
RenderedPdfPage renderPdfPage(QPdfDocument& document, int page, QSize pixels);

} // namespace lumeno::media
