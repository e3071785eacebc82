// The widget-free rules of the PDF reader: fit-mode cycle and scale, page moves, link targets and
// the engine's messages.
#include "media/PdfFitMode.h"
#include "media/PdfLinkTarget.h"
#include "media/PdfLoadError.h"
#include "media/PdfNavigation.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

using namespace lumeno::media;

// Tables of inputs are run through the reader's plain functions and its small navigation class,
// with no widget and no PDF file. Page sizes in points become a scale, by fit mode or by pixel
// limit, and the scale then becomes whole pixels. PdfNavigation is the one piece that keeps state,
// so its rows run in order on one object, while the other tables' rows stand alone. Link targets
// and error codes are mapped straight to an action or a message.
TEST(PdfFitMode, CyclesThroughFourModesBackToFitWidth) {
    EXPECT_EQ(kInitialFitMode, PdfFitMode::Width);
    const PdfFitMode expected[] = {PdfFitMode::Height, PdfFitMode::Zoom, PdfFitMode::WholePage,
                                   PdfFitMode::Width};
    // Each result is fed back in, so the loop checks the chain of modes and not four separate
    // lookups.
    PdfFitMode mode = kInitialFitMode;
    for (PdfFitMode e : expected) {
        mode = nextFitMode(mode);
        EXPECT_EQ(mode, e);
    }
    // The mode numbers run 0, 1, 2, 3 and back to 0.
    EXPECT_EQ(int(nextFitMode(PdfFitMode::Zoom)), 0);
}

TEST(PdfFitMode, ScaleAndPixelSizeByMode) {
    struct Case {
        PdfFitMode mode;
        // In points, 72 to the inch; the viewport below is in pixels.
        QSizeF page;
        QSizeF viewport;
        // A factor, 1.0 being 100 percent. Outside Zoom mode it matters only when the page or
        // viewport is empty.
        double zoom;
        double dpi;
        QSize pixels;
    };
    // The first row picks the smaller of 800/595 and 421/842, which is 0.5; 595 points then give
    // 297.5, rounded to the even 298. Fit width uses 800/595 for both sides, so the height is
    // 1132.1, rounded to 1132. The last row shows that a page of no size still gets one pixel each
    // way.
    const Case cases[] = {
        // A4 portrait in a landscape viewport: whole page is bounded by the height.
        {PdfFitMode::WholePage, {595, 842}, {800, 421}, 1.0, 96, {298, 421}},
        {PdfFitMode::Width, {595, 842}, {800, 421}, 1.0, 96, {800, 1132}},
        {PdfFitMode::Height, {595, 842}, {800, 421}, 1.0, 96, {298, 421}},
        // A wide page in a tall viewport: whole page is bounded by the width.
        {PdfFitMode::WholePage, {400, 100}, {200, 600}, 1.0, 96, {200, 50}},
        {PdfFitMode::Height, {400, 100}, {200, 600}, 1.0, 96, {2400, 600}},
        // Zoom 100 % at 96 dpi: 72 points are 96 pixels, whatever the viewport.
        {PdfFitMode::Zoom, {72, 144}, {10, 10}, 1.0, 96, {96, 192}},
        {PdfFitMode::Zoom, {72, 144}, {10, 10}, 2.0, 72, {144, 288}},
        // Ties round to even: 1.5 → 2, 2.5 → 2.
        {PdfFitMode::Zoom, {1.5, 2.5}, {10, 10}, 1.0, 72, {2, 2}},
        // An empty viewport or page falls back to the zoom scale instead of dividing by zero.
        {PdfFitMode::Width, {72, 72}, {0, 0}, 1.0, 72, {72, 72}},
        {PdfFitMode::WholePage, {0, 0}, {100, 100}, 1.0, 72, {1, 1}},
    };
    for (const Case& c : cases) {
        // In Zoom mode the scale is zoom times dpi over 72: 1.0 at 96 dpi makes 72 points 96
        // pixels, and 2.0 at 72 dpi makes them 144.
        const double scale = pageScale(c.mode, c.page, c.viewport, c.zoom, c.dpi);
        EXPECT_EQ(pagePixelSize(c.page, scale), c.pixels)
            << int(c.mode) << " page " << c.page.width() << "x" << c.page.height();
    }
}

TEST(PdfFitMode, HugePagesStayWithinThePixelLimit) {
    struct Case {
        QSizeF page;
        double scale;
        double maxPixels;
        double expected;
    };
    // The limit applies to the area, so the scale shrinks by the square root of the excess: 2000
    // by 2000 pixels is four times 1e6, and the scale halves from 2.0 to 1.0. For the largest page
    // the expected scale makes the square page hold exactly the limit. An empty page has no area
    // to limit and keeps its scale.
    const Case cases[] = {
        {{100, 100}, 2.0, 1e6, 2.0},   // well inside: unchanged
        {{1000, 1000}, 2.0, 1e6, 1.0}, // 4 Mpx against 1 Mpx: half the scale
        {{14400, 14400}, 96.0 / 72, kMaxPagePixels, std::sqrt(kMaxPagePixels) / 14400},
        {{0, 0}, 3.0, 1e6, 3.0},
    };
    for (const Case& c : cases) {
        const double scale = limitedScale(c.page, c.scale, c.maxPixels);
        EXPECT_DOUBLE_EQ(scale, c.expected) << c.page.width();
        const QSize pixels = pagePixelSize(c.page, scale);
        // Rounding each side to a whole pixel can push the product slightly over the limit, hence
        // the allowance of 0.1 percent.
        EXPECT_LE(double(pixels.width()) * pixels.height(), std::max(c.maxPixels * 1.001, 1.0))
            << c.page.width();
    }
}

TEST(PdfNavigation, MovesStayInsideTheDocument) {
    enum Op { Prev, Next, Select, Page };
    struct Step {
        Op op;
        // Counted from 1 for Select and from 0 for Page; Prev and Next ignore it.
        int arg;
        int expectedPage;
        // The move's return value: true only if the current page is now another one.
        bool changed;
    };
    struct Case {
        int pages;
        std::vector<Step> steps;
    };
    // Selector value 7 in three pages means index 6, which is clamped to 2. INT_MIN is there
    // because subtracting 1 from it before clamping would overflow.
    const Case cases[] = {
        // One page: previous and next do nothing.
        {1, {{Prev, 0, 0, false}, {Next, 0, 0, false}, {Select, 1, 0, false}, {Select, 9, 0, false}}},
        {3,
         {{Next, 0, 1, true},
          {Next, 0, 2, true},
          {Next, 0, 2, false},
          {Prev, 0, 1, true},
          {Select, 1, 0, true},
          {Prev, 0, 0, false},
          {Select, 7, 2, true}, // beyond the end: the last page
          {Select, 0, 0, true}, // below the first: the first page
          {Select, INT_MAX, 2, true},
          {Select, INT_MIN, 0, true},
          {Page, 1, 1, true},
          {Page, 99, 2, true},
          {Page, -4, 0, true}}},
        // No pages (a failed load): nothing moves and there is no current page.
        {0, {{Next, 0, -1, false}, {Prev, 0, -1, false}, {Select, 1, -1, false}, {Page, 0, -1, false}}},
    };
    for (const Case& c : cases) {
        // One object for the whole case, so each step starts where the previous one ended.
        PdfNavigation nav(c.pages);
        // A document with pages starts on its first one; without pages the index is -1 and stays
        // there.
        EXPECT_EQ(nav.currentPage(), c.pages > 0 ? 0 : -1);
        int i = 0;
        for (const Step& s : c.steps) {
            bool changed = false;
            switch (s.op) {
            case Prev:
                changed = nav.previous();
                break;
            case Next:
                changed = nav.next();
                break;
            case Select:
                changed = nav.goToSelectorValue(s.arg);
                break;
            case Page:
                changed = nav.goToPage(s.arg);
                break;
            }
            EXPECT_EQ(nav.currentPage(), s.expectedPage) << c.pages << " pages, step " << i;
            EXPECT_EQ(changed, s.changed) << c.pages << " pages, step " << i;
            // Counts steps for the failure messages only.
            ++i;
        }
    }
}

TEST(PdfLinkTarget, PagesJumpWebAndMailAddressesGoOutOtherSchemesAreIgnored) {
    struct Case {
        int page;
        const char* url;
        PdfLinkAction::Kind kind;
        int targetPage;
        const char* address;
    };
    const Case cases[] = {
        {2, "", PdfLinkAction::GoToPage, 2, ""},
        {0, "", PdfLinkAction::GoToPage, 0, ""},
        {9, "", PdfLinkAction::GoToPage, 4, ""}, // a target beyond the end: the last page
        {-1, "", PdfLinkAction::None, -1, ""},
        {-1, "http://example.org/a b", PdfLinkAction::OpenAddress, -1, "http://example.org/a%20b"},
        {-1, "HTTPS://example.org/", PdfLinkAction::OpenAddress, -1, "https://example.org/"},
        {-1, "mailto:someone@example.org", PdfLinkAction::OpenAddress, -1, "mailto:someone@example.org"},
        {-1, "file:///bin/sh", PdfLinkAction::None, -1, ""},
        {-1, "javascript:alert(1)", PdfLinkAction::None, -1, ""},
        {-1, "smb://host/share", PdfLinkAction::None, -1, ""},
        {-1, "http://", PdfLinkAction::None, -1, ""},
        {-1, "mailto:", PdfLinkAction::None, -1, ""},
        {3, "ftp://example.org/", PdfLinkAction::None, -1, ""}, // an address, not a page, and not web
    };
    for (const Case& c : cases) {
        // The document has 5 pages, so target 9 becomes index 4. The address comes back in encoded
        // form, with the space as %20 and the scheme in lower case.
        const PdfLinkAction action = linkAction(c.page, QUrl(QString::fromUtf8(c.url)), 5);
        EXPECT_EQ(action.kind, c.kind) << c.url << " page " << c.page;
        // The page is compared only for jumps.
        if (c.kind == PdfLinkAction::GoToPage) {
            EXPECT_EQ(action.page, c.targetPage);
        }
        EXPECT_EQ(action.address, QString::fromUtf8(c.address)) << c.url;
    }
    EXPECT_EQ(linkAction(0, QUrl(), 0).kind, PdfLinkAction::None); // an empty document
}

TEST(PdfLoadError, EngineCodesAndTheirMessages) {
    // The index in this array is the error code.
    const char* messages[] = {
        "No error",
        "Unknown error",
        "File not found or can't be opened",
        "File is not a PDF document or is corrupted",
        "Password required oder invalid password",
        "Security schema is not support",
        "Page does not exist or data error",
        "Load XFA error",
        "Layout XFA error",
    };
    for (int code = 0; code < 9; ++code) {
        EXPECT_EQ(pdfErrorMessage(code), QLatin1String(messages[code])) << code;
    }
    // Codes past either end of the table get the same text as code 1.
    EXPECT_EQ(pdfErrorMessage(42), QLatin1String("Unknown error"));
    EXPECT_EQ(pdfErrorMessage(-1), QLatin1String("Unknown error"));

    // Several Qt errors may share a code: DataNotYetAvailable has none of its own and is reported
    // as 1, like Unknown. Codes 6 to 8 have a message above but no Qt error in this table.
    const std::pair<QPdfDocument::Error, int> errors[] = {
        {QPdfDocument::Error::None, 0},
        {QPdfDocument::Error::Unknown, 1},
        {QPdfDocument::Error::DataNotYetAvailable, 1},
        {QPdfDocument::Error::FileNotFound, 2},
        {QPdfDocument::Error::InvalidFileFormat, 3},
        {QPdfDocument::Error::IncorrectPassword, 4},
        {QPdfDocument::Error::UnsupportedSecurityScheme, 5},
    };
    for (const auto& [error, code] : errors) {
        EXPECT_EQ(engineErrorCode(error), code) << int(error);
    }
}
