// Every tag of the main window's shared click handler reaching its action: pressed through the
// real buttons where the window has them, through the handler with a tagged sender otherwise.
#include "ShellFixture.h"

#include "shell/AppPanel.h"
#include "core/IniFile.h"
#include "core/VendorLinks.h"
#include "controls/FlatButton.h"
#include "controls/Tag.h"
#include "explorer/ExplorerPage.h"
#include "view/ImageViewPage.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QMimeData>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace lumeno;
using lumeno::test::ShellTest;

namespace {

// Presses a button of the window by its object name, as a user would.
void press(QWidget* root, const char* name) {
    QWidget* w = root->findChild<QWidget*>(QLatin1String(name));
    ASSERT_NE(w, nullptr) << name;
    if (auto* tool = qobject_cast<QToolButton*>(w)) {
        tool->click();
    } else if (auto* own = qobject_cast<controls::FlatButton*>(w)) {
        emit own->clicked();
    } else {
        FAIL() << name << " is not a button";
    }
}

QString currentPage(const shell::MainWindow& frm) {
    return frm.PageControl1->currentWidget()->objectName();
}

} // namespace

TEST_F(ShellTest, TitleBarButtonsCarryTheirTagsAndHints) {
    struct Button {
        const char* name;
        int tag;
        const char* hint;
    };
    const Button buttons[] = {
        {"Btn_TitleBar_AppPanel_File", 0, "File"},         {"Btn_TitlePanel_ImgView", 200, "Image View"},
        {"Btn_TitlePanel_Explorer", 201, "Explorer View"}, {"Btn_TitlePanel_QR", 202, "QR Code Generator"},
        {"Btn_TitlePanel_PrintScreen", 203, "Print Screen"}, {"Btn_TitlePanel_Player", 204, "Player"},
        {"Btn_TitlePanel_PDF", 205, "PDF Reader"},         {"Btn_TitlePanel_AlbumCreator", 206, "Web Album Creator"},
    };
    for (const Button& b : buttons) {
        auto* w = frm->findChild<QToolButton*>(QLatin1String(b.name));
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(controls::tagOf(w), b.tag) << b.name;
        EXPECT_EQ(w->toolTip(), QLatin1String(b.hint));
        EXPECT_EQ(w->size(), QSize(30, 36));
    }
    for (auto [name, tag] : {std::pair{"bMinimize", 0}, std::pair{"bMaximize", 1}, std::pair{"bClose", 2}}) {
        auto* w = frm->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(controls::tagOf(w), tag);
        EXPECT_EQ(w->size(), QSize(48, 36));
        EXPECT_FALSE(w->isHidden());
    }
}

TEST_F(ShellTest, PageButtonsSwitchPages) {
    struct Case {
        const char* button;
        const char* page;
    };
    for (const Case& c :
         {Case{"Btn_TitlePanel_Explorer", "TS_Explorer"}, Case{"Btn_TitlePanel_ImgView", "imageViewPage"},
          Case{"Btn_TitlePanel_Player", "TS_player"}, Case{"Btn_TitlePanel_PDF", "TS_PDF"}}) {
        press(frm.get(), c.button);
        EXPECT_EQ(currentPage(*frm), QLatin1String(c.page)) << c.button;
    }
    EXPECT_TRUE(frm->calls.isEmpty());
}

TEST_F(ShellTest, CommandsOfOtherWindowsReachTheirEntryPoints) {
    struct Case {
        int tag;
        const char* call;
    };
    const Case cases[] = {
        {1, "viewStyle 1"},
        {2, "viewStyle 2"},
        {3, "viewStyle 3"},
        {4, "viewStyle 4"},
        {100, "openExplorerSelection"},
        {101, "showExplorerFileProperties"},
        {102, "deleteExplorerSelection"},
        {103, "renameExplorerSelection"},
        {104, "showExplorerExif"},
        {105, "showExplorerMediaInfo"},
        {106, "openPdfDocument"},
        {202, "showQRWindow"},
        {203, "captureScreen"},
        {206, "showAlbumCreator"},
        {292, "runUpdateCheck"},
        {293, "openBatchWindow"},
        {300, "open https://lumeno.okr-software.org/lumeno2/"},
        {301, "open https://forum.okr-software.org/c/lumeno2/"},
        {302, "open https://lumeno.okr-software.org/lumeno2/docs/"},
        {303, "open https://lumeno.okr-software.org/lumeno2/changes/"},
        {350, "pluginSetSettings"},
        {351, "pluginGetSettings"},
        {352, "pluginShowAbout"},
        {600, "pdfPreviousPage"},
        {601, "pdfNextPage"},
        {602, "pdfNextScaleMode"},
        {603, "pdfPrint"},
    };
    for (const Case& c : cases) {
        frm->calls.clear();
        QToolButton sender;
        controls::setTag(&sender, c.tag);
        frm->Btn_TitlePanel_ImgViewClick(&sender);
        EXPECT_EQ(frm->calls, QStringList{QLatin1String(c.call)}) << "tag " << c.tag;
    }
    // Through the real buttons as well.
    frm->calls.clear();
    press(frm.get(), "Btn_TitlePanel_QR");
    press(frm.get(), "Btn_TitlePanel_PrintScreen");
    press(frm.get(), "Btn_TitlePanel_AlbumCreator");
    press(frm.get(), "Bnt_AppPanel_Batch");
    press(frm.get(), "Bnt_AppPanel_Update");
    press(frm.get(), "SpeedButton1");
    press(frm.get(), "SpeedButton2");
    press(frm.get(), "SpeedButton4");
    press(frm.get(), "SpeedButton3");
    press(frm.get(), "saveAsButton");
    EXPECT_EQ(frm->calls, (QStringList{"showQRWindow", "captureScreen", "showAlbumCreator", "openBatchWindow",
                                       "runUpdateCheck", "pluginSetSettings", "pluginGetSettings", "pluginShowAbout",
                                       "configureSelectedPlugin", "saveAs"}));
    // Tags outside the table do nothing.
    frm->calls.clear();
    for (int tag : {0, 5, 99, 207, 290, 313, 499, 502, 604}) {
        QToolButton sender;
        controls::setTag(&sender, tag);
        const QString page = currentPage(*frm);
        frm->Btn_TitlePanel_ImgViewClick(&sender);
        EXPECT_EQ(currentPage(*frm), page);
    }
    EXPECT_TRUE(frm->calls.isEmpty());
}

TEST_F(ShellTest, AnyClickClearsTheStatusBar) {
    EXPECT_EQ(frm->Label12->text(), QStringLiteral("-"));
    press(frm.get(), "Btn_TitlePanel_Explorer");
    EXPECT_TRUE(frm->Label12->text().isEmpty());
    frm->Label12->setText(QStringLiteral("busy"));
    QToolButton unknown;
    controls::setTag(&unknown, 4242);
    frm->Btn_TitlePanel_ImgViewClick(&unknown);
    EXPECT_TRUE(frm->Label12->text().isEmpty());
}

TEST_F(ShellTest, ApplicationPanelTogglesAndItsCommandsHideIt) {
    frm->show();
    shell::AppPanel* panel = frm->AppPanel_;
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(0, 36));
    EXPECT_EQ(panel->size(), QSize(628, 263));
    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), frm.get());
    EXPECT_EQ(panel->PageControl2->currentWidget(), panel->TS_About);
    EXPECT_EQ(panel->lbl_apppanel_about_appver_value->text(), QStringLiteral(LUMENO_VERSION));

    press(frm.get(), "Bnt_AppPanel_Help");
    EXPECT_EQ(panel->PageControl2->currentWidget(), panel->TS_Help);
    EXPECT_TRUE(panel->isVisible());
    press(frm.get(), "Bnt_AppPanel_Help_Docs");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(frm->calls.last(), QStringLiteral("open ") + core::vendor::kDocumentation);

    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    EXPECT_EQ(panel->PageControl2->currentWidget(), panel->TS_About); // every toggle shows About
    press(frm.get(), "Bnt_AppPanel_Settings");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(currentPage(*frm), QStringLiteral("TS_Settings"));

    // The web and mail labels, clicked.
    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    QTest::mouseClick(panel->lbl_apppanel_about_emailvalue, Qt::LeftButton);
    EXPECT_EQ(frm->calls.last(), QStringLiteral("open mailto:") + core::vendor::kEmail);
    EXPECT_FALSE(panel->isVisible());
    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    QTest::mouseClick(panel->lbl_apppanel_down_webpage, Qt::LeftButton);
    EXPECT_EQ(frm->calls.last(), QStringLiteral("open ") + core::vendor::kWebSite);
    EXPECT_FALSE(panel->isVisible());
    // A label without a link tag does nothing and leaves the panel.
    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    const int before = frm->calls.size();
    frm->Btn_TitlePanel_ImgViewClick(panel->Label10);
    EXPECT_EQ(frm->calls.size(), before);
    EXPECT_TRUE(panel->isVisible());

    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(ShellTest, OpenDialogOpensTheChosenFileInTheView) {
    const QString file = pngFile(QStringLiteral("chosen.png"), 40, 30);
    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    dialogs->fileAnswers.push_back(file);
    press(frm.get(), "Bnt_AppPanel_Open");
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 1);
    EXPECT_EQ(state.currentPicture.size(), QSize(40, 30));
    EXPECT_EQ(currentPage(*frm), QStringLiteral("imageViewPage"));
    EXPECT_FALSE(frm->AppPanel_->isVisible());
    EXPECT_EQ(frm->calls.last(), QStringLiteral("redrawPrintPreview"));

    // Cancelled (from the image view's own open button): nothing changes, the panel still hides.
    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    frm->calls.clear();
    press(frm.get(), "openButton");
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 2);
    EXPECT_EQ(state.currentPicture.size(), QSize(40, 30));
    EXPECT_FALSE(frm->AppPanel_->isVisible());
    EXPECT_EQ(frm->calls, QStringList{QStringLiteral("redrawPrintPreview")});
    EXPECT_TRUE(shell::MainWindow::openDialogFilter().startsWith(QStringLiteral("All Files (*);;Avif (*.avif);;")));
}

TEST_F(ShellTest, CloseEntryClosesTheWindow) {
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    press(frm.get(), "Btn_TitleBar_AppPanel_File");
    press(frm.get(), "Bnt_AppPanel_Close");
    EXPECT_FALSE(frm->isVisible());
}

TEST_F(ShellTest, SettingsSectionsAndPathsList) {
    core::IniFile cfg(state.cfgFile);
    cfg.writeString(QStringLiteral("Paths"), QStringLiteral("python"), QStringLiteral("/usr/bin/python3"));
    cfg.writeString(QStringLiteral("Paths"), QStringLiteral("gimp"), QStringLiteral("/usr/bin/gimp"));
    cfg.save();
    press(frm.get(), "Bnt_AppPanel_Settings");
    EXPECT_EQ(frm->PageControl3->currentWidget(), frm->TS_Opt_Start);
    press(frm.get(), "SpeedButton14");
    EXPECT_EQ(frm->PageControl3->currentWidget(), frm->TS_Opt_Paths);
    ASSERT_EQ(frm->LV_Paths->topLevelItemCount(), 2);
    EXPECT_EQ(frm->LV_Paths->topLevelItem(0)->text(0), QStringLiteral("python"));
    EXPECT_EQ(frm->LV_Paths->topLevelItem(1)->text(1), QStringLiteral("/usr/bin/gimp"));
    // Refilled on every press, not appended.
    press(frm.get(), "SpeedButton14");
    EXPECT_EQ(frm->LV_Paths->topLevelItemCount(), 2);
    press(frm.get(), "SpeedButton43");
    EXPECT_EQ(frm->PageControl3->currentWidget(), frm->TS_Opt_PlugList);
    press(frm.get(), "SpeedButton44");
    EXPECT_EQ(frm->PageControl3->currentWidget(), frm->TS_Opt_Start);
    EXPECT_EQ(frm->Edit_Settings_Start_CfgFile->text(), state.cfgFile);
    EXPECT_TRUE(frm->findChild<QWidget*>(QStringLiteral("SpeedButton45"))->isHidden()); // "Other"
    // The start page box writes through at once.
    emit frm->ComboBox2->activated(1);
    EXPECT_EQ(core::IniReadString(QStringLiteral("Settings"), QStringLiteral("Startup"), {}, state.cfgFile),
              QStringLiteral("Image"));
    emit frm->ComboBox2->activated(0);
    EXPECT_EQ(core::IniReadString(QStringLiteral("Settings"), QStringLiteral("Startup"), {}, state.cfgFile),
              QStringLiteral("Explorer"));
}

TEST_F(ShellTest, OpenWithPanelShowsOnlyHeaderAndCancelWithoutPlugins) {
    frm->show();
    EXPECT_FALSE(frm->Panel_OpenWith->isVisible());
    QToolButton openWith;
    controls::setTag(&openWith, 501);
    frm->Btn_TitlePanel_ImgViewClick(&openWith);
    EXPECT_TRUE(frm->Panel_OpenWith->isVisible());
    EXPECT_EQ(frm->Panel_OpenWith->size(), QSize(312, 296));
    EXPECT_EQ(frm->Dlg_OpenWidth_Header->text(), QStringLiteral("How do you want to open this file?"));
    EXPECT_TRUE(frm->ScrollBox3->widget()->findChildren<controls::FlatButton*>().isEmpty());
    press(frm.get(), "OpenWith_CancelBtn");
    EXPECT_FALSE(frm->Panel_OpenWith->isVisible());
}

TEST_F(ShellTest, DroppedFilesOpenOnlyTheFirst) {
    const QString first = pngFile(QStringLiteral("first.png"), 21, 13);
    const QString second = pngFile(QStringLiteral("second.png"), 50, 50);
    const QString third = pngFile(QStringLiteral("third.png"), 60, 60);
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    frm->PageControl1->setCurrentWidget(frm->TS_Explorer);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(third)});
    const QPointF at(200, 200);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frm.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frm.get(), &drop);
    EXPECT_EQ(state.currentPicture.size(), QSize(21, 13));
    EXPECT_EQ(currentPage(*frm), QStringLiteral("imageViewPage"));
    EXPECT_EQ(frm->TS_ImgView->sideBarFolder(), dir.path());

    // Nothing dropped: nothing opened.
    frm->FormDropFiles({});
    EXPECT_EQ(state.currentPicture.size(), QSize(21, 13));
}
