// The PDF reader driven as the user drives it: its buttons through the main window's shared
// handler, the page selector, the loader's hand-over, a broken file's message, and a document
// held on its worker.
#include "HandWrittenPdf.h"
#include "controls/Tag.h"
#include "core/AppState.h"
#include "explorer/ExplorerPage.h"
#include "media/PdfPageView.h"
#include "media/PdfReaderPage.h"
#include "shell/LoaderWait.h"
#include "shell/MainWindow.h"
#include "support/DecodeGate.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QPointer>
#include <QPrinter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <gtest/gtest.h>

using namespace lumeno;
using lumeno::test::PdfFixturePage;

namespace {

class PdfReaderCommandTest : public testing::Test {
protected:
    // A fatal assertion here skips the test body, but googletest still runs TearDown, so TearDown
    // has to cope with a window that was not created yet.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousDir = QDir::currentPath();
        // The program folder holds the format registry the loader reads.
        ASSERT_TRUE(QDir::setCurrent(test::programDir()));
        dialogs = &test::ScriptedDialogs::install();
        // The paths are set before the window is built, because its constructor is handed this
        // state.
        state.cfgDir = dir.path() + QStringLiteral("/cfg/");
        state.cfgFile = state.cfgDir + QStringLiteral("Lumeno2.cfg");
        frm = std::make_unique<shell::MainWindow>(state);
        state.setMainWindow(frm.get());
        // Web addresses recorded instead of handed to the system.
        frm->commands().setAddressOpener([this](const QString& address) { addresses << address; });
        frm->resize(950, 600);
        // The window owns both widgets; these pointers are only good until TearDown resets frm.
        reader = frm->findChild<media::PdfReaderPage*>(QStringLiteral("pdfReaderPage"));
        ASSERT_NE(reader, nullptr);
        selector = frm->findChild<QSpinBox*>(QStringLiteral("pageSelector"));
        ASSERT_NE(selector, nullptr);
    }
    void TearDown() override {
        // The window goes first, while the state, the scripted dialogs and the working folder it
        // was built with are still in place.
        frm.reset();
        core::Dialogs::install(nullptr);
        QDir::setCurrent(previousDir);
    }

    // A document of `count` pages, each of its own colour, page 1 linking to the last page.
    QString document(const QString& name, int count) {
        std::vector<PdfFixturePage> pages;
        for (int i = 0; i < count; ++i) {
            PdfFixturePage page;
            // Hues step by 40 degrees: pages 0 to 3 get 0, 40, 80 and 120. Page 9 would wrap round
            // to hue 0 again, so colours are distinct for up to nine pages.
            page.fill = QColor::fromHsv(i * 40 % 360, 200, 200);
            pages.push_back(page);
        }
        // Needs count of at least 1, as front() on an empty vector is undefined. Link targets are
        // 0-based, so four pages give target 3; -1 marks a link that carries an address instead of
        // a page.
        pages.front().links = {{QRectF(150, 10, 40, 20), count - 1, {}},
                               {QRectF(150, 60, 40, 20), -1, "http://example.org/from-pdf"}};
        const QString path = dir.filePath(name);
        test::writeBytes(path, test::handWrittenPdf(pages));
        return path;
    }

    // Presses a tool button as a user would; its handler reports its own errors. What it opens
    // or draws is waited for.
    void press(const char* name) {
        auto* button = reader->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
        test::waitForPictures(*frm);
    }
    void openPdf(const QString& path) {
        frm->openPdfFile(path);
        test::waitForPictures(*frm);
    }
    QStackedWidget* pages() const { return test::child<QStackedWidget>(*frm, "pages"); }
    QWidget* explorerPage() const { return test::child<QWidget>(*frm, "explorerPage"); }
    // The current page the user sees, 0-based (-1 without a view or page).
    int page() const { return reader->view() ? reader->view()->currentPage() : -1; }
    bool onPdfPage() const { return pages()->currentWidget() == reader; }

    QTemporaryDir dir;
    QString previousDir;
    // Declared before frm, so it is destroyed after the window that was built on it.
    core::AppState state;
    test::ScriptedDialogs* dialogs = nullptr;
    // Filled by the address opener set in SetUp, in the order the links were followed.
    QStringList addresses;
    std::unique_ptr<shell::MainWindow> frm;
    media::PdfReaderPage* reader = nullptr;
    QSpinBox* selector = nullptr;
};

} // namespace

TEST_F(PdfReaderCommandTest, ToolBarButtonsCarryTheirTags) {
    const std::pair<const char*, int> buttons[] = {{"openPdfButton", 106},
                                                   {"previousPageButton", 600},
                                                   {"nextPageButton", 601},
                                                   {"fitModeButton", 602},
                                                   {"printPdfButton", 603}};
    for (const auto& [name, tag] : buttons) {
        auto* button = reader->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(controls::tagOf(button), tag) << name;
        // isAncestorOf accepts nested children too, so a button may sit in a container inside the
        // tool bar.
        EXPECT_TRUE(frm->findChild<QWidget*>(QStringLiteral("toolBar"))->isAncestorOf(button)) << name;
    }
    EXPECT_NE(frm->findChild<QWidget*>(QStringLiteral("viewHost")), nullptr);
    EXPECT_EQ(selector->minimum(), 1);
    EXPECT_EQ(selector->value(), 1);
}

TEST_F(PdfReaderCommandTest, CommandsWithoutADocumentDoNothing) {
    // With the explorer in front, a command that wrongly switched to the reader would show in the
    // page stack.
    pages()->setCurrentWidget(explorerPage());
    for (const char* name : {"previousPageButton", "nextPageButton", "fitModeButton", "printPdfButton"}) {
        press(name);
    }
    // The selector of a fresh window already stands at 1, and QSpinBox emits no change signal when
    // the value stays the same.
    selector->setValue(1);
    EXPECT_EQ(reader->view(), nullptr);
    EXPECT_EQ(pages()->currentWidget(), explorerPage());
    // A cancelled open dialog changes nothing either.
    press("openPdfButton");
    EXPECT_EQ(reader->view(), nullptr);
    // No answer was queued, so the dialog is asked for once and comes back as cancelled.
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 1);
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(PdfReaderCommandTest, OpenNavigateAndCycleFitModesByTag) {
    // Queued first, because the press below opens the dialog and consumes the answer before it
    // returns.
    dialogs->fileAnswers.push_back(document(QStringLiteral("four.pdf"), 4));
    pages()->setCurrentWidget(explorerPage());
    press("openPdfButton");
    ASSERT_NE(reader->view(), nullptr);
    EXPECT_TRUE(onPdfPage());
    EXPECT_EQ(selector->maximum(), 4);
    EXPECT_EQ(selector->value(), 1);

    enum Action { Prev, Next, Select };
    struct Step {
        Action action;
        // Read for Select only; the Prev and Next rows carry 0.
        int value;
        int page;
        int selectorShows;
    };
    // The rows build on each other. After {Select, 2} the view is on page 1; Prev then moves it to
    // page 0 while the selector still shows 2. A Select row has to name a value other than the one
    // shown, or the spin box would emit nothing and the page would stay.
    const Step steps[] = {
        {Prev, 0, 0, 1}, // nothing before the first page
        {Next, 0, 1, 1}, // the selector keeps the value last chosen through it
        {Next, 0, 2, 1},    {Next, 0, 3, 1}, {Next, 0, 3, 1}, // nothing after the last page
        {Select, 2, 1, 2},  {Prev, 0, 0, 2}, {Select, 3, 2, 3},
        {Select, 99, 3, 4}, // typed beyond the end: the selector stops at its maximum, the last page shows
    };
    for (const Step& s : steps) {
        if (s.action == Prev) {
            press("previousPageButton");
        } else if (s.action == Next) {
            press("nextPageButton");
        } else {
            selector->setValue(s.value);
        }
        EXPECT_EQ(page(), s.page);
        EXPECT_EQ(selector->value(), s.selectorShows);
    }
    // The selector's change event clamps values it is handed beyond the document.
    reader->goToSelectorValue(1);
    // The step to value 1 just before leaves the last page, so ending on page 3 can only come from
    // 1000 being clamped to 4.
    reader->goToSelectorValue(1000);
    EXPECT_EQ(page(), 3);

    EXPECT_EQ(reader->view()->fitMode(), media::PdfFitMode::Width);
    // Four presses make one full round, which ends on the mode it started from.
    const media::PdfFitMode cycle[] = {media::PdfFitMode::Height, media::PdfFitMode::Zoom,
                                       media::PdfFitMode::WholePage, media::PdfFitMode::Width};
    for (media::PdfFitMode expected : cycle) {
        press("fitModeButton");
        EXPECT_EQ(reader->view()->fitMode(), expected);
    }
    // Print offers the whole document as page range in the print dialog, the job named after the
    // file; cancelled there, nothing is printed and nothing is reported.
    int offeredFrom = 0;
    int offeredTo = 0;
    QString jobName;
    // The callback runs inside the press below and writes to the locals by reference. Returning
    // false stands for the user cancelling the dialog.
    dialogs->printAnswers.push_back([&](QPrinter& printer) {
        offeredFrom = printer.fromPage();
        offeredTo = printer.toPage();
        jobName = printer.docName();
        return false;
    });
    press("printPdfButton");
    EXPECT_EQ(dialogs->record->printDialogs, QStringList{QStringLiteral("print with page range")});
    // Both numbers started at 0, so 1 and 4 also prove that the callback ran. The print range
    // counts pages from 1.
    EXPECT_EQ(offeredFrom, 1);
    EXPECT_EQ(offeredTo, 4);
    EXPECT_EQ(jobName, QStringLiteral("four.pdf"));
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(PdfReaderCommandTest, OneDocumentReplacesTheOtherAndTheSelectorStartsAgain) {
    openPdf(document(QStringLiteral("four.pdf"), 4));
    selector->setValue(3);
    QPointer<media::PdfPageView> first = reader->view();
    openPdf(document(QStringLiteral("one.pdf"), 1));
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(reader->view(), nullptr);
    EXPECT_EQ(reader->view()->pageCount(), 1);
    EXPECT_EQ(selector->maximum(), 1);
    EXPECT_EQ(selector->value(), 1);
    // A one-page document: previous and next do nothing.
    press("nextPageButton");
    press("previousPageButton");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(reader->findChildren<media::PdfPageView*>().size(), 1);
}

TEST_F(PdfReaderCommandTest, TheLoaderHandsPdfOverInViewModeOnly) {
    const QString path = document(QStringLiteral("Upper.PDF"), 2);
    pages()->setCurrentWidget(explorerPage());
    frm->openFile(path, controls::OpenMode::Preview);
    EXPECT_EQ(reader->view(), nullptr);
    EXPECT_EQ(pages()->currentWidget(), explorerPage());
    frm->openFile(path, controls::OpenMode::View);
    test::waitForPictures(*frm);
    ASSERT_NE(reader->view(), nullptr);
    EXPECT_EQ(reader->view()->pageCount(), 2);
    EXPECT_TRUE(onPdfPage());
    EXPECT_EQ(selector->maximum(), 2);
}

TEST_F(PdfReaderCommandTest, BrokenFilesShowTheEngineMessageAndKeepTheSelector) {
    openPdf(document(QStringLiteral("four.pdf"), 4));
    selector->setValue(3);
    pages()->setCurrentWidget(explorerPage());
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"broken.pdf", "%PDF-1.4\nthis is not the rest of a PDF",
         "File is not a PDF document or is corrupted"},
        {"locked.pdf", test::handWrittenPdf({PdfFixturePage{}}, test::PdfFixtureSecurity::UserPassword),
         "Password required oder invalid password"},
        {"gone.pdf", {}, "File not found or can't be opened"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        if (!c.bytes.isEmpty()) {
            test::writeBytes(path, c.bytes);
        }
        dialogs->record->messages.clear();
        dialogs->fileAnswers.push_back(path);
        press("openPdfButton");
        EXPECT_EQ(dialogs->record->messages, QStringList{QLatin1String(c.message)}) << c.name;
        // The new, empty view stays; the selector and the page set keep what they showed.
        ASSERT_NE(reader->view(), nullptr);
        EXPECT_EQ(reader->view()->pageCount(), 0);
        EXPECT_EQ(selector->maximum(), 4);
        EXPECT_EQ(selector->value(), 3);
        EXPECT_EQ(pages()->currentWidget(), explorerPage());
        press("nextPageButton");
        press("fitModeButton");
        EXPECT_EQ(page(), -1);
    }
}

TEST_F(PdfReaderCommandTest, WebLinksGoToTheSystemPageLinksJump) {
    openPdf(document(QStringLiteral("four.pdf"), 4));
    media::PdfPageView* view = reader->view();
    const double scale = view->pageImage().width() / 200.0;
    EXPECT_TRUE(view->clickAt(QPointF(170, 70) * scale));
    EXPECT_EQ(addresses, QStringList{QStringLiteral("http://example.org/from-pdf")});
    EXPECT_TRUE(view->clickAt(QPointF(170, 20) * scale));
    EXPECT_EQ(page(), 3);
}

// The document is read on a worker: held there, the window goes on taking events, the reader
// comes forward to say it is loading, and a newer document opened meanwhile is the one that
// stays; the held one, let go, never shows.
TEST_F(PdfReaderCommandTest, AHeldDocumentLeavesTheWindowGoingAndANewerOneSupersedesIt) {
    auto gate = std::make_shared<test::DecodeGate>();
    const QString held = document(QStringLiteral("held.pdf"), 4);
    auto heldDone = std::make_shared<std::atomic<bool>>(false);
    reader->setDocumentLoad([gate, held, heldDone](QPdfDocument& pdf, const QString& path) {
        if (path == held) {
            gate->wait();
            *heldDone = true;
        }
        return media::loadPdfDocument(pdf, path);
    });
    pages()->setCurrentWidget(explorerPage());
    frm->openPdfFile(held);
    bool fired = false;
    QTimer::singleShot(0, frm.get(), [&] { fired = true; });
    EXPECT_TRUE(test::spinUntil([&] { return fired; }));
    ASSERT_TRUE(test::spinUntil([&] { return onPdfPage(); }));
    auto* note = test::child<QLabel>(*reader->view(), "loadingNote");
    EXPECT_FALSE(note->isHidden()); // the window itself is not shown here
    EXPECT_EQ(reader->view()->pageCount(), 0);

    openPdf(document(QStringLiteral("one.pdf"), 1));
    ASSERT_NE(reader->view(), nullptr);
    EXPECT_EQ(reader->view()->pageCount(), 1);
    EXPECT_FALSE(reader->view()->pageImage().isNull());
    gate->release();
    ASSERT_TRUE(test::spinUntil([&] { return heldDone->load(); }));
    QTest::qWait(200);
    EXPECT_EQ(reader->view()->pageCount(), 1);
    EXPECT_EQ(selector->maximum(), 1);
    EXPECT_TRUE(test::child<QLabel>(*reader->view(), "loadingNote")->isHidden());
    EXPECT_TRUE(dialogs->record->messages.isEmpty());

    // Held again, it comes forward to say it is loading; the user turns to the explorer and is
    // not pulled back when the document is there.
    auto again = std::make_shared<test::DecodeGate>();
    reader->setDocumentLoad([again, held](QPdfDocument& pdf, const QString& path) {
        if (path == held) {
            again->wait();
        }
        return media::loadPdfDocument(pdf, path);
    });
    pages()->setCurrentWidget(explorerPage());
    frm->openPdfFile(held);
    ASSERT_TRUE(test::spinUntil([&] { return onPdfPage(); }));
    pages()->setCurrentWidget(explorerPage());
    again->release();
    test::waitForPictures(*frm);
    EXPECT_EQ(reader->view()->pageCount(), 4);
    EXPECT_EQ(selector->maximum(), 4);
    EXPECT_EQ(pages()->currentWidget(), explorerPage());
}

// Printing reads the file again on its worker: one gone since it was opened is reported there
// with the engine's message, and nothing is printed.
TEST_F(PdfReaderCommandTest, PrintingAFileGoneSinceItOpenedShowsTheEngineMessage) {
    const QString path = document(QStringLiteral("gone.pdf"), 2);
    openPdf(path);
    ASSERT_TRUE(QFile::remove(path));
    dialogs->printAnswers.push_back([](QPrinter&) { return true; });
    press("printPdfButton");
    EXPECT_FALSE(reader->isPrinting());
    EXPECT_EQ(dialogs->record->messages, QStringList{QStringLiteral("File not found or can't be opened")});
}
