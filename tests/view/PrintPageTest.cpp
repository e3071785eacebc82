// The image view's print page: the placement rule, the preview and its options, the stored print
// size, and real printing through the private cups-pdf queue, read back with pdftoppm.
#include "view/PrintPage.h"

#include "controls/CommandDispatcher.h"
#include "controls/FlatButton.h"
#include "core/UserError.h"
#include "support/PrintedOutput.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/PrintPlacement.h"
#include "view/PrintPreview.h"
#include "view/PrintedPart.h"
#include "view/SideBarRule.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::view;
using lumeno::test::child;
using lumeno::test::cornerPicture;

namespace {

// These tests follow a picture from the stored print size through to paper. printPlacement is
// first checked as a plain calculation, then through the preview widget, and last on PDF pages
// that are printed, rendered and sampled by colour. PrintSetup gives each test a shown image view
// with its print page filled from a temporary settings file, and it has to be built after the
// scripted dialogs where a test uses them. The printing tests queue an answer before each click
// that should print, and find the result by its job title.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kWhite = qRgb(255, 255, 255);

// The tolerance is for colours that went through scaling or PDF rendering. Unprinted paper is
// compared with kWhite exactly instead.
bool near(QRgb a, QRgb b) {
    return test::channelDistance(a, b) < 60;
}

// An image view showing `picture`, its print page filled from `settings`.
struct PrintSetup {
    // The order of these members matters. They are initialised from top to bottom, so settings can
    // use dir, page can refer to current, and print can refer to page. They are destroyed in
    // reverse, so the page is gone before the picture and dispatcher it was given.
    QTemporaryDir dir;
    QString settings = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    QImage current;
    controls::CommandDispatcher commands;
    ImageViewPage page{current};
    PrintPage& print = *page.printPage();

    // The settings file is written before the page is told about it, and the picture is set before
    // the print page opens. fillControls comes last because it shows the stored size on the
    // options.
    PrintSetup(const QImage& picture, const QByteArray& settingsText) {
        page.connectCommands(commands);
        test::writeBytes(settings, settingsText);
        print.setSettingsFile(settings);
        page.pictureView()->setPicture(picture);
        page.resize(1100, 700);
        page.show();
        // An EXPECT, because the fatal ASSERT macros return from the function and can't be used in
        // a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        page.switchSideBar(SideBarPage::Print);
        print.fillControls();
    }

    // Clicks 8 pixels from the left edge, on the round mark. A radio button reacts only over its
    // mark and text, so the centre of a wide one could miss. A real mouse event also takes the
    // same path as a user's click.
    void click(const char* optionName) {
        auto* option = child<QRadioButton>(print, optionName);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    QRadioButton* option(const char* name) { return child<QRadioButton>(print, name); }
    PrintPreview* preview() { return child<PrintPreview>(print, "preview"); }
    // Format_RGB32 makes all pixels opaque, so they can be compared exactly with the qRgb
    // constants.
    QImage previewShot() { return preview()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QString settingsText() { return QString::fromUtf8(test::readBytes(settings)); }
};

// The texts of the labels a person sees on `page`.
QStringList shownTexts(const QWidget& page) {
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        // isVisible() is true only when all parents are shown too, so the page has to be on
        // screen, or the list comes back empty.
        if (label->isVisible() && !label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

} // namespace

// All placements start at the top-left corner of the page. Original fits the width and lets the
// height follow, even past the bottom: 500x1000 on 149 gives 298. BestFit takes the smaller of the
// two scales: for 300x400 the height decides, and 105 * 300 / 400 = 78.75 rounds to 79.
TEST(PrintPlacement, ScalingsOnTheLandscapePreview) {
    struct Case {
        QSize picture;
        PrintSize printSize;
        std::optional<QRect> placed;
    };
    const Case cases[] = {
        {{1000, 500}, PrintSize::StretchToPage, QRect(0, 0, 149, 105)},
        {{1000, 500}, PrintSize::Original, QRect(0, 0, 149, 74)},  // 74.5 rounds to the even 74
        {{1000, 500}, PrintSize::BestFit, QRect(0, 0, 149, 74)},   // the whole picture, not 210 wide
        {{500, 1000}, PrintSize::Original, QRect(0, 0, 149, 298)}, // as wide as the page, past its bottom
        {{500, 1000}, PrintSize::BestFit, QRect(0, 0, 52, 105)},   // 52.5 rounds to the even 52
        {{300, 400}, PrintSize::BestFit, QRect(0, 0, 79, 105)},
        {{1000, 500}, static_cast<PrintSize>(7), std::nullopt},
        {{1000, 500}, static_cast<PrintSize>(-1), std::nullopt},
        {{0, 0}, PrintSize::StretchToPage, std::nullopt},
    };
    // A size outside the enum, on either side, or an empty picture gives no placement at all,
    // which callers must handle before using the rectangle.
    for (const Case& c : cases) {
        EXPECT_EQ(printPlacement(c.picture, {149, 105}, c.printSize), c.placed)
            << c.picture.width() << "x" << c.picture.height() << " size " << static_cast<int>(c.printSize);
    }
}

TEST(PrintPlacement, ThePartOnPaperAndItsPixelsForThePrinter) {
    // Every placement starts at the paper's corner, so the sizes say it all.
    struct Case {
        const char* name;
        QSize picture, placed, paper;
        int dpi;
        QSize onPaper, ofPicture, render;
    };
    const QSize a4(9917, 14033);  // portrait at 1200 dots per inch
    const QSize a0(19866, 28087); // portrait at 600 dots per inch
    const QSize a4Wide = a4.transposed();
    const QSize a4At300(2480, 3508);
    const QSize gigapixel(40000, 25000);
    const Case cases[] = {
        // Fewer pixels than 600 dots per inch would take: all of them.
        {"own pixels", {2600, 1700}, {9917, 6485}, a4, 1200, {9917, 6485}, {2600, 1700}, {2600, 1700}},
        // A gigapixel on A4: 600 dots per inch, not the printer's 1200 nor the picture's own.
        {"gigapixel", gigapixel, {14033, 8771}, a4Wide, 1200, {14033, 8771}, gigapixel, {7017, 4386}},
        // As wide as the paper and longer than it: only what lands on paper.
        {"cut off", {1000, 4000}, {9917, 39668}, a4, 1200, {9917, 14033}, {1000, 1416}, {1000, 1416}},
        // A printer of 300 dots per inch gets its own resolution.
        {"300 dpi", {10000, 5000}, {2480, 1240}, a4At300, 300, {2480, 1240}, {10000, 5000}, {2480, 1240}},
        // Stretched, each way by itself.
        {"stretched", {2000, 1000}, a4, a4, 1200, a4, {2000, 1000}, {2000, 1000}},
        // A0 at 600 dots per inch would be 558 megapixels: at most 36.
        {"A0", {40000, 56568}, {19866, 28093}, a0, 600, a0, {40000, 56556}, {5046, 7134}},
        {"nothing on paper", {2000, 1000}, {9917, 0}, a4, 1200, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrintedPart part = printedPart(c.picture, QRect(QPoint(0, 0), c.placed), c.paper, c.dpi);
        EXPECT_EQ(part.onPaper, QRect(QPoint(0, 0), c.onPaper));
        EXPECT_EQ(part.ofPicture, QRect(QPoint(0, 0), c.ofPicture));
        EXPECT_EQ(part.render, c.render);
        EXPECT_LE(double(part.render.width()) * part.render.height(), kMostPrintPixels * 1.001);
    }
}

TEST(PrintPagePreview, OptionsStoreTheSizeAndRedrawThePreview) {
    // The stored 1 stands for the original size, so that option must be checked before anything is
    // clicked.
    PrintSetup s(cornerPicture(1000, 500), "[Printer]\nPrintSize=1\n");
    EXPECT_TRUE(s.option("originalOption")->isChecked());
    s.click("landscapeOption");
    EXPECT_EQ(s.preview()->geometry(), QRect(20, 24, 149, 105));
    // The picture is twice as wide as high, so at the full width of 149 its height is 74.5,
    // rounded to 74.
    EXPECT_EQ(s.preview()->target(), QRect(0, 0, 149, 74));

    struct Case {
        const char* option;
        int stored;
        QRect placed;
        QRgb belowPicture; // at (2, 100) of the preview
    };
    // Each row picks an option other than the one checked before it, starting from the stored
    // original size, so each click has to change the file and the preview.
    const Case cases[] = {
        {"stretchToPageOption", 0, {0, 0, 149, 105}, kBlue},
        {"bestFitOption", 2, {0, 0, 149, 74}, kWhite},
        {"originalOption", 1, {0, 0, 149, 74}, kWhite},
    };
    for (const Case& c : cases) {
        s.click(c.option);
        EXPECT_TRUE(s.option(c.option)->isChecked()) << c.option;
        // The file is read again from disk after each click, so the choice must be written at
        // once, not when the page closes.
        EXPECT_TRUE(s.settingsText().contains(QStringLiteral("PrintSize=%1").arg(c.stored))) << c.option;
        EXPECT_EQ(s.preview()->target(), c.placed) << c.option;
        const QImage shot = s.previewShot();
        EXPECT_TRUE(near(shot.pixel(2, 2), kRed)) << c.option;
        EXPECT_TRUE(near(shot.pixel(145, 2), kGreen)) << c.option;
        // Row 100 tells the scalings apart: stretched, the picture is 105 high and its blue corner
        // reaches there. Otherwise it ends at 74 and white paper is left below.
        EXPECT_TRUE(near(shot.pixel(2, 100), c.belowPicture)) << c.option;
    }

    // Portrait turns the panel before the picture is placed on it: as wide as 105, not 149.
    s.click("portraitOption");
    EXPECT_EQ(s.print.printer().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(s.preview()->geometry(), QRect(20, 24, 105, 149));
    // The new width of 105 gives a height of 52.5, rounded to the even 52. A placement made before
    // the turn would still be 149 wide.
    EXPECT_EQ(s.preview()->target(), QRect(0, 0, 105, 52));
    s.click("landscapeOption");
    EXPECT_EQ(s.preview()->geometry(), QRect(20, 24, 149, 105));
    EXPECT_EQ(s.print.printer().pageLayout().orientation(), QPageLayout::Landscape);
}

// 7 matches none of the three sizes. The page must not fall back to a default: no option is
// checked, nothing is placed, and the file keeps its value.
TEST(PrintPagePreview, UnknownStoredSizeChecksNoOptionAndLeavesThePreviewWhite) {
    PrintSetup s(cornerPicture(1000, 500), "[Printer]\nPrintSize=7\n");
    for (const char* name : {"stretchToPageOption", "originalOption", "bestFitOption"}) {
        EXPECT_FALSE(s.option(name)->isChecked()) << name;
    }
    EXPECT_EQ(s.preview()->target(), std::nullopt);
    const QImage shot = s.previewShot();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            // ASSERT ends the test at the first wrong pixel instead of reporting thousands of
            // them.
            ASSERT_EQ(shot.pixel(x, y), kWhite) << x << "," << y;
        }
    }
    // Opening the page showed the stored value without writing another.
    EXPECT_EQ(s.settingsText(), QStringLiteral("[Printer]\nPrintSize=7\n"));
}

// Real printing on the private cups-pdf queue "PDF".
class PrintPagePrinting : public ::testing::Test {
protected:
    // Skipping here returns from SetUp before the dialogs are installed, and the test body isn't
    // run, so dialogs_ is never used while null.
    void SetUp() override {
        if (test::printOutputFolder().isEmpty()) {
            GTEST_SKIP() << test::kNoPrivatePrinters;
        }
        dialogs_ = &test::ScriptedDialogs::install();
    }
    // Takes the scripted dialogs out again so that they don't answer for later tests. It also runs
    // after a skipped SetUp.
    void TearDown() override { core::Dialogs::install(nullptr); }

    // Confirms the next print dialog, naming the job `title`.
    void answerPrint(const QString& title, bool confirm = true) {
        // The answer runs later, when the dialog is asked for, so title and confirm are captured
        // by value. The document name set inside is what waitForPrintedPdf later looks for.
        dialogs_->printAnswers.push_back([title, confirm](QPrinter& printer) {
            printer.setDocName(title);
            return confirm;
        });
    }
    static QString uniqueTitle(const char* what) {
        // The process id keeps the title apart from those of other test runs that share the same
        // output folder.
        return QStringLiteral("lumeno%1%2").arg(QLatin1String(what)).arg(QCoreApplication::applicationPid());
    }
    static void clickPrint(PrintSetup& s) {
        auto* button = child<controls::FlatButton>(s.print, "printPictureButton");
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    test::ScriptedDialogs* dialogs_ = nullptr;
};

TEST_F(PrintPagePrinting, ListsThePdfPrinterAndItsPaperAndFollowsTheSetUp) {
    PrintSetup s(cornerPicture(40, 20), "[Printer]\nPrintSize=2\n");
    auto* printers = child<QComboBox>(s.print, "printerList");
    auto* papers = child<QComboBox>(s.print, "paperList");
    ASSERT_GE(printers->findText(QStringLiteral("PDF")), 0);
    EXPECT_EQ(printers->currentIndex(), 0);
    for (const QString& text : shownTexts(s.print)) {
        EXPECT_FALSE(text.contains(QStringLiteral("No printer"))) << text.toStdString();
    }
    EXPECT_GT(papers->count(), 1);
    EXPECT_EQ(papers->currentText(), s.print.printer().pageLayout().pageSize().name());
    // Choosing the printer makes it the current one.
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF")));
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is sent by hand.
    emit printers->activated(printers->currentIndex());
    EXPECT_EQ(s.print.printer().printerName(), QStringLiteral("PDF"));
    EXPECT_GT(papers->count(), 1);

    // The set-up dialog's choice shows on the page: the printer, its default paper, the
    // orientation; a cancelled one changes nothing.
    auto* setup = child<controls::FlatButton>(s.print, "printSetupButton");
    s.click("portraitOption");
    // No answer has been queued for this first set-up, and the page must keep portrait checked.
    // The second click below gets an answer that switches to landscape and confirms.
    QTest::mouseClick(setup, Qt::LeftButton, {}, setup->rect().center());
    EXPECT_TRUE(s.option("portraitOption")->isChecked());
    dialogs_->printAnswers.push_back([](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    QTest::mouseClick(setup, Qt::LeftButton, {}, setup->rect().center());
    // Both clicks must have reached the dialog. Without this check, a dead button would pass as a
    // cancelled dialog.
    EXPECT_EQ(dialogs_->record->printDialogs,
              QStringList({QStringLiteral("print setup"), QStringLiteral("print setup")}));
    EXPECT_TRUE(s.option("landscapeOption")->isChecked());
    EXPECT_EQ(s.preview()->geometry(), QRect(20, 24, 149, 105));
    EXPECT_EQ(printers->currentText(), QStringLiteral("PDF"));
    // The paper list has to follow the printer's default size once the set-up is confirmed.
    EXPECT_EQ(papers->currentText(),
              QPrinterInfo::printerInfo(QStringLiteral("PDF")).defaultPageSize().name());
}

TEST_F(PrintPagePrinting, ThePictureLandsWhereTheScalingSays) {
    struct Case {
        const char* name;
        const char* option;
        QSize picture;
    };
    const Case cases[] = {
        {"Stretch", "stretchToPageOption", {400, 200}},
        {"Original", "originalOption", {400, 200}},
        // Taller than wide yet wider than the paper's shape: by height alone it would run past
        // the right edge; it has to fit whole.
        {"BestFit", "bestFitOption", {300, 400}},
    };
    // Each case gets a new page and settings file. The stored 7 leaves all options unchecked, so
    // the scaling under test can only come from the click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintSetup s(cornerPicture(c.picture.width(), c.picture.height()), "[Printer]\nPrintSize=7\n");
        child<QComboBox>(s.print, "printerList")->setCurrentText(QStringLiteral("PDF"));
        emit child<QComboBox>(s.print, "printerList")->activated(0);
        s.click(c.option);
        s.click("portraitOption");
        // The job needs its title and queued answer before the print button is clicked, because
        // the click asks the dialog for them.
        const QString title = uniqueTitle(c.name);
        answerPrint(title);
        clickPrint(s);
        const QString pdf = test::waitForPrintedPdf(title);
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(test::pdfPageCount(pdf), 1);
        const QImage page = test::renderPdfPage(pdf, 1, 30);
        ASSERT_FALSE(page.isNull());
        ASSERT_LT(page.width(), page.height()); // portrait paper
        // The expected area comes from the same placement rule, applied to the size of the
        // rendered page. The option's "Tag" property holds its PrintSize value, and it has to be a
        // known one, since the optional is dereferenced without a test.
        const QRect placed = *printPlacement(
            c.picture, page.size(), static_cast<PrintSize>(s.option(c.option)->property("Tag").toInt()));
        // Takes fractions of the placed picture. 0.25 and 0.75 lie in the middle of its quarters,
        // well away from the edges where colours blend.
        const auto at = [&](double fx, double fy) {
            return page.pixel(placed.x() + int(placed.width() * fx), placed.y() + int(placed.height() * fy));
        };
        EXPECT_TRUE(near(page.pixel(1, 1), kRed)); // the picture's corner at the paper's corner
        EXPECT_TRUE(near(at(0.25, 0.25), kRed));
        EXPECT_TRUE(near(at(0.75, 0.25), kGreen));
        // A picture can run past the bottom of the paper, and its lower quarter then has no pixel
        // on the page to sample.
        if (placed.height() * 0.75 < page.height()) {
            EXPECT_TRUE(near(at(0.25, 0.75), kBlue));
        }
        // string_view compares the characters. Comparing the two pointers with == would not be
        // reliable.
        if (std::string_view(c.name) == "Stretch") {
            // A stretched picture reaches the far edges, so green and blue must show right up to
            // the right and bottom borders.
            EXPECT_TRUE(near(page.pixel(page.width() - 2, 1), kGreen));
            EXPECT_TRUE(near(page.pixel(1, page.height() - 2), kBlue));
        } else {
            // As wide as the paper, aspect kept; paper below the picture.
            EXPECT_NEAR(placed.width(), page.width(), 1);
            EXPECT_TRUE(near(page.pixel(page.width() - 2, 1), kGreen));
            // At least a few rows must stay free below the picture, so that the sample near the
            // bottom edge hits bare paper and not the picture's blurred border.
            EXPECT_LT(placed.bottom(), page.height() - 4);
            EXPECT_EQ(page.pixel(page.width() / 4, page.height() - 2), kWhite);
        }
    }
}

// The two answers are used in order, first the cancelled one and then the confirmed one. An
// unknown size still prints one page, but with nothing on it.
TEST_F(PrintPagePrinting, UnknownSizePrintsAnEmptyPageAndCancellingPrintsNothing) {
    PrintSetup s(cornerPicture(400, 200), "[Printer]\nPrintSize=7\n");
    const QString cancelled = uniqueTitle("Cancelled");
    const QString empty = uniqueTitle("Empty");
    answerPrint(cancelled, false);
    answerPrint(empty);
    clickPrint(s);
    // One answer left shows that the first click opened exactly one dialog and did not ask again
    // after the cancellation.
    EXPECT_EQ(dialogs_->printAnswers.size(), 1u);
    EXPECT_EQ(s.settingsText(), QStringLiteral("[Printer]\nPrintSize=7\n"));
    clickPrint(s);
    const QString pdf = test::waitForPrintedPdf(empty);
    ASSERT_FALSE(pdf.isEmpty());
    // The queue works in order: a job from the cancelled dialog would have come out first.
    EXPECT_TRUE(QDir(test::printOutputFolder()).entryList({cancelled + QStringLiteral("*")}).isEmpty());
    EXPECT_EQ(dialogs_->record->printDialogs,
              QStringList({QStringLiteral("print"), QStringLiteral("print")}));
    const QImage page = test::renderPdfPage(pdf, 1, 20);
    ASSERT_FALSE(page.isNull());
    // All pixels are checked, since a misplaced or tiny picture could escape a few samples.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            ASSERT_EQ(page.pixel(x, y), kWhite) << x << "," << y;
        }
    }
}

TEST(PrintPageNoPrinters, ServerWithoutQueuesSaysHowToAddAPrinter) {
    if (test::emptyCupsServer().isEmpty()) {
        GTEST_SKIP() << test::kNoPrivatePrinters;
    }
    // The printing library keeps the first server it talks to, so this runs in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, whose failed EXPECTs would not reach this test.
    // Everything is therefore gathered into one bool and passed back as the exit code, 0 for
    // success.
    EXPECT_EXIT(
        {
            qputenv("CUPS_SERVER", test::emptyCupsServer().toLocal8Bit());
            // In its own scope, so everything is gone before the exit.
            const bool empty = [] {
                auto& dialogs = test::ScriptedDialogs::install();
                PrintSetup s(cornerPicture(40, 20), "[Printer]\nPrintSize=2\n");
                // Without a printer both lists stay empty and no message pops up, yet the preview
                // still has a placement, so it must not depend on a printer being there.
                const bool listsEmpty = child<QComboBox>(s.print, "printerList")->count() == 0 &&
                                        child<QComboBox>(s.print, "paperList")->count() == 0 &&
                                        dialogs.record->messages.isEmpty() &&
                                        s.preview()->target().has_value();
                // The page says why its lists are empty and what to do, the rest of it in place.
                const QString noPrinter =
                    QStringLiteral("No printer is set up. Add one in your system's printer settings (CUPS: "
                                   "http://localhost:631).");
                const bool explained =
                    shownTexts(s.print).contains(noPrinter) &&
                    child<QComboBox>(s.print, "printerList")->isVisible() &&
                    child<controls::FlatButton>(s.print, "printPictureButton")->isVisible();
                // Printing anyway is an error of the printing system, thrown for the print button's
                // edge to report.
                dialogs.printAnswers.push_back([](QPrinter&) { return true; });
                bool reported = false;
                try {
                    // printPicture is called directly, not through the button, so that the
                    // exception arrives here and its type and text can be checked.
                    s.print.printPicture();
                } catch (const core::UserError& error) {
                    reported = error.message().startsWith(QStringLiteral("Printing on"));
                }
                // Joins the three findings, so a non-zero exit code says that one of them failed
                // but not which.
                return listsEmpty && explained && reported;
            }();
            core::Dialogs::install(nullptr);
            std::exit(empty ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
