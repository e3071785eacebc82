#include "PdfPageRender.h"

#include "PdfLoadError.h"

#include <QPainter>
#include <QPdfDocument>

namespace lumeno::media {

PdfDocumentFacts readPdfDocument(const QString& fileName) {
    QPdfDocument document;
    document.setPassword(QString());
    PdfDocumentFacts facts;
    facts.code = engineErrorCode(document.load(fileName));
    if (facts.code == 0) {
        const int pages = document.pageCount();
        facts.pageSizes.reserve(size_t(std::max(0, pages)));
        for (int page = 0; page < pages; ++page) {
            facts.pageSizes.push_back(document.pagePointSize(page));
        }
    }
    return facts;
}

RenderedPdfPage renderPdfPage(const QString& fileName, int page, QSize pixels) {
    RenderedPdfPage rendered;
    rendered.page = page;
    QPdfDocument document;
    document.setPassword(QString());
    if (engineErrorCode(document.load(fileName)) != 0 || page < 0 || page >= document.pageCount()) {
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
