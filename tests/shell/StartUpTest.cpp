/*
 * Checks which page, boxes and pictures a start ends up showing for a given settings file. The
 * StartPageTest cases build the main window directly on a state whose settings path lies in a
 * scratch folder: the entries are written first, the window is made after, and a second window
 * stands in for a restart. The StartUp cases go through shell::startUp, which works out the
 * settings path itself, so the data folder, the current folder and the dialogs are replaced before
 * the call and put back once the window is gone.
 */
#include "shell/StartUp.h"

#include "LoaderWait.h"
#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/Trace.h"
#include "shell/MainWindow.h"
#include "shell/StartSettings.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lumeno;

namespace {

// Each test gets its own folder and state. No settings file exists until a test or the window
// writes one, so a test that writes nothing starts on the defaults.
class StartPageTest : public testing::Test {
protected:
    void SetUp() override {
        state.cfgDir = dir.path() + "/";
        state.cfgFile = dir.path() + "/Lumeno2.cfg";
    }
    // The window reads the settings as they stand at the time of the call, so entries must be
    // written before it. The caller owns the window, and two may live at once on the same state.
    std::unique_ptr<shell::MainWindow> shownWindow() {
        auto frm = std::make_unique<shell::MainWindow>(state);
        frm->show();
        return frm;
    }
    QTemporaryDir dir;
    core::AppState state;
};

TEST_F(StartPageTest, StartupSettingChoosesThePage) {
    struct Case {
        const char* stored; // nullptr: no entry
        const char* page;
        // -1 is the combo box's index for no selection.
        int boxIndex;
    };
    const Case cases[] = {
        {nullptr, "explorerPage", 0},      {"Explorer", "explorerPage", 0},   {"Image", "imageViewPage", 1},
        {"image", "imageViewPage", -1}, // exact comparison: the page stays, the box shows nothing
        {"EXPLORER", "imageViewPage", -1}, {"Settings", "imageViewPage", -1},
    };
    for (const Case& c : cases) {
        // Without this the entry of the case before would still be there, and a case with nullptr
        // would not test a missing entry.
        QFile::remove(state.cfgFile);
        if (c.stored) {
            core::IniWriteString("Settings", "Startup", c.stored, state.cfgFile);
        }
        auto frm = shownWindow();
        EXPECT_EQ(test::child<QStackedWidget>(*frm, "pages")->currentWidget()->objectName(), c.page)
            << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(test::child<QComboBox>(*frm, "startPageBox")->currentIndex(), c.boxIndex)
            << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(StartPageTest, ChoosingTheDefaultViewWritesItAtOnce) {
    auto frm = shownWindow();
    // Qt emits activated for a user's choice and not for setCurrentIndex. Emitting it by hand
    // leaves the box's own index alone, so what gets stored follows from the argument: 1 gives
    // Image, 0 gives Explorer.
    emit test::child<QComboBox>(*frm, "startPageBox")->activated(1);
    EXPECT_EQ(core::IniReadString("Settings", "Startup", "", state.cfgFile), "Image");
    emit test::child<QComboBox>(*frm, "startPageBox")->activated(0);
    EXPECT_EQ(core::IniReadString("Settings", "Startup", "", state.cfgFile), "Explorer");
    // Restarted, the stored choice is the first page.
    core::IniWriteString("Settings", "Startup", "Image", state.cfgFile);
    // The last choice left Explorer in the file, hence the Image written just above. The temporary
    // window lives until the end of this statement, long enough for its page to be read.
    EXPECT_EQ(test::child<QStackedWidget>(*shownWindow(), "pages")->currentWidget()->objectName(),
              "imageViewPage");
}

TEST_F(StartPageTest, AStartRemovesTheScratchCopiesARunThatWasKilledLeft) {
    const QDir temp(state.tempDir());
    // The folder and both files have to be there before the window is made, as making it starts
    // the sweep.
    ASSERT_TRUE(QDir().mkpath(temp.path()));
    const QString left = temp.filePath(QStringLiteral("Tiles-5b1e0c7a-4f1d-4a2e-8c33-2d6f9b0e7a41.v"));
    const QString other = temp.filePath(QStringLiteral("TempFileList-1.txt"));
    test::writeBytes(left, "copy");
    test::writeBytes(other, "list");
    const auto frm = shownWindow();
    // The sweep runs on a worker; the window is there before it ends.
    EXPECT_TRUE(test::spinUntil([&left] { return !QFileInfo::exists(left); }));
    // The first file being gone does not mean the sweep has ended. Only after the pool's work is
    // done does finding the other file show that it was spared.
    QThreadPool::globalInstance()->waitForDone(30000);
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(StartPageTest, PathsPageListsTheSectionInFileOrder) {
    // Python stands before Gimp on purpose: a list sorted by name would put Gimp first and fail
    // the checks on both rows.
    test::writeBytes(state.cfgFile, "[Paths]\r\nPython=/usr/bin/python3\r\nGimp=/usr/bin/gimp\r\n");
    auto frm = shownWindow();
    test::child<QStackedWidget>(*frm, "sections")
        ->setCurrentWidget(test::child<QWidget>(*frm, "pathsSection"));
    ASSERT_EQ(test::child<QTreeWidget>(*frm, "pathsList")->topLevelItemCount(), 2);
    EXPECT_EQ(test::child<QTreeWidget>(*frm, "pathsList")->topLevelItem(0)->text(0), "Python");
    EXPECT_EQ(test::child<QTreeWidget>(*frm, "pathsList")->topLevelItem(1)->text(1), "/usr/bin/gimp");
    EXPECT_EQ(test::child<QLineEdit>(*frm, "configFileEdit")->text(), state.cfgFile);
}

TEST_F(StartPageTest, StartBoxesWriteTheirSettingsAtOnce) {
    auto frm = shownWindow();
    auto* splash = test::child<QCheckBox>(*frm, "showSplashBox");
    auto* reuse = test::child<QCheckBox>(*frm, "reuseWindowBox");
    EXPECT_TRUE(splash->isChecked()); // both on when nothing is stored
    EXPECT_TRUE(reuse->isChecked());
    splash->click();
    EXPECT_EQ(core::IniReadString("Settings", "ShowSplash", "", state.cfgFile), "0");
    // Read back through the start's own reader, so the stored 0 is also shown to mean off there.
    // The next check shows that one box leaves the other's setting alone.
    EXPECT_FALSE(shell::readStartSettings(state.cfgFile).showSplash);
    EXPECT_TRUE(shell::readStartSettings(state.cfgFile).reuseWindow);
    reuse->click();
    EXPECT_FALSE(shell::readStartSettings(state.cfgFile).reuseWindow);
    // Shown again, the page says what is stored.
    auto again = shownWindow();
    EXPECT_FALSE(test::child<QCheckBox>(*again, "showSplashBox")->isChecked());
    EXPECT_FALSE(test::child<QCheckBox>(*again, "reuseWindowBox")->isChecked());
}

TEST(StartUp, FileOptionOpensThePictureAfterTheSplash) {
    QTemporaryDir dir;
    const QString previousCwd = QDir::currentPath();
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    // Must come before startUp, which derives the settings file and the Temp folder from this
    // variable, as the path checks below show.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
    QDir::setCurrent(dir.path());
    test::writeBytes(dir.path() + "/lqformats.ini", "[Formats]\r\n.JPG=0\r\n");
    const QString photo = dir.path() + "/photo.jpg";
    ASSERT_TRUE(test::cornerPicture(300, 200).save(photo, "JPEG"));
    test::ScriptedDialogs::install();

    shell::CommandLineOptions options;
    options.hasFile = true;
    options.file = photo;
    QElapsedTimer timer;
    timer.start();
    core::AppState state;
    // The 400 is the splash time in milliseconds. The timer was started before the call, so the
    // elapsed time covers all of it.
    auto frm = shell::startUp(options, state, 400);
    EXPECT_GE(timer.elapsed(), 400); // the splash stays its time
    EXPECT_EQ(state.cfgFile, dir.path() + "/data/OKR/Lumeno2/Lumeno2.cfg");
    EXPECT_TRUE(QFileInfo(dir.path() + "/data/OKR/Lumeno2/Temp").isDir());
    auto* imageViewPage = test::child<view::ImageViewPage>(*frm, "imageViewPage");
    // The picture is decoded by a loader, so startUp may return before there is one to measure.
    test::waitForPictures(*frm);
    EXPECT_EQ(imageViewPage->pictureView()->picture().size(), QSize(300, 200));
    EXPECT_EQ(test::child<QStackedWidget>(*frm, "pages")->currentWidget(), imageViewPage);
    EXPECT_EQ(imageViewPage->pictureView()->pictureRect().size(), QSize(300, 200)); // fits, so never enlarged
    // The QR window is made with the other windows, hidden until its command.
    auto* qrWindow = qobject_cast<QWidget*>(state.qrWindow());
    // The cast gives null both for a missing window and for an object that is no widget; the
    // assertion stops the test before the pointer is used.
    ASSERT_NE(qrWindow, nullptr);
    EXPECT_FALSE(qrWindow->isVisible());

    // The window goes first, while the scripted dialogs and the scratch folders it was started
    // with are still in place.
    frm.reset();
    core::setTraceEnabled(false);
    core::Dialogs::install(nullptr);
    QDir::setCurrent(previousCwd);
    // An empty saved value stands for a variable that was not set, so it is removed again instead
    // of being set to nothing.
    if (previousData.isEmpty()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", previousData);
    }
}

// Records which windows showed, by object name.
class ShownWindows : public QObject {
public:
    // A filter on the application object sees the events of all widgets in its thread, including
    // windows made later inside startUp. The application object must exist already.
    ShownWindows() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownWindows() override { QCoreApplication::instance()->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Child widgets get Show events too; isWindow keeps only top-level ones. The type check
        // comes first because the cast relies on it.
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            names << watched->objectName();
        }
        // False lets the event go on to its widget; true would swallow it.
        return false;
    }
};

TEST(StartUp, WithoutTheSplashSeveralFilesOpenAsDroppedOnes) {
    QTemporaryDir dir;
    test::TemporaryDataHome data;
    const QString previousCwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    test::writeBytes(dir.path() + "/lqformats.ini", "[Formats]\r\n.PNG=0\r\n");
    QDir().mkpath(data.path() + "/OKR/Lumeno2");
    test::ScriptedDialogs::install();
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files << dir.path() + QStringLiteral("/p%1.png").arg(i);
        ASSERT_TRUE(test::cornerPicture(40 + i, 30).save(files.back(), "PNG"));
    }
    struct Case {
        const char* stored;
        bool splashShown;
    };
    const Case cases[] = {{"", true}, {"ShowSplash=0\r\n", false}};
    for (const Case& c : cases) {
        // The file is written whole on each pass, so the second case does not inherit from the
        // first. With no ShowSplash entry the splash is expected.
        test::writeBytes(data.path() + "/OKR/Lumeno2/Lumeno2.cfg",
                         QByteArray("[Settings]\r\nStartup=Image\r\n") + c.stored);
        // The files are named out of alphabetical order, p1, p0, p2, so a sequence sorted by name
        // would be noticed. The program name and the option must not end up among them.
        const shell::CommandLineOptions options = shell::parseCommandLine(
            QStringList{"lumeno2", "--reuse"} + QStringList{files[1], files[0], files[2]});
        // Made before startUp, or the splash would have come and gone unrecorded.
        ShownWindows shown;
        core::AppState state;
        auto frm = shell::startUp(options, state, 50);
        test::waitForPictures(*frm);
        EXPECT_EQ(shown.names.contains("splashWindow"), c.splashShown) << c.stored;
        EXPECT_TRUE(frm->isVisible());
        // The files as named, the first shown, the others next with the keys.
        auto* page = test::child<view::ImageViewPage>(*frm, "imageViewPage");
        EXPECT_EQ(state.currentPictureFile, files[1]);
        EXPECT_EQ(page->sequence().files(), (QStringList{files[1], files[0], files[2]}));
        // From p1 the next file as named is p0; in name order it would have been p2.
        QTest::keyClick(page->pictureView(), Qt::Key_Right);
        test::waitForPictures(*frm);
        EXPECT_EQ(state.currentPictureFile, files[0]);
    }
    core::Dialogs::install(nullptr);
    QDir::setCurrent(previousCwd);
}

} // namespace
