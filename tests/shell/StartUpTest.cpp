#include "shell/StartUp.h"

#include "LoaderWait.h"
#include "core/AppState.h"
#include "core/IniFile.h"
#include "core/Trace.h"
#include "shell/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"
#include "view/ImageViewPage.h"
#include "view/PictureView.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lumeno;

namespace {

class StartPageTest : public testing::Test {
protected:
    void SetUp() override {
        state.cfgDir = dir.path() + "/";
        state.cfgFile = dir.path() + "/Lumeno2.cfg";
    }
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
        int boxIndex;
    };
    const Case cases[] = {
        {nullptr, "explorerPage", 0},      {"Explorer", "explorerPage", 0},   {"Image", "imageViewPage", 1},
        {"image", "imageViewPage", -1}, // exact comparison: the page stays, the box shows nothing
        {"EXPLORER", "imageViewPage", -1}, {"Settings", "imageViewPage", -1},
    };
    for (const Case& c : cases) {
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
    emit test::child<QComboBox>(*frm, "startPageBox")->activated(1);
    EXPECT_EQ(core::IniReadString("Settings", "Startup", "", state.cfgFile), "Image");
    emit test::child<QComboBox>(*frm, "startPageBox")->activated(0);
    EXPECT_EQ(core::IniReadString("Settings", "Startup", "", state.cfgFile), "Explorer");
    // Restarted, the stored choice is the first page.
    core::IniWriteString("Settings", "Startup", "Image", state.cfgFile);
    EXPECT_EQ(test::child<QStackedWidget>(*shownWindow(), "pages")->currentWidget()->objectName(),
              "imageViewPage");
}

TEST_F(StartPageTest, PathsPageListsTheSectionInFileOrder) {
    test::writeBytes(state.cfgFile, "[Paths]\r\nPython=/usr/bin/python3\r\nGimp=/usr/bin/gimp\r\n");
    auto frm = shownWindow();
    test::child<QStackedWidget>(*frm, "sections")
        ->setCurrentWidget(test::child<QWidget>(*frm, "pathsSection"));
    ASSERT_EQ(test::child<QTreeWidget>(*frm, "pathsList")->topLevelItemCount(), 2);
    EXPECT_EQ(test::child<QTreeWidget>(*frm, "pathsList")->topLevelItem(0)->text(0), "Python");
    EXPECT_EQ(test::child<QTreeWidget>(*frm, "pathsList")->topLevelItem(1)->text(1), "/usr/bin/gimp");
    EXPECT_EQ(test::child<QLineEdit>(*frm, "configFileEdit")->text(), state.cfgFile);
}

TEST(StartUp, FileOptionOpensThePictureAfterTheSplash) {
    QTemporaryDir dir;
    const QString previousCwd = QDir::currentPath();
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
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
    auto frm = shell::startUp(options, state, 400);
    EXPECT_GE(timer.elapsed(), 400); // the splash stays its time
    EXPECT_EQ(state.cfgFile, dir.path() + "/data/OKR/Lumeno2/Lumeno2.cfg");
    EXPECT_TRUE(QFileInfo(dir.path() + "/data/OKR/Lumeno2/Temp").isDir());
    auto* imageViewPage = test::child<view::ImageViewPage>(*frm, "imageViewPage");
    test::waitForPictures(*frm);
    EXPECT_EQ(imageViewPage->pictureView()->picture().size(), QSize(300, 200));
    EXPECT_EQ(test::child<QStackedWidget>(*frm, "pages")->currentWidget(), imageViewPage);
    EXPECT_EQ(imageViewPage->pictureView()->pictureRect().size(), QSize(300, 200)); // fits, so never enlarged
    // The QR window is made with the other windows, hidden until its command.
    auto* qrWindow = qobject_cast<QWidget*>(state.qrWindow());
    ASSERT_NE(qrWindow, nullptr);
    EXPECT_FALSE(qrWindow->isVisible());

    frm.reset();
    core::setTraceEnabled(false);
    core::Dialogs::install(nullptr);
    QDir::setCurrent(previousCwd);
    if (previousData.isEmpty()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", previousData);
    }
}

} // namespace
