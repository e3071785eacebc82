// Edits saved into the shown file through the main window: the view, the preloaded neighbours,
// the explorer's preview, quick-info panel and thumbnails show the new contents at once; leaving
// an edited picture for another page or closing the window asks first.
#include "LoaderWait.h"
#include "ShellFixture.h"
#include "explorer/EntryListModel.h"
#include "explorer/ExplorerPage.h"
#include "explorer/QuickInfoPanel.h"
#include "explorer/ShellListView.h"
#include "shell/FileOpener.h"
#include "view/CropTool.h"
#include "view/ImageViewPage.h"
#include "view/PictureEditing.h"
#include "view/PictureView.h"
#include "view/Preloader.h"
#include "view/PreviewImage.h"

#include <QImageWriter>
#include <QTest>
#include <QToolButton>

namespace lumeno::test {

namespace {

class InPlaceEditTest : public ShellTest {
protected:
    void SetUp() override {
        // The thumbnails' shared cache and the trash stay inside the test's folder.
        previousCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome.path()));
        ShellTest::SetUp();
        folder = dir.filePath(QStringLiteral("photos"));
        QDir().mkpath(folder);
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    }
    void TearDown() override {
        ShellTest::TearDown();
        qputenv("XDG_CACHE_HOME", previousCache);
    }

    // A landscape JPEG whose EXIF names its size, as cameras write it.
    QString photo(const QString& name) {
        const QString path = folder + QLatin1Char('/') + name;
        QImageWriter writer(path, "jpeg");
        EXPECT_TRUE(writer.write(cornerPicture(64, 48)));
        EXPECT_EQ(runTool(QStringLiteral("exiftool"), {"-q", "-overwrite_original", "-ExifImageWidth=64",
                                                       "-ExifImageHeight=48", "-Model=Test camera", path}),
                  0);
        return path;
    }
    view::ImageViewPage& page() const { return *child<view::ImageViewPage>(*frm, "imageViewPage"); }
    void key(int k, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(page().pictureView(), static_cast<Qt::Key>(k), modifiers);
        waitForPictures(*frm);
    }

    QTemporaryDir cacheHome;
    TemporaryDataHome dataHome;
    QByteArray previousCache;
    QString folder;
};

} // namespace

TEST_F(InPlaceEditTest, TheSavedFileIsWhatEveryPlaceShows) {
    const QString first = photo(QStringLiteral("a.jpg"));
    const QString second = photo(QStringLiteral("b.jpg"));
    auto& explorer = *child<explorer::ExplorerPage>(*frm, "explorerPage");
    auto* list = child<explorer::ShellListView>(explorer, "fileList");
    explorer.showViewStyle(1); // large icons, with thumbnails
    const auto thumbnailSize = [&](const QString& path) {
        const QIcon icon = list->model()->indexOf(path).data(Qt::DecorationRole).value<QIcon>();
        return icon.isNull() ? QSize() : icon.availableSizes().value(0);
    };

    // The explorer has shown the photo, its thumbnail and its panel.
    explorer.showFileSelected(second);
    ASSERT_TRUE(spinUntil([&] { return list->singleSelection() == second; }));
    ASSERT_TRUE(spinUntil([&] {
        const QSize size = thumbnailSize(second);
        return size.isValid() && size.width() > size.height();
    }));
    EXPECT_EQ(explorer.previewImage()->picture().size(), QSize(64, 48));
    ASSERT_TRUE(spinUntil([&] {
        return child<explorer::QuickInfoPanel>(explorer, "quickInfo")->shown().resolution ==
               QStringLiteral("64x48");
    }));

    // Opened in the view with its neighbour decoded ahead, turned and saved.
    frm->openFile(second, controls::OpenMode::View);
    waitForNeighbours(*frm);
    view::Preloader& preloader = frm->fileOpener().preloader();
    ASSERT_TRUE(preloader.holds(first));
    key(Qt::Key_R, Qt::ControlModifier);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs->record->asked.empty());
    EXPECT_TRUE(dialogs->record->messages.empty()) << dialogs->record->messages.join(' ').toStdString();
    EXPECT_EQ(state.currentPicture.size(), QSize(48, 64));
    EXPECT_EQ(page().pictureView()->pictureSize(), QSize(48, 64));
    EXPECT_FALSE(page().isEdited());

    // Stepping away and back shows the saved file, not a copy held from before.
    key(Qt::Key_Left);
    EXPECT_EQ(state.currentPictureFile, first);
    waitForNeighbours(*frm);
    key(Qt::Key_Right);
    EXPECT_EQ(state.currentPictureFile, second);
    EXPECT_EQ(state.currentPicture.size(), QSize(48, 64));

    // The explorer: preview, panel and thumbnail of the new contents.
    QTest::mouseClick(child<QToolButton>(*frm, "explorerButton"), Qt::LeftButton);
    EXPECT_EQ(currentPage(), QStringLiteral("explorerPage"));
    ASSERT_TRUE(spinUntil([&] { return explorer.previewImage()->picture().size() == QSize(48, 64); }));
    ASSERT_TRUE(spinUntil([&] {
        return child<explorer::QuickInfoPanel>(explorer, "quickInfo")->shown().resolution ==
               QStringLiteral("48x64");
    })) << child<explorer::QuickInfoPanel>(explorer, "quickInfo")->shown().resolution.toStdString();
    ASSERT_TRUE(spinUntil([&] {
        const QSize size = thumbnailSize(second);
        return size.isValid() && size.height() > size.width();
    }));
}

TEST_F(InPlaceEditTest, AnotherPageOrClosingTheWindowAsksAboutAnEditedPicture) {
    const QString path = photo(QStringLiteral("a.jpg"));
    const QByteArray original = readBytes(path);
    EXPECT_TRUE(frm->isVisible());
    frm->openFile(path, controls::OpenMode::View);
    waitForPictures(*frm);
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(state.currentPicture.size(), QSize(64, 48))
        << currentPage().toStdString() << " " << state.currentPictureFile.toStdString();
    key(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(page().isEdited()) << state.currentPicture.width() << " " << page().editing().edits().size()
                                   << " " << page().shownFile().toStdString()
                                   << dialogs->record->messages.join(' ').toStdString();

    // Stay, on another page's button and on closing.
    dialogs->answers = {core::Dialogs::Answer::Cancel, core::Dialogs::Answer::Cancel};
    QTest::mouseClick(child<QToolButton>(*frm, "explorerButton"), Qt::LeftButton);
    EXPECT_EQ(currentPage(), QStringLiteral("imageViewPage"));
    frm->close();
    EXPECT_TRUE(frm->isVisible());
    EXPECT_EQ(dialogs->record->asked.size(), 2u);
    EXPECT_TRUE(page().isEdited());

    // Another file opened: discard, and it opens.
    const QString other = photo(QStringLiteral("b.jpg"));
    dialogs->answers = {core::Dialogs::Answer::No};
    frm->openFile(other, controls::OpenMode::View);
    waitForPictures(*frm);
    EXPECT_EQ(state.currentPictureFile, other);
    EXPECT_EQ(readBytes(path), original);

    // Save on closing: written, then closed.
    key(Qt::Key_R, Qt::ControlModifier);
    dialogs->answers = {core::Dialogs::Answer::Yes};
    frm->close();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(QImage(other).size(), QSize(48, 64));
    EXPECT_EQ(dialogs->record->asked.size(), 4u);
}

} // namespace lumeno::test

namespace lumeno::test {

// A photo large enough for a reduced first paint: after the save its full decode is made again, not
// taken for held already.
TEST_F(InPlaceEditTest, ALargePhotoMadeUprightIsShownWholeAgainAndCropsByKey) {
    const QString path = folder + QStringLiteral("/tagged.jpg");
    QImageWriter writer(path, "jpeg");
    ASSERT_TRUE(writer.write(cornerPicture(1024, 704)));
    ASSERT_EQ(
        runTool(QStringLiteral("exiftool"), {"-q", "-overwrite_original", "-n", "-Orientation=6", path}), 0);
    frm->openFile(path, controls::OpenMode::View);
    waitForPictures(*frm);
    page().makeUpright();
    EXPECT_TRUE(dialogs->record->messages.empty()) << dialogs->record->messages.join(' ').toStdString();
    EXPECT_EQ(QImage(path).size(), QSize(704, 1024));
    key(Qt::Key_X);
    EXPECT_TRUE(page().cropTool()->isActive()) << state.currentPicture.width();
}

} // namespace lumeno::test
