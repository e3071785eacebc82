// Pictures over the viewer's memory budget: drawn from tiles, at actual pixels the file's own
// pixels (against libvips's full decode of the region), turned by the tool bar's turns, and a
// damaged one reported without a crash.
#include "LoaderWait.h"
#include "controls/Command.h"
#include "core/AppState.h"
#include "core/IniFile.h"
#include "imaging/PictureTransform.h"
#include "imaging/TileSource.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/TiledPictureView.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using controls::OpenMode;

namespace {

// Detail everywhere, so a pixel out of place shows.
QImage detailedPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = qRgb((x * 7 + y) & 255, (y * 5 + x / 3) & 255, ((x ^ y) * 3) & 255);
        }
    }
    return picture;
}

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
        ASSERT_TRUE(detailedPicture(2600, 1700).save(path, c.format, 95));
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
    QImage picture = detailedPicture(2600, 1700);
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
    ASSERT_TRUE(detailedPicture(2600, 1700).save(whole));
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
    QImage picture = detailedPicture(2600, 1700);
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
