// The plug-ins in the main window: the settings page's list and Configure, the Open With
// buttons, the command bar and the batch window's tools, from descriptors the tests write.
#include "ShellFixture.h"
#include "batch/BatchWindow.h"
#include "controls/FlatButton.h"
#include "controls/Tag.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "explorer/EntryListModel.h"
#include "explorer/ExplorerPage.h"
#include "explorer/ShellListView.h"
#include "shell/SettingsPage.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace lumeno;

namespace {

// Each test writes its descriptors and settings into the temporary folder first and calls
// loadPlugins(folder()) after that. The base fixture has already built the main window by then, so
// a test can look up its widgets by object name at once.
class PluginHooksTest : public test::ShellTest {
protected:
    // The base SetUp has to run first: it creates frm and puts recorders on the plug-in commands.
    // Setting the two handlers afterwards replaces those recorders, so here Configure and Save
    // Settings do real work instead of adding a name to calls. The lambdas hold the settings page
    // by reference, and it is a child of the same window that holds the handlers.
    void SetUp() override {
        test::ShellTest::SetUp();
        // Configure and the script commands do their own work here.
        auto& settings = *test::child<shell::SettingsPage>(*frm, "settingsPage");
        frm->commands().setHandler(controls::Command::ConfigurePlugin,
                                   [&settings] { settings.configureSelectedPlugin(); });
        frm->commands().setHandler(controls::Command::PluginSetSettings, [&settings] {
            settings.runScriptEntryPoint(QStringLiteral("plugin_SetSettings"));
        });
    }

    QString folder() const { return dir.filePath(QStringLiteral("plugins")); }
    // Puts one descriptor file into the plug-in folder, creating the folder on first use. The
    // tests begin the names with a, b, c and so on and count on the list rows coming out in that
    // order.
    void descriptor(const QString& name, const QByteArray& text) {
        QDir().mkpath(folder());
        test::writeBytes(folder() + QLatin1Char('/') + name, text);
    }
    // The settings file lies in a "cfg" subfolder of the temporary folder, so that folder is made
    // before the write. A test that skips this call starts without a settings file.
    void configuration(const QByteArray& text) {
        QDir().mkpath(state.cfgDir);
        test::writeBytes(state.cfgFile, text);
    }
    // A tool that writes the arguments it was given, as JSON, beside itself.
    QString recorder() {
        // The words go to a .tmp file that os.replace then renames to recorder.out, so a test
        // polling for the result sees no file or a complete one, never half of the JSON.
        // sys.argv[1:] leaves out the script's own path.
        return test::writePythonScript(dir.filePath(QStringLiteral("tools/recorder")),
                                       "import json, os, sys\n"
                                       "out = sys.argv[0] + '.out'\n"
                                       "open(out + '.tmp', 'w').write(json.dumps(sys.argv[1:]))\n"
                                       "os.replace(out + '.tmp', out)\n");
    }
    // Gives an empty list when the file is not there yet, and also when the tool was run without
    // arguments. A caller waiting for a non-empty list must therefore expect at least one word,
    // and must delete the file of an earlier run first.
    QStringList recorded() const {
        QFile f(dir.filePath(QStringLiteral("tools/recorder.out")));
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        QStringList words;
        for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).array()) {
            words << v.toString();
        }
        return words;
    }
    // Searches below the scroll area's content widget, so only buttons inside the Open With list
    // count. The result is a snapshot: take it after loadPlugins, since the buttons come from the
    // descriptors.
    QList<controls::FlatButton*> openWithButtons() const {
        return test::child<QScrollArea>(*frm, "openWithList")
            ->widget()
            ->findChildren<controls::FlatButton*>();
    }
    // The row counts from 0 while the ID column counts from 1, so selectPlugin(1) picks the
    // plug-in shown with ID 2. This only makes the row current; Configure is a separate click.
    void selectPlugin(int row) {
        auto* list = test::child<QTreeWidget>(*frm, "pluginList");
        list->setCurrentItem(list->topLevelItem(row));
    }
};

// Follows an [OpenWith] entry from the descriptor to the running tool. N_Exec names a key in the
// [Paths] section, N_Caption labels the button and N_Params is split at each | into the arguments,
// with the selected file put in.
TEST_F(PluginHooksTest, OpenWithButtonsRunTheirToolOnTheSelectedFile) {
    // Both descriptors say Exec=Rec, so this one entry sends both buttons to the recorder script.
    configuration("[Paths]\nRec=" + recorder().toUtf8() + "\n");
    // The empty piece between the two bars is dropped: "-i|{FileName}||-q" must reach the tool as
    // three words, -i, the path and -q.
    descriptor(QStringLiteral("a-first.ini"),
               "[Config]\nDisplayName=First plug\nEngineType=1\nInternalName=First\n"
               "[OpenWith]\n1_Exec=Rec\n1_Caption=Record\n1_Params=-i|{FileName}||-q\n");
    // This descriptor has an entry 2 and no entry 1, which shows that the numbering need not start
    // at 1. Of its two parameters the first becomes the path and the second must arrive as the
    // literal text {FILENAME}.
    descriptor(QStringLiteral("b-second.ini"),
               "[Config]\nDisplayName=Second plug\nEngineType=1\nInternalName=Second\n"
               "[OpenWith]\n2_Exec=Rec\n2_Caption=Record twice\n"
               "2_Params={filename}|{FILENAME}\n");
    frm->loadPlugins(folder());
    frm->show();

    auto* list = test::child<QTreeWidget>(*frm, "pluginList");
    // A fatal check, because the lines below use the item at row 1 without testing it for null.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("ID"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Plugin name"));
    EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("Plugin File"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("2"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Second plug"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("b-second.ini"));

    const QList<controls::FlatButton*> buttons = openWithButtons();
    ASSERT_EQ(buttons.size(), 2);
    // The object name joins InternalName and the entry number, and the tag is the entry number
    // alone: InternalName=Second with entry 2 gives "Second_2" and tag 2.
    EXPECT_EQ(buttons[0]->objectName(), QStringLiteral("First_1"));
    EXPECT_EQ(buttons[1]->objectName(), QStringLiteral("Second_2"));
    EXPECT_EQ(controls::tagOf(buttons[0]), 1);
    EXPECT_EQ(controls::tagOf(buttons[1]), 2);
    EXPECT_EQ(buttons[1]->caption(), QStringLiteral("Record twice"));
    EXPECT_EQ(buttons[1]->height(), 30);

    // The space in the file name matters: the path has to stay one argument and must not be split
    // into "my" and "photo.png".
    const QString photo = pngFile(QStringLiteral("my photo.png"), 8, 6);
    auto& explorer = *test::child<explorer::ExplorerPage>(*frm, "explorerPage");
    explorer.setTreePath(dir.path());
    auto* fileList = test::child<explorer::ShellListView>(explorer, "fileList");
    // The folder is read in the background.
    ASSERT_TRUE(test::spinUntil(
        [fileList] { return fileList->captions().contains(QStringLiteral("my photo.png")); }));
    fileList->selectPath(photo);
    ASSERT_EQ(explorer.selectedPath(), photo);
    // Pairs a button's index with the exact words its tool must receive.
    for (const auto& [button, words] :
         {std::pair{0, QStringList{"-i", photo, "-q"}}, std::pair{1, QStringList{photo, "{FILENAME}"}}}) {
        // Without this the second round would find the first button's output still there, stop
        // waiting at once and compare the wrong words.
        QFile::remove(dir.filePath(QStringLiteral("tools/recorder.out")));
        // A temporary button carrying tag 501 is enough to open the panel, because dispatch works
        // from the sender's tag. The panel is opened anew in each round, since a click on a tool
        // hides it.
        QToolButton openWith;
        controls::setTag(&openWith, 501);
        frm->commands().dispatch(&openWith);
        ASSERT_TRUE(test::child<QWidget>(*frm, "openWithPanel")->isVisible());
        emit buttons[button]->clicked();
        // Checked before waiting for the tool, so the panel must close on the click itself and not
        // when the tool ends.
        EXPECT_FALSE(test::child<QWidget>(*frm, "openWithPanel")->isVisible());
        EXPECT_TRUE(test::spinUntil([&] { return !recorded().isEmpty(); })) << button;
        EXPECT_EQ(recorded(), words);
    }
}

// With several files selected the tool is started once per file, not once with all of them. The
// script notes only its first argument, so a single run with both paths would leave one note and
// fail the count.
TEST_F(PluginHooksTest, OpenWithRunsTheToolOnEachSelectedFile) {
    // Each run leaves the file it was given in a note of its own.
    const QString notes = dir.filePath(QStringLiteral("notes"));
    QDir().mkpath(notes);
    // Each note is named after the process id, which keeps runs going on at the same time from
    // overwriting each other. As in recorder(), the rename makes a note appear only when it is
    // complete.
    const QString tool = test::writePythonScript(dir.filePath(QStringLiteral("tools/each")),
                                                 "import os, sys\n"
                                                 "out = os.path.join(" +
                                                     QByteArray("'") + notes.toUtf8() +
                                                     "', str(os.getpid()))\n"
                                                     "open(out + '.tmp', 'w').write(sys.argv[1])\n"
                                                     "os.replace(out + '.tmp', out)\n");
    configuration("[Paths]\nEach=" + tool.toUtf8() + "\n");
    descriptor(QStringLiteral("a-first.ini"),
               "[Config]\nDisplayName=First plug\nEngineType=1\nInternalName=First\n"
               "[OpenWith]\n1_Exec=Each\n1_Caption=Each\n1_Params={FileName}\n");
    frm->loadPlugins(folder());
    frm->show();
    // Three files are made and only the first and third get selected, so a tool run on the whole
    // folder would be noticed.
    const QStringList photos{pngFile(QStringLiteral("one.png"), 8, 6),
                             pngFile(QStringLiteral("two.png"), 8, 6),
                             pngFile(QStringLiteral("three.png"), 8, 6)};
    auto& explorer = *test::child<explorer::ExplorerPage>(*frm, "explorerPage");
    explorer.setTreePath(dir.path());
    auto* fileList = test::child<explorer::ShellListView>(explorer, "fileList");
    ASSERT_TRUE(
        test::spinUntil([fileList] { return fileList->captions().contains(QStringLiteral("two.png")); }));
    QAbstractItemView* view = fileList->currentView();
    // Gives the centre of a file's item in viewport coordinates, which is why the clicks below are
    // sent to the viewport and not to the view. The file must already be in the model, hence the
    // wait above.
    const auto pointOf = [fileList, view](const QString& path) {
        return view->visualRect(fileList->model()->indexOf(path)).center();
    };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pointOf(photos[0]));
    // Ctrl adds the third file to the selection; a plain click would replace the first one.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, pointOf(photos[2]));

    QTest::mouseClick(test::child<QPushButton>(explorer, "openWithButton"), Qt::LeftButton);
    ASSERT_TRUE(test::child<QWidget>(*frm, "openWithPanel")->isVisible());
    emit openWithButtons().at(0)->clicked();
    // Reads the notes finished so far. The runs may end in any order, so the paths are sorted:
    // one.png comes before three.png, which is also the order of the expected list.
    const auto given = [&notes] {
        QStringList files;
        for (const QFileInfo& note : QDir(notes).entryInfoList(QDir::Files)) {
            if (note.suffix().isEmpty()) { // not a note still being written
                files << QString::fromUtf8(test::readBytes(note.filePath()));
            }
        }
        files.sort();
        return files;
    };
    EXPECT_TRUE(test::spinUntil([&] { return given().size() == 2; }));
    EXPECT_EQ(given(), (QStringList{photos[0], photos[2]}));
}

// Takes Configure through its outcomes: nothing selected, a plug-in without a page, a Python page
// (GUI=2), a script page (GUI=1), a script file that is missing, and python3 not found. The steps
// share one settings file and one message list, so their order matters.
TEST_F(PluginHooksTest, ConfigureRunsThePythonPageAndWaitsForIt) {
    // The page sleeps 0.3 seconds before it writes, so its result can be read right after the
    // click only if Configure waited for the process. It appends to the file named in its first
    // argument, which keeps what the file already holds.
    const QString page =
        test::writePythonScript(folder() + QStringLiteral("/my page.py"),
                                "import sys, time\ntime.sleep(0.3)\n"
                                "open(sys.argv[1], 'a').write('[Plugin: P]\\nArguments=-new\\n')\n");
    descriptor(QStringLiteral("a.ini"), "[Config]\nDisplayName=No page\n");
    descriptor(QStringLiteral("b.ini"), "[Config]\nDisplayName=P\nGUI=2\nGUI_File=my page.py\n");
    descriptor(QStringLiteral("c.ini"), "[Config]\nDisplayName=Script\nGUI=1\nGUI_File=page.pas\n");
    descriptor(QStringLiteral("d.ini"), "[Config]\nDisplayName=Missing\nGUI=1\nGUI_File=gone.pas\n");
    // The main block at the end builds the page when the script is run. plugin_SetSettings is only
    // declared then and writes its entry later, when Save Settings is clicked.
    test::writeBytes(folder() + QStringLiteral("/page.pas"),
                     "procedure plugin_SetSettings;\n"
                     "begin\n"
                     "  SetIniString('Plugin: Script', 'Arguments', 'saved', CFGFile);\n"
                     "end;\n"
                     "begin\n"
                     "  LQP_SetTitle('Script page');\n"
                     "  LQP_CreateLabel('Built by the script', 10, 10, CfgPanel);\n"
                     "end.\n");
    // An unrelated entry, read back below to show that configuring a plug-in leaves the rest of
    // the file alone.
    configuration("[Settings]\nStartup=Explorer\n");
    frm->loadPlugins(folder());
    frm->show();
    emit test::child<controls::FlatButton>(*frm, "pluginsSectionButton")->clicked();
    auto* configure = test::child<controls::FlatButton>(*frm, "configurePluginButton");

    // No row is selected yet, so this click must only give the first message expected below.
    emit configure->clicked();
    selectPlugin(1);
    emit configure->clicked();
    // Read with no waiting loop on purpose: this is the check that Configure blocks until the page
    // has ended.
    EXPECT_EQ(
        core::IniFile(state.cfgFile).readString(QStringLiteral("Plugin: P"), QStringLiteral("Arguments"), {}),
        QStringLiteral("-new"));
    EXPECT_EQ(
        core::IniFile(state.cfgFile).readString(QStringLiteral("Settings"), QStringLiteral("Startup"), {}),
        QStringLiteral("Explorer"));
    selectPlugin(0);
    emit configure->clicked();
    // Exactly two messages after three clicks: the Python page in between must add none.
    EXPECT_EQ(dialogs->record->messages,
              (QStringList{"Select a plugin in the list first.", "The plugin \"No page\" has no settings."}));

    // A script page: built on the plug-in panel and shown; "Save Settings" calls its procedure.
    dialogs->record->messages.clear();
    selectPlugin(2);
    emit configure->clicked();
    EXPECT_TRUE(dialogs->record->messages.isEmpty()) << dialogs->record->messages.join(u'|').toStdString();
    auto* panel = test::child<QWidget>(*frm, "pluginPanel");
    auto* settingsPage = test::child<QWidget>(*frm, "settingsPage");
    // isVisibleTo asks whether the section would show if the settings page did, so the answer does
    // not depend on which page the window has in front.
    EXPECT_TRUE(test::child<QWidget>(*frm, "pluginSettingsSection")->isVisibleTo(settingsPage));
    EXPECT_EQ(test::child<QLabel>(*frm, "pluginHeaderTitle")->text(), QStringLiteral("Script page"));
    QStringList texts;
    for (const QLabel* label : panel->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Built by the script"))) << texts.join(u'|').toStdString();
    // The click reaches the script through the PluginSetSettings handler set in SetUp, which runs
    // plugin_SetSettings by name.
    emit test::child<controls::FlatButton>(*frm, "savePluginSettingsButton")->clicked();
    EXPECT_EQ(core::IniFile(state.cfgFile)
                  .readString(QStringLiteral("Plugin: Script"), QStringLiteral("Arguments"), {}),
              QStringLiteral("saved"));

    // A page whose script is missing says so; the procedures of the page run last are gone.
    emit test::child<controls::FlatButton>(*frm, "pluginsSectionButton")->clicked();
    selectPlugin(3);
    emit configure->clicked();
    ASSERT_EQ(dialogs->record->messages.size(), 1);
    EXPECT_TRUE(dialogs->record->messages.front().contains(QStringLiteral("gone.pas")));
    EXPECT_FALSE(test::child<QWidget>(*frm, "pluginSettingsSection")->isVisibleTo(settingsPage));
    // The failed load must also have dropped the earlier script. Were it still loaded, this click
    // would save again instead of reporting an unknown procedure.
    emit test::child<controls::FlatButton>(*frm, "savePluginSettingsButton")->clicked();
    EXPECT_EQ(dialogs->record->messages.back(), QStringLiteral("Unknown procedure"));

    // python3 not to be found: reported, nothing else changes.
    dialogs->record->messages.clear();
    // PATH belongs to the whole process, so it is kept here and put back below. The checks in
    // between are EXPECT, which do not leave the test, so the restoring line is reached even when
    // they fail.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8());
    selectPlugin(1);
    emit configure->clicked();
    EXPECT_EQ(dialogs->record->messages,
              QStringList{QStringLiteral("Failed to execute \"python3\", error code: 2")});
    qputenv("PATH", path);
    Q_UNUSED(page);
}

// Uses the descriptors from the program folder instead of written ones. What they yield depends on
// the tools installed on the machine, so expectations are worked out with findExecutable.
TEST_F(PluginHooksTest, ShippedDescriptorsFillAFreshConfigurationTheCommandBarAndTheBatchTools) {
    for (const char* name : {"exiftool.ini", "jpegoptim.ini", "image-editors.ini"}) {
        QDir().mkpath(folder());
        ASSERT_TRUE(QFile::copy(test::programDir() + QStringLiteral("/plugins/") + QLatin1String(name),
                                folder() + QLatin1Char('/') + QLatin1String(name)));
    }
    // Makes sure that every entry read below was put there by loadPlugins and not by an earlier
    // step.
    ASSERT_FALSE(QFileInfo::exists(state.cfgFile));
    frm->loadPlugins(folder());

    const core::IniFile cfg(state.cfgFile);
    const QString jpegoptim = QStandardPaths::findExecutable(QStringLiteral("jpegoptim"));
    // jpegoptim has to be installed for this test; without it the later comparisons would have
    // nothing to compare with.
    ASSERT_FALSE(jpegoptim.isEmpty());
    EXPECT_EQ(cfg.readString(QStringLiteral("Paths"), QStringLiteral("jpegoptim"), {}), jpegoptim);
    EXPECT_EQ(cfg.readString(QStringLiteral("Paths"), QStringLiteral("ExifTool"), {}),
              QStandardPaths::findExecutable(QStringLiteral("exiftool")));
    // The default arguments are stored as one string with # between the words and the placeholders
    // still unfilled.
    EXPECT_EQ(cfg.readString(QStringLiteral("Plugin: JPEG Optimizer"), QStringLiteral("Arguments"), {}),
              QStringLiteral("--dest={OutputDir}#--overwrite#--force#--preserve#--totals#{FILES}"));
    const bool hasGimp = !QStandardPaths::findExecutable(QStringLiteral("gimp")).isEmpty();
    // GIMP is optional: its path entry must exist exactly when the program is found, so a missing
    // tool leaves no empty entry behind.
    EXPECT_EQ(cfg.value(QStringLiteral("Paths"), QStringLiteral("GIMP")).has_value(), hasGimp);

    auto* bar = test::child<QComboBox>(*frm, "toolBox");
    // Of the three descriptors only ExifTool belongs in the command bar; the JPEG tool appears in
    // the batch window instead, as checked below.
    ASSERT_EQ(bar->count(), 1);
    EXPECT_EQ(bar->itemText(0), QStringLiteral("ExifTool"));
    QStringList captions;
    for (const controls::FlatButton* b : openWithButtons()) {
        captions << b->caption();
    }
    // Compares two truth values, so it fails both when the button is missing although display is
    // installed and when it is there although display is not.
    EXPECT_TRUE(captions.contains(QStringLiteral("ImageMagick Display")) ==
                !QStandardPaths::findExecutable(QStringLiteral("display")).isEmpty());

    frm->commands().setHandler(controls::Command::OpenBatchWindow, [] {});
    QWidget* batch = frm->batchWindow();
    batch->show();
    auto* tools = test::child<QComboBox>(*batch, "pluginBox");
    ASSERT_EQ(tools->count(), 1);
    EXPECT_EQ(tools->itemText(0), QStringLiteral("JPEG Optimizer (lossless)"));
    batch->hide();
}

} // namespace
