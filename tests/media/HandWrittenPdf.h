#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace lumeno::test {

// A link area of a hand-written page, in points from the page's top-left corner: either a jump to
// a 0-based page or an address.
struct PdfFixtureLink {
    QRectF rect;
    int targetPage = -1;
    QByteArray uri;
};

// A hand-written page: filled with `fill`, its top-left quarter with `corner` (so a page drawn
// upside down or mirrored shows), optional Helvetica text at the bottom-left, and links. With
// `fillsPage` false only a small square in the middle is painted and the rest is bare paper.
struct PdfFixturePage {
    QSizeF size{200, 100};
    QColor fill = Qt::red;
    QColor corner = Qt::blue;
    bool fillsPage = true;
    QByteArray text;
    std::vector<PdfFixtureLink> links;
};

// How the document is protected.
enum class PdfFixtureSecurity {
    None,
    UserPassword,   // the standard handler with a user password the reader is not given
    UnknownHandler, // an /Encrypt dictionary naming a handler no reader knows
};

// A small PDF written by hand (objects, cross-reference table and trailer), independent of any
// PDF library, so the reader is checked against a file whose every byte the test knows.
QByteArray handWrittenPdf(const std::vector<PdfFixturePage>& pages,
                          PdfFixtureSecurity security = PdfFixtureSecurity::None);

} // namespace lumeno::test
