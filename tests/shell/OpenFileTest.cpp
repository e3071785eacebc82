/*
 * Checks what happens when the main window opens a file: which page becomes current, which picture
 * lands in the preview, the image view and the shared application state, and which messages
 * appear. The fixture writes a small registry that maps extensions to kind numbers, builds a
 * window over it, and the tests then call openFile in preview or view mode. Loading may finish
 * after openFile returns, so each call is followed by waitForPictures before results are checked.
 * Dialogs are replaced by a recorder, so messages can be compared as text. A derived fixture adds
 * camera RAW files made by a script.
 */
#include "LoaderWait.h"
#include "core/AppState.h"
#include "core/UserError.h"
#include "explorer/ExplorerPage.h"
#include "imaging/DecodeError.h"
#include "imaging/FreeImageLibrary.h"
#include "imaging/LibRawLibrary.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/IconViewerPage.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"
#include "view/PreviewImage.h"
#include "view/SpriteAnimation.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using controls::OpenMode;

namespace {

// A main window over a private registry and settings file, started in a scratch folder the way
// the program starts in its own folder.
class OpenFileTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousCwd = QDir::currentPath();
        // The current directory belongs to the whole process, which is why the old one is saved
        // first and put back in TearDown.
        QDir::setCurrent(dir.path());
        // The number selects how an extension is opened. In these tests 0 goes to the ordinary
        // decoder, 1 to the fallback library, 2 to SVG, 3 to the icon viewer, 4 to RAW and 11 to
        // the PDF reader, while 7 stands for a kind nobody handles. Keys are upper case although
        // the tests use names such as "photo.Jpg", so lookup has to ignore case.
        writeRegistry("[Formats]\n.JPG=0\n.PNG=0\n.GIF=0\n.TGA=1\n.XYZ=1\n.FIP=1\n.SVG=2\n.DLL=3\n.NEF=4\n"
                      ".MP4=10\n.PDF=11\n.ODD=7\n");
        state.cfgDir = dir.path() + "/cfg/";
        state.cfgFile = state.cfgDir + "Lumeno2.cfg";
        dialogs = &test::ScriptedDialogs::install();
        frm = std::make_unique<shell::MainWindow>(state);
        frm->resize(1000, 700);
        frm->show();
        // The image view is the page before any file is opened; the tests watch it change.
        pages()->setCurrentWidget(explorerPage());
    }
    // The window goes first, while the dialogs and the current directory it ran with are still in
    // place. The library names are process-wide settings that some tests change, so they are reset
    // here to keep a missing library from carrying over into the next test.
    void TearDown() override {
        frm.reset();
        imaging::FreeImageLibrary::setLibraryName("libfreeimage.so.3");
        imaging::LibRawLibrary::setLibraryName("libraw.so.20");
        core::Dialogs::install(nullptr);
        // The scratch folder is removed only when the fixture's members are destroyed, after this
        // call, so by then the process has already moved out of it.
        QDir::setCurrent(previousCwd);
    }
    void writeRegistry(const char* text) { test::writeBytes(dir.path() + "/lqformats.ini", text); }
    QString file(const QString& name) const { return dir.path() + "/" + name; }
    // A failed save is recorded as a test failure but does not stop the test; the path is returned
    // either way.
    QString savePicture(const QString& name, const QImage& image, const char* format) {
        const QString path = file(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    // Widgets are looked up by object name on each call, so renaming one in the window breaks
    // these helpers.
    QStackedWidget* pages() const { return test::child<QStackedWidget>(*frm, "pages"); }
    explorer::ExplorerPage* explorerPage() const {
        return test::child<explorer::ExplorerPage>(*frm, "explorerPage");
    }
    view::ImageViewPage* imageViewPage() const {
        return test::child<view::ImageViewPage>(*frm, "imageViewPage");
    }
    view::PictureView* imageView() const { return imageViewPage()->pictureView(); }
    view::PreviewImage* preview() const { return explorerPage()->previewImage(); }
    QLabel* previewKindLabel() const { return explorerPage()->pictureKindLabel(); }
    bool onImageView() const { return pages()->currentWidget() == imageViewPage(); }

    // Members are destroyed in reverse order, so the window would go before the state it was built
    // on and before the folder, even if TearDown had not already released it.
    QTemporaryDir dir;
    QString previousCwd;
    core::AppState state;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<shell::MainWindow> frm;
};

TEST_F(OpenFileTest, ViewModeDecodesIntoTheImageView) {
    const QString path = savePicture("photo.Jpg", test::cornerPicture(64, 48), "JPEG"); // mixed case
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_EQ(state.currentPicture.size(), QSize(64, 48));
    EXPECT_EQ(imageView()->picture().size(), QSize(64, 48));
    EXPECT_TRUE(onImageView());
    // Comparing QDir objects and not strings lets two spellings of the same folder, such as one
    // with a trailing slash, count as equal.
    EXPECT_EQ(QDir(imageViewPage()->sideBarFolder()), QDir(dir.path()));
    EXPECT_TRUE(imageViewPage()->animation()->isHidden());
}

TEST_F(OpenFileTest, PreviewModeFillsThePreviewAndCurrentPictureOnly) {
    const QString path = savePicture("photo.png", test::cornerPicture(40, 30), "PNG");
    frm->openFile(path, OpenMode::Preview);
    test::waitForPictures(*frm);
    EXPECT_EQ(preview()->picture().size(), QSize(40, 30));
    EXPECT_EQ(previewKindLabel()->text(), "RGB");
    EXPECT_EQ(state.currentPicture.size(), QSize(40, 30));
    EXPECT_TRUE(imageView()->picture().isNull()); // the image view keeps what it showed
    EXPECT_FALSE(onImageView());
}

// The files hold plain text, so their extension alone decides the outcome. One window serves all
// the cases, and since none of them yields a picture, the preview and the current picture must
// still be null after the last one.
TEST_F(OpenFileTest, KindsWithoutAPictureDecoder) {
    struct Case {
        const char* name;
        bool viewSwitchesPage;
    };
    // Unknown, no extension, an unknown kind and icon libraries hand over elsewhere (or nowhere);
    // view mode still moves to the image view for kinds below media, except icons.
    const Case cases[] = {
        {"a.unknown", true}, {"noextension", true}, {"x.odd", true}, {"d.dll", false}, {"e.mp4", false}};
    for (const Case& c : cases) {
        const QString path = file(c.name);
        test::writeBytes(path, "not a picture");
        // An earlier case may have left the image view current, which would make the preview check
        // below fail for the wrong reason.
        pages()->setCurrentWidget(explorerPage());
        frm->openFile(path, OpenMode::Preview);
        test::waitForPictures(*frm);
        EXPECT_FALSE(onImageView()) << c.name;
        EXPECT_TRUE(preview()->picture().isNull()) << c.name;
        frm->openFile(path, OpenMode::View);
        test::waitForPictures(*frm);
        EXPECT_EQ(onImageView(), c.viewSwitchesPage) << c.name;
        EXPECT_TRUE(state.currentPicture.isNull()) << c.name;
    }
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

// The fixture is an .exe copied to a .Dll name, and the extension is what leads to the icon
// viewer. The explorer page is restored before each mode, so the second pass has to switch pages
// by itself. Finding 3 icons both times also shows that reopening replaces the list; appending
// would give 6.
TEST_F(OpenFileTest, IconLibrariesOpenInTheIconViewerInBothModes) {
    const QString path = file("icons.Dll");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMENO_ICON_FIXTURES "/icons64.exe"), path));
    auto* iconViewer = test::child<view::IconViewerPage>(*frm, "iconViewerPage");
    for (OpenMode mode : {OpenMode::Preview, OpenMode::View}) {
        pages()->setCurrentWidget(explorerPage());
        frm->openFile(path, mode);
        test::waitForPictures(*frm);
        EXPECT_EQ(pages()->currentWidget(), iconViewer);
        EXPECT_EQ(test::child<QListWidget>(*iconViewer, "iconList")->count(), 3);
        EXPECT_EQ(test::child<QLabel>(*iconViewer, "iconFileLabel")->text(), path);
        EXPECT_TRUE(preview()->picture().isNull());
        EXPECT_TRUE(state.currentPicture.isNull());
    }
}

TEST_F(OpenFileTest, PdfOpensInTheReaderInViewModeOnly) {
    const QString path = file("f.pdf");
    test::writeBytes(path, "not a picture");
    frm->openFile(path, OpenMode::Preview);
    test::waitForPictures(*frm);
    EXPECT_EQ(pages()->currentWidget(), explorerPage());
    // In view mode the reader loads it; a file that is no PDF shows the engine's message and no
    // page switches.
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_EQ(dialogs->record->messages,
              QStringList{QStringLiteral("File is not a PDF document or is corrupted")});
    EXPECT_EQ(pages()->currentWidget(), explorerPage());
    EXPECT_TRUE(state.currentPicture.isNull());
}

// The registry is deleted after the window was built, so the open must notice that it is gone. The
// picture itself is valid, which leaves the missing entry as the only reason for it not to be
// decoded. An unknown kind still moves to the image view.
TEST_F(OpenFileTest, MissingRegistryMakesEveryFileUnknown) {
    QFile::remove(dir.path() + "/lqformats.ini");
    const QString path = savePicture("photo.png", test::cornerPicture(8, 8), "PNG");
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_TRUE(state.currentPicture.isNull());
    EXPECT_TRUE(onImageView());
}

TEST_F(OpenFileTest, ARegistryReplacedWhileRunningIsReadAgainAtTheNextOpen) {
    const QString path = savePicture("photo.png", test::cornerPicture(8, 8), "PNG");
    // Kept between opens, the registry still follows its file: taken out, then put back.
    for (const bool listed : {false, true, false}) {
        writeRegistry(listed ? "[Formats]\n.JPG=0\n.PNG=0\n" : "[Formats]\n.JPG=0\n");
        // Cleared so that the 8x8 picture from the listed pass cannot be mistaken for a result of
        // the pass after it. A null QImage reports size 0x0, the value expected when .PNG is not
        // listed.
        state.currentPicture = QImage();
        frm->openFile(path, OpenMode::Preview);
        test::waitForPictures(*frm);
        EXPECT_EQ(state.currentPicture.size(), listed ? QSize(8, 8) : QSize(0, 0)) << listed;
    }
}

TEST_F(OpenFileTest, ADamagedFileShowsTheReadersErrorAndStopsBeforeThePageSwitch) {
    const QString path = file("broken.png");
    // The eight-byte PNG signature is correct, so the file is taken for a PNG, but the bytes after
    // it form no valid chunk and reading fails there.
    test::writeBytes(path, QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(20, 'x'));
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    // This must be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(dialogs->record->messages.size(), 1);
    EXPECT_TRUE(dialogs->record->messages.front().contains("PNG"))
        << dialogs->record->messages.front().toStdString();
    EXPECT_FALSE(onImageView());
}

TEST_F(OpenFileTest, SingleFrameGifPlaysThroughTheAnimationControl) {
    const QString path = file("one.gif");
    // The source PNG is saved while the arguments are being built, so it exists before convert
    // runs.
    ASSERT_EQ(test::runTool("convert", {savePicture("src.png", test::cornerPicture(20, 10), "PNG"), path}),
              0);
    frm->openFile(path, OpenMode::Preview); // preview also loads the image view's animation control
    test::waitForPictures(*frm);
    // isHidden tells whether the control itself was hidden. isVisible would be false here in any
    // case, because the image view page is not the current one.
    EXPECT_FALSE(imageViewPage()->animation()->isHidden());
    // Stops the test before the next line would dereference a null animation.
    ASSERT_TRUE(imageViewPage()->animation()->animation());
    EXPECT_EQ(imageViewPage()->animation()->animation()->frames.size(), 1u);
    EXPECT_EQ(state.currentPicture.size(), QSize(20, 10));
    EXPECT_EQ(test::pixelAt(state.currentPicture, 1, 1), qRgb(255, 0, 0));
    EXPECT_FALSE(onImageView());
    // The next file hides it again.
    frm->openFile(savePicture("still.png", test::cornerPicture(4, 4), "PNG"), OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_TRUE(imageViewPage()->animation()->isHidden());
}

TEST_F(OpenFileTest, SvgIsRasterisedAtThePreviewSizeInBothModes) {
    const QString path = file("shape.svg");
    test::writeBytes(path,
                     "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                     "<rect width='100' height='100' fill='#0000ff'/></svg>");
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    // The document says 100x100, but the raster takes the preview widget's size in both modes, so
    // the expected size is read from the widget. In a 300x200 preview, for example, the square
    // would be 200x200 with bands 50 pixels wide at each side, which puts pixel (1, 1) in the left
    // band.
    const QSize previewSize = preview()->size();
    EXPECT_EQ(state.currentPicture.size(), previewSize);
    EXPECT_TRUE(onImageView());
    // Square document in a wider area: blue in the middle, silver bands left and right.
    EXPECT_EQ(test::pixelAt(state.currentPicture, previewSize.width() / 2, previewSize.height() / 2),
              qRgb(0, 0, 255));
    EXPECT_EQ(test::pixelAt(state.currentPicture, 1, 1), qRgb(192, 192, 192));
    frm->openFile(path, OpenMode::Preview);
    test::waitForPictures(*frm);
    EXPECT_EQ(previewKindLabel()->text(), "SVG");
    EXPECT_EQ(preview()->picture().size(), previewSize);
}

TEST_F(OpenFileTest, FallbackLibraryDecodesBothDepths) {
    // PNG content under an extension only the fallback family serves; the library finds it by content.
    const QString src = savePicture("src.png", test::cornerPicture(16, 8), "PNG");
    const QString rgb = file("rgb.fip");
    const QString rgba = file("rgba.fip");
    // The PNG24: and PNG32: prefixes make convert write PNG at a fixed depth whatever the
    // extension; without them it would choose the format from ".fip".
    ASSERT_EQ(test::runTool("convert", {src, "-alpha", "off", "-type", "TrueColor", "PNG24:" + rgb}), 0);
    ASSERT_EQ(test::runTool("convert", {src, "-alpha", "on", "-type", "TrueColorAlpha", "PNG32:" + rgba}), 0);
    // The preview opens have to come before the view loop, since the null check on the current
    // picture holds only until a view open fills it.
    frm->openFile(rgba, OpenMode::Preview);
    test::waitForPictures(*frm);
    EXPECT_EQ(preview()->picture().size(), QSize(16, 8));
    EXPECT_EQ(previewKindLabel()->text(), "");  // only the other depths say "RGB"
    EXPECT_TRUE(state.currentPicture.isNull()); // the fallback preview leaves it alone
    frm->openFile(rgb, OpenMode::Preview);
    test::waitForPictures(*frm);
    EXPECT_EQ(previewKindLabel()->text(), "RGB");
    for (const QString& path : {rgb, rgba}) {
        frm->openFile(path, OpenMode::View);
        test::waitForPictures(*frm);
        // The size is asserted first so that the pixel reads below stay inside the picture; (15,
        // 7) is the last pixel of a 16x8 image.
        ASSERT_EQ(state.currentPicture.size(), QSize(16, 8));
        // Bottom-up rows turned the right way: red at the top left, white at the bottom right.
        EXPECT_EQ(test::pixelAt(state.currentPicture, 0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(test::pixelAt(state.currentPicture, 15, 7), qRgb(255, 255, 255));
        EXPECT_TRUE(onImageView());
    }
    // A Targa is taken as Targa by its extension when the content test does not find it.
    const QString tga = file("a.tga");
    ASSERT_EQ(test::runTool("convert", {src, "-alpha", "off", tga}), 0);
    frm->openFile(tga, OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_EQ(state.currentPicture.size(), QSize(16, 8));
}

TEST_F(OpenFileTest, FallbackUnrecognisedFileIsReported) {
    const QString path = file("mystery.xyz");
    // Sixty-four identical bytes match no picture signature, and .XYZ is registered for the
    // fallback family, so neither content nor extension identifies a format. The open then stops
    // with a message before the page switch.
    test::writeBytes(path, QByteArray(64, '\x01'));
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_EQ(dialogs->record->messages,
              QStringList{QStringLiteral(
                              "The file \"%1\" cannot be displayed because does not recognise the file type.")
                              .arg(path)});
    EXPECT_FALSE(onImageView());
}

TEST_F(OpenFileTest, MissingFallbackLibrarySaysSoAndStillSwitches) {
    // The window already exists at this point, so the new name has to take effect at the next
    // open. The file's content does not matter, as no library is there to read it. Unlike an
    // unrecognised file, a missing library does not hold back the page switch.
    imaging::FreeImageLibrary::setLibraryName("libfreeimage-not-here.so.0");
    const QString path = file("any.tga");
    test::writeBytes(path, "whatever");
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_EQ(dialogs->record->messages, QStringList({"FreeImage library not found"}));
    EXPECT_TRUE(state.currentPicture.isNull());
    EXPECT_TRUE(onImageView());
}

// Camera RAW files (a hand-written DNG under a registered RAW extension) decoded by LibRaw.
class OpenRawFileTest : public OpenFileTest {
protected:
    // Runs the generator script with python3. 64 and 40 are the width and height the full decode
    // is expected to give, and extra is appended to the script's arguments. A failing script is
    // recorded as a failure, yet the path is still returned.
    QString makeDng(const QString& name, const QStringList& extra = {}) {
        const QString path = file(name);
        EXPECT_EQ(
            test::runTool("python3", QStringList{test::sourceDir() + "/tests/explorer/make-hand-written-dng",
                                                 path, "64", "40"} +
                                         extra),
            0);
        return path;
    }
    // The embedded JPEG is 48x32 while the sensor image is 64x40, so the size of the result tells
    // which of the two was shown.
    QString makeDngWithPreview(const QString& name) {
        const QString jpeg = file(name + ".jpg");
        EXPECT_EQ(test::runTool("convert", {"-size", "48x32", "xc:orange", jpeg}), 0);
        return makeDng(name, {"--jpeg-preview", jpeg});
    }
};

TEST_F(OpenRawFileTest, PreviewShowsTheEmbeddedPreviewAndViewShowsItInTheImageView) {
    const QString path = makeDngWithPreview("camera.NEF");
    frm->openFile(path, OpenMode::Preview);
    test::waitForPictures(*frm);
    EXPECT_EQ(preview()->picture().size(), QSize(48, 32));
    EXPECT_EQ(previewKindLabel()->text(), "RAW");
    EXPECT_TRUE(state.currentPicture.isNull()); // the preview alone
    EXPECT_FALSE(onImageView());
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    ASSERT_EQ(state.currentPicture.size(), QSize(48, 32));
    // JPEG is lossy, so the orange (255, 165, 0) may come back slightly off; the check allows a
    // distance of 2 at the centre pixel.
    EXPECT_LE(test::channelDistance(test::pixelAt(state.currentPicture, 24, 16), qRgb(255, 165, 0)), 2);
    EXPECT_EQ(imageView()->picture().size(), QSize(48, 32));
    EXPECT_TRUE(onImageView());
    EXPECT_EQ(QDir(imageViewPage()->sideBarFolder()), QDir(dir.path()));
}

TEST_F(OpenRawFileTest, FileWithoutPreviewIsDecodedInFull) {
    const QString path = makeDng("sensor.nef");
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    // 64x40 is the sensor size, which shows that the RAW data was decoded when no embedded preview
    // was available.
    ASSERT_EQ(state.currentPicture.size(), QSize(64, 40));
    EXPECT_EQ(test::pixelAt(state.currentPicture, 2, 2), qRgb(255, 51, 51));
    EXPECT_TRUE(onImageView());
}

TEST_F(OpenRawFileTest, DamagedFileIsReportedAndLeavesTheTargetsAlone) {
    // A good picture is opened first so that there is something to leave alone. An ordinary
    // preview fills both the preview and the current picture, and both must still be 10x6 after
    // the damaged file.
    frm->openFile(savePicture("before.png", test::cornerPicture(10, 6), "PNG"), OpenMode::Preview);
    test::waitForPictures(*frm);
    const QString path = file("damaged.nef");
    test::writeBytes(path, QByteArray(500, 7));
    frm->openFile(path, OpenMode::Preview);
    test::waitForPictures(*frm);
    EXPECT_EQ(dialogs->record->messages.size(), 1);
    EXPECT_EQ(preview()->picture().size(), QSize(10, 6));
    EXPECT_EQ(previewKindLabel()->text(), "RGB");
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    // The recorder accumulates, so 2 means one message for the preview open and one for the view
    // open.
    EXPECT_EQ(dialogs->record->messages.size(), 2);
    EXPECT_EQ(state.currentPicture.size(), QSize(10, 6));
    EXPECT_FALSE(onImageView());
}

TEST_F(OpenRawFileTest, MissingLibraryShowsNothingAndSaysNothing) {
    // Generating the DNG does not depend on this name, so only the opens are affected. In contrast
    // to the fallback library, a missing RAW library produces no message.
    imaging::LibRawLibrary::setLibraryName("libraw-not-here.so.0");
    const QString path = makeDngWithPreview("camera.nef");
    frm->openFile(path, OpenMode::Preview);
    test::waitForPictures(*frm);
    EXPECT_TRUE(preview()->picture().isNull());
    EXPECT_EQ(previewKindLabel()->text(), "");
    frm->openFile(path, OpenMode::View);
    test::waitForPictures(*frm);
    EXPECT_TRUE(state.currentPicture.isNull());
    EXPECT_TRUE(onImageView()); // a picture kind: the loader still moves to the image view
    EXPECT_TRUE(dialogs->record->messages.isEmpty());
}

} // namespace
