#pragma once

#include <QImage>
#include <QString>

namespace lumeno::test {

// The private CUPS servers scripts/with-private-cups starts for the printing tests: the one with
// the cups-pdf queue "PDF" (CUPS_SERVER), the folder it writes into, and one with no queue.
// Empty when the tests run without them.
QString printOutputFolder();
QString emptyCupsServer();
// Why printing tests skip when the servers are not there.
inline constexpr const char* kNoPrivatePrinters =
    "no private CUPS servers: run through scripts/test or scripts/with-private-cups";

// Waits for the PDF the "PDF" queue writes for the job whose title starts with `titleStart`
// (cups-pdf names its files after the job title) and returns its path, empty on time-out.
QString waitForPrintedPdf(const QString& titleStart);
// The number of pages of `pdf` by pdfinfo, -1 when it cannot be read.
int pdfPageCount(const QString& pdf);
// Page `page` (1-based) of `pdf` rendered by pdftoppm at `dpi`.
QImage renderPdfPage(const QString& pdf, int page, int dpi);
// The first picture embedded on the first page of `pdf`, as stored (pdfimages); null when none.
QImage pdfPicture(const QString& pdf);

} // namespace lumeno::test
