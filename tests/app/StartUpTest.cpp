/*
 * Tests which page the main window opens on, what it lists from its config file, and how start-up
 * prepares folders and windows. The StartPageTest fixture gives each test its own temporary config
 * path, and the tests write entries there before building a TAppFrm, because the window takes its
 * start page and paths list from that file. The last test runs app::startUp itself, with the data
 * folder and the working directory pointed into a temporary folder and put back at the end.
 */
#include "app/AppState.h"
#include "app/IniFile.h"
#include "app/StartUp.h"
#include "app/TAppFrm.h"
#include "imaging/ImageViewPage.h"
#include "imaging/PictureView.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace lumeno;

namespace {

class StartPageTest : public testing::Test {
protected:
    void SetUp() override {
        state.CfgDir = dir.path() + "/";
        // Only the path is set; the file does not exist until a test or the window writes it.
        state.CFGFile = dir.path() + "/Lumeno2.cfg";
    }
    std::unique_ptr<app::TAppFrm> shownWindow() {
        auto frm = std::make_unique<app::TAppFrm>(state);
        frm->show();
        return frm;
    }
    QTemporaryDir dir;
    app::AppState state;
};

TEST_F(StartPageTest, StartupSettingChoosesThePage) {
    struct Case {
        const char* stored; // nullptr: no entry
        const char* page;
        int boxIndex;
    };
    const Case cases[] = {
        {nullptr, "TS_Explorer", 0},
        {"Explorer", "TS_Explorer", 0},
        {"Image", "TS_ImgView", 1},
        {"image", "TS_ImgView", -1},    // exact comparison: the page stays, the box shows nothing
        {"EXPLORER", "TS_ImgView", -1},
        {"Settings", "TS_ImgView", -1},
    };
    for (const Case& c : cases) {
        // Each case starts without the file, so only its own entry, or the lack of one, decides
        // the page.
        QFile::remove(state.CFGFile);
        if (c.stored) {
            app::IniWriteString("Settings", "Startup", c.stored, state.CFGFile);
        }
        auto frm = shownWindow();
        EXPECT_EQ(frm->PageControl1->currentWidget()->objectName(), c.page) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(frm->ComboBox2->currentIndex(), c.boxIndex) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(StartPageTest, ChoosingTheDefaultViewWritesItAtOnce) {
    auto frm = shownWindow();
    // Qt emits activated only when a user picks an entry, so the test emits it itself; the handler
    // gets the index as its argument.
    emit frm->ComboBox2->activated(1);
    // Read from the file while the window is still open, so the choice must have been stored by
    // the handler and not on closing.
    EXPECT_EQ(app::IniReadString("Settings", "Startup", "", state.CFGFile), "Image");
    emit frm->ComboBox2->activated(0);
    EXPECT_EQ(app::IniReadString("Settings", "Startup", "", state.CFGFile), "Explorer");
    // Restarted, the stored choice is the first page.
    app::IniWriteString("Settings", "Startup", "Image", state.CFGFile);
    EXPECT_EQ(shownWindow()->PageControl1->currentWidget()->objectName(), "TS_ImgView");
}

TEST_F(StartPageTest, PathsPageListsTheSectionInFileOrder) {
    test::writeBytes(state.CFGFile, "[Paths]\r\nPython=/usr/bin/python3\r\nGimp=/usr/bin/gimp\r\n");
    auto frm = shownWindow();
    frm->PageControl3->setCurrentWidget(frm->TS_Opt_Paths);
    ASSERT_EQ(frm->LV_Paths->topLevelItemCount(), 2);
    // Python would come after Gimp if the list were sorted by name, so finding it first shows that
    // the file's order is kept.
    EXPECT_EQ(frm->LV_Paths->topLevelItem(0)->text(0), "Python");
    EXPECT_EQ(frm->LV_Paths->topLevelItem(1)->text(1), "/usr/bin/gimp");
    EXPECT_EQ(frm->Edit_Settings_Start_CfgFile->text(), state.CFGFile);
}

TEST(StartUp, FileOptionOpensThePictureAfterTheSplash) {
    QTemporaryDir dir;
    // The working directory and XDG_DATA_HOME belong to the whole process, so both old values are
    // kept for the end of the test.
    const QString previousCwd = QDir::currentPath();
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + "/data"));
    QDir::setCurrent(dir.path());
    test::writeBytes(dir.path() + "/lqformats.ini", "[Formats]\r\n.JPG=0\r\n");
    const QString photo = dir.path() + "/photo.jpg";
    ASSERT_TRUE(test::cornerPicture(300, 200).save(photo, "JPEG"));
    test::ScriptedDialogs::install();

    app::CommandLineOptions options;
    options.hasFile = true;
    options.file = photo;
    QElapsedTimer timer;
    timer.start();
    auto frm = app::startUp(options, 400);
    EXPECT_GE(timer.elapsed(), 400); // the splash stays its time
    auto& state = app::AppState::instance();
    EXPECT_EQ(state.CFGFile, dir.path() + "/data/OKR/Lumeno2/Lumeno2.cfg");
    EXPECT_TRUE(QFileInfo(dir.path() + "/data/OKR/Lumeno2/Temp").isDir());
    EXPECT_EQ(frm->Image8->picture().size(), QSize(300, 200));
    EXPECT_EQ(frm->PageControl1->currentWidget(), frm->TS_ImgView);
    EXPECT_EQ(frm->Image8->pictureRect().size(), QSize(300, 200)); // fits, so never enlarged
    // The QR window is made with the other windows, hidden until its command.
    auto* qrWindow = qobject_cast<QWidget*>(state.QRForm);
    ASSERT_NE(qrWindow, nullptr);
    EXPECT_FALSE(qrWindow->isVisible());

    // The window is destroyed before the shared AppState is overwritten, so nothing of it is left
    // to use the old state. The fresh AppState keeps this test's paths out of later tests.
    frm.reset();
    state = app::AppState();
    app::Dialogs::install(nullptr);
    QDir::setCurrent(previousCwd);
    // qgetenv gives an empty array for a variable that is not set; it is then removed again
    // instead of being left set to an empty value.
    if (previousData.isEmpty()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", previousData);
    }
}

} // namespace
