// Pictures over the viewer's memory budget: drawn from tiles, at actual pixels the file's own
// pixels (against libvips's full decode of the region), turned by the tool bar's turns, saved
// and printed as shown (the print from the file's pixels, read back from the private cups-pdf
// queue), and a damaged one reported without a crash.
#include "LoaderWait.h"
#include "controls/Command.h"
#include "controls/FlatButton.h"
#include "core/AppState.h"
#include "core/IniFile.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureTransform.h"
#include "imaging/TileSource.h"
#include "shell/MainWindow.h"
#include "support/DecodeGate.h"
#include "support/PrintedOutput.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/PrintPage.h"
#include "view/SideBarRule.h"
#include "view/TiledPictureView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace lumeno;
using controls::OpenMode;

namespace {

class TiledPictureTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousCwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        test::writeBytes(dir.path() + "/lqformats.ini", "[Formats]\n.JPG=0\n.PNG=0\n.TIF=0\n");
        state.cfgDir = dir.path() + "/cfg/";
        state.cfgFile = state.cfgDir + "Lumeno2.cfg";
        QDir().mkpath(state.cfgDir);
        // The smallest budget, 16 MB: a picture of 2600 × 1700 is already too large to hold whole.
        core::IniFile ini(state.cfgFile);
        ini.writeInteger(QStringLiteral("ImageView"), QStringLiteral("MemoryBudget_MB"), 16);
        ini.save();
        dialogs = &test::ScriptedDialogs::install();
        frm = std::make_unique<shell::MainWindow>(state);
        frm->resize(900, 700);
        frm->show();
    }
    void TearDown() override {
        frm.reset();
        core::Dialogs::install(nullptr);
        QDir::setCurrent(previousCwd);
    }
    view::ImageViewPage* page() const { return test::child<view::ImageViewPage>(*frm, "imageViewPage"); }
    view::PictureView* pictureView() const { return page()->pictureView(); }
    // Paints until the tiles the view needs are all there.
    bool paintsSharp() const {
        return test::spinUntil([this] {
            pictureView()->grab();
            return pictureView()->tiles()->lastPaintSharp();
        });
    }

    QTemporaryDir dir;
    QString previousCwd;
    core::AppState state;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<shell::MainWindow> frm;
};

} // namespace

TEST_F(TiledPictureTest, OverTheBudgetActualPixelsAreTheFilesPixels) {
    struct Case {
        const char* name;
        const char* format;
        bool regionsOnDemand;
    };
    // A PNG goes through the scratch copy, a JPEG through its DCT-scaled levels, each tile
    // decoded on its own from the JPEG's index.
    const Case cases[] = {{"large.png", "PNG", false}, {"large.jpg", "JPEG", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(test::detailedPicture(2600, 1700).save(path, c.format, 95));
        frm->openFile(path, OpenMode::View);
        test::waitForPictures(*frm);
        ASSERT_TRUE(test::spinUntil([this] { return pictureView()->showsTiles(); }));
        EXPECT_TRUE(state.currentPicture.isNull()); // never decoded whole
        ASSERT_TRUE(test::spinUntil([this] { return pictureView()->tiles()->source() != nullptr; }));
        EXPECT_FALSE(pictureView()->tiles()->isOpening());
        EXPECT_EQ(pictureView()->tiles()->source()->pyramid().regionsOnDemand(), c.regionsOnDemand);
        EXPECT_EQ(pictureView()->pictureSize(), QSize(2600, 1700));
        EXPECT_LT(pictureView()->zoom(), 1.0);

        page()->runAction(view::ViewerAction::ActualSize);
        EXPECT_DOUBLE_EQ(pictureView()->zoom(), 1.0);
        ASSERT_TRUE(paintsSharp());
        const QImage shown = pictureView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The middle of the view against libvips's full decode of the same region.
        const QRect placed = pictureView()->tiles()->pictureRect();
        const QRect inView(shown.width() / 2 - 150, shown.height() / 2 - 100, 300, 200);
        const QRect inPicture = inView.translated(-placed.topLeft());
        const QString crop = dir.filePath(QStringLiteral("crop.png"));
        QFile::remove(crop);
        ASSERT_EQ(test::runTool(QStringLiteral("vips"),
                                {QStringLiteral("crop"), path, crop, QString::number(inPicture.x()),
                                 QString::number(inPicture.y()), QString::number(inPicture.width()),
                                 QString::number(inPicture.height())}),
                  0);
        const QImage expected = QImage(crop).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.copy(inView), expected);

        // Panning keeps drawing the file's pixels.
        pictureView()->panBy(QPointF(-300, -200));
        ASSERT_TRUE(paintsSharp());
    }
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(TiledPictureTest, TurnsGoToTheTiles) {
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QImage picture = test::detailedPicture(2600, 1700);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    ASSERT_TRUE(picture.save(path));
    frm->openFile(path, OpenMode::View);
    ASSERT_TRUE(test::spinUntil(
        [this] { return pictureView()->tiles() != nullptr && pictureView()->tiles()->source() != nullptr; }));
    page()->transformPicture(imaging::ViewTransform::RotateRight);
    EXPECT_EQ(pictureView()->pictureSize(), QSize(1700, 2600));
    imaging::TileSource& source = *pictureView()->tiles()->source();
    ASSERT_TRUE(test::spinUntil([&source] {
        const imaging::TilePatch patch = source.fetch(0, QRect(1699, 0, 1, 1));
        return patch.ready == QRegion(patch.area);
    }));
    EXPECT_EQ(source.fetch(0, QRect(1699, 0, 1, 1)).pixels.convertToFormat(QImage::Format_RGB32).pixel(0, 0),
              qRgb(255, 0, 0));
}

TEST_F(TiledPictureTest, DamagedLargeFileIsAClearError) {
    const QString whole = dir.filePath(QStringLiteral("whole.png"));
    ASSERT_TRUE(test::detailedPicture(2600, 1700).save(whole));
    const QByteArray bytes = test::readBytes(whole);
    const QString path = dir.filePath(QStringLiteral("damaged.png"));
    test::writeBytes(path, bytes.left(bytes.size() / 3));
    frm->openFile(path, OpenMode::View);
    ASSERT_TRUE(test::spinUntil([this] { return !dialogs->record->messages.isEmpty(); }));
    EXPECT_TRUE(dialogs->record->messages.front().contains(QStringLiteral("damaged.png")))
        << dialogs->record->messages.front().toStdString();
    ASSERT_NE(pictureView()->tiles(), nullptr);
    EXPECT_EQ(pictureView()->tiles()->source(), nullptr);
    // Nothing is left in the scratch folder.
    EXPECT_TRUE(QDir(state.tempDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(TiledPictureTest, SaveAsStreamsThePictureAsShown) {
    const QString path = dir.filePath(QStringLiteral("large.png"));
    QImage picture = test::detailedPicture(2600, 1700);
    // A plain corner, so the turn shows through the JPEG the picture is saved as.
    QPainter(&picture).fillRect(0, 0, 200, 100, Qt::red);
    ASSERT_TRUE(picture.save(path));
    frm->openFile(path, OpenMode::View);
    ASSERT_TRUE(test::spinUntil(
        [this] { return pictureView()->tiles() != nullptr && pictureView()->tiles()->source() != nullptr; }));
    page()->transformPicture(imaging::ViewTransform::RotateLeft);
    // The save dialog keeps its preselected JPEG filter, so the name gets that extension.
    dialogs->fileAnswers.push_back(dir.filePath(QStringLiteral("saved.tif")));
    frm->commands().run(controls::Command::SaveAs);
    const QImage written =
        QImage(dir.filePath(QStringLiteral("saved.jpg"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(written.size(), QSize(1700, 2600));
    // The picture turned left, as the view shows it: blocks of it average the same (a JPEG).
    const QImage expected =
        picture.transformed(QTransform().rotate(-90)).convertToFormat(QImage::Format_RGB32);
    const auto average = [](const QImage& image, QPoint at) {
        const QImage block = image.copy(QRect(at, QSize(64, 64)))
                                 .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return block.pixel(0, 0);
    };
    for (const QPoint at : {QPoint(0, 2536), QPoint(800, 1200), QPoint(1636, 0), QPoint(100, 300)}) {
        EXPECT_LE(test::channelDistance(average(written, at), average(expected, at)), 12)
            << at.x() << "," << at.y();
    }
    EXPECT_TRUE(dialogs->record->messages.isEmpty()) << dialogs->record->messages.join(' ').toStdString();
}

namespace {

// Printing over the budget, on the private cups-pdf queue "PDF".
class TiledPrintTest : public TiledPictureTest {
protected:
    void SetUp() override {
        if (test::printOutputFolder().isEmpty()) {
            GTEST_SKIP() << test::kNoPrivatePrinters;
        }
        TiledPictureTest::SetUp();
    }

    // Opens `picture`, saved as a PNG, from tiles (held whole when it is within the budget) and
    // shows the print page on the PDF printer, portrait, best fit.
    void openForPrinting(const QImage& picture, bool fromTiles = true) {
        const QString path = dir.filePath(QStringLiteral("large.png"));
        ASSERT_TRUE(picture.save(path));
        frm->openFile(path, OpenMode::View);
        ASSERT_TRUE(test::spinUntil([&] {
            if (!fromTiles) {
                return pictureView()->picture().size() == picture.size();
            }
            return pictureView()->tiles() != nullptr && pictureView()->tiles()->source() != nullptr;
        }));
        page()->switchSideBar(view::SideBarPage::Print);
        auto* printers = test::child<QComboBox>(print(), "printerList");
        printers->setCurrentText(QStringLiteral("PDF"));
        emit printers->activated(printers->currentIndex());
        auto* portrait = test::child<QRadioButton>(print(), "portraitOption");
        QTest::mouseClick(portrait, Qt::LeftButton, {}, QPoint(8, portrait->height() / 2));
        ASSERT_EQ(print().printer().pageLayout().orientation(), QPageLayout::Portrait);
    }
    view::PrintPage& print() const { return *page()->printPage(); }
    controls::FlatButton* printButton() const {
        return test::child<controls::FlatButton>(print(), "printPictureButton");
    }
    // Confirms the next print dialog with the job named `title`, and presses Print.
    void printAs(const QString& title) {
        dialogs->printAnswers.push_back([title](QPrinter& printer) {
            printer.setDocName(title);
            return true;
        });
        QTest::mouseClick(printButton(), Qt::LeftButton, {}, printButton()->rect().center());
    }
    static QString uniqueTitle(const char* what) {
        return QStringLiteral("lumenoTiled%1%2")
            .arg(QLatin1String(what))
            .arg(QCoreApplication::applicationPid());
    }
    // Holds the renders of the print on their worker until the gate opens.
    void holdRenders() {
        print().setTileMaking([gate = gate](const imaging::TileRender& render) {
            gate->wait();
            return render.make();
        });
    }

    // Holds a picture held whole on the print's worker until the gate opens.
    void holdPicture() {
        print().setPictureHanding([gate = gate](const QImage& picture) {
            gate->wait();
            return picture;
        });
    }
    // The print is held: the page says it is preparing, the window takes a key.
    void expectPreparingAndTakesKeys() {
        ASSERT_TRUE(print().isPrinting());
        EXPECT_EQ(printButton()->caption(), QStringLiteral("Preparing..."));
        EXPECT_FALSE(printButton()->isEnabled());
        const double zoom = pictureView()->zoom();
        QTest::keyClick(pictureView(), Qt::Key_Plus);
        EXPECT_GT(pictureView()->zoom(), zoom);
    }
    // Opens the gate of a held print, waits for it to end with the page ready to print again,
    // and gives the PDF of the job named `title` (empty when none came out).
    QString releasedPrint(const QString& title) {
        gate->release();
        EXPECT_TRUE(test::spinUntil([this] { return !print().isPrinting(); }));
        EXPECT_EQ(printButton()->caption(), QStringLiteral("Print"));
        EXPECT_TRUE(printButton()->isEnabled());
        return test::waitForPrintedPdf(title);
    }

    std::shared_ptr<test::DecodeGate> gate = std::make_shared<test::DecodeGate>();
};

// A smooth picture with one patch of single-pixel stripes, which only the file's own pixels
// carry (a picture of half the size has grey there), and a red corner that shows the turn.
QImage printablePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgb(40 + x * 160 / width, 40 + y * 160 / height, 90);
        }
    }
    QPainter painter(&picture);
    painter.fillRect(0, 0, 300, 150, Qt::red);
    for (int x = 1000; x < 1200; x += 2) {
        painter.fillRect(x, 700, 1, 200, Qt::white);
        painter.fillRect(x + 1, 700, 1, 200, Qt::black);
    }
    return picture;
}

int largestDistance(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max(largest, test::channelDistance(a.pixel(x, y), b.pixel(x, y)));
        }
    }
    return largest;
}

} // namespace

TEST_F(TiledPrintTest, PrintsTheFilesPixelsTurnedWhileTheWindowKeepsWorking) {
    const QImage picture = printablePicture(2600, 1700);
    openForPrinting(picture);
    page()->transformPicture(imaging::ViewTransform::RotateRight);
    page()->transformPicture(imaging::ViewTransform::Flip);
    const QSize overview = pictureView()->tiles()->source()->overview().size();
    ASSERT_EQ(overview, QSize(850, 1300));
    holdRenders();
    const QString title = uniqueTitle("Turned");
    printAs(title);

    // The render is held on its worker: the page says it is preparing, the window goes on.
    expectPreparingAndTakesKeys();
    const int paints = pictureView()->tiles()->paintCount();
    pictureView()->tiles()->update();
    EXPECT_TRUE(test::spinUntil([&] { return pictureView()->tiles()->paintCount() > paints; }));

    const QString pdf = releasedPrint(title);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
    // On A4 at best fit the picture turned right and flipped is printed from all of its pixels
    // (the printer's 600 dots per inch would take more), not from its overview.
    const QImage printed = test::pdfPicture(pdf);
    const QImage turned = picture.transformed(QTransform().rotate(90))
                              .mirrored(false, true)
                              .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(printed.size(), turned.size());
    const auto reduced = [](const QImage& image) {
        return image.scaled(85, 130, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    EXPECT_LE(largestDistance(reduced(printed), reduced(turned)), 24);
    // The stripes, turned into rows, are still single pixels.
    const QRect stripes(1700 - 900, 2600 - 1200, 200, 200); // where the turn and the flip put them
    EXPECT_LE(largestDistance(printed.copy(stripes), turned.copy(stripes)), 90);
    // On the page, the red corner is at the bottom right of the placed picture.
    const QImage sheet = test::renderPdfPage(pdf, 1, 30);
    const int placedWidth = int(sheet.height() * 1700.0 / 2600.0);
    EXPECT_LT(test::channelDistance(sheet.pixel(placedWidth - 4, sheet.height() - 4), qRgb(255, 0, 0)), 60);
    EXPECT_GT(test::channelDistance(sheet.pixel(4, 4), qRgb(255, 0, 0)), 100);
    EXPECT_TRUE(dialogs->record->messages.isEmpty()) << dialogs->record->messages.join(' ').toStdString();
}

TEST_F(TiledPrintTest, LeavingThePageCancelsAHeldPrintAndAFailedRenderIsReported) {
    openForPrinting(printablePicture(2600, 1700));
    holdRenders();
    const QString cancelled = uniqueTitle("Cancelled");
    printAs(cancelled);
    ASSERT_TRUE(print().isPrinting());
    page()->switchSideBar(view::SideBarPage::FileList);
    gate->release();
    EXPECT_TRUE(test::spinUntil([this] { return !print().isPrinting(); }));
    EXPECT_TRUE(dialogs->record->messages.isEmpty());

    // Back on the page, a render that fails says why, and the page prints again.
    page()->switchSideBar(view::SideBarPage::Print);
    EXPECT_TRUE(printButton()->isEnabled());
    print().setTileMaking([](const imaging::TileRender&) -> QImage {
        throw imaging::DecodeError(QStringLiteral("The disk is full"));
    });
    printAs(uniqueTitle("Failed"));
    ASSERT_TRUE(test::spinUntil([this] { return !dialogs->record->messages.isEmpty(); }));
    EXPECT_EQ(dialogs->record->messages.front(), QStringLiteral("The disk is full"));
    EXPECT_FALSE(print().isPrinting());

    print().setTileMaking([](const imaging::TileRender& render) { return render.make(); });
    const QString printed = uniqueTitle("After");
    printAs(printed);
    ASSERT_FALSE(test::waitForPrintedPdf(printed).isEmpty());
    // The queue works in order: the cancelled job would have come out first.
    EXPECT_TRUE(QDir(test::printOutputFolder()).entryList({cancelled + QStringLiteral("*")}).isEmpty());
}

TEST_F(TiledPrintTest, APictureHeldWholePrintsOnAWorkerWhileTheWindowKeepsWorking) {
    // Within the budget: the picture is held whole, and painted on the printer off the window.
    const QImage picture = printablePicture(1300, 1000);
    openForPrinting(picture, false);
    ASSERT_TRUE(pictureView()->tiles() == nullptr || pictureView()->tiles()->source() == nullptr);
    holdPicture();
    const QString title = uniqueTitle("Whole");
    printAs(title);
    expectPreparingAndTakesKeys();
    const int paints = pictureView()->paintCount();
    pictureView()->update();
    EXPECT_TRUE(test::spinUntil([&] { return pictureView()->paintCount() > paints; }));

    const QString pdf = releasedPrint(title);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(test::pdfPageCount(pdf), 1);
    const QImage printed = test::pdfPicture(pdf);
    ASSERT_EQ(printed.size(), picture.size());
    const auto reduced = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_RGB32)
            .scaled(130, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    EXPECT_LE(largestDistance(reduced(printed), reduced(picture)), 24);
    EXPECT_TRUE(dialogs->record->messages.isEmpty()) << dialogs->record->messages.join(' ').toStdString();
}
