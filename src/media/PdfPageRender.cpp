/*
 * Loads a document and reads its page sizes, and draws one page at a time with its links; a failed
 * load or a page out of range shows only in the returned value, as a code or an empty picture.
 */
#include "PdfPageRender.h"

#include "PdfLoadError.h"

#include <QPainter>

namespace lumeno::media {

PdfDocumentFacts loadPdfDocument(QPdfDocument& document, const QString& fileName) {
    document.setPassword(QString());
    PdfDocumentFacts facts;
    facts.code = engineErrorCode(document.load(fileName));
    if (facts.code == 0) {
        const int pages = document.pageCount();
        // A negative count is raised to 0 before the cast, since as size_t it would ask for a huge
        // reservation.
        facts.pageSizes.reserve(size_t(std::max(0, pages)));
        for (int page = 0; page < pages; ++page) {
            facts.pageSizes.push_back(document.pagePointSize(page));
        }
    } else {
        document.close();
    }
    return facts;
}

RenderedPdfPage renderPdfPage(QPdfDocument& document, int page, QSize pixels) {
    RenderedPdfPage rendered;
    rendered.page = page;
    if (page < 0 || page >= document.pageCount()) {
        return rendered;
    }
    // The engine leaves unpainted areas transparent; the page itself is white.
    rendered.image = QImage(pixels, QImage::Format_ARGB32);
    rendered.image.fill(Qt::white);
    const QImage drawn = document.render(page, pixels);
    QPainter painter(&rendered.image);
    painter.drawImage(0, 0, drawn);
    painter.end();
    rendered.links = pageLinks(&document, page);
    return rendered;
}

} // namespace lumeno::media
