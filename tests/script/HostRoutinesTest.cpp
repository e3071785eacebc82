// The routines, constants, variables and controls the program gives settings scripts, each
// exercised by a script on a real panel.
#include "script/HostRoutines.h"

#include "SettingsPageFixture.h"
#include "controls/TitledPanel.h"
#include "core/IniFile.h"
#include "script/IniRegistry.h"
#include "support/TestFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace lumeno;

namespace {

// Runs a script whose main body shows its findings through ShowMessage.
QStringList shown(test::SettingsPageFixture& page, const QString& body, const QString& declarations = {}) {
    // Declarations go in front of the main body, so a test can add variables and procedures. The
    // result of runText is not looked at because a fault arrives as a message too and so shows up
    // in the list the caller compares.
    page.runText(declarations + QStringLiteral("\nbegin\n") + body + QStringLiteral("\nend.\n"));
    return page.takeMessages();
}

} // namespace

TEST(HostRoutines, DeclarationsAreTakenAsWritten) {
    // Every declaration parses as given (odd spacing and the missing ";" included) and the
    // script sees it under that name with that many parameters.
    test::SettingsPageFixture page;
    // Adding or removing a host routine means changing this number as well.
    EXPECT_EQ(script::hostDeclarations().size(), 21);
    EXPECT_TRUE(page.runText(QStringLiteral("begin end.")));
    EXPECT_TRUE(page.takeMessages().isEmpty());
    // GetIniString takes four arguments elsewhere in these tests. Leaving out the last one shows
    // that the parameter count comes from the parsed declaration and that the fault names the
    // routine as declared.
    const QStringList faults = shown(page, QStringLiteral("GetIniString('a', 'b', 'c')"));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("Invalid number of parameters for 'GetIniString'")))
        << faults[0].toStdString();
}

// StrReplace changes each match and ignores case, so 'aAa' becomes 'bbb' and both TO and to become
// x, while AnsiContainsStr minds the case. ExtractFilePath accepts both kinds of slash, keeps the
// last one, and gives nothing for a bare name, which is why the expected text ends in a bar.
TEST(HostRoutines, TextReplaceAndContainsRoutines) {
    test::SettingsPageFixture page;
    EXPECT_EQ(shown(page, QStringLiteral("ShowMessage(StrReplace('aAa', 'a', 'b'));"
                                         "ShowMessage(StrReplace('Path\\TO\\to', 'to', 'x'));"
                                         "if AnsiContainsStr('Abc', 'b') then ShowMessage('has b');"
                                         "if not AnsiContainsStr('Abc', 'B') then ShowMessage('no B');"
                                         "ShowMessage(ExtractFilePath('/home/user/file.txt') + '|' + "
                                         "ExtractFilePath('C:\\x\\y.exe') + '|' + ExtractFilePath('name'));"
                                         "ShowMessage(GetSystemFolder)")),
              QStringList({"bbb", "Path\\x\\x", "has b", "no B", "/home/user/|C:\\x\\|", "/usr/bin"}));
}

TEST(HostRoutines, IniRoutinesReadAndWriteTheConfiguration) {
    test::SettingsPageFixture page;
    // An entry the script does not touch; it is read back at the end to show that the script's
    // writes leave other sections alone.
    core::IniWriteString(QStringLiteral("Other"), QStringLiteral("Keep"), QStringLiteral("me"),
                         page.state.cfgFile);
    // The entry is written as 'Plugin: X' and 'Arguments' and read back in small letters, so names
    // match in any case. Level is doubled to 14, which shows that GetIniInt gives the script a
    // number it can calculate with.
    EXPECT_EQ(shown(page, QStringLiteral(
                              "SetIniString('Plugin: X', 'Arguments', '-a#{FILES}', CFGFile);"
                              "SetIniInt('Plugin: X', 'Level', 7, CFGFile);"
                              "ShowMessage(GetIniString('plugin: x', 'arguments', 'none', CFGFile));"
                              "ShowMessage(IntToStr(GetIniInt('Plugin: X', 'Level', 0, CFGFile) * 2));"
                              "ShowMessage(GetIniString('Plugin: X', 'Missing', 'default', CFGFile));"
                              "SetIniString('Plugin: X', 'Flag', '1', CFGFile);"
                              "if GetIniBool('Plugin: X', 'Flag', False, CFGFile) then ShowMessage('true');"
                              "if not GetIniBool('Plugin: X', 'Nothing', False, CFGFile) then "
                              "ShowMessage('default false')")),
              QStringList({"-a#{FILES}", "14", "default", "true", "default false"}));
    // Reading the values through the program's own IniFile shows that scripts and program agree on
    // the file and its format.
    const core::IniFile ini(page.state.cfgFile);
    EXPECT_EQ(ini.readString(QStringLiteral("Plugin: X"), QStringLiteral("Arguments"), {}),
              QStringLiteral("-a#{FILES}"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Plugin: X"), QStringLiteral("Level"), 0), 7);
    EXPECT_EQ(ini.readString(QStringLiteral("Other"), QStringLiteral("Keep"), {}), QStringLiteral("me"));
}

TEST(HostRoutines, RegistryRoutinesReadTheRegistryFile) {
    test::SettingsPageFixture page;
    // The registry is a text file in the configuration folder, with full key paths as section
    // names. An entry called @ holds a key's default value, which a script asks for with an empty
    // value name.
    test::writeBytes(script::IniRegistry::fileIn(page.state.cfgDir),
                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vendor\\Tool]\nPath=/opt/tool/bin\n@=default text\n"
                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Tool 1.0]\nInstallDir=/opt/t1\n"
                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Tool 2.0]\nInstallDir=/opt/t2\n"
                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Zeta]\nInstallDir=/opt/z\n"
                     "[HKEY_CURRENT_USER\\Software\\Vendor]\nName=user\n");
    // s is a global variable, so Show can print what the routine left in it. The routine runs
    // while the argument of Show is worked out, which means s is already filled when the body of
    // Show reads it.
    const QString declarations =
        QStringLiteral("var s: string;\nprocedure Show(found: Boolean);\nbegin\n"
                       "  if found then ShowMessage('yes:' + s) else ShowMessage('no:' + s)\nend;");
    // RegQueryStringValue empties s when nothing is found, so 'old' becomes "no:". The search
    // differs: 'Tool' matches Tool 1.0 and Tool 2.0 but not Zeta, the last subkey, so the answer
    // is False while s holds /opt/t2. 'Zet' matches that last subkey and gives True. 'tool'
    // matches nothing, as case counts here, and s keeps 'old'.
    EXPECT_EQ(shown(page,
                    QStringLiteral(
                        "Show(RegQueryStringValue(HKLM, 'SOFTWARE\\Vendor\\Tool', 'Path', s));"
                        "Show(RegQueryStringValue(HKLM, 'software\\vendor\\tool', '', s));"
                        "s := 'old'; Show(RegQueryStringValue(HKLM, 'SOFTWARE\\Vendor\\Tool', 'Missing', s));"
                        "Show(RegQueryStringValue(HKCU, 'Software\\Vendor', 'Name', s));"
                        "Show(RegQueryStringValue(HKCR, 'Software\\Vendor', 'Name', s));"
                        // The last subkey listed decides the answer; the text is the last match's.
                        "s := 'old'; Show(RegQueryStringValueSearchKey(HKLM, 'SOFTWARE\\Apps', 'Tool', "
                        "'InstallDir', s));"
                        "s := 'old'; Show(RegQueryStringValueSearchKey(HKLM, 'SOFTWARE\\Apps', 'Zet', "
                        "'InstallDir', s));"
                        "s := 'old'; Show(RegQueryStringValueSearchKey(HKLM, 'SOFTWARE\\Apps', 'tool', "
                        "'InstallDir', s));"
                        "ShowMessage(IntToHex(HKCR, 8) + ' ' + IntToHex(HKCU, 8) + ' ' + IntToHex(HKLM, 8) + "
                        "' ' + IntToHex(HKU, 8))"),
                    declarations),
              QStringList({"yes:/opt/tool/bin", "yes:default text", "no:", "yes:user", "no:", "no:/opt/t2",
                           "yes:/opt/z", "no:old", "80000000 80000001 80000002 80000003"}));
}

TEST(HostRoutines, FilesVersionsAndTranslations) {
    test::SettingsPageFixture page;
    const QString text = page.folder.filePath(QStringLiteral("plain.txt"));
    test::writeBytes(text, "no version here");
    // The file is named Texts.lng, yet the script below also asks for texts.lng and must find it,
    // even on a file system that minds the case.
    test::writeBytes(page.folder.filePath(QStringLiteral("program/plugins/Texts.lng")),
                     "[Translation_DEU]\nhello=Hallo\n[Translation_FRA]\nhello=Bonjour\n");
    // The language picks the section, here [Translation_DEU], so the script gets Hallo and not
    // Bonjour.
    page.script->setLanguage(QStringLiteral("DEU"));
    const QString versioned = QStringLiteral(LUMENO_VERSION_FIXTURE);
    // The three paths are put in by one call of arg, which fills the places in a single pass, so a
    // percent sign inside a path is not taken for another place. A file without a version gives an
    // empty text, made visible by the brackets. An unknown key or a missing language file gives
    // back the first argument, 'Hello'.
    EXPECT_EQ(
        shown(page,
              QStringLiteral(
                  "if FileExists('%1') then ShowMessage('exists');"
                  "if not FileExists('%1.missing') then ShowMessage('missing');"
                  "if not FileExists(GetAppDirectory + 'plugins') then ShowMessage('folders are no files');"
                  "ShowMessage(GetAppDirectory);"
                  "ShowMessage('[' + GetFileVersion('%1') + ']');"
                  "ShowMessage(GetFileVersion('%2'));"
                  "ShowMessage(GetFileVersion('%3'));"
                  "ShowMessage(TranslatePluginUI('Hello', 'hello', 'texts.lng'));"
                  "ShowMessage(TranslatePluginUI('Hello', 'other', 'Texts.lng'));"
                  "ShowMessage(TranslatePluginUI('Hello', 'hello', 'missing.lng'))")
                  .arg(text, versioned, QCoreApplication::applicationFilePath())),
        QStringList({"exists", "missing", "folders are no files",
                     page.folder.path() + QStringLiteral("/program/"), "[]", "3.14.15.926",
                     QStringLiteral(LUMENO_VERSION) + QStringLiteral(".0"), "Hallo", "Hello", "Hello"}));
}

TEST(HostRoutines, SetScaledSizeFollowsThePixelsPerInch) {
    // The factor moves in steps and is not the plain ratio to 96: 300 gives 16 × 3 = 48 where the
    // ratio would give 50, and 400 gives 16 × 4 = 64 where it would give about 67. At 110 the size
    // stays 16.
    const std::pair<int, int> table[] = {{96, 16},  {120, 20}, {144, 24}, {168, 28}, {192, 32},
                                         {240, 40}, {110, 16}, {300, 48}, {400, 64}, {480, 80}};
    for (const auto& [ppi, expected] : table) {
        EXPECT_EQ(script::scaledSize(16, ppi), expected) << ppi;
    }
    // Halves go to the even neighbour.
    EXPECT_EQ(script::scaledSize(2, 120), 2); // 2.5
    // Going up here while 2.5 goes down tells rounding to the even neighbour apart from a rule
    // that takes halves in one direction.
    EXPECT_EQ(script::scaledSize(6, 120), 8); // 7.5
    EXPECT_EQ(script::scaledSize(1, 150), 2); // 1.5
    EXPECT_EQ(script::scaledSize(3, 140), 4); // 4.5
    EXPECT_EQ(script::scaledSize(7, 500), 7); // outside the table: unchanged
    test::SettingsPageFixture page;
    // The resolution depends on the screen the tests run on, so the expected size is calculated
    // from the panel and not written down as a number.
    const int expected = script::scaledSize(16, page.panel->logicalDpiX());
    EXPECT_EQ(shown(page, QStringLiteral("ShowMessage(IntToStr(SetScaledSize(16)))")),
              QStringList({QString::number(expected)}));
}

TEST(HostRoutines, BoundVariablesAreTheProgramsOwn) {
    test::SettingsPageFixture page;
    // Copied before the script runs, so that the checks below can compare with the path as it was.
    const QString cfg = page.state.cfgFile;
    // The replace call turns the bare comparison into an if statement, so the script that runs
    // shows the word 'same'. CfgDir ends in a slash, as ExtractFilePath keeps it, which is why
    // appending 'sub/' gives a proper path.
    EXPECT_EQ(shown(page, QStringLiteral("ShowMessage(ExtractFilePath(CFGFile) = CfgDir);"
                                         "ShowMessage(ExifToolPath);"
                                         "ShowMessage(CfgPanel.ClassName);"
                                         "ExifToolPath := '/usr/bin/exiftool'; CfgDir := CfgDir + 'sub/'")
                              .replace(QStringLiteral("ShowMessage(ExtractFilePath(CFGFile) = CfgDir)"),
                                       QStringLiteral(
                                           "if ExtractFilePath(CFGFile) = CfgDir then ShowMessage('same')"))),
              QStringList({"same", "/opt/tools/exiftool", "TScrollBox"}));
    // The script's assignments must arrive in the program's own state and not in a copy. CFGFile
    // was not assigned and does not follow the changed CfgDir.
    EXPECT_EQ(page.state.exifToolPath, QStringLiteral("/usr/bin/exiftool"));
    EXPECT_EQ(page.state.cfgDir, QFileInfo(cfg).path() + QStringLiteral("/sub/"));
    EXPECT_EQ(page.state.cfgFile, cfg);
}

TEST(HostRoutines, PageBuildersMakeTheirControls) {
    test::SettingsPageFixture page;
    // Without a shown window the isVisible check would fail, since Qt counts a widget as visible
    // only when its parents are.
    page.window.show();
    // The LQP_ builders take the top before the left, while SetBounds takes the left first. So 10,
    // 20 for the group box becomes x 20 and y 10, and 60, 212 for the button becomes x 212 and y
    // 60.
    ASSERT_TRUE(page.runText(QStringLiteral(
        "var box: TWinControl; l: TLabel; e: TEdit;\nbegin\n"
        "  LQP_SetTitle('My Plugin');\n"
        "  box := LQP_CreateGroupBox('Options', 'OptionsBox', 10, 20, 300, 150, CfgPanel);\n"
        "  l := LQP_CreateLabel('https://example.org/tool', 30, 8, box);\n"
        "  e := TEdit.Create(box); e.Parent := box; e.Name := 'Edit7'; e.SetBounds(8, 60, 200, 24);\n"
        "  LQP_CreateButton('...', 7, True, 60, 212, 30, 24, box);\n"
        "end.")));
    EXPECT_TRUE(page.takeMessages().isEmpty());
    EXPECT_EQ(page.header->text(), QStringLiteral("My Plugin"));
    auto* box = test::child<controls::TitledPanel>(*page.panel, "OptionsBox");
    EXPECT_EQ(box->caption(), QStringLiteral("Options"));
    EXPECT_EQ(box->geometry(), QRect(20, 10, 300, 150));
    EXPECT_TRUE(box->isBorderVisible());
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(box->isVisible());

    auto labels = box->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->geometry().topLeft(), QPoint(8, 30));
    EXPECT_EQ(labels[0]->height(), 24);
    EXPECT_TRUE(labels[0]->alignment() & Qt::AlignVCenter);
    // The click lands near the left edge, half way down the 24 pixels of height, where the text of
    // the label is.
    QTest::mouseClick(labels[0], Qt::LeftButton, {}, QPoint(4, 12));
    EXPECT_EQ(page.openedUrls, QStringList({"https://example.org/tool"}));

    auto* button = box->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->geometry(), QRect(212, 60, 30, 24));
    // The number given to the builder ties the button to its edit: tag 7 belongs to the control
    // named Edit7, whose text the chosen file replaces.
    EXPECT_EQ(button->property("tag").toInt(), 7);
    // Only one answer is queued. The first click uses it up, so the second click gets none, which
    // counts as cancelling.
    page.dialogs->fileAnswers.push_back(QStringLiteral("/data/chosen.exe"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(test::child<QLineEdit>(*box, "Edit7")->text(), QStringLiteral("/data/chosen.exe"));
    // Cancelling the dialog leaves the edit as it was.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(test::child<QLineEdit>(*box, "Edit7")->text(), QStringLiteral("/data/chosen.exe"));
}

TEST(HostRoutines, ALabelClickOpensOnlyAnAddress) {
    // The caption of a label made by LQP_CreateLabel, and what its click opens ("" for nothing).
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org/tool", "https://example.org/tool"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://Example.org/a?b=c", "https://example.org/a?b=c"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"file:///usr/share/doc/lumeno2", "file:///usr/share/doc/lumeno2"},
        {"www.example.org", "http://www.example.org"},
        {"  www.example.org/help  ", "http://www.example.org/help"},
        {"Quality", ""},
        {"Quality:", ""},
        {"Output folder", ""},
        {"1.5", ""},
        {"See www.example.org", ""},
        {"www.example", ""},
        {"http://", ""},
        {"mailto:", ""},
        {"ftp://example.org/file", ""},
        {"javascript:alert(1)", ""},
        {"/usr/share/doc", ""},
    };
    test::SettingsPageFixture page;
    page.window.show();
    for (const auto& [caption, opened] : cases) {
        SCOPED_TRACE(caption);
        // Opened addresses add up in the page, so the list is emptied before the next caption.
        page.openedUrls.clear();
        // The caption is placed between the script's single quotes, so a new case must not contain
        // one. Each run removes the controls of the script before it, which leaves a single label
        // for findChild to find.
        ASSERT_TRUE(page.runText(QStringLiteral("begin LQP_CreateLabel('%1', 0, 0, CfgPanel) end.")
                                     .arg(QString::fromLatin1(caption))));
        auto* label = page.panel->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 12));
        // An empty string in the table starts with the terminating zero, so *opened is false and
        // an empty list is expected.
        EXPECT_EQ(page.openedUrls, *opened ? QStringList({QString::fromLatin1(opened)}) : QStringList());
    }
}

TEST(HostRoutines, ScriptControlsPropertiesAndEvents) {
    test::SettingsPageFixture page;
    page.window.show();
    // Builds the controls through script properties and reads values back the same way. ItemIndex
    // is set before OnChange is assigned, so filling the combo box shows no message. The names are
    // set because the C++ side looks the controls up by them, and CfgPanel.FindComponent finds
    // 'check' in any case, even though the check box was created with the group as its owner.
    ASSERT_TRUE(page.runText(QStringLiteral(
        "var c: TCheckBox; cb: TComboBox; b: TButton; m: TMemo; p: TPanel; g: TGroupBox; s: TScrollBox; w: "
        "TWinControl;\n"
        "    clicks: Integer;\n"
        "procedure Clicked(Sender: TObject);\nbegin\n  Inc(clicks);\n"
        "  ShowMessage(TButton(Sender).Caption + ' ' + IntToStr(clicks) + ' ' + BoolToStr(c.Checked, "
        "True))\nend;\n"
        "procedure Changed(Sender: TObject);\nbegin\n  ShowMessage('now ' + cb.Text)\nend;\n"
        "begin\n"
        "  g := TGroupBox.Create(CfgPanel); g.Parent := CfgPanel; g.Name := 'Group'; g.Caption := 'Group';\n"
        "  g.SetBounds(0, 0, 400, 300);\n"
        "  c := TCheckBox.Create(g); c.Parent := g; c.Name := 'Check'; c.Caption := 'Check me'; c.Checked := "
        "True;\n"
        "  c.SetBounds(10, 20, 150, 24); c.Hint := 'a hint'; c.Font.Color := $0000FF;\n"
        "  cb := TComboBox.Create(g);\n"
        "  with cb do begin Parent := g; Name := 'Combo'; Top := 50; Left := 10; Width := 120;\n"
        "    Items.Add('one'); Items.Add('two'); Items.Add('three'); ItemIndex := 1; OnChange := @Changed "
        "end;\n"
        "  b := TButton.Create(g); b.Parent := g; b.Name := 'Button'; b.Caption := 'Press'; b.Top := 80;\n"
        "  b.OnClick := @Clicked;\n"
        "  m := TMemo.Create(g); m.Parent := g; m.Name := 'Memo'; m.Lines.Add('first'); "
        "m.Lines.Add('second'); m.Top := 110;\n"
        "  p := TPanel.Create(CfgPanel); p.Parent := CfgPanel; p.Name := 'Panel'; p.Caption := 'Panel text'; "
        "p.Left := 410;\n"
        "  p.Visible := False;\n"
        "  s := TScrollBox.Create(CfgPanel); s.Parent := CfgPanel; s.Name := 'Scroll'; s.Top := 310;\n"
        "  w := TWinControl.Create(s); w.Parent := s; w.Name := 'Inner'; w.Enabled := False;\n"
        "  TLabel.Create(nil).Name := 'Orphan';\n"
        "  ShowMessage(IntToStr(cb.Items.Count) + ' ' + cb.Items.Strings[2] + ' ' + cb.Text + ' ' + "
        "IntToStr(m.Lines.Count));\n"
        "  ShowMessage(TCheckBox(CfgPanel.FindComponent('check')).Name + ' ' + "
        "BoolToStr(CfgPanel.FindComponent('None') = nil, True));\n"
        "  ShowMessage(BoolToStr(w.Parent = s, True) + ' ' + IntToStr(c.Left) + ' ' + c.Hint + ' ' + "
        "IntToHex(c.Font.Color, 6))\n"
        "end.")))
        << page.dialogs->record->messages.join(u'|').toStdString();
    // Strings counts from 0, so Strings[2] is three and ItemIndex 1 is two. The final 2 is the
    // number of memo lines, which shows that a new memo starts without any text.
    EXPECT_EQ(page.takeMessages(), QStringList({"3 three two 2", "Check True", "True 10 a hint 0000FF"}));
    auto* check = test::child<QCheckBox>(*page.panel, "Check");
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(check->toolTip(), QStringLiteral("a hint"));
    // Script colours keep red in the lowest byte, as in Delphi, so $0000FF is pure red and not
    // blue.
    EXPECT_EQ(check->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(test::child<QWidget>(*page.panel, "Panel")->isVisible());
    EXPECT_FALSE(test::child<QWidget>(*page.panel, "Inner")->isEnabled());
    EXPECT_FALSE(test::child<QWidget>(*page.panel, "Orphan")->isVisible()); // no parent: not shown
    // It takes three steps up from Inner to Scroll because a Qt scroll area keeps its content
    // widget inside a viewport, and the script's children are placed in that content widget.
    EXPECT_EQ(test::child<QWidget>(*page.panel, "Inner")->parentWidget()->parentWidget()->parentWidget(),
              test::child<QWidget>(*page.panel, "Scroll"));

    // Events run the script's procedures; a click on the check box is seen by the handler.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    // The check box was clicked just before, so c.Checked has already gone from True to False when
    // the handler reads it, giving "Press 1 False".
    QTest::mouseClick(test::child<QPushButton>(*page.panel, "Button"), Qt::LeftButton);
    // The index goes from 1 to 0, a real change, so OnChange runs although no user touched the
    // box.
    test::child<QComboBox>(*page.panel, "Combo")->setCurrentIndex(0);
    EXPECT_EQ(page.takeMessages(), QStringList({"Press 1 False", "now one"}));
}

TEST(HostRoutines, RunDestroysTheControlsOfTheScriptBeforeLastFirst) {
    test::SettingsPageFixture page;
    ASSERT_TRUE(page.runText(QStringLiteral(
        "var i: Integer; l: TLabel;\nbegin\n  for i := 1 to 3 do\n  begin\n"
        "    l := TLabel.Create(CfgPanel); l.Parent := CfgPanel; l.Name := 'L' + IntToStr(i)\n  end\nend.")));
    QStringList destroyed;
    // Only direct children are watched, which are the three labels the script made and any others
    // placed straight on the panel; the names L1 to L3 show the order.
    for (QWidget* w : page.panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The name is copied into the lambda beforehand, because the widget is already being torn
        // down when destroyed is emitted.
        QObject::connect(w, &QObject::destroyed, [&destroyed, name = w->objectName()] { destroyed << name; });
    }
    // Starting another script destroys the old controls, last made first, so a control goes before
    // those that were created ahead of it. The new label is made after that and is the only one
    // left.
    ASSERT_TRUE(page.runText(QStringLiteral("begin LQP_CreateLabel('new', 0, 0, CfgPanel) end.")));
    EXPECT_EQ(destroyed, QStringList({"L3", "L2", "L1"}));
    EXPECT_EQ(page.panel->findChildren<QLabel*>().size(), 1);
}

TEST(HostRoutines, FaultsAreReportedWithTheirPlace) {
    test::SettingsPageFixture page;
    // The unknown name is found before the script starts: 'a' is never shown, and the message
    // gives line and column.
    EXPECT_FALSE(page.runText(QStringLiteral("begin\n  ShowMessage('a');\n  Undefined(1)\nend."),
                              QStringLiteral("broken.pas")));
    EXPECT_EQ(page.takeMessages(),
              QStringList({"broken.pas: line 3, column 3: Unknown identifier 'Undefined'"}));

    // This fault only appears while running, so 'before' is shown first, and the message gives the
    // line without a column.
    EXPECT_FALSE(page.runText(
        QStringLiteral("var i: Integer;\nbegin\n  ShowMessage('before');\n  i := StrToInt('x')\nend."),
        QStringLiteral("late.pas")));
    EXPECT_EQ(page.takeMessages(),
              QStringList({"before", "late.pas: line 4: 'x' is not a valid integer value"}));

    // A script file that cannot be opened is reported as a message as well, with false as the
    // result and no exception.
    EXPECT_FALSE(page.script->run(page.folder.filePath(QStringLiteral("nowhere.pas"))));
    const QStringList missing = page.takeMessages();
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].startsWith(QStringLiteral("Cannot open file"))) << missing[0].toStdString();

    // Entry points: only those the script run last defines.
    EXPECT_FALSE(page.script->callEntryPoint(QStringLiteral("plugin_ShowAbout")));
    EXPECT_EQ(page.takeMessages(), QStringList({"Unknown procedure"}));
    // Defining the procedure does not run it; 'about' appears only through the call below, which
    // also shows that entry points are found in any case.
    ASSERT_TRUE(page.runText(
        QStringLiteral("procedure plugin_ShowAbout; begin ShowMessage('about') end; begin end.")));
    EXPECT_TRUE(page.script->callEntryPoint(QStringLiteral("PLUGIN_SHOWABOUT")));
    // plugin_SetSettings is not defined by this script, so the call is refused even though another
    // entry point exists.
    EXPECT_FALSE(page.script->callEntryPoint(QStringLiteral("plugin_SetSettings")));
    EXPECT_EQ(page.takeMessages(), QStringList({"about", "Unknown procedure"}));
}

// An endless loop ends with an error at the configured budget, and the page works on.
TEST(HostRoutines, TheStepBudgetIsASetting) {
    test::SettingsPageFixture page;
    // Written before the script is run, so the limit is in force when the entry point is called.
    core::IniWriteInteger(QString::fromLatin1(script::SettingsScript::kBudgetSection),
                          QString::fromLatin1(script::SettingsScript::kBudgetKey), 5000, page.state.cfgFile);
    ASSERT_TRUE(page.runText(
        QStringLiteral("procedure plugin_GetSettings;\nbegin\n  while True do ShowMessage('x')\nend;\n"
                       "procedure plugin_ShowAbout; begin ShowMessage('still here') end;\nbegin end.")));
    EXPECT_FALSE(page.script->callEntryPoint(QStringLiteral("plugin_GetSettings")));
    QStringList messages = page.takeMessages();
    // At two steps a turn, 5000 steps allow about 2500 messages. The wide limits keep the test
    // from depending on the exact cost of a turn.
    ASSERT_GT(messages.size(), 1000); // each turn spends two steps: the loop's and the call's
    ASSERT_LT(messages.size(), 5000);
    // The one message that is not x is the error, and the next check wants it last.
    EXPECT_EQ(messages.count(QStringLiteral("x")), messages.size() - 1);
    EXPECT_EQ(messages.last(),
              QStringLiteral(
                  "test.pas: line 3: The script ran longer than its budget of 5000 steps and was stopped"));
    // The steps are counted anew for a call; if the spent budget still applied, this procedure
    // would be stopped at once.
    EXPECT_TRUE(page.script->callEntryPoint(QStringLiteral("plugin_ShowAbout")));
    EXPECT_EQ(page.takeMessages(), QStringList({"still here"}));
}

// The handler frees the very button whose click is being handled. For the script it is gone
// immediately, as FindComponent gives nil, but the Qt object has to live until the button's own
// event code has returned.
TEST(HostRoutines, AHandlerMayFreeItsSender) {
    test::SettingsPageFixture page;
    page.window.show();
    ASSERT_TRUE(page.runText(
        QStringLiteral("procedure Gone(Sender: TObject);\nbegin\n  TButton(Sender).Free;\n"
                       "  if CfgPanel.FindComponent('Once') = nil then ShowMessage('freed')\nend;\n"
                       "var b: TButton;\nbegin\n  b := TButton.Create(CfgPanel); b.Parent := CfgPanel; "
                       "b.Name := 'Once'; b.OnClick := @Gone\nend.")));
    // A QPointer is used to see the deletion without taking part in the ownership; a plain pointer
    // could not be checked afterwards.
    QPointer<QPushButton> button = test::child<QPushButton>(*page.panel, "Once");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(page.takeMessages(), QStringList({"freed"}));
    // The button goes once the click's event is over.
    EXPECT_FALSE(button.isNull());
    // Deferred deletions are carried out by an event loop, and the test is not inside one here, so
    // they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(button.isNull());
}
