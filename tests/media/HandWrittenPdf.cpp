/*
 * Builds a complete PDF 1.4 file in memory as one byte array. Object numbers are handed out in a
 * first pass, because a link may point to a page that comes later. A second pass then writes each
 * page's body, its links and its drawing operators into a list indexed by object number. Only
 * after that is the list joined into the file, noting the byte offset of each object for the
 * cross-reference table at the end.
 */
#include "HandWrittenPdf.h"

#include <QList>

namespace lumeno::test {

namespace {

// Fixed notation, because PDF numbers have no exponent form; 0.5 becomes "0.500".
QByteArray num(double value) {
    return QByteArray::number(value, 'f', 3);
}

QByteArray rgb(const QColor& c) {
    return num(c.redF()) + ' ' + num(c.greenF()) + ' ' + num(c.blueF()) + " rg\n";
}

// A rectangle given from the top-left corner as PDF coordinates (origin bottom-left).
QByteArray pdfRect(const QRectF& r, double pageHeight) {
    // The vertical axis is flipped: on a page 100 high, a rectangle from 10 to 30 below the top
    // gets y from 70 to 90.
    return num(r.left()) + ' ' + num(pageHeight - r.bottom()) + ' ' + num(r.right()) + ' ' +
           num(pageHeight - r.top());
}

QByteArray contentOf(const PdfFixturePage& page) {
    const double w = page.size.width();
    const double h = page.size.height();
    QByteArray s;
    if (page.fillsPage) {
        s += rgb(page.fill) + "0 0 " + num(w) + ' ' + num(h) + " re f\n";
        // Painted after the fill so that it lies on top. On a 200 × 100 page this is "0 50 100
        // 50", the top-left quarter, as y grows upwards.
        s += rgb(page.corner) + "0 " + num(h / 2) + ' ' + num(w / 2) + ' ' + num(h / 2) + " re f\n";
    } else {
        s += rgb(page.fill) + num(w * 0.4) + ' ' + num(h * 0.4) + ' ' + num(w * 0.2) + ' ' + num(h * 0.2) +
             " re f\n";
    }
    if (!page.text.isEmpty()) {
        // Black is set again because text is drawn in the current fill colour, which is still that
        // of the last rectangle. The text goes between the parentheses as it is, so it has to be
        // valid inside a PDF literal string.
        s += "0 0 0 rg BT /F1 10 Tf 5 5 Td (" + page.text + ") Tj ET\n";
    }
    return s;
}

} // namespace

QByteArray handWrittenPdf(const std::vector<PdfFixturePage>& pages, PdfFixtureSecurity security) {
    // Object numbers: 1 catalog, 2 page tree, 3 font, 4 encryption, then per page: page, content,
    // and one per link.
    QList<QByteArray> objects(4);
    std::vector<int> pageObject;
    int next = 5;
    // A page with two links takes 5 to 8 (page, content, two links), so the next page starts at 9.
    for (const PdfFixturePage& page : pages) {
        pageObject.push_back(next);
        next += 2 + int(page.links.size());
    }
    // Object n lives at index n - 1. Without pages `next` is still 5 and the four fixed objects
    // remain.
    objects.resize(next - 1);

    QByteArray kids;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PdfFixturePage& page = pages[i];
        const int pageNo = pageObject[i];
        QByteArray annots;
        for (std::size_t l = 0; l < page.links.size(); ++l) {
            const PdfFixtureLink& link = page.links[l];
            const int linkNo = pageNo + 2 + int(l);
            annots += QByteArray::number(linkNo) + " 0 R ";
            QByteArray target;
            // A target that is not negative must be a valid index into `pages`. The destination's
            // y is the height of the target page, which is its top edge, and the final 0 leaves
            // the zoom as it is.
            if (link.targetPage >= 0) {
                target = "/Dest [" + QByteArray::number(pageObject[std::size_t(link.targetPage)]) +
                         " 0 R /XYZ 0 " + num(pages[std::size_t(link.targetPage)].size.height()) + " 0]";
            } else {
                target = "/A << /S /URI /URI (" + link.uri + ") >>";
            }
            objects[linkNo - 1] = "<< /Type /Annot /Subtype /Link /Rect [" +
                                  pdfRect(link.rect, page.size.height()) + "] /Border [0 0 0] " + target +
                                  " >>";
        }
        const QByteArray content = contentOf(page);
        objects[pageNo - 1] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + num(page.size.width()) + ' ' +
                              num(page.size.height()) +
                              "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                              QByteArray::number(pageNo + 1) + " 0 R" +
                              (annots.isEmpty() ? QByteArray() : " /Annots [" + annots + "]") + " >>";
        // Index `pageNo` holds object pageNo + 1, the content stream that the page refers to.
        // /Length has to match the content's byte count, including its last line break.
        objects[pageNo] =
            "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream";
        kids += QByteArray::number(pageNo) + " 0 R ";
    }
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    objects[1] =
        "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(pages.size())) + " >>";
    objects[2] = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    // Owner and user keys that no empty password matches.
    const QByteArray key = "<" + QByteArray(32, '\x5a').toHex() + ">";
    // Object 4 is filled in every case, so the numbering does not depend on the protection. With
    // None it is an empty dictionary that the trailer does not mention.
    switch (security) {
    case PdfFixtureSecurity::None:
        objects[3] = "<< >>";
        break;
    case PdfFixtureSecurity::UserPassword:
        objects[3] = "<< /Filter /Standard /V 1 /R 2 /Length 40 /P -4 /O " + key + " /U " + key + " >>";
        break;
    case PdfFixtureSecurity::UnknownHandler:
        objects[3] = "<< /Filter /NoSuchHandler /V 1 /R 2 /Length 40 /P -4 /O " + key + " /U " + key + " >>";
        break;
    }

    QByteArray pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it points at its "n 0 obj" line; the header
        // makes the first offset 15.
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count is one higher than the number of objects because entry 0, the head of the free
    // list, belongs to the table.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets) {
        // Readers find entries by multiplication, so each must be exactly 20 bytes: offset 15 is
        // padded to "0000000015", and the space before the line break counts too.
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R";
    // The /Encrypt reference is what makes a reader treat the file as protected; the standard
    // handler also uses /ID when it derives its key.
    if (security != PdfFixtureSecurity::None) {
        pdf += " /Encrypt 4 0 R /ID [<00112233445566778899aabbccddeeff> <00112233445566778899aabbccddeeff>]";
    }
    pdf += " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace lumeno::test
