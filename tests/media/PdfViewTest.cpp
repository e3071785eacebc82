// The page view over hand-written documents: pages drawn as poppler's pdftoppm draws them, links
// found where the file puts them, and the loader's answers for damaged and protected files.
#include "HandWrittenPdf.h"
#include "media/PdfLoadError.h"
#include "media/PdfPageView.h"
#include "shell/LoaderWait.h"
#include "support/TestFixtures.h"

#include <QPdfDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::media;
using lumeno::test::PdfFixtureLink;
using lumeno::test::PdfFixturePage;
using lumeno::test::PdfFixtureSecurity;

namespace {

// Three pages of different sizes and colours; page 1 links to page 3, to a web address and to a
// local file; page 2 leaves most of its paper bare.
std::vector<PdfFixturePage> threePages() {
    PdfFixturePage first{{300, 200}, QColor(200, 30, 40),       QColor(20, 40, 220),
                         true,       "see www.example.org now", {}};
    first.links = {{QRectF(200, 20, 60, 30), 2, {}},
                   {QRectF(200, 120, 60, 30), -1, "https://example.org/page"},
                   {QRectF(20, 150, 40, 20), -1, "file:///etc/passwd"}};
    PdfFixturePage second{{200, 300}, QColor(30, 160, 60), QColor(250, 220, 0), false, {}, {}};
    PdfFixturePage third{{150, 150}, QColor(255, 128, 0), QColor(0, 0, 0), true, {}, {}};
    return {first, second, third};
}

class PdfViewTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        test::writeBytes(path, bytes);
        return path;
    }
    // pdftoppm's picture of `page` (0-based) at exactly `size` pixels.
    QImage popplerPage(const QString& pdf, int page, QSize size) {
        const QString prefix = dir.filePath(QStringLiteral("poppler%1").arg(page));
        const QString number = QString::number(page + 1);
        const int rc = test::runTool(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"), number,
             QStringLiteral("-l"), number, QStringLiteral("-scale-to-x"), QString::number(size.width()),
             QStringLiteral("-scale-to-y"), QString::number(size.height()), pdf, prefix});
        EXPECT_EQ(rc, 0) << "pdftoppm (poppler-utils) must be installed";
        return QImage(prefix + QStringLiteral(".png"));
    }

    // Loads `pdf` into `view` and waits for its first page; the engine's code.
    static int open(PdfPageView& view, const QString& pdf) {
        view.load(pdf);
        test::waitForPage(view);
        return view.loadCode();
    }

    QTemporaryDir dir;
};

bool near(QRgb a, QRgb b, int tolerance = 3) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

TEST_F(PdfViewTest, PagesLookAsPopplerDrawsThemInEveryFitMode) {
    const QString pdf = write(QStringLiteral("three.pdf"), test::handWrittenPdf(threePages()));
    PdfPageView view;
    view.resize(500, 400);
    ASSERT_EQ(open(view, pdf), 0);
    ASSERT_EQ(view.pageCount(), 3);
    // Points chosen as fractions of the page: the fill, the top-left quarter, the bare paper.
    const QPointF points[] = {{0.75, 0.75}, {0.2, 0.2}, {0.5, 0.55}, {0.05, 0.7}, {0.9, 0.1}};
    for (int fit = 0; fit < 4; ++fit) {
        for (int page = 0; page < 3; ++page) {
            view.goToPage(page);
            test::waitForPage(view);
            const QImage ours = view.pageImage();
            ASSERT_FALSE(ours.isNull());
            const QImage theirs = popplerPage(pdf, page, ours.size());
            ASSERT_EQ(theirs.size(), ours.size());
            for (QPointF f : points) {
                const int x = int(f.x() * (ours.width() - 1));
                const int y = int(f.y() * (ours.height() - 1));
                EXPECT_TRUE(near(ours.pixel(x, y), theirs.pixel(x, y)))
                    << "fit " << int(view.fitMode()) << " page " << page << " at " << x << "," << y << ": "
                    << std::hex << ours.pixel(x, y) << " vs " << theirs.pixel(x, y);
            }
        }
        view.nextFitMode();
        test::waitForPage(view);
    }
    // Bare paper is white, not the grey of the view around the page.
    view.goToPage(1);
    test::waitForPage(view);
    EXPECT_EQ(view.pageImage().pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(PdfViewTest, FitModesSizeThePageToTheView) {
    const QString pdf = write(QStringLiteral("three.pdf"), test::handWrittenPdf(threePages()));
    PdfPageView view;
    view.resize(600, 800);
    ASSERT_EQ(open(view, pdf), 0);
    const QSize room = view.maximumViewportSize();
    // Page 1 is 300 × 200 points: wider than high, so fit width and whole page agree here.
    EXPECT_EQ(view.fitMode(), PdfFitMode::Width);
    EXPECT_EQ(view.pageImage().width(), room.width());
    view.nextFitMode(); // height: the page overflows sideways and the scroll bar takes its room
    test::waitForPage(view);
    EXPECT_EQ(view.fitMode(), PdfFitMode::Height);
    EXPECT_LT(std::abs(view.pageImage().height() - room.height()), 30);
    EXPECT_GT(view.pageImage().width(), room.width());
    view.nextFitMode();
    test::waitForPage(view);
    EXPECT_EQ(view.fitMode(), PdfFitMode::Zoom);
    const double dpi = view.logicalDpiX();
    EXPECT_EQ(view.pageImage().width(), int(std::lrint(300 * dpi / 72)));
    view.nextFitMode();
    test::waitForPage(view);
    EXPECT_EQ(view.fitMode(), PdfFitMode::WholePage);
    EXPECT_EQ(view.pageImage().width(), room.width());
    EXPECT_LE(view.pageImage().height(), room.height());
    view.nextFitMode();
    test::waitForPage(view);
    EXPECT_EQ(view.fitMode(), PdfFitMode::Width);
}

TEST_F(PdfViewTest, LinksJumpReportOrAreIgnored) {
    const QString pdf = write(QStringLiteral("three.pdf"), test::handWrittenPdf(threePages()));
    PdfPageView view;
    view.resize(300 + 40, 600); // a page at about one pixel per point
    ASSERT_EQ(open(view, pdf), 0);
    const std::vector<PdfPageLink>& links = view.links();
    ASSERT_GE(links.size(), 3u);
    // The annotations come back where the file put them (top-left origin, points).
    EXPECT_NEAR(links[0].rect.left(), 200, 1);
    EXPECT_NEAR(links[0].rect.top(), 20, 1);
    EXPECT_NEAR(links[0].rect.width(), 60, 1);
    EXPECT_EQ(links[0].page, 2);
    bool foundWeb = false;
    bool foundTextAddress = false;
    for (const PdfPageLink& l : links) {
        foundWeb = foundWeb || l.url == QUrl(QStringLiteral("https://example.org/page"));
        foundTextAddress = foundTextAddress || l.url.host() == QLatin1String("www.example.org");
    }
    EXPECT_TRUE(foundWeb);
    EXPECT_TRUE(foundTextAddress) << "web address in the page text";

    QSignalSpy web(&view, &PdfPageView::webLinkClicked);
    const double scale = view.pageImage().width() / 300.0;
    // The local-file link is hit but hands nothing to the system.
    EXPECT_TRUE(view.clickAt(QPointF(40, 160) * scale));
    EXPECT_EQ(web.count(), 0);
    EXPECT_EQ(view.currentPage(), 0);
    // Outside every link nothing happens.
    EXPECT_FALSE(view.clickAt(QPointF(100, 100) * scale));
    EXPECT_TRUE(view.clickAt(QPointF(230, 135) * scale));
    ASSERT_EQ(web.count(), 1);
    EXPECT_EQ(web.front().front().toString(), QLatin1String("https://example.org/page"));
    EXPECT_TRUE(view.clickAt(QPointF(230, 35) * scale));
    EXPECT_EQ(view.currentPage(), 2);
    EXPECT_EQ(web.count(), 1);
}

TEST_F(PdfViewTest, DamagedProtectedAndMissingFilesLeaveAnEmptyView) {
    const std::vector<PdfFixturePage> one{PdfFixturePage{}};
    QByteArray truncated = test::handWrittenPdf(one);
    truncated.truncate(40);
    struct Case {
        const char* name;
        QByteArray bytes; // empty: the file is not written at all
        int code;
    };
    const Case cases[] = {
        {"missing.pdf", {}, 2},
        {"text.pdf", "just some words, no PDF", 3},
        {"truncated.pdf", truncated, 3},
        {"locked.pdf", test::handWrittenPdf(one, PdfFixtureSecurity::UserPassword), 4},
        {"strange.pdf", test::handWrittenPdf(one, PdfFixtureSecurity::UnknownHandler), 5},
    };
    for (const Case& c : cases) {
        const QString path =
            c.bytes.isEmpty() ? dir.filePath(QLatin1String(c.name)) : write(QLatin1String(c.name), c.bytes);
        PdfPageView view;
        view.resize(300, 300);
        const int code = open(view, path);
        EXPECT_EQ(code, c.code) << c.name << ": " << pdfErrorMessage(code).toStdString();
        EXPECT_EQ(view.pageCount(), 0) << c.name;
        EXPECT_TRUE(view.pageImage().isNull()) << c.name;
        view.nextPage();
        view.goToSelectorValue(3);
        view.nextFitMode();
        EXPECT_EQ(view.currentPage(), -1) << c.name;
        EXPECT_FALSE(view.clickAt(QPointF(10, 10)));
    }
}

TEST_F(PdfViewTest, TheLargestPageSizeIsShownWithinThePixelLimit) {
    PdfFixturePage huge{{14400, 14400}, QColor(10, 20, 30), QColor(200, 210, 220), true, {}, {}};
    const QString pdf = write(QStringLiteral("huge.pdf"), test::handWrittenPdf({huge}));
    PdfPageView view;
    view.resize(400, 300);
    ASSERT_EQ(open(view, pdf), 0);
    for (int fit = 0; fit < 4; ++fit) {
        view.nextFitMode();
        test::waitForPage(view);
        const QImage& shown = view.pageImage();
        ASSERT_FALSE(shown.isNull()) << int(view.fitMode());
        EXPECT_LE(double(shown.width()) * shown.height(), kMaxPagePixels * 1.001) << int(view.fitMode());
        EXPECT_EQ(shown.pixel(shown.width() * 3 / 4, shown.height() * 3 / 4), qRgb(10, 20, 30));
    }
}
