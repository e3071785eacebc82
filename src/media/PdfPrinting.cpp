/*
 * Prints a range of a document's pages, one to a sheet. printPdfDocument settles the range, has
 * each page drawn as a picture and lets the painter scale it into the rectangle from fittedInto.
 * When the printer cannot start, feed a sheet or finish, refused throws and ends the job.
 */
#include "PdfPrinting.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace lumeno::media {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::media::PdfPrinting)
};

// Enough for print quality; a finer page of A4 size would take well over 100 MB.
constexpr int kMaxRenderDpi = 300;

// The smaller ratio wins, so both sides fit: 600 × 800 on paper of 2400 × 3000 gives min(4, 3.75)
// and a result of 2250 × 3000 at the top left. Neither side of the page may be 0, as both are
// divisors.
QRect fittedInto(QSizeF page, QRect paper) {
    const double scale = std::min(paper.width() / page.width(), paper.height() / page.height());
    return {paper.topLeft(), QSize(static_cast<int>(std::lround(page.width() * scale)),
                                   static_cast<int>(std::lround(page.height() * scale)))};
}

[[noreturn]] void refused(const QPrinter& printer) {
    throw core::UserError(Texts::tr("Printing on \"%1\" failed.").arg(printer.printerName()));
}

} // namespace

void printPdfDocument(QPdfDocument& document, QPrinter& printer) {
    const int pageCount = document.pageCount();
    if (pageCount <= 0) {
        return;
    }
    int first = 1;
    int last = pageCount;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // In a document of 10 pages, 8 to 20 becomes 8 to 10, and 8 to 5 becomes page 8 alone.
        first = std::clamp(printer.fromPage(), 1, pageCount);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() : pageCount, first, pageCount);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        refused(printer);
    }
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    const double dpi = std::min(printer.resolution(), kMaxRenderDpi);
    for (int page = first; page <= last; ++page) {
        // begin has already opened the first sheet. A page skipped further down still uses up its
        // sheet, which stays blank.
        if (page > first && !printer.newPage()) {
            refused(printer);
        }
        const QSizeF points = document.pagePointSize(page - 1);
        if (points.isEmpty()) {
            continue;
        }
        // The painter's origin is the corner of the printable area, so the rectangle is moved to
        // (0, 0); otherwise the margins would count twice.
        const QRect target = fittedInto(points, paper.translated(-paper.topLeft()));
        // A point is 1/72 inch: 595 points at 300 dpi make 2479 pixels.
        const QSize pixels(static_cast<int>(std::lround(points.width() / 72.0 * dpi)),
                           static_cast<int>(std::lround(points.height() / 72.0 * dpi)));
        QImage rendered = document.render(page - 1, pixels);
        if (rendered.isNull()) {
            continue;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, rendered);
    }
    if (!painter.end()) {
        refused(printer);
    }
}

} // namespace lumeno::media
