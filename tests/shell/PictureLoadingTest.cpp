// The window while a picture decodes: the decode is held on the loader's worker until the test
// lets it go, and meanwhile the window repaints and takes keys, in the viewer and the explorer.
#include "LoaderWait.h"
#include "ShellFixture.h"
#include "controls/FlatButton.h"
#include "core/IniFile.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ShellListView.h"
#include "imaging/ScreenDecode.h"
#include "support/DecodeGate.h"
#include "view/ClipboardPicture.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/PreviewImage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <atomic>

namespace lumeno::test {

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

class PictureLoadingTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        folder = dir.filePath(QStringLiteral("photos"));
        files = photoFiles(3);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    }
    void TearDown() override {
        gate->release(); // a held decode never outlives the window's loaders
        ShellTest::TearDown();
    }

    // The loader decodes `held` only once the gate opens; every answer it gives is recorded.
    void holdDecodesOf(imaging::PictureLoader& loader, const QString& held) {
        loader.setDecode([gate = gate, held](const imaging::PictureRequest& request, qint64 budget,
                                             const imaging::DeliverPicture& deliver) {
            if (request.path == held) {
                gate->wait();
            }
            imaging::decodeForScreen(request, budget, deliver);
        });
        QObject::connect(&loader, &imaging::PictureLoader::loaded,
                         [this](const imaging::LoadedPicture& answer) { answered << answer.path; });
    }

    QString folder;
    QStringList files;
    QStringList answered;
    std::shared_ptr<DecodeGate> gate = std::make_shared<DecodeGate>();
};

} // namespace

TEST_F(PictureLoadingTest, TheViewerPaintsAndTakesKeysWhileAPictureDecodesAndASupersededOneNeverPaints) {
    // Nothing decoded ahead: every step goes through the loader.
    core::IniWriteInteger(QStringLiteral("ImageView"), QStringLiteral("Preload_Memory_MB"), 0, state.cfgFile);
    frm->openFile(files[0], controls::OpenMode::View);
    waitForPictures(*frm);
    auto& page = *child<view::ImageViewPage>(*frm, "imageViewPage");
    view::PictureView& view = *page.pictureView();
    holdDecodesOf(frm->fileOpener().viewLoader(), files[1]);

    QTest::keyClick(&view, Qt::Key_Right); // pb is held on the worker
    EXPECT_TRUE(page.statusText().startsWith(QStringLiteral("pb.png   2 / 3")));
    const int paints = view.paintCount();
    view.update();
    EXPECT_TRUE(spinUntil([&] { return view.paintCount() > paints; }));
    // It says it is loading once a moment has passed without a picture.
    auto* note = child<QLabel>(view, "viewLoadingNote");
    EXPECT_TRUE(spinUntil([&] { return note->isVisible(); }));
    // A zoom key still works on what is shown.
    QTest::keyClick(&view, Qt::Key_Plus);
    EXPECT_FALSE(view.isFit());

    // The next step supersedes the held one, whose picture never comes once let go.
    QTest::keyClick(&view, Qt::Key_Right);
    waitForPictures(*frm);
    EXPECT_EQ(QFileInfo(state.currentPictureFile).fileName(), QStringLiteral("pc.png"));
    gate->release();
    EXPECT_TRUE(spinUntil([&] { return !frm->fileOpener().isLoading(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(answered, QStringList{files[2]});
    EXPECT_EQ(state.currentPicture.width(), 60);
    EXPECT_EQ(view.picture().width(), 60);
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

// Another program's picture on the clipboard is decoded on a worker: held there, the viewer
// repaints, takes keys and says it is loading; a file opened meanwhile stays and the paste, let
// go, never shows; a paste let through shows its pixels.
TEST_F(PictureLoadingTest, APasteDecodesOnAWorkerAndAFileOpenedMeanwhileDropsIt) {
    frm->openFile(files[0], controls::OpenMode::View);
    waitForPictures(*frm);
    auto& page = *child<view::ImageViewPage>(*frm, "imageViewPage");
    view::PictureView& view = *page.pictureView();
    auto decoded = std::make_shared<std::atomic<int>>(0);
    page.setPasteDecode([gate = gate, decoded](const QByteArray& bytes) {
        gate->wait();
        ++*decoded;
        return view::decodePastedBytes(bytes);
    });
    const QImage pasted = cornerPicture(70, 20);
    const auto offerPasted = [&] {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(pasted.save(&buffer, "PNG"));
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), png);
        QApplication::clipboard()->setMimeData(data);
    };
    offerPasted();
    child<QToolButton>(page, "pasteButton")->click(); // held on the worker
    EXPECT_TRUE(page.isPasting());
    const int paints = view.paintCount();
    view.update();
    EXPECT_TRUE(spinUntil([&] { return view.paintCount() > paints; }));
    auto* note = child<QLabel>(view, "pasteLoadingNote");
    EXPECT_TRUE(spinUntil([&] { return note->isVisible(); }));
    QTest::keyClick(&view, Qt::Key_Plus);
    EXPECT_FALSE(view.isFit());

    // The file opened afterwards wins over the held paste.
    frm->openFile(files[1], controls::OpenMode::View);
    ASSERT_FALSE(page.isPasting());
    waitForPictures(*frm);
    EXPECT_FALSE(note->isVisible());
    gate->release();
    EXPECT_TRUE(spinUntil([&] { return *decoded == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(QFileInfo(state.currentPictureFile).fileName(), QStringLiteral("pb.png"));
    EXPECT_EQ(state.currentPicture.width(), 50);
    EXPECT_EQ(view.picture().width(), 50);

    offerPasted();
    child<QToolButton>(page, "pasteButton")->click();
    waitForPictures(*frm);
    EXPECT_EQ(state.currentPicture.size(), pasted.size());
    EXPECT_EQ(state.currentPicture.pixel(0, 0), pasted.pixel(0, 0));
    EXPECT_EQ(state.currentPicture.pixel(69, 19), pasted.pixel(69, 19));
    EXPECT_EQ(view.picture().size(), pasted.size());
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

TEST_F(PictureLoadingTest, TheExplorerPaintsAndTakesKeysWhileAPreviewDecodesAndShowsTheLastSelection) {
    auto& explorerPage = *child<explorer::ExplorerPage>(*frm, "explorerPage");
    QTest::mouseClick(child<QToolButton>(*frm, "explorerButton"), Qt::LeftButton);
    explorerPage.setTreePath(folder);
    auto* list = child<explorer::ShellListView>(explorerPage, "fileList");
    ASSERT_TRUE(spinUntil([&] { return list->captions().size() == 3; }));
    holdDecodesOf(frm->fileOpener().previewLoader(), files[0]);

    explorerPage.showViewStyle(explorer::ShellListView::Details); // one entry a line
    list->selectPath(files[0]);                                   // held
    QAbstractItemView* keys = list->currentView();
    PaintCounter counter(keys->viewport());
    QTest::keyClick(keys, Qt::Key_Down);
    EXPECT_EQ(list->singleSelection(), files[1]);
    keys->viewport()->update();
    EXPECT_TRUE(spinUntil([&] { return counter.paints > 0; }));
    QTest::keyClick(keys, Qt::Key_Down);
    EXPECT_EQ(list->singleSelection(), files[2]);

    waitForPictures(*frm);
    EXPECT_EQ(explorerPage.previewImage()->picture().width(), 60);
    gate->release();
    EXPECT_TRUE(spinUntil([&] { return !frm->fileOpener().isLoading(); }));
    QCoreApplication::processEvents();
    // Only the last selection's picture was handed over (the one between may have been, too
    // quick to skip; the held one never).
    EXPECT_FALSE(answered.contains(files[0]));
    EXPECT_EQ(answered.last(), files[2]);
    EXPECT_EQ(explorerPage.previewImage()->picture().width(), 60);
}

TEST_F(PictureLoadingTest, TheExplorersPreviewOfALargeJpegIsItsReducedDecodeAndItsAlone) {
    frm->openFile(files[0], controls::OpenMode::View);
    waitForPictures(*frm);
    const QString large = dir.filePath(QStringLiteral("large.jpg"));
    ASSERT_TRUE(cornerPicture(2400, 1800).save(large, "JPEG"));
    frm->openFile(large, controls::OpenMode::Preview);
    waitForPictures(*frm);
    auto& explorerPage = *child<explorer::ExplorerPage>(*frm, "explorerPage");
    EXPECT_EQ(explorerPage.previewImage()->picture().size(), QSize(300, 225)); // an eighth, in the DCT
    EXPECT_EQ(explorerPage.pictureKindLabel()->text(), QStringLiteral("RGB"));
    // The current picture is still the whole one of the image view.
    EXPECT_EQ(state.currentPictureFile, files[0]);
    EXPECT_EQ(state.currentPicture.size(), QSize(40, 30));
}

TEST_F(PictureLoadingTest, APictureOverTheMemoryBudgetShowsItsReducedDecodeAtItsFullSize) {
    // The budget is read when the view's loader is asked, and the settings page keeps it when it
    // writes the keys it has controls for.
    core::IniWriteInteger(QStringLiteral("ImageView"), QStringLiteral("MemoryBudget_MB"), 16, state.cfgFile);
    auto* settingsButton = child<controls::FlatButton>(*frm, "settingsButton");
    emit settingsButton->clicked();
    auto* interval = child<QDoubleSpinBox>(*frm, "slideShowIntervalBox");
    interval->setValue(2.5);
    emit interval->editingFinished();
    EXPECT_EQ(core::IniReadInteger(QStringLiteral("ImageView"), QStringLiteral("MemoryBudget_MB"), 0,
                                   state.cfgFile),
              16);

    const QString large = dir.filePath(QStringLiteral("large.jpg"));
    ASSERT_TRUE(cornerPicture(2400, 2400).save(large, "JPEG")); // 22 MB decoded
    frm->openFile(large, controls::OpenMode::View);
    waitForPictures(*frm);
    EXPECT_EQ(frm->fileOpener().viewLoader().memoryBudget(), qint64(16) << 20);
    EXPECT_EQ(frm->fileOpener().viewLoader().state(), imaging::PictureState::OverBudget);
    view::PictureView& view = *child<view::ImageViewPage>(*frm, "imageViewPage")->pictureView();
    EXPECT_EQ(view.pictureSize(), QSize(2400, 2400));
    EXPECT_TRUE(view.picture().isNull()); // only the reduced decode is held
    EXPECT_TRUE(state.currentPicture.isNull());
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

} // namespace lumeno::test
