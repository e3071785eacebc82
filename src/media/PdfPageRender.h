#pragma once

#include "PdfPageLinks.h"

#include <QImage>
#include <QSizeF>
#include <QString>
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

// Both open the file in a document of their own, on the thread that calls them (the engine's
// documents are not shared between threads), with no password: the view calls them on workers.
PdfDocumentFacts readPdfDocument(const QString& fileName);
// `page` (0-based) at exactly `pixels`; an empty picture when the file no longer loads.
RenderedPdfPage renderPdfPage(const QString& fileName, int page, QSize pixels);

} // namespace lumeno::media
