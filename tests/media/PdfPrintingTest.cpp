// The PDF reader's print button on the private cups-pdf queue "PDF": a page range, the file name
// as the job's title, a cancelled dialog; the printed file read back with pdfinfo and pdftoppm.
#include "core/AppState.h"
#include "media/PdfReaderPage.h"
#include "shell/LoaderWait.h"
#include "shell/MainWindow.h"
#include "support/PrintedOutput.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace lumeno;

namespace {

const QColor kPageColours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// A document of four A6 pages, each filled with its own colour.
void writeColourPages(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A6));
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    bool first = true;
    for (const QColor& colour : kPageColours) {
        if (!first) {
            writer.newPage();
        }
        first = false;
        painter.fillRect(QRect(QPoint(0, 0), QSize(writer.width(), writer.height())), colour);
    }
}

class PdfPrintingTest : public testing::Test {
protected:
    void SetUp() override {
        if (test::printOutputFolder().isEmpty()) {
            GTEST_SKIP() << test::kNoPrivatePrinters;
        }
        ASSERT_TRUE(dir.isValid());
        dialogs = &test::ScriptedDialogs::install();
        state.cfgDir = dir.path() + QStringLiteral("/cfg/");
        state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
        window = std::make_unique<shell::MainWindow>(state);
        state.setMainWindow(window.get());
        window->resize(950, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        reader = window->findChild<media::PdfReaderPage*>(QStringLiteral("pdfReaderPage"));
        ASSERT_NE(reader, nullptr);
    }
    void TearDown() override {
        window.reset();
        core::Dialogs::install(nullptr);
    }

    // A colour document named after the test run, open in the reader.
    QString openDocument(const char* name) {
        const QString stem =
            QStringLiteral("%1%2").arg(QLatin1String(name)).arg(QCoreApplication::applicationPid());
        const QString path = dir.filePath(stem + QStringLiteral(".pdf"));
        writeColourPages(path);
        reader->openDocument(path);
        test::waitForPage(*reader->view());
        return stem;
    }
    void clickPrint() {
        auto* button = reader->findChild<QToolButton*>(QStringLiteral("printPdfButton"));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir dir;
    core::AppState state;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<shell::MainWindow> window;
    media::PdfReaderPage* reader = nullptr;
};

} // namespace

TEST_F(PdfPrintingTest, PrintsTheChosenPageRangeUnderTheFileName) {
    // The first dialog is cancelled; the queue works in order, so its job would come out first.
    const QString cancelled = openDocument("cancelled");
    clickPrint();
    const QString ranged = openDocument("ranged");
    int offeredFrom = 0;
    int offeredTo = 0;
    dialogs->printAnswers.push_back([&](QPrinter& printer) {
        offeredFrom = printer.fromPage();
        offeredTo = printer.toPage();
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });
    clickPrint();
    EXPECT_EQ(dialogs->record->printDialogs, QStringList({QStringLiteral("print with page range"),
                                                          QStringLiteral("print with page range")}));
    EXPECT_EQ(offeredFrom, 1);
    EXPECT_EQ(offeredTo, 4);

    // cups-pdf names its file after the job's title, the document's file name.
    const QString pdf = test::waitForPrintedPdf(ranged);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(QDir(test::printOutputFolder()).entryList({cancelled + QStringLiteral("*")}).isEmpty());
    ASSERT_EQ(test::pdfPageCount(pdf), 2);
    for (int page = 1; page <= 2; ++page) {
        const QImage shot = test::renderPdfPage(pdf, page, 20);
        ASSERT_FALSE(shot.isNull());
        // Scaled to fit: the page's colour reaches across the paper.
        const QRgb expected = kPageColours[page].rgb();
        for (const QPoint p :
             {QPoint(shot.width() / 2, shot.height() / 2), QPoint(shot.width() / 10, shot.height() / 10),
              QPoint(shot.width() * 9 / 10, shot.height() / 2)}) {
            EXPECT_LT(test::channelDistance(shot.pixel(p), expected), 40)
                << "page " << page << " at " << p.x() << "," << p.y();
        }
    }
}

TEST_F(PdfPrintingTest, AllPagesWithoutARange) {
    const QString all = openDocument("all");
    dialogs->printAnswers.push_back([](QPrinter&) { return true; });
    clickPrint();
    const QString pdf = test::waitForPrintedPdf(all);
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_EQ(test::pdfPageCount(pdf), 4);
    const QImage last = test::renderPdfPage(pdf, 4, 20);
    ASSERT_FALSE(last.isNull());
    EXPECT_LT(
        test::channelDistance(last.pixel(last.width() / 2, last.height() / 2), QColor(Qt::yellow).rgb()), 40);
}
