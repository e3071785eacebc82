/*
 * Drives the save-as path from the filter list down to the bytes on disk, with a scripted object
 * answering the save dialog in place of the toolkit's. The fixture installs that object, builds
 * the option dialogs and gives each test a temporary folder; a shared helper then runs the command
 * and cancels any option dialog that opens. Name and index rules are tested as plain functions,
 * while written files are checked through Qt, raw bytes or outside tools. The later tests go below
 * the command, to the writing function itself, to check threading and metadata.
 */
#include "view/SaveAs.h"

#include "core/Dialogs.h"
#include "core/UserError.h"
#include "imaging/ColourConversion.h"
#include "support/TestFixtures.h"
#include "view/BusyWork.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <deque>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace lumeno::view {
namespace {

// Answers the save dialog with a name (or the one it suggested) and a filter, and records the
// filter offered and the questions asked.
class SaveDialogs final : public core::Dialogs {
public:
    // An empty name stands for a cancelled save dialog: the command then returns an empty string
    // and writes nothing. It is ignored while keepsOfferedName is true.
    QString name;
    bool keepsOfferedName = false;
    QString filter;
    QString offeredFilter;
    QString offeredName;
    QString preselected;
    QStringList errors;
    // Grows over all saves of one test and is not cleared between them, so a comparison with the
    // whole list also proves that earlier saves asked nothing.
    QStringList questions;
    Answer answer = Answer::No;

    void showMessage(QWidget*, const QString&) override {}
    void showError(QWidget*, const QString& text) override { errors << text; }
    Answer askYesNo(QWidget*, const QString&, const QString& text) override {
        questions << text;
        return answer;
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override {
        return {};
    }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString& startName, const QString& f,
                         QString* selected) override {
        offeredName = startName;
        offeredFilter = f;
        // The string behind selected is both input and output, so the preselected filter has to be
        // copied before the scripted one overwrites it.
        preselected = selected ? *selected : QString();
        if (selected) {
            *selected = filter;
        }
        return keepsOfferedName ? startName : name;
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
};

// Filter indexes count from 1 in list order, and 0 means that no entry has this text. The sixteen
// entries therefore end with JPEG XL at 16, and the table below covers each of them once.
TEST(SaveAs, FilterListIndexesAndTheirDialogs) {
    EXPECT_EQ(view::saveAsFilter().split(QStringLiteral(";;")).size(), 16);
    EXPECT_TRUE(
        view::saveAsFilter().startsWith(QStringLiteral("AVIF (*.avif);;Bitmap (*.bmp);;JPEG (*.jpg);;")));
    EXPECT_TRUE(view::saveAsFilter().contains(QStringLiteral(";;WebP (*.webp);;")));
    EXPECT_TRUE(view::saveAsFilter().endsWith(
        QStringLiteral("DirectDraw Surface File Format (*.dds);;JPEG XL (*.jxl)")));
    EXPECT_EQ(view::saveAsFilterIndex(QStringLiteral("JPEG XL (*.jxl)")), 16);
    EXPECT_EQ(view::saveAsFilterIndex(QStringLiteral("Portable Bitmap (*.pbm)")), 4);
    EXPECT_EQ(view::saveAsFilterIndex(QStringLiteral("WebP (*.webp)")), 11);
    EXPECT_EQ(view::saveAsFilterIndex(QStringLiteral("AVIF (*.avif)")), 1);
    EXPECT_EQ(view::saveAsFilterIndex(QStringLiteral("nothing")), 0);
    view::FormatDialogs d = FormatDialogs::create(QString());
    // A null dialog means that the format is saved without asking for options. The three indexes
    // 4, 6 and 8 share the one PNM dialog, and index 1 expects none although the set holds an AVIF
    // dialog.
    const struct {
        int index;
        QDialog* dialog;
    } cases[] = {{1, nullptr},  {2, nullptr},  {3, d.jpeg()}, {4, d.pnm()},  {5, nullptr},   {6, d.pnm()},
                 {7, nullptr},  {8, d.pnm()},  {9, nullptr},  {10, nullptr}, {11, d.webp()}, {12, nullptr},
                 {13, d.jng()}, {14, d.mng()}, {15, nullptr}, {16, d.jxl()}};
    for (const auto& c : cases) {
        // Compares addresses, so the function must hand back the very dialog from the set passed
        // in and not another one of the same kind.
        EXPECT_EQ(view::saveAsOptionsDialog(c.index, d), c.dialog) << c.index;
    }
    for (QDialog* dialog :
         std::initializer_list<QDialog*>{d.jpeg(), d.webp(), d.pnm(), d.jng(), d.mng(), d.avif(), d.jxl()}) {
        // No owner was passed to create in this test, so the dialogs are freed by hand.
        delete dialog;
    }
}

class SaveAsCommand : public testing::Test {
protected:
    QTemporaryDir dir;
    // Borrowed: SetUp moves the object into core::Dialogs. The pointer, and with it
    // saveCancellingOptions, must not be used once something else has been installed.
    SaveDialogs* dialogs = nullptr;
    FormatDialogs formatDialogs;
    QWidget owner;

    void SetUp() override {
        auto d = std::make_unique<SaveDialogs>();
        // The address is taken before the move, because d is null afterwards.
        dialogs = d.get();
        core::Dialogs::install(std::move(d));
        formatDialogs = FormatDialogs::create(QString(), &owner);
    }
    // Null brings the toolkit's own dialogs back, which TheRealDialogsNameFollowsTheChosenType
    // relies on. Without this the next test could still meet this test's answers.
    void TearDown() override { core::Dialogs::install(nullptr); }

    // A settings file inside the temporary folder keeps the tests independent of options stored on
    // the machine. It does not exist until a test or the code under test writes it.
    QString cfg() const { return dir.filePath(QStringLiteral("Lumeno2.cfg")); }

    // Runs the command while closing whichever option dialog opens with Cancel.
    QString saveCancellingOptions(const QString& name, const QString& filter, QString* opened,
                                  const QImage& picture = test::cornerPicture(40, 30),
                                  const QString& shownFile = QString()) {
        dialogs->name = name;
        dialogs->filter = filter;
        // These dialogs get the same settings file as the command below, so the options a test
        // stores there are the ones both work with. The casts give the list one common pointer
        // type.
        for (view::FormatOptionsDialog* d : {static_cast<FormatOptionsDialog*>(formatDialogs.jpeg()),
                                             static_cast<FormatOptionsDialog*>(formatDialogs.pnm())}) {
            d->setSettingsFile(cfg());
        }
        // Queued before the blocking call, since nothing after that call runs while a dialog is
        // open. The scripted save dialog runs no event loop, so the timer can fire inside the
        // option dialog's own loop.
        QTimer::singleShot(0, &owner, [opened] {
            // With no modal window, or one of another kind, the cast yields null and opened keeps
            // the value it had before the call.
            if (auto* modal = qobject_cast<view::FormatOptionsDialog*>(QApplication::activeModalWidget())) {
                *opened = modal->objectName();
                // Cancelling the options does not cancel the save: the command goes on with the
                // stored options.
                modal->reject();
            }
        });
        // Returns the path actually written, extension included, or an empty string when nothing
        // was written.
        return view::saveShownPictureAs(&owner, picture, shownFile, formatDialogs, cfg());
    }
};

TEST_F(SaveAsCommand, JpegShowsItsDialogAndUsesTheStoredOptionsAfterCancel) {
    // Stores a quality of 30 before the command runs. The dialog is cancelled, so this number can
    // reach the file only through the settings.
    test::writeBytes(cfg(), "[Format_JPEG]\nCompression_Level=30\n");
    QString opened;
    const QString name = dir.filePath(QStringLiteral("typed-without-extension.jpg"));
    EXPECT_EQ(saveCancellingOptions(dir.filePath(QStringLiteral("typed-without-extension")),
                                    QStringLiteral("JPEG (*.jpg)"), &opened),
              name);
    // Recorded before the scripted filter was written back, so this is the command's own
    // preselection and not an echo of the test's choice.
    EXPECT_EQ(dialogs->preselected, QStringLiteral("JPEG (*.jpg)"));
    EXPECT_EQ(opened, QStringLiteral("jpegOptionsDialog"));
    ASSERT_TRUE(QFileInfo::exists(name)) << "written with the format's extension";
    QByteArray out;
    // The format string asks for type, quality, width and height. "JPEG 30 40 30" thus means
    // quality 30 from the settings file and a picture of 40 x 30 pixels.
    ASSERT_EQ(test::runTool(QStringLiteral("identify"),
                            {QStringLiteral("-format"), QStringLiteral("%m %Q %w %h"), name}, &out),
              0);
    EXPECT_EQ(out.trimmed(), "JPEG 30 40 30");
}

TEST_F(SaveAsCommand, ToolkitPngAndACancelledSaveDialog) {
    QString opened;
    const QString name = dir.filePath(QStringLiteral("shot.png"));
    EXPECT_EQ(saveCancellingOptions(dir.filePath(QStringLiteral("shot")),
                                    QStringLiteral("Portable Network Graphic (*.png)"), &opened),
              name);
    EXPECT_TRUE(opened.isEmpty()) << "PNG has no options";
    EXPECT_EQ(QImageReader(name).format(), "png");
    EXPECT_EQ(QImage(name).convertToFormat(QImage::Format_ARGB32).pixel(0, 0), qRgb(255, 0, 0));

    // The null name plays the cancelled save dialog; the filter that comes back with it must not
    // lead to a file.
    EXPECT_TRUE(saveCancellingOptions(QString(), QStringLiteral("JPEG (*.jpg)"), &opened).isEmpty());
}

TEST_F(SaveAsCommand, TheDialogStartsBesideTheShownPictureWithItsName) {
    // Only the last extension is exchanged, whatever its case: "beach.day.jpg" keeps its inner
    // dot, and "scan.TIFF" becomes "scan.jpg".
    const struct {
        QString shownFile;
        QString startName;
    } cases[] = {
        {QStringLiteral("/home/ann/holiday photos/beach.day.jpg"),
         QStringLiteral("/home/ann/holiday photos/beach.day.jpg")},
        // The preselected JPEG's extension in place of the file's own.
        {QStringLiteral("/pictures/scan.TIFF"), QStringLiteral("/pictures/scan.jpg")},
        {QStringLiteral("/pictures/phone.heic"), QStringLiteral("/pictures/phone.jpg")},
        {QString(), QString()}, // a picture from no file: the dialog's own start
    };
    for (const auto& c : cases) {
        QString opened;
        // The empty name cancels each run after the suggestion has been recorded, so nothing is
        // written and the folders in the table need not exist.
        saveCancellingOptions(QString(), QStringLiteral("JPEG (*.jpg)"), &opened, test::cornerPicture(4, 3),
                              c.shownFile);
        EXPECT_EQ(dialogs->offeredName, c.startName) << c.shownFile.toStdString();
    }
}

TEST(SaveAs, TheNameGetsTheChosenFormatsExtension) {
    const QString jpeg = QStringLiteral("JPEG (*.jpg)");
    const QString webp = QStringLiteral("WebP (*.webp)");
    const QString png = QStringLiteral("Portable Network Graphic (*.png)");
    const QString tiff = QStringLiteral("Tagged Image File Format (*.tif)");
    // Only an extension that belongs to an output format is replaced; any other ending counts as
    // part of the name. So "v1.2.jpg" as WebP loses ".jpg" and becomes "v1.2.webp", while
    // "phone.heic" as JPEG becomes "phone.heic.jpg". The suggestion made for a shown file differs
    // here: it turns "phone.heic" into "phone.jpg".
    const struct {
        const char* typed;
        QString filter;
        const char* written;
    } cases[] = {
        // Without an extension.
        {"holiday beach 2023", jpeg, "holiday beach 2023.jpg"},
        {"holiday beach 2023", webp, "holiday beach 2023.webp"},
        {".hidden", png, ".hidden.png"},
        // With the chosen format's own, also in another case or spelling.
        {"holiday beach 2023.jpg", jpeg, "holiday beach 2023.jpg"},
        {"HOLIDAY.JPG", jpeg, "HOLIDAY.JPG"},
        {"holiday.jpeg", jpeg, "holiday.jpeg"},
        {"scan.tiff", tiff, "scan.tiff"},
        // With another output format's: replaced.
        {"holiday beach 2023.jpg", webp, "holiday beach 2023.webp"},
        {"scan.TIF", png, "scan.png"},
        {"icon.gif", jpeg, "icon.jpg"},
        // Other dots stay part of the name, also in the folder.
        {"beach 2023.06.01", png, "beach 2023.06.01.png"},
        {"v1.2.jpg", webp, "v1.2.webp"},
        {"phone.heic", jpeg, "phone.heic.jpg"},
        {"/home/ann/my.photos/holiday", jpeg, "/home/ann/my.photos/holiday.jpg"},
        // A filter that names no format changes nothing.
        {"holiday", QStringLiteral("nothing"), "holiday"},
    };
    for (const auto& c : cases) {
        // Works on the text alone, so relative names and folders that do not exist are fine here.
        EXPECT_EQ(saveAsFileName(QString::fromUtf8(c.typed), c.filter), QString::fromUtf8(c.written))
            << c.typed << " as " << c.filter.toStdString();
    }
}

TEST_F(SaveAsCommand, KeepingTheSuggestedNameWritesTheChosenFormatsFile) {
    // The shown picture is a PNG; JPEG is preselected, so the suggestion ends in ".jpg".
    const QString shown = dir.filePath(QStringLiteral("holiday beach 2023.png"));
    ASSERT_TRUE(test::cornerPicture(40, 30).save(shown, "PNG"));
    const QString asJpeg = dir.filePath(QStringLiteral("holiday beach 2023.jpg"));
    const QString asWebp = dir.filePath(QStringLiteral("holiday beach 2023.webp"));
    // From here on the dialog returns the suggestion, so the empty names passed below do not mean
    // Cancel.
    dialogs->keepsOfferedName = true;
    QString opened;
    EXPECT_EQ(saveCancellingOptions(QString(), QStringLiteral("JPEG (*.jpg)"), &opened,
                                    test::cornerPicture(40, 30), shown),
              asJpeg);
    EXPECT_EQ(dialogs->offeredName, asJpeg);
    EXPECT_EQ(QImageReader(asJpeg).format(), "jpeg");

    // WebP chosen with the same suggestion: a file of its own, nothing asked about the JPEG.
    EXPECT_EQ(saveCancellingOptions(QString(), QStringLiteral("WebP (*.webp)"), &opened,
                                    test::cornerPicture(40, 30), shown),
              asWebp);
    // A WebP file is a RIFF container: four bytes "RIFF", four bytes of size, then "WEBP" at
    // offset 8. Reading the bytes directly needs no WebP decoder.
    EXPECT_EQ(test::readBytes(asWebp).mid(8, 4), "WEBP");
    EXPECT_EQ(QImageReader(asJpeg).format(), "jpeg");
    // The dialog returned the ".jpg" name, which exists by now, but the file to be written was the
    // ".webp" one, which did not. The question must depend on the final name.
    EXPECT_TRUE(dialogs->questions.isEmpty());

    // Once more: now the WebP file exists, and the dialog saw another name, so the replacing is
    // asked about here; No leaves the file as it was.
    const QByteArray before = test::readBytes(asWebp);
    dialogs->answer = core::Dialogs::Answer::No;
    // The picture is 8 x 8 this time, so an overwrite despite the answer No would change the bytes
    // compared below. A refused replacement returns an empty string, just like a cancelled dialog.
    EXPECT_EQ(saveCancellingOptions(QString(), QStringLiteral("WebP (*.webp)"), &opened,
                                    test::cornerPicture(8, 8), shown),
              QString());
    // One entry after three saves: the first two asked nothing. The text names the file without
    // its folder.
    EXPECT_EQ(
        dialogs->questions,
        QStringList{QStringLiteral("holiday beach 2023.webp already exists.\nDo you want to replace it?")});
    EXPECT_EQ(test::readBytes(asWebp), before);
}

// The toolkit's save dialog, as a person uses it: the suggested name carries the preselected
// format's extension, choosing another type in the dialog changes it, and Save writes that file.
TEST_F(SaveAsCommand, TheRealDialogsNameFollowsTheChosenType) {
    // Removes the scripted object, so the command opens a real QFileDialog. The fixture's dialogs
    // pointer is of no use for the rest of this test.
    core::Dialogs::install(nullptr);
    const QString shown = dir.filePath(QStringLiteral("holiday beach 2023.png"));
    ASSERT_TRUE(test::cornerPicture(40, 30).save(shown, "PNG"));
    // Doubles as the sign that the file dialog has been driven: once it holds a name, later ticks
    // leave that dialog alone.
    QStringList namesSeen;
    QTimer driver;
    // A repeating timer, because two dialogs follow one another and neither is open yet when the
    // command starts. Each tick looks at whichever modal window is active and acts on it or waits
    // for the next tick.
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, &owner, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The WebP options open after the file dialog has closed; rejecting them lets the save
        // continue.
        if (auto* options = qobject_cast<view::FormatOptionsDialog*>(modal)) {
            options->reject();
            return;
        }
        auto* fileDialog = qobject_cast<QFileDialog*>(modal);
        if (!fileDialog || !namesSeen.isEmpty()) {
            return;
        }
        // Both are object names that Qt gives to parts of its own file dialog. If either is not
        // found, the tick gives up and the next one tries again.
        auto* nameEdit = fileDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* types = fileDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!nameEdit || !types) {
            return;
        }
        namesSeen << nameEdit->text();
        // The type list takes the first letters typed: "W" is WebP.
        types->setFocus();
        QTest::keyClicks(types, QStringLiteral("W"));
        // Read after the type has changed, so the list ends up holding the name before, the type
        // chosen and the name after, in the order expected below.
        namesSeen << types->currentText() << nameEdit->text();
        nameEdit->setFocus();
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    driver.start();
    // Blocks until both dialogs are closed; the driver's ticks arrive through the event loops
    // those dialogs run.
    const QString written =
        view::saveShownPictureAs(&owner, test::cornerPicture(40, 30), shown, formatDialogs, cfg());
    driver.stop();
    EXPECT_EQ(namesSeen,
              (QStringList{QStringLiteral("holiday beach 2023.jpg"), QStringLiteral("WebP (*.webp)"),
                           QStringLiteral("holiday beach 2023.webp")}));
    EXPECT_EQ(written, dir.filePath(QStringLiteral("holiday beach 2023.webp")));
    EXPECT_EQ(test::readBytes(written).mid(8, 4), "WEBP");
}

// The colour type in a PNG's header: 2 is RGB, 6 is RGB with alpha.
int pngColourType(const QString& path) {
    const QByteArray bytes = test::readBytes(path);
    // The signature takes 8 bytes, the header chunk's length and type 8 more, width and height
    // another 8 and the bit depth one, which puts the colour type at offset 25. A file of 25 bytes
    // or fewer gives -1, which matches no expected type.
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

TEST_F(SaveAsCommand, PngHasAnAlphaChannelOnlyForAPictureWithTransparency) {
    // A single half-transparent pixel is enough to require the alpha channel.
    QImage seeThrough = test::cornerPicture(40, 30);
    seeThrough.setPixel(5, 5, qRgba(10, 20, 30, 128));
    // The format has an alpha channel, but every pixel is opaque. The writer must therefore look
    // at the pixels and not just at the format.
    QImage opaqueArgb = test::cornerPicture(40, 30).convertToFormat(QImage::Format_ARGB32);
    const struct {
        const char* name;
        QImage picture;
        int colourType;
    } cases[] = {
        {"opaque.png", opaqueArgb, 2},
        {"see-through.png", seeThrough, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the premise: both pictures come in with an alpha channel, so a difference between
        // 2 and 6 can come only from their pixels.
        ASSERT_TRUE(c.picture.hasAlphaChannel());
        QString opened;
        const QString name = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_EQ(saveCancellingOptions(name, QStringLiteral("Portable Network Graphic (*.png)"), &opened,
                                        c.picture),
                  name);
        EXPECT_EQ(pngColourType(name), c.colourType);
        const QImage back = QImage(name).convertToFormat(QImage::Format_ARGB32);
        // Both sides are brought to one format first, because the RGB file may be read back in a
        // format without alpha.
        EXPECT_EQ(back, c.picture.convertToFormat(QImage::Format_ARGB32)) << "the same pixels either way";
    }
}

TEST_F(SaveAsCommand, AWriteThatFailsReachesTheErrorReport) {
    QString opened;
    test::writeBytes(dir.filePath(QStringLiteral("a file")), "x"); // no folder can be made there
    // A failed write returns the same empty string as a cancelled dialog; only the error report
    // tells the two apart.
    EXPECT_EQ(saveCancellingOptions(dir.filePath(QStringLiteral("a file/shot.png")),
                                    QStringLiteral("Portable Network Graphic (*.png)"), &opened),
              QString());
    EXPECT_EQ(dialogs->errors.size(), 1) << "the failure is shown once";
    // A null override cursor means that each busy cursor set was also taken off again, on the
    // failing path too.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy cursor is gone";
}

// A slow encode on the save-as path: it cannot finish before the user-interface thread has run a
// timer, so the window must keep handling its events while the picture is written.
TEST(BusyWork, TheWindowKeepsHandlingEventsWhileASlowEncodeRuns) {
    QTemporaryDir dir;
    QWidget owner;
    owner.show();
    const QString name = dir.filePath(QStringLiteral("big.png"));
    const QImage picture = test::cornerPicture(1200, 800);
    // Ties the two threads together: the encode waits for this promise, and only the timer on the
    // user-interface thread fulfils it. If runWhileBusy blocked that thread, the timer could not
    // fire and the wait below would run into its limit.
    std::promise<void> release;
    std::future<void> released = release.get_future();
    bool indicatorShown = false;
    // Queued before runWhileBusy, whose event handling has to deliver it. The promise is fulfilled
    // after the wait whether or not the indicator was seen, so a missing indicator fails its own
    // check without holding up the encode.
    QTimer::singleShot(0, &owner, [&] {
        indicatorShown = test::spinUntil([&owner] {
            auto* indicator = owner.findChild<QWidget*>(QStringLiteral("busyIndicator"));
            return indicator != nullptr && indicator->isVisible();
        });
        release.set_value();
    });
    // Set by the work and read only after runWhileBusy has returned, so it needs no lock.
    std::thread::id writer;
    const std::optional<QString> failure = runWhileBusy(&owner, QStringLiteral("Saving..."), [&] {
        writer = std::this_thread::get_id();
        // A generous bound only so that a frozen window fails the test instead of hanging it.
        if (released.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
            throw core::UserError(QStringLiteral("the window never ran its timer"));
        }
        // 7 is the PNG entry of the filter list. Calling the writer directly leaves out all
        // dialogs, so the work holds only the wait and the encode.
        writeSaveAs(7, picture, name, {});
    });
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_TRUE(indicatorShown) << "the busy window appeared while the encode ran";
    EXPECT_NE(writer, std::this_thread::get_id()) << "the encode ran off the user-interface thread";
    EXPECT_EQ(QImage(name).size(), QSize(1200, 800));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Looks for the object itself, so an indicator that was merely hidden would fail here.
    EXPECT_EQ(owner.findChild<QWidget*>(QStringLiteral("busyIndicator")), nullptr) << "and went with it";
}

TEST(SaveAs, TheShownFilesMetadataGoesIntoJpegPngTiffAndWebp) {
    // A sideways photo with date, camera, copyright and a wide-gamut profile, written by
    // ExifTool; save-as writes the upright sRGB picture the viewer shows, so the copy says
    // orientation 1, its own size and sRGB.
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.jpg");
    // Stored as 60 x 40; with orientation 6 it is shown turned by a quarter, which is why the
    // shown picture below is 40 x 60.
    ASSERT_TRUE(test::cornerPicture(60, 40).save(photo, "JPEG"));
    const double adobe[8] = {0.3127, 0.329, 0.64, 0.33, 0.21, 0.71, 0.15, 0.06};
    test::writeBytes(dir.filePath("wide.icc"), imaging::profileFromChromaticities(adobe));
    // The "#" makes ExifTool take 6 as the raw number, and "<=" reads the tag's value from a file.
    // The profile therefore has to be on disk before this call.
    ASSERT_EQ(test::runTool("exiftool", {"-q", "-overwrite_original", "-DateTimeOriginal=2023:01:02 03:04:05",
                                         "-Make=Savemaker", "-Copyright=(c) save", "-Orientation#=6",
                                         "-ICC_Profile<=" + dir.filePath("wide.icc"), photo}),
              0);
    const QImage shown = test::cornerPicture(40, 60);
    // Takes the tags from the original file but fits them to the picture being written:
    // orientation 6 becomes 1 and the width becomes 40. Passing the tags on unchanged would make
    // viewers turn the upright copy again.
    const imaging::PictureMetadata metadata =
        imaging::metadataForOutput(imaging::readPictureMetadata(photo), shown.size(), false);
    // The numbers are the filter list's indexes for JPEG, PNG, TIFF and WebP.
    for (const auto& [filter, name] : {std::pair{3, "copy.jpg"}, std::pair{7, "copy.png"},
                                       std::pair{10, "copy.tif"}, std::pair{11, "copy.webp"}}) {
        const QString copy = dir.filePath(name);
        writeSaveAs(filter, shown, copy, {}, metadata);
        QByteArray tags;
        // "-s3" prints bare values, one per line, and "-n" keeps them numeric, so the orientation
        // reads 1 and not a phrase. A missing tag would drop its line and break the comparison.
        ASSERT_EQ(test::runTool("exiftool",
                                {"-s3", "-n", "-DateTimeOriginal", "-Make", "-Copyright", "-Orientation",
                                 "-ExifImageWidth", "-ProfileDescription", copy},
                                &tags),
                  0);
        EXPECT_EQ(tags.toStdString(), "2023:01:02 03:04:05\nSavemaker\n(c) save\n1\n40\nsRGB built-in\n")
            << name;
    }
}

} // namespace
} // namespace lumeno::view
