/*
 * Drives the AlbumWizard through its child widgets, found by object name, and checks its pages,
 * its log list and the album folder. The first click on Next goes from the customize page to the
 * files page; the second goes to the log page and starts a worker, and waitForRun then spins the
 * event loop until that worker is gone. Dialogs are replaced for the whole process with
 * core::Dialogs::install and reset after each test. Tests that finish an album first make the
 * program folder current with CurrentFolder.
 */
#include "AlbumFixtures.h"
#include "album/AlbumWizard.h"
#include "album/AlbumWorker.h"
#include "album/ColourSwatch.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using album::AlbumWizard;

namespace {

// Spins the event loop (the worker hands every log line to it) until the frame's run is over.
bool waitForRun(const AlbumWizard& frame) {
    // The QPointer turns null when the worker is destroyed, and that is the sign that the run is
    // over. Without a worker this returns true at once, so a caller that needs a run has to check
    // that it started.
    QPointer<album::AlbumWorker> worker = frame.worker();
    QElapsedTimer timer;
    timer.start();
    while (worker && timer.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Outside a running exec() loop, processEvents leaves deleteLater requests waiting.
        // Without this line a finished worker would stay alive and the wait would last the full
        // two minutes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // False means the time ran out with the worker still there.
    return !worker;
}

// Returns the lines as the user sees them, from top to bottom. They are complete only after
// waitForRun, as the worker's lines arrive through the event loop.
QStringList logOf(const AlbumWizard& frame) {
    QStringList lines;
    for (int i = 0; i < test::child<QListWidget>(frame, "logList")->count(); ++i) {
        lines << test::child<QListWidget>(frame, "logList")->item(i)->text();
    }
    return lines;
}

// Answers the colour dialog with one colour; nothing else is asked in these tests.
class ColourAnswer final : public core::Dialogs {
public:
    // An empty answer stands for a cancelled dialog.
    explicit ColourAnswer(std::optional<QColor> answer) : answer_(answer) {}
    void showMessage(QWidget*, const QString&) override {}
    void showError(QWidget*, const QString&) override {}
    Answer askYesNo(QWidget*, const QString&, const QString&) override { return Answer::No; }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override {
        return {};
    }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override {
        return {};
    }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QFont> chooseFont(QWidget*, const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(QWidget*, const QColor& initial) override {
        // Keeps the colour the wizard proposed, so that a test can check which one the dialog
        // would have opened with.
        asked = initial;
        return answer_;
    }
    QColor asked;

private:
    std::optional<QColor> answer_;
};

// Restores the folder in its destructor, so a failed ASSERT that leaves the test early does not
// pass a changed current folder on to the next one. The old path is read in the initializer list,
// before the body changes it.
struct CurrentFolder {
    explicit CurrentFolder(const QString& path) : before(QDir::currentPath()) { QDir::setCurrent(path); }
    ~CurrentFolder() { QDir::setCurrent(before); }
    QString before;
};

} // namespace

class AlbumFrame : public ::testing::Test {
protected:
    // The installed dialogs are shared by the whole process. This also runs after a failed test,
    // so scripted answers never reach the next one.
    void TearDown() override { core::Dialogs::install(nullptr); }
};

TEST_F(AlbumFrame, StartsOnCustomizeWithTheDefaults) {
    AlbumWizard frame;
    EXPECT_EQ(test::child<QStackedWidget>(frame, "pages")->currentWidget(),
              test::child<QWidget>(frame, "customizePage"));
    struct Caption {
        const char* object;
        const char* text;
    };
    for (const Caption c :
         {Caption{"customizeHeading", "Customize"}, Caption{"captionLabel", "Caption:"},
          Caption{"descriptionLabel", "Description:"}, Caption{"backgroundColourLabel", "Background color:"},
          Caption{"textColourLabel", "Text color:"}, Caption{"addFilesHeading", "Add files"}}) {
        // The pointer must be checked with ASSERT, because the next line uses it.
        auto* label = frame.findChild<QLabel*>(c.object);
        ASSERT_NE(label, nullptr) << c.object;
        EXPECT_EQ(label->text(), c.text);
    }
    EXPECT_EQ(frame.findChild<QPushButton*>("nextButton")->text(), "Next");
    EXPECT_EQ(frame.findChild<QPushButton*>("addFilesButton")->text(), "Add from disk");
    EXPECT_NE(
        frame.findChild<QWidget*>("header")->findChild<QLabel*>()->text().indexOf("Lumeno Web Album Creator"),
        -1);
    EXPECT_EQ(frame.findChild<QLineEdit*>("captionEdit")->text(), "");
    EXPECT_EQ(frame.findChild<QLineEdit*>("descriptionEdit")->text(), "");
    EXPECT_EQ(frame.findChild<QLineEdit*>("backgroundColourEdit")->text(), "#2A2627");
    // The field keeps the short form as text, while the swatch below holds the parsed colour, 255,
    // 255, 255.
    EXPECT_EQ(frame.findChild<QLineEdit*>("textColourEdit")->text(), "#fff");
    EXPECT_EQ(test::child<album::ColourSwatch>(frame, "backgroundSwatch")->colour(),
              QColor(0x2A, 0x26, 0x27));
    EXPECT_EQ(test::child<album::ColourSwatch>(frame, "textSwatch")->colour(), QColor(255, 255, 255));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_EQ(frame.findChild<QLineEdit*>("outputFolderEdit")->text(),
              QDir::toNativeSeparators(pictures + "/LQ_WACreator"));
    EXPECT_EQ(test::child<QListWidget>(frame, "fileList")->count(), 0);
    EXPECT_FALSE(test::child<QCheckBox>(frame, "removeLocationBox")->isChecked()) << "byte copies by default";
    EXPECT_FALSE(frame.inputs().removeLocation);
}

TEST_F(AlbumFrame, TheLocationOptionReachesTheRun) {
    AlbumWizard frame;
    // The path is only carried into the inputs and nothing is run here, so the program need not
    // exist.
    frame.setExifToolPath("/opt/lumeno/bin/exiftool");
    auto* box = test::child<QCheckBox>(frame, "removeLocationBox");
    EXPECT_EQ(box->text(), "Remove location data (GPS) from the copied photos");
    EXPECT_EQ(box->parentWidget(), test::child<QWidget>(frame, "filesPage"));
    box->click();
    EXPECT_TRUE(frame.inputs().removeLocation);
    EXPECT_EQ(frame.inputs().exifToolPath, "/opt/lumeno/bin/exiftool");
}

TEST_F(AlbumFrame, AddFromDiskAppendsInOrderKeepingDuplicates) {
    auto& dialogs = test::ScriptedDialogs::install();
    // One answer for each click: two files, then one of them again, then none, as from a cancelled
    // dialog. That makes 2 + 1 + 0 = 3 rows, while the last check still counts three dialogs.
    dialogs.multiFileAnswers = {{"/p/b.jpg", "/p/a.png"}, {"/p/b.jpg"}, {}};
    AlbumWizard frame;
    for (int i = 0; i < 3; ++i) {
        test::child<QPushButton>(frame, "addFilesButton")->click();
    }
    ASSERT_EQ(test::child<QListWidget>(frame, "fileList")->count(), 3);
    EXPECT_EQ(test::child<QListWidget>(frame, "fileList")->item(0)->text(), "/p/b.jpg");
    EXPECT_EQ(test::child<QListWidget>(frame, "fileList")->item(1)->text(), "/p/a.png");
    EXPECT_EQ(test::child<QListWidget>(frame, "fileList")->item(2)->text(), "/p/b.jpg");
    EXPECT_EQ(dialogs.record->fileDialogs.size(), 3);
}

TEST_F(AlbumFrame, SwatchesTakeTheChosenColour) {
    auto answer = std::make_unique<ColourAnswer>(QColor(0x12, 0xAB, 0xEF));
    // The plain pointer is taken before ownership moves to install. It may be used only as long as
    // this object stays installed, so not after the second install below.
    ColourAnswer* dialogs = answer.get();
    core::Dialogs::install(std::move(answer));
    AlbumWizard frame;
    frame.chooseBackgroundColour();
    // The dialog is offered the current background, which is still the default.
    EXPECT_EQ(dialogs->asked, QColor(0x2A, 0x26, 0x27));
    EXPECT_EQ(test::child<QLineEdit>(frame, "backgroundColourEdit")->text(), "#12ABEF");
    EXPECT_EQ(test::child<album::ColourSwatch>(frame, "backgroundSwatch")->colour(),
              QColor(0x12, 0xAB, 0xEF));
    frame.chooseTextColour();
    EXPECT_EQ(test::child<QLineEdit>(frame, "textColourEdit")->text(), "#12ABEF");

    core::Dialogs::install(std::make_unique<ColourAnswer>(std::nullopt)); // cancelled
    // Makes the field and the swatch differ, so the checks after the cancelled dialog show that
    // each kept its own value: "#000" in the field and 12ABEF in the swatch.
    test::child<QLineEdit>(frame, "backgroundColourEdit")
        ->setText("#000"); // typing does not touch the swatch
    frame.chooseBackgroundColour();
    EXPECT_EQ(test::child<QLineEdit>(frame, "backgroundColourEdit")->text(), "#000");
    EXPECT_EQ(test::child<album::ColourSwatch>(frame, "backgroundSwatch")->colour(),
              QColor(0x12, 0xAB, 0xEF));
}

TEST_F(AlbumFrame, NextMovesOnePageAndTheLastStartsTheRun) {
    QTemporaryDir dir;
    const QString out = dir.filePath("album");
    const QString picture = test::writePicture(dir.filePath("src"), "p.jpg", 640, 480);
    CurrentFolder programFolder(test::albumProgramDir()); // where the program finds WAC.zip
    AlbumWizard frame;
    test::child<QLineEdit>(frame, "captionEdit")->setText("My <i>trip</i>");
    test::child<QListWidget>(frame, "fileList")->addItem(picture);
    test::child<QLineEdit>(frame, "outputFolderEdit")->setText(out);

    test::child<QPushButton>(frame, "nextButton")->click();
    EXPECT_EQ(test::child<QStackedWidget>(frame, "pages")->currentWidget(),
              test::child<QWidget>(frame, "filesPage"));
    // Reaching the files page must not start anything yet.
    EXPECT_EQ(frame.worker(), nullptr);
    test::child<QPushButton>(frame, "nextButton")->click();
    EXPECT_EQ(test::child<QStackedWidget>(frame, "pages")->currentWidget(),
              test::child<QWidget>(frame, "logPage"));
    // The worker exists as soon as the click returns, before the event loop has run. Without this
    // check waitForRun would take a run that never started for a finished one.
    ASSERT_NE(frame.worker(), nullptr);
    test::child<QLineEdit>(frame, "outputFolderEdit")
        ->setText(dir.filePath("elsewhere")); // too late: the run took its inputs
    ASSERT_TRUE(waitForRun(frame));
    test::child<QPushButton>(frame, "nextButton")->click(); // does nothing on the last page
    EXPECT_EQ(test::child<QStackedWidget>(frame, "pages")->currentWidget(),
              test::child<QWidget>(frame, "logPage"));
    // The wizard no longer holds a worker after the run, and the extra click did not start
    // another.
    EXPECT_EQ(frame.worker(), nullptr);

    const QStringList expected = {
        "Starting...",           "Copy files...",  "Copy: p.jpg Status: OK", "Create Thumbnails...",
        "Thumbnails created...", "Create HTML...", "Web Album created! ",    ""};
    // One picture adds one line to the seven fixed ones.
    EXPECT_EQ(logOf(frame), expected);
    QFile page(out + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The caption goes into the page as HTML, with its tags as typed.
    EXPECT_TRUE(page.readAll().contains("<h1>My <i>trip</i></h1>"));
    EXPECT_FALSE(QFile::exists(dir.filePath("elsewhere")));
}

TEST_F(AlbumFrame, TwoFramesKeepTheirOwnRunsAndLogs) {
    // Opening the tool again during a run: the first run goes on into its own folder and its
    // own log; the second starts fresh.
    QTemporaryDir dir;
    CurrentFolder programFolder(test::albumProgramDir());
    QStringList many;
    // Eight large pictures give the first run enough work to be still busy when the second one
    // starts.
    for (int i = 0; i < 8; ++i) {
        many << test::writePicture(dir.filePath("src"), QStringLiteral("m%1.jpg").arg(i), 1600, 1200);
    }
    auto first = std::make_unique<AlbumWizard>();
    for (const QString& f : many) {
        test::child<QListWidget>(*first, "fileList")->addItem(f);
    }
    test::child<QLineEdit>(*first, "outputFolderEdit")->setText(dir.filePath("one"));
    test::child<QPushButton>(*first, "nextButton")->click();
    test::child<QPushButton>(*first, "nextButton")->click();

    AlbumWizard second;
    test::child<QListWidget>(second, "fileList")
        ->addItem(test::writePicture(dir.filePath("src2"), "s.png", 300, 300));
    test::child<QLineEdit>(second, "outputFolderEdit")->setText(dir.filePath("two"));
    test::child<QPushButton>(second, "nextButton")->click();
    test::child<QPushButton>(second, "nextButton")->click();

    // Spinning the loop for the first run serves the second as well, so the second may already be
    // over by the next line, which then returns true at once.
    ASSERT_TRUE(waitForRun(*first));
    ASSERT_TRUE(waitForRun(second));
    const QStringList one = logOf(*first), two = logOf(second);
    ASSERT_EQ(one.size(), 7 + 8) << one.join(" | ").toStdString();
    EXPECT_EQ(one[2], "Copy: m0.jpg Status: OK");
    EXPECT_EQ(one[13], "Web Album created! ");
    ASSERT_EQ(two.size(), 7 + 1) << two.join(" | ").toStdString();
    EXPECT_EQ(two[2], "Copy: s.png Status: OK");
    EXPECT_EQ(QDir(dir.filePath("one/thumb")).entryList(QDir::Files).size(), 8);
    EXPECT_EQ(QDir(dir.filePath("two/thumb")).entryList(QDir::Files), QStringList{"s.png"});
}

TEST_F(AlbumFrame, AFrameClosedDuringItsRunDoesNotStopOrCrashIt) {
    QTemporaryDir dir;
    CurrentFolder programFolder(test::albumProgramDir());
    // Held by a pointer so that it can be destroyed in the middle of the test.
    auto frame = std::make_unique<AlbumWizard>();
    for (int i = 0; i < 4; ++i) {
        test::child<QListWidget>(*frame, "fileList")
            ->addItem(test::writePicture(dir.filePath("src"), QStringLiteral("c%1.jpg").arg(i), 1200, 900));
    }
    test::child<QLineEdit>(*frame, "outputFolderEdit")->setText(dir.filePath("album"));
    test::child<QPushButton>(*frame, "nextButton")->click();
    test::child<QPushButton>(*frame, "nextButton")->click();
    // Taken before the frame is destroyed, as it cannot be asked for its worker afterwards. For
    // the same reason the waiting loop is written out here: waitForRun needs a living frame.
    QPointer<album::AlbumWorker> worker = frame->worker();
    // The event loop has not run since the click that started the worker, so the log lines it
    // sends from now on have no window to go to.
    frame.reset();
    QElapsedTimer timer;
    timer.start();
    while (worker && timer.elapsed() < 120000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(worker);
    // A null pointer alone could also mean that the worker died with its frame. The page is
    // written at the end of a run, so its presence shows that the run was completed.
    EXPECT_TRUE(QFile::exists(dir.filePath("album/index.html")));
}
