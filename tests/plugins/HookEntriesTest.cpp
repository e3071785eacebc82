// The plug-in list and the entries each hook offers, from descriptors and configurations the
// tests write.
#include "plugins/HookEntries.h"

#include "core/IniFile.h"
#include "plugins/FreshConfiguration.h"
#include "plugins/OpenWithCall.h"
#include "plugins/PluginDescriptor.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumeno::plugins {
namespace {

// Gives each test its own temporary folder with a plugins directory, a tools directory and a
// configuration file, all written by the test itself. A test writes descriptors and a [Paths]
// section, lists the plug-ins, and passes that list with the configuration to the functions that
// build the hook entries. The last test leaves this folder aside and checks the descriptors in the
// program folder.
class PluginFolder : public testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.filePath(QStringLiteral("plugins")); }
    QString cfgFile() const { return dir.filePath(QStringLiteral("Lumeno2.cfg")); }

    // Creates the plugins folder on demand, so a test can remove it and go on writing descriptors.
    QString descriptor(const QString& name, const QByteArray& text) {
        QDir().mkpath(folder());
        const QString path = folder() + QLatin1Char('/') + name;
        test::writeBytes(path, text);
        return path;
    }
    // An existing executable file standing for a tool.
    QString tool(const QString& name) {
        return test::writePythonScript(dir.filePath(QStringLiteral("tools/") + name), "print('run')\n");
    }
    void configuration(const QByteArray& text) { test::writeBytes(cfgFile(), text); }
    // Builds a new IniFile on each call, so a test that rewrites the configuration does not go on
    // using an object made before the change.
    core::IniFile cfg() const { return core::IniFile(cfgFile()); }
};

// The files are created in the order zeta, Alpha, beta, so ids 1 to 3 in name order cannot come
// from the order of creation. A descriptor without DisplayName is still listed, with an empty
// name.
TEST_F(PluginFolder, DescriptorsAreNumberedByFileName) {
    descriptor(QStringLiteral("zeta.ini"), "[Config]\nDisplayName=Zeta\n");
    descriptor(QStringLiteral("Alpha.ini"), "[Config]\nDisplayName=Alpha\n");
    descriptor(QStringLiteral("beta.ini"), "[Config]\n");
    descriptor(QStringLiteral("readme.txt"), "[Config]\nDisplayName=Not one\n");
    // A directory is not a descriptor even when its name ends in .ini, and the search does not go
    // down into subfolders.
    QDir().mkpath(folder() + QStringLiteral("/folder.ini"));
    QDir().mkpath(folder() + QStringLiteral("/sub"));
    test::writeBytes(folder() + QStringLiteral("/sub/inner.ini"), "[Config]\nDisplayName=Inner\n");

    const std::vector<PluginDescriptor> plugins = listPlugins(folder());
    // Stops the test on a wrong count, because the loop below uses the same index for the three
    // expected rows.
    ASSERT_EQ(plugins.size(), 3u);
    const struct {
        int id;
        const char* file;
        const char* name;
    } expected[] = {{1, "Alpha.ini", "Alpha"}, {2, "beta.ini", ""}, {3, "zeta.ini", "Zeta"}};
    for (size_t i = 0; i < plugins.size(); ++i) {
        EXPECT_EQ(plugins[i].id, expected[i].id);
        EXPECT_EQ(plugins[i].fileName, QLatin1String(expected[i].file));
        EXPECT_EQ(plugins[i].displayName, QLatin1String(expected[i].name));
        EXPECT_EQ(plugins[i].path, folder() + QLatin1Char('/') + QLatin1String(expected[i].file));
    }
    // A folder that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(listPlugins(dir.filePath(QStringLiteral("missing"))).empty());
}

// All three hook sections name the same existing tool and have a caption, so EngineType is the
// only thing that decides whether an entry appears.
TEST_F(PluginFolder, EngineTypeFlagsChooseTheHooks) {
    const QString exe = tool(QStringLiteral("t"));
    configuration("[Paths]\nT=" + exe.toUtf8() + "\n");
    const QByteArray hooks = "[OpenWith]\n1_Exec=T\n1_Caption=Open\n"
                             "[CommandBar]\n1_Exec=T\n1_Caption=Bar\n"
                             "[BatchConverter]\n1_Exec=T\n1_Caption=Batch\n";
    // The flags go by position from the left: the first turns on open-with, the fifth the batch
    // tools, the seventh the command bar. 1000001 therefore gives the first and the last, and
    // 00001 gives only batch. A string that ends early leaves the later hooks off, and the other
    // positions offer none of these three: 0111110 yields batch alone.
    const struct {
        const char* engineType;
        bool openWith, batch, commandBar;
    } cases[] = {
        {"1000001", true, false, true}, {"0000100", false, true, false}, {"00001", false, true, false},
        {"1", true, false, false},      {"", false, false, false},       {"0111110", false, true, false},
        {"x", false, false, false},
    };
    for (const auto& c : cases) {
        // Clears the previous case, so exactly one descriptor is present and each count is 0 or 1.
        QDir(folder()).removeRecursively();
        descriptor(QStringLiteral("p.ini"),
                   "[Config]\nEngineType=" + QByteArray(c.engineType) + "\n" + hooks);
        const auto plugins = listPlugins(folder());
        EXPECT_EQ(openWithEntries(plugins, cfg()).size(), c.openWith ? 1u : 0u) << c.engineType;
        EXPECT_EQ(batchToolEntries(plugins, cfg()).size(), c.batch ? 1u : 0u) << c.engineType;
        EXPECT_EQ(commandBarEntries(plugins, cfg()).size(), c.commandBar ? 1u : 0u) << c.engineType;
    }
    // Without the key nothing is offered ("0").
    QDir(folder()).removeRecursively();
    descriptor(QStringLiteral("p.ini"), "[Config]\n" + hooks);
    EXPECT_TRUE(openWithEntries(listPlugins(folder()), cfg()).empty());
}

// Of the seven numbered entries only the first qualifies. The others lack a [Paths] key (2), an
// existing file (3), a caption (4) or a tool name (7), or point at a directory (5). Entry 6 has
// both a tool and a caption and must not appear either.
TEST_F(PluginFolder, AnEntryNeedsAnExistingToolAndACaption) {
    const QString exe = tool(QStringLiteral("editor"));
    configuration("[Paths]\nEditor=" + exe.toUtf8() + "\nGone=" + dir.filePath("gone").toUtf8() +
                  "\nFolder=" + dir.path().toUtf8() + "\n");
    descriptor(QStringLiteral("a.ini"), "[Config]\nEngineType=1\nInternalName=Ed\n[OpenWith]\n"
                                        "1_Exec=Editor\n1_Caption=Edit\n"
                                        "2_Exec=NotInPaths\n2_Caption=No path\n"
                                        "3_Exec=Gone\n3_Caption=Missing file\n"
                                        "4_Exec=Editor\n4_Params={FileName}\n"
                                        "5_Exec=Folder\n5_Caption=A folder\n"
                                        "6_Exec=Editor\n6_Caption=Sixth\n"
                                        "7_Caption=No tool\n");
    const auto entries = openWithEntries(listPlugins(folder()), cfg());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].caption, QStringLiteral("Edit"));
    // The button name joins InternalName and the entry's own number with an underscore.
    EXPECT_EQ(entries[0].buttonName, QStringLiteral("Ed_1"));
    EXPECT_EQ(entries[0].number, 1);
    EXPECT_EQ(toolPath(cfg(), QStringLiteral("editor")), exe) << "names compare without case";
    // An empty tool name gives an empty path.
    EXPECT_TRUE(toolPath(cfg(), QString()).isEmpty());
}

// Both plug-ins set flags one, five and seven, so each hook offers one entry from each. Results
// follow the plug-in list first: First's entry 2 comes before Second's entry 1. A gap in the
// numbering does no harm, as First has no entry 1 under [OpenWith].
TEST_F(PluginFolder, TwoPluginsKeepTheirIdsAndEntriesInOrder) {
    const QString exe = tool(QStringLiteral("x"));
    // A batch entry's Params value is a key, not the template itself. Second's 1_Params=args is
    // looked up in [Plugin: Second], without regard to case, and yields -a#{FILES}.
    configuration("[Paths]\nX=" + exe.toUtf8() + "\n[Plugin: Second]\nArgs=-a#{FILES}\n");
    descriptor(QStringLiteral("1-first.ini"),
               "[Config]\nDisplayName=First\nEngineType=1000101\nInternalName=First\n"
               "[OpenWith]\n2_Exec=X\n2_Caption=First two\n"
               "[CommandBar]\n1_Exec=X\n1_Caption=Shell\n1_UseCMD=1\n"
               "[BatchConverter]\n1_Exec=X\n1_Caption=No template\n1_Params=Missing\n");
    descriptor(QStringLiteral("2-second.ini"),
               "[Config]\nDisplayName=Second\nEngineType=1000101\nInternalName=Second\nExecuteMode=1\n"
               "[OpenWith]\n1_Exec=X\n1_Caption=Second one\n"
               "[CommandBar]\n1_Exec=X\n1_Caption=Run\n"
               "[BatchConverter]\n1_Exec=X\n1_Caption=Batch\n1_Params=args\n");
    const auto plugins = listPlugins(folder());

    const auto openWith = openWithEntries(plugins, cfg());
    ASSERT_EQ(openWith.size(), 2u);
    EXPECT_EQ(openWith[0].pluginId, 1);
    EXPECT_EQ(openWith[0].buttonName, QStringLiteral("First_2"));
    EXPECT_EQ(openWith[1].pluginId, 2);
    EXPECT_EQ(openWith[1].buttonName, QStringLiteral("Second_1"));

    const auto bar = commandBarEntries(plugins, cfg());
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].caption, QStringLiteral("Shell"));
    // The flag comes from 1_UseCMD=1 in First; Second leaves the key out and gets false.
    EXPECT_TRUE(bar[0].useCommandProcessor);
    EXPECT_EQ(bar[1].executable, exe);
    EXPECT_FALSE(bar[1].useCommandProcessor);

    const auto batch = batchToolEntries(plugins, cfg());
    ASSERT_EQ(batch.size(), 2u);
    // The key Missing has no value in the configuration, so the template is empty, yet the entry
    // is still offered.
    EXPECT_EQ(batch[0].argumentTemplate, QString());
    // First has no ExecuteMode key, which reads as 0.
    EXPECT_EQ(batch[0].executeMode, 0);
    EXPECT_EQ(batch[1].caption, QStringLiteral("Batch"));
    EXPECT_EQ(batch[1].argumentTemplate, QStringLiteral("-a#{FILES}"));
    EXPECT_EQ(batch[1].executeMode, 1);
}

// The placeholder matches in any letter case, but only its first occurrence in the whole template
// is replaced, not the first in each argument: {FILENAME} in the second case stays as text. Empty
// pieces between or around bars are dropped, and quotes are ordinary characters. The template is
// cut before the file name goes in, otherwise /p/a|b.png would become two arguments.
TEST(OpenWithArguments, TemplatesCutAtBarsWithTheFirstPlaceholderReplaced) {
    const QString file = QStringLiteral("/p/My Photo.jpg");
    const struct {
        const char* argumentTemplate;
        QStringList arguments;
    } cases[] = {
        {"-i|{FileName}||-q", {"-i", "/p/My Photo.jpg", "-q"}},
        {"{filename}|--also={FILENAME}", {"/p/My Photo.jpg", "--also={FILENAME}"}},
        {"--in={FileNAME},{fileName}", {"--in=/p/My Photo.jpg,{fileName}"}},
        {"|-v|", {"-v"}},
        {"", {}},
        {"\"quoted words\"", {"\"quoted words\""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(openWithArguments(QString::fromUtf8(c.argumentTemplate), file), c.arguments)
            << c.argumentTemplate;
    }
    // A bar in the file's own name does not cut it.
    EXPECT_EQ(openWithArguments(QStringLiteral("-i|{FileName}"), QStringLiteral("/p/a|b.png")),
              (QStringList{"-i", "/p/a|b.png"}));
}

TEST_F(PluginFolder, OpenWithCallReadsTheDescriptorAndPathsAtClick) {
    const QString exe = tool(QStringLiteral("viewer"));
    configuration("[Paths]\nViewer=" + exe.toUtf8() + "\n");
    descriptor(QStringLiteral("v.ini"), "[Config]\nEngineType=1\n[OpenWith]\n"
                                        "3_Exec=Viewer\n3_Caption=View\n3_Params=--fit|{FileName}\n");
    const auto plugins = listPlugins(folder());
    // The arguments after the list are the plug-in id and the entry number, 1 and 3 here. The
    // number is the one written in the descriptor, not an index into the entries offered.
    const auto call = openWithCall(plugins, 1, 3, QStringLiteral("/a/b.png"), cfg());
    ASSERT_TRUE(call.has_value());
    EXPECT_EQ(call->executable, exe);
    EXPECT_EQ(call->arguments, (QStringList{"--fit", "/a/b.png"}));
    // No plug-in has id 2, so there is no call to make.
    EXPECT_FALSE(openWithCall(plugins, 2, 3, QStringLiteral("/a/b.png"), cfg()).has_value());
    // The same list, id and number now give nothing: the tool must exist when the call is built,
    // not just when the plug-ins were listed.
    QFile::remove(exe);
    EXPECT_FALSE(openWithCall(plugins, 1, 3, QStringLiteral("/a/b.png"), cfg()).has_value());
}

// Covers the three outcomes in turn: a new file is written, an existing file is kept, and no file
// is made when no tool is found. The order matters, since the second and third parts reuse or
// delete what the earlier ones left behind.
TEST_F(PluginFolder, AFreshConfigurationGetsTheToolsFoundAndTheirTemplates) {
    // The trailing slash matters to this test, which appends bin/helper directly. The descriptor's
    // relative path bin/helper is expected to resolve against the same folder.
    const QString program = dir.filePath(QStringLiteral("program/"));
    const QString found = test::writePythonScript(program + QStringLiteral("bin/helper"), "pass\n");
    descriptor(QStringLiteral("a.ini"),
               "[Config]\nDisplayName=Found\nEngineType=00001\n"
               "[Paths]\nHelper=bin/helper\nPython=python3\nAbsent=no-such-program-here\n"
               "[BatchConverter]\n1_Exec=Helper\n1_Caption=H\n1_Params=Arguments\n"
               "2_Exec=Absent\n2_Caption=A\n2_Params=Other\n"
               "[Defaults]\nArguments=-x#{FILES}\nOther=-y\n");
    // Names Helper a second time with another path. The value expected below is still the one
    // found through a.ini.
    descriptor(QStringLiteral("b.ini"), "[Config]\nDisplayName=Later\n[Paths]\nHelper=/elsewhere/helper\n");
    const auto plugins = listPlugins(folder());

    ASSERT_TRUE(fillFreshConfiguration(plugins, program, cfgFile()));
    const core::IniFile written = cfg();
    EXPECT_EQ(written.readString(QStringLiteral("Paths"), QStringLiteral("Helper"), {}), found);
    // A bare program name is searched for on PATH. Where python3 is not installed both sides are
    // empty, so the comparison still holds.
    EXPECT_EQ(written.readString(QStringLiteral("Paths"), QStringLiteral("Python"), {}),
              QStandardPaths::findExecutable(QStringLiteral("python3")));
    // Asks for the optional value, because readString with an empty default could not tell a
    // missing key from an empty one.
    EXPECT_FALSE(written.value(QStringLiteral("Paths"), QStringLiteral("Absent")).has_value());
    // The section is named after DisplayName; this descriptor has no InternalName. The text is
    // copied from [Defaults] under the key that 1_Params names.
    EXPECT_EQ(written.readString(QStringLiteral("Plugin: Found"), QStringLiteral("Arguments"), {}),
              QStringLiteral("-x#{FILES}"));
    // Other belongs to entry 2, whose tool Absent was not found, so its template is not written.
    EXPECT_FALSE(written.value(QStringLiteral("Plugin: Found"), QStringLiteral("Other")).has_value());

    // An existing configuration is the user's: left alone.
    configuration("[Settings]\nStartup=Image\n");
    EXPECT_FALSE(fillFreshConfiguration(plugins, program, cfgFile()));
    // Compares the bytes, so even a rewrite that kept the same settings but changed the layout
    // would fail.
    EXPECT_EQ(test::readBytes(cfgFile()), QByteArray("[Settings]\nStartup=Image\n"));

    // Nothing found: no file is made.
    QFile::remove(cfgFile());
    QFile::remove(found);
    // Removes a.ini and b.ini too; a.ini names python3, which could still be found and cause a
    // file to be written.
    QDir(folder()).removeRecursively();
    descriptor(QStringLiteral("c.ini"), "[Paths]\nAbsent=no-such-program-here\n");
    EXPECT_FALSE(fillFreshConfiguration(listPlugins(folder()), program, cfgFile()));
    EXPECT_FALSE(QFileInfo::exists(cfgFile()));
}

TEST(ShippedPlugins, TheProgramFolderHoldsThemInListOrder) {
    const auto plugins = listPlugins(test::programDir() + QStringLiteral("/plugins"));
    QStringList names;
    for (const PluginDescriptor& plugin : plugins) {
        names << plugin.displayName;
    }
    // The whole list is compared, so adding, removing or renaming a shipped descriptor, or
    // changing its place in the order, means updating this line.
    EXPECT_EQ(names, (QStringList{"ExifTool", "Image Editors", "JPEG Optimizer", "PNG Optimizer"}));
    for (const PluginDescriptor& plugin : plugins) {
        const QString internalName =
            core::IniFile(plugin.path)
                .readString(QStringLiteral("Config"), QStringLiteral("InternalName"), {});
        // Button names have the form Ed_1, so an underscore inside InternalName would leave more
        // than one place to split name from number, and an empty one would leave nothing before
        // it.
        EXPECT_FALSE(internalName.isEmpty() || internalName.contains(QLatin1Char('_')))
            << plugin.fileName.toStdString();
    }
}

} // namespace
} // namespace lumeno::plugins
