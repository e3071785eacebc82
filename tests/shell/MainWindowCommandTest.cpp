// Every tag of the main window's shared click handler reaching its action: pressed through the
// real buttons where the window has them, through the handler with a tagged sender otherwise.
#include "LoaderWait.h"
#include "ShellFixture.h"
#include "controls/FlatButton.h"
#include "controls/Tag.h"
#include "core/IniFile.h"
#include "core/VendorLinks.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ShellListView.h"
#include "imaging/DecodeFidelity.h"
#include "shell/AppPanel.h"
#include "view/ImageViewPage.h"
#include "view/ViewerSettings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace lumeno;
using lumeno::test::ShellTest;

namespace {

// Presses a button of the window by its object name, as a user would.
void press(QWidget* root, const char* name) {
    // The search covers all descendants of `root`, so the name has to be unique below it. A name
    // used on several pages is reached by passing the page as `root` instead of the window, as the
    // open dialog test does with "openButton".
    QWidget* w = root->findChild<QWidget*>(QLatin1String(name));
    // A failed ASSERT leaves this helper but not the test that called it: the failure is recorded
    // and the caller goes on with its next line.
    ASSERT_NE(w, nullptr) << name;
    if (auto* plain = qobject_cast<QAbstractButton*>(w)) {
        // click() works on a widget that isn't on screen, so tests may press buttons without
        // showing the window. It sends no mouse event, so whatever watches for real clicks, such
        // as the panel closing on a click outside it, needs QTest::mouseClick instead. A disabled
        // button ignores it.
        plain->click();
    } else if (auto* own = qobject_cast<controls::FlatButton*>(w)) {
        // FlatButton is not a QAbstractButton and the cast above fails for it, so its signal is
        // raised directly. Its own mouse handling is not exercised this way.
        emit own->clicked();
    } else {
        FAIL() << name << " is not a button";
    }
}

} // namespace

// The tags checked here are the numbers the shared handler switches on, so a changed tag silently
// gives a button another command: 202 on "qrButton" is what leads to showQRWindow in the command
// table below.
TEST_F(ShellTest, TitleBarButtonsCarryTheirTagsAndHints) {
    struct Button {
        const char* name;
        int tag;
        const char* hint;
    };
    const Button buttons[] = {
        {"appPanelButton", 0, "File"},
        {"imageViewButton", 200, "Image View"},
        {"explorerButton", 201, "Explorer View"},
        {"qrButton", 202, "QR Code Generator"},
        {"printScreenButton", 203, "Print Screen"},
        {"playerButton", 204, "Player"},
        {"pdfReaderButton", 205, "PDF Reader"},
        {"albumCreatorButton", 206, "Web Album Creator"},
    };
    for (const Button& b : buttons) {
        auto* w = frm->findChild<QToolButton*>(QLatin1String(b.name));
        ASSERT_NE(w, nullptr) << b.name;
        EXPECT_EQ(controls::tagOf(w), b.tag) << b.name;
        EXPECT_EQ(w->toolTip(), QLatin1String(b.hint));
        EXPECT_EQ(w->size(), QSize(30, 36));
    }
    // These tags overlap the shared table, where 1 and 2 stand for view styles. A tag therefore
    // names a command only together with the handler its button is connected to.
    for (auto [name, tag] :
         {std::pair{"minimizeButton", 0}, std::pair{"maximizeButton", 1}, std::pair{"closeButton", 2}}) {
        auto* w = frm->findChild<QToolButton*>(QLatin1String(name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(controls::tagOf(w), tag);
        EXPECT_EQ(w->size(), QSize(48, 36));
        // isHidden() asks whether the widget itself was hidden, so it gives an answer here
        // although this test doesn't show the window; isVisible() would also need visible parents.
        EXPECT_FALSE(w->isHidden());
    }
}

TEST_F(ShellTest, PageButtonsSwitchPages) {
    struct Case {
        const char* button;
        const char* page;
    };
    for (const Case& c : {Case{"explorerButton", "explorerPage"}, Case{"imageViewButton", "imageViewPage"},
                          Case{"playerButton", "playerPage"}, Case{"pdfReaderButton", "pdfReaderPage"}}) {
        press(frm.get(), c.button);
        EXPECT_EQ(currentPage(), QLatin1String(c.page)) << c.button;
    }
    // Switching pages leaves no entry in `calls`. Tests that want to prove that nothing happened
    // must therefore compare the current page as well as this list.
    EXPECT_TRUE(calls.isEmpty());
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
    // Clearing the list on each turn and comparing it with a list of one entry proves that a tag
    // makes exactly its one call: a second call fails as surely as a missing one.
    for (const Case& c : cases) {
        calls.clear();
        // A bare button without parent or name is enough as sender, because the command is chosen
        // by its tag. This also reaches commands without needing to know which widget carries
        // them.
        QToolButton sender;
        controls::setTag(&sender, c.tag);
        frm->commands().dispatch(&sender);
        EXPECT_EQ(calls, QStringList{QLatin1String(c.call)}) << "tag " << c.tag;
    }
    // Through the real buttons as well.
    calls.clear();
    press(frm.get(), "qrButton");
    press(frm.get(), "printScreenButton");
    press(frm.get(), "albumCreatorButton");
    press(frm.get(), "batchButton");
    press(frm.get(), "updateButton");
    press(frm.get(), "savePluginSettingsButton");
    press(frm.get(), "readPluginSettingsButton");
    press(frm.get(), "aboutPluginButton");
    press(frm.get(), "configurePluginButton");
    press(frm.get(), "saveAsButton");
    // The list is compared in order, one entry per press. The last two presses,
    // "configurePluginButton" and "saveAsButton", reach entry points that the tag table above
    // doesn't cover.
    EXPECT_EQ(calls, (QStringList{"showQRWindow", "captureScreen", "showAlbumCreator", "openBatchWindow",
                                  "runUpdateCheck", "pluginSetSettings", "pluginGetSettings",
                                  "pluginShowAbout", "configureSelectedPlugin", "saveAs"}));
    // Tags outside the table do nothing.
    calls.clear();
    // Several of these sit right beside a used number, where a range check that is off by one
    // would show: 5 follows view style 4, 99 precedes 100, 207 follows 206, 502 follows the
    // open-with tag 501 and 604 follows 603.
    for (int tag : {0, 5, 99, 207, 290, 313, 499, 502, 604}) {
        QToolButton sender;
        controls::setTag(&sender, tag);
        const QString page = currentPage();
        frm->commands().dispatch(&sender);
        EXPECT_EQ(currentPage(), page);
    }
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ShellTest, ExplorerButtonsAndKeysGoThroughTheSharedHandler) {
    // The toolbar and the popup menu offer some of the same commands, so different names share one
    // expected call, for example "exifButton" and "popupExifButton".
    const std::pair<const char*, const char*> buttons[] = {
        {"iconsButton", "viewStyle 1"},
        {"smallIconsButton", "viewStyle 2"},
        {"listButton", "viewStyle 3"},
        {"detailsButton", "viewStyle 4"},
        {"openSelectionButton", "openExplorerSelection"},
        {"exifButton", "showExplorerExif"},
        {"popupOpenButton", "openExplorerSelection"},
        {"popupExifButton", "showExplorerExif"},
        {"popupMediaInfoButton", "showExplorerMediaInfo"},
        {"popupRenameButton", "renameExplorerSelection"},
        {"popupDeleteButton", "deleteExplorerSelection"},
        {"popupPropertiesButton", "showExplorerFileProperties"},
    };
    for (const auto& [name, call] : buttons) {
        calls.clear();
        press(frm.get(), name);
        EXPECT_EQ(calls, QStringList{QLatin1String(call)}) << name;
    }
    for (const char* name : {"openWithButton", "popupOpenWithButton"}) {
        // Hidden before each press, since a panel left open by the first button would let the
        // second one pass without doing anything.
        test::child<QWidget>(*frm, "openWithPanel")->hide();
        press(frm.get(), name);
        EXPECT_FALSE(test::child<QWidget>(*frm, "openWithPanel")->isHidden()) << name;
    }
    calls.clear();
    // Keys are sent to the item view inside the ShellListView, the widget that takes the keyboard
    // when a user works in the list.
    QAbstractItemView* list = test::child<explorer::ShellListView>(*frm, "fileList")->currentView();
    QTest::keyClick(list, Qt::Key_F2);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(calls, (QStringList{"renameExplorerSelection", "deleteExplorerSelection"}));
}

TEST_F(ShellTest, AnyClickClearsTheStatusBar) {
    EXPECT_EQ(test::child<QLabel>(*frm, "statusLabel")->text(), QStringLiteral("-"));
    press(frm.get(), "explorerButton");
    EXPECT_TRUE(test::child<QLabel>(*frm, "statusLabel")->text().isEmpty());
    test::child<QLabel>(*frm, "statusLabel")->setText(QStringLiteral("busy"));
    QToolButton unknown;
    // This tag belongs to no command, yet the status text is cleared all the same: the clearing
    // must not depend on the tag being found in the table.
    controls::setTag(&unknown, 4242);
    frm->commands().dispatch(&unknown);
    EXPECT_TRUE(test::child<QLabel>(*frm, "statusLabel")->text().isEmpty());
}

TEST_F(ShellTest, ApplicationPanelTogglesAndItsCommandsHideIt) {
    // isVisible() is true only when all parents are visible too, so without this the checks for an
    // open panel below could not succeed.
    frm->show();
    auto* panel = test::child<shell::AppPanel>(*frm, "appPanel");
    auto* panelPages = test::child<QStackedWidget>(*frm, "panelPages");
    EXPECT_FALSE(panel->isVisible());
    // The panel hangs directly under the title bar, whose buttons are 36 high. With its size it
    // covers x 0 to 627 and y 36 to 298 of the window; the click positions in the Escape and
    // outside-click test depend on this area.
    EXPECT_EQ(panel->pos(), QPoint(0, 36));
    EXPECT_EQ(panel->size(), QSize(628, 263));
    press(frm.get(), "appPanelButton");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), frm.get());
    EXPECT_EQ(panelPages->currentWidget(), test::child<QWidget>(*frm, "aboutPage"));
    EXPECT_EQ(test::child<QLabel>(*frm, "aboutVersionLabel")->text(), QStringLiteral(LUMENO_VERSION));

    // Help merely changes the page inside the panel, so the panel stays open, unlike the commands
    // that lead out of it.
    press(frm.get(), "helpButton");
    EXPECT_EQ(panelPages->currentWidget(), test::child<QWidget>(*frm, "helpPage"));
    EXPECT_TRUE(panel->isVisible());
    press(frm.get(), "documentationButton");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(calls.last(), QStringLiteral("open ") + core::vendor::kDocumentation);

    press(frm.get(), "appPanelButton");
    EXPECT_EQ(panelPages->currentWidget(),
              test::child<QWidget>(*frm, "aboutPage")); // every toggle shows About
    press(frm.get(), "settingsButton");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(currentPage(), QStringLiteral("settingsPage"));

    // The web and mail labels, clicked.
    press(frm.get(), "appPanelButton");
    // Labels are not buttons and press() would fail on them, so they get a real mouse click.
    QTest::mouseClick(test::child<QLabel>(*frm, "emailLabel"), Qt::LeftButton);
    EXPECT_EQ(calls.last(), QStringLiteral("open mailto:") + core::vendor::kEmail);
    EXPECT_FALSE(panel->isVisible());
    press(frm.get(), "appPanelButton");
    QTest::mouseClick(test::child<QLabel>(*frm, "stripWebSiteLabel"), Qt::LeftButton);
    EXPECT_EQ(calls.last(), QStringLiteral("open ") + core::vendor::kWebSite);
    EXPECT_FALSE(panel->isVisible());
    // A label without a link tag does nothing and leaves the panel.
    press(frm.get(), "appPanelButton");
    const int before = calls.size();
    // Sent straight to the handler, so the result depends on the label's missing link tag and not
    // on whether a click on it is connected.
    frm->commands().dispatch(test::child<QLabel>(*frm, "aboutTitleLabel"));
    EXPECT_EQ(calls.size(), before);
    EXPECT_TRUE(panel->isVisible());

    // The panel is still open from the press before the label check, so this press is the closing
    // half of the toggle.
    press(frm.get(), "appPanelButton");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(ShellTest, ApplicationPanelClosesOnEscapeAndAClickOutsideLikeAMenu) {
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    auto* panel = test::child<shell::AppPanel>(*frm, "appPanel");
    auto* opener = test::child<QToolButton>(*frm, "appPanelButton");
    // The button toggles, so `open` must be called with the panel closed; called on an open panel
    // it would close it and return false.
    const auto open = [&] {
        QTest::mouseClick(opener, Qt::LeftButton);
        return panel->isVisible();
    };

    ASSERT_TRUE(open());
    // Escape goes where a real key press would go, to the widget with the focus. The window stands
    // in when the platform has given the focus to none.
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : frm.get();
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());

    // Clicks inside it, on its pages and its column, leave it open.
    ASSERT_TRUE(open());
    QTest::mouseClick(test::child<QWidget>(*frm, "aboutPage"), Qt::LeftButton);
    // The position is given in the column's own coordinates. Without one, mouseClick hits the
    // widget's centre, as on the line above.
    QTest::mouseClick(test::child<QWidget>(*frm, "commandColumn"), Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_TRUE(panel->isVisible());

    // A click anywhere else closes it, and goes on to what it hit.
    const struct {
        const char* name;
        QPoint at;
    } outside[] = {
        {"statusBar", QPoint(10, 10)},
        {"centralArea", QPoint(900, 400)}, // right of the panel
        {"centralArea", QPoint(100, 500)}, // below it
        {"titleBar", QPoint(700, 18)},
    };
    // Each position lies outside the panel's 628 by 263 area: x 900 and x 700 are past its right
    // edge, y 500 is past its lower edge.
    for (const auto& c : outside) {
        QTest::mouseClick(test::child<QWidget>(*frm, c.name), Qt::LeftButton, {}, c.at);
        EXPECT_FALSE(panel->isVisible()) << c.name;
        // Opened again for the next turn; after the last turn this leaves the panel open for the
        // click on "imageViewButton" that follows the loop.
        ASSERT_TRUE(open()) << c.name;
    }
    QTest::mouseClick(test::child<QToolButton>(*frm, "imageViewButton"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(currentPage(), QStringLiteral("imageViewPage"));

    // Its own button still closes it.
    ASSERT_TRUE(open());
    // A real click on the opener is also a click outside the panel. If closing for that reason
    // were followed by the button's normal toggle, the panel would open again at once, so the end
    // state is what counts here.
    QTest::mouseClick(opener, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(ShellTest, OpenDialogOpensTheChosenFileInTheView) {
    const QString file = pngFile(QStringLiteral("chosen.png"), 40, 30);
    press(frm.get(), "appPanelButton");
    // The answer has to be queued before the press, because the dialog asks for it while the click
    // is being handled.
    dialogs->fileAnswers.push_back(file);
    press(frm.get(), "openFileButton");
    // Decoding finishes in later events, so the picture's size and the current page are read after
    // this wait.
    test::waitForPictures(*frm);
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 1);
    EXPECT_EQ(state.currentPicture.size(), QSize(40, 30));
    EXPECT_EQ(currentPage(), QStringLiteral("imageViewPage"));
    EXPECT_FALSE(test::child<shell::AppPanel>(*frm, "appPanel")->isVisible());
    EXPECT_EQ(calls.last(), QStringLiteral("redrawPrintPreview"));

    // Cancelled (from the image view's own open button): nothing changes, the panel still hides.
    press(frm.get(), "appPanelButton");
    calls.clear();
    // No answer is queued this time, which the test's dialogs treat as cancelled. Passing the page
    // as root picks its own "openButton".
    press(test::child<QWidget>(*frm, "imageViewPage"), "openButton");
    test::waitForPictures(*frm);
    EXPECT_EQ(dialogs->record->fileDialogs.size(), 2);
    EXPECT_EQ(state.currentPicture.size(), QSize(40, 30));
    EXPECT_FALSE(test::child<shell::AppPanel>(*frm, "appPanel")->isVisible());
    // The print preview is redrawn after a cancelled dialog too, and it is the sole call made.
    EXPECT_EQ(calls, QStringList{QStringLiteral("redrawPrintPreview")});
    EXPECT_TRUE(
        shell::MainWindow::openDialogFilter().startsWith(QStringLiteral("All Files (*);;AVIF (*.avif);;")));
    // The separators at both ends pin whole entries: HEIF must be followed directly by JPEG XL,
    // with no pattern added or lost.
    EXPECT_TRUE(shell::MainWindow::openDialogFilter().contains(
        QStringLiteral(";;HEIF (*.heic *.heif *.hif);;JPEG XL (*.jxl);;")));
}

TEST_F(ShellTest, RecentFilesListTheLastTenOpenedNewestFirstAndForgetMissingOnes) {
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    auto* panelPages = test::child<QStackedWidget>(*frm, "panelPages");
    // Expects the panel closed, since its first press toggles it. The open command hides it again,
    // so calls can follow one another directly.
    const auto openThroughTheDialog = [&](const QString& file) {
        press(frm.get(), "appPanelButton");
        dialogs->fileAnswers.push_back(file);
        press(frm.get(), "openFileButton");
        test::waitForPictures(*frm);
    };
    // The entries' captions in their order, with the panel opened on the recent files.
    const auto shownEntries = [&] {
        // This also expects a closed panel but leaves it open on the recent files. Callers press
        // "appPanelButton" afterwards, or click an entry, before the next toggle.
        press(frm.get(), "appPanelButton");
        press(frm.get(), "recentFilesButton");
        EXPECT_EQ(panelPages->currentWidget(), test::child<QWidget>(*frm, "recentPage"));
        QStringList captions;
        // Entries are named recentFile1, recentFile2 and so on without gaps; the loop ends at the
        // first number that has no widget, so an empty list ends it at once.
        for (int number = 1;
             auto* entry = frm->findChild<controls::FlatButton*>(QStringLiteral("recentFile%1").arg(number));
             ++number) {
            captions << entry->caption();
        }
        return captions;
    };

    EXPECT_EQ(shownEntries(), QStringList());
    EXPECT_TRUE(test::child<QLabel>(*frm, "noRecentLabel")->isVisible());
    press(frm.get(), "appPanelButton");

    QStringList files;
    for (int i = 0; i < 12; ++i) {
        files << pngFile(QStringLiteral("recent%1.png").arg(i), 10 + i, 10);
    }
    openThroughTheDialog(files[0]);
    EXPECT_EQ(shownEntries(), QStringList{"recent0.png"});
    EXPECT_EQ(test::child<controls::FlatButton>(*frm, "recentFile1")->toolTip(), files[0]);
    press(frm.get(), "appPanelButton");
    // The other eleven files follow the first, twelve in all, so recent0 and recent1 must have
    // been pushed out at the end.
    for (const QString& file : files.mid(1)) {
        openThroughTheDialog(file);
    }
    // Ten at most, the newest first.
    QStringList expected;
    // Counts from 11 down to 2, which is ten names with the last opened file in front.
    for (int i = 11; i >= 2; --i) {
        expected << QStringLiteral("recent%1.png").arg(i);
    }
    EXPECT_EQ(shownEntries(), expected);

    // An entry opens its file and goes first.
    QTest::mouseClick(test::child<controls::FlatButton>(*frm, "recentFile5"), Qt::LeftButton);
    test::waitForPictures(*frm);
    EXPECT_FALSE(test::child<shell::AppPanel>(*frm, "appPanel")->isVisible());
    // The fifth entry is index 4 of the expected list, 11 - 4 = 7, hence files[7].
    EXPECT_EQ(state.currentPictureFile, files[7]);
    EXPECT_EQ(currentPage(), QStringLiteral("imageViewPage"));
    // Reopening moves the entry instead of adding it twice: the order becomes 7, 11, 10, 9, 8, 6,
    // 5, 4, 3, 2 and the length stays ten.
    expected.move(4, 0);
    EXPECT_EQ(shownEntries(), expected);
    press(frm.get(), "appPanelButton");

    // Files gone since are left out, and forgotten by the store too.
    ASSERT_TRUE(QFile::remove(files[11]));
    ASSERT_TRUE(QFile::remove(files[3]));
    expected.removeAll(QStringLiteral("recent11.png"));
    expected.removeAll(QStringLiteral("recent3.png"));
    // Eight entries remain. The two that were pushed out earlier don't come back to fill the
    // places.
    EXPECT_EQ(shownEntries(), expected);
    // Read from disk after the list was shown, since showing it is what drops missing files from
    // the configuration file.
    EXPECT_FALSE(core::IniFile(state.cfgFile).toText().contains(QStringLiteral("recent11.png")));
}

TEST_F(ShellTest, CloseEntryClosesTheWindow) {
    // The window has to be on screen first, or the final check would hold without the exit button
    // doing anything.
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    press(frm.get(), "appPanelButton");
    press(frm.get(), "exitButton");
    EXPECT_FALSE(frm->isVisible());
}

TEST_F(ShellTest, SettingsSectionsAndPathsList) {
    core::IniFile cfg(state.cfgFile);
    cfg.writeString(QStringLiteral("Paths"), QStringLiteral("python"), QStringLiteral("/usr/bin/python3"));
    cfg.writeString(QStringLiteral("Paths"), QStringLiteral("gimp"), QStringLiteral("/usr/bin/gimp"));
    // The entries reach the file with this call. The window exists already, so the list has to
    // read the file when the section is opened, not when the window is built.
    cfg.save();
    press(frm.get(), "settingsButton");
    auto* sections = test::child<QStackedWidget>(*frm, "sections");
    auto* pathsList = test::child<QTreeWidget>(*frm, "pathsList");
    EXPECT_EQ(sections->currentWidget(), test::child<QWidget>(*frm, "startSection"));
    press(frm.get(), "pathsSectionButton");
    EXPECT_EQ(sections->currentWidget(), test::child<QWidget>(*frm, "pathsSection"));
    // An ASSERT, because the lines below use the items by index and topLevelItem() gives null when
    // there is none.
    ASSERT_EQ(pathsList->topLevelItemCount(), 2);
    // The order is that of the file, python before gimp, not alphabetical. Column 0 holds the name
    // and column 1 the path.
    EXPECT_EQ(pathsList->topLevelItem(0)->text(0), QStringLiteral("python"));
    EXPECT_EQ(pathsList->topLevelItem(1)->text(1), QStringLiteral("/usr/bin/gimp"));
    // Refilled on every press, not appended.
    press(frm.get(), "pathsSectionButton");
    EXPECT_EQ(pathsList->topLevelItemCount(), 2);
    press(frm.get(), "pluginsSectionButton");
    EXPECT_EQ(sections->currentWidget(), test::child<QWidget>(*frm, "pluginsSection"));
    press(frm.get(), "startSectionButton");
    EXPECT_EQ(sections->currentWidget(), test::child<QWidget>(*frm, "startSection"));
    EXPECT_EQ(test::child<QLineEdit>(*frm, "configFileEdit")->text(), state.cfgFile);
    EXPECT_TRUE(frm->findChild<QWidget*>(QStringLiteral("otherSectionButton"))->isHidden()); // "Other"
    // The start page box writes through at once.
    emit test::child<QComboBox>(*frm, "startPageBox")->activated(1);
    EXPECT_EQ(core::IniReadString(QStringLiteral("Settings"), QStringLiteral("Startup"), {}, state.cfgFile),
              QStringLiteral("Image"));
    emit test::child<QComboBox>(*frm, "startPageBox")->activated(0);
    EXPECT_EQ(core::IniReadString(QStringLiteral("Settings"), QStringLiteral("Startup"), {}, state.cfgFile),
              QStringLiteral("Explorer"));
}

TEST_F(ShellTest, ThumbnailSettingsAreStoredAndTheExplorerFollows) {
    press(frm.get(), "settingsButton");
    auto* showThumbnails = test::child<QCheckBox>(*frm, "showThumbnailsBox");
    auto* memory = test::child<QSpinBox>(*frm, "thumbnailMemoryBox");
    auto* fileList = test::child<explorer::ShellListView>(*frm, "fileList");
    // Nothing stored yet: shown, 128 MB.
    EXPECT_TRUE(showThumbnails->isChecked());
    EXPECT_EQ(memory->value(), 128);
    EXPECT_TRUE(fileList->thumbnailsShown());
    // Megabytes become bytes by a shift of 20 bits: 128 << 20 is 134217728.
    EXPECT_EQ(fileList->thumbnailMemory().maxBytes(), qint64(128) << 20);

    // A check box may be wider than its indicator and text, and a click in the empty part is
    // ignored. The point 8 pixels from the left, at half height, hits the indicator.
    QTest::mouseClick(showThumbnails, Qt::LeftButton, {}, QPoint(8, showThumbnails->height() / 2));
    EXPECT_FALSE(showThumbnails->isChecked());
    // The default passed is the opposite of the expected value, so a key that was never written
    // makes the check fail.
    EXPECT_FALSE(
        core::IniReadBool(QStringLiteral("Explorer"), QStringLiteral("ShowThumbnails"), true, state.cfgFile));
    EXPECT_FALSE(fileList->thumbnailsShown());

    memory->setValue(64);
    // setValue() doesn't raise editingFinished(), which normally comes with Enter or when the box
    // loses the focus, so it is raised here to have the value stored.
    emit memory->editingFinished();
    EXPECT_EQ(core::IniReadInteger(QStringLiteral("Explorer"), QStringLiteral("ThumbnailMemoryMB"), 0,
                                   state.cfgFile),
              64);
    EXPECT_EQ(fileList->thumbnailMemory().maxBytes(), qint64(64) << 20);
}

TEST_F(ShellTest, ImageViewSettingsAreStoredAndTurningTakesEffectAtOnce) {
    press(frm.get(), "settingsButton");
    auto* autoOrient = test::child<QCheckBox>(*frm, "autoOrientBox");
    auto* interval = test::child<QDoubleSpinBox>(*frm, "slideShowIntervalBox");
    auto* preload = test::child<QSpinBox>(*frm, "preloadMemoryBox");
    auto* wrap = test::child<QCheckBox>(*frm, "wrapBox");
    // Nothing stored yet: the viewer's defaults.
    EXPECT_TRUE(autoOrient->isChecked());
    EXPECT_DOUBLE_EQ(interval->value(), 4.0);
    EXPECT_EQ(preload->value(), 512);
    EXPECT_FALSE(wrap->isChecked());

    // The turning is process-wide: put back whatever happens below.
    const imaging::DecodeFidelity before = imaging::decodeFidelity();
    struct Restore {
        imaging::DecodeFidelity fidelity;
        // The destructor runs however the test is left, also by a failed ASSERT, so later tests in
        // the same process decode with the settings they expect.
        ~Restore() { imaging::setDecodeFidelity(fidelity); }
    } restore{before};
    QTest::mouseClick(autoOrient, Qt::LeftButton, {}, QPoint(8, autoOrient->height() / 2));
    EXPECT_FALSE(
        core::IniReadBool(QStringLiteral("Picture"), QStringLiteral("AutoOrient"), true, state.cfgFile));
    EXPECT_FALSE(imaging::decodeFidelity().autoOrient) << "pictures opened now keep their stored pixels";

    interval->setValue(2.5);
    emit interval->editingFinished();
    preload->setValue(256);
    emit preload->editingFinished();
    QTest::mouseClick(wrap, Qt::LeftButton, {}, QPoint(8, wrap->height() / 2));
    // Read back through the viewer's own loader, which shows that the settings page writes the
    // keys and units the viewer reads: 2.5 seconds in the box arrive as 2500 milliseconds.
    const view::ViewerSettings stored = view::ViewerSettings::load(state.cfgFile);
    EXPECT_EQ(stored.slideShowIntervalMs, 2500);
    EXPECT_EQ(stored.preloadMemoryMb, 256);
    EXPECT_TRUE(stored.wrap);
}

TEST_F(ShellTest, OpenWithPanelShowsOnlyHeaderAndCancelWithoutPlugins) {
    frm->show();
    EXPECT_FALSE(test::child<QWidget>(*frm, "openWithPanel")->isVisible());
    QToolButton openWith;
    controls::setTag(&openWith, 501);
    frm->commands().dispatch(&openWith);
    EXPECT_TRUE(test::child<QWidget>(*frm, "openWithPanel")->isVisible());
    EXPECT_EQ(test::child<QWidget>(*frm, "openWithPanel")->size(), QSize(312, 296));
    EXPECT_EQ(test::child<QLabel>(*frm, "openWithHeader")->text(),
              QStringLiteral("How do you want to open this file?"));
    // The search is limited to the scroll area's content, so buttons elsewhere in the panel, such
    // as Cancel, don't count as entries.
    EXPECT_TRUE(test::child<QScrollArea>(*frm, "openWithList")
                    ->widget()
                    ->findChildren<controls::FlatButton*>()
                    .isEmpty());
    press(frm.get(), "openWithCancelButton");
    EXPECT_FALSE(test::child<QWidget>(*frm, "openWithPanel")->isVisible());
}

TEST_F(ShellTest, DroppedFilesOpenOnlyTheFirst) {
    const QString first = pngFile(QStringLiteral("first.png"), 21, 13);
    const QString second = pngFile(QStringLiteral("second.png"), 50, 50);
    const QString third = pngFile(QStringLiteral("third.png"), 60, 60);
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    // Starting on the explorer makes the later page check meaningful: the drop itself has to bring
    // the image view forward.
    test::child<QStackedWidget>(*frm, "pages")->setCurrentWidget(test::child<QWidget>(*frm, "explorerPage"));

    // The events hold just a pointer to this object, so it must outlive both of them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(third)});
    const QPointF at(200, 200);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frm.get(), &enter);
    // In a real drag the drop follows only when the enter event was accepted. sendEvent() delivers
    // the drop regardless, so the acceptance is checked on its own.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frm.get(), &drop);
    test::waitForPictures(*frm);
    // The three pictures differ in size, so 21 by 13 identifies the first one as the picture
    // shown.
    EXPECT_EQ(state.currentPicture.size(), QSize(21, 13));
    EXPECT_EQ(currentPage(), QStringLiteral("imageViewPage"));
    EXPECT_EQ(test::child<view::ImageViewPage>(*frm, "imageViewPage")->sideBarFolder(), dir.path());

    // Nothing dropped: nothing opened.
    frm->openDroppedFiles({});
    // An empty list must leave the shown picture alone and not reach for a first entry that isn't
    // there.
    EXPECT_EQ(state.currentPicture.size(), QSize(21, 13));
}
