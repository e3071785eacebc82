// Python settings pages: started with the configuration file and waited for; the shipped PNG
// Optimizer page run headless, changing its one value and nothing else of the file.
#include "plugins/SettingsProgram.h"

#include "core/UserError.h"
#include "plugins/PluginDescriptor.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumeno::plugins {
namespace {

// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    // The members are initialised before the body runs, so the old value is saved before qputenv
    // replaces it. had_ tells an unset variable from one set to an empty value, because qgetenv
    // returns an empty array for both.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    // Runs when the scope is left by an exception too, as in the test where python3 cannot start,
    // so later tests find the environment as it was.
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The script sleeps 0.3 seconds before it appends to the file, so reading the result right after
// the call works only if the call blocks until the script ends. A count of 2 in sys.argv means the
// script and one argument: the spaces in "page settings.py" and "my cfg" split neither path.
TEST(PythonSettingsPage, RunsWithTheConfigurationFileAndIsWaitedFor) {
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("plugins/page settings.py"));
    QDir().mkpath(dir.filePath(QStringLiteral("plugins")));
    test::writeBytes(
        script,
        "import sys, time\n"
        "time.sleep(0.3)\n"
        "open(sys.argv[1], 'a').write('[Plugin: T]\\nSeen=%d %s\\n' % (len(sys.argv), sys.argv[0]))\n");
    // Only the folder is made here. The script's append mode creates the file, so the expected
    // text is its whole content.
    const QString cfg = dir.filePath(QStringLiteral("my cfg/Lumeno2.cfg"));
    QDir().mkpath(QFileInfo(cfg).path());
    runPythonSettingsPage(script, cfg);
    EXPECT_EQ(test::readBytes(cfg), "[Plugin: T]\nSeen=2 " + script.toUtf8() + "\n");

    // The settings page named by the descriptor, in the plug-ins folder.
    test::writeBytes(dir.filePath(QStringLiteral("plugins/p.ini")),
                     "[Config]\nGUI=2\nGUI_File=page settings.py\n");
    const PluginDescriptor plugin{
        1, QStringLiteral("p.ini"), dir.filePath(QStringLiteral("plugins/p.ini")), {}};
    const SettingsPageFile page = settingsPageOf(plugin, dir.filePath(QStringLiteral("plugins")));
    EXPECT_EQ(page.kind, SettingsPageKind::PythonProgram);
    EXPECT_EQ(page.path, script);
    // The descriptor stays the same while the file behind it is rewritten, so settingsPageOf has
    // to read the file at the time of the call. GUI=0 and GUI=3 give no page even though GUI_File
    // names one.
    for (const auto& [gui, kind] :
         {std::pair{"1", SettingsPageKind::Script}, std::pair{"0", SettingsPageKind::None},
          std::pair{"3", SettingsPageKind::None}}) {
        test::writeBytes(plugin.path, "[Config]\nGUI=" + QByteArray(gui) + "\nGUI_File=s.pas\n");
        EXPECT_EQ(settingsPageOf(plugin, dir.filePath(QStringLiteral("plugins"))).kind, kind) << gui;
    }
}

TEST(PythonSettingsPage, AnInterpreterThatCannotStartIsReported) {
    QTemporaryDir dir;
    // The search path holds nothing but an empty folder, so python3 cannot be found. Declared
    // after dir, this object is destroyed first and PATH is back before the folder is removed.
    const ScopedEnvironment emptyPath("PATH", dir.path().toUtf8());
    try {
        runPythonSettingsPage(dir.filePath(QStringLiteral("page.py")), dir.filePath(QStringLiteral("c.cfg")));
        // A call that returned normally would otherwise pass, since the only other check sits in
        // the handler.
        ADD_FAILURE() << "python3 started without a search path";
    } catch (const core::UserError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Failed to execute \"python3\", error code: 2"));
    }
}

// The shipped page, as the program starts it, told its value through the environment.
class ShippedPngSettings : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test starts in an empty folder without a
    // configuration file.
    QTemporaryDir dir;
    QString script() const { return test::programDir() + QStringLiteral("/plugins/optipng-settings.py"); }
    QString cfg() const { return dir.filePath(QStringLiteral("Lumeno2.cfg")); }
    // The script inherits the variable from this process. As runPythonSettingsPage waits for the
    // script to end, the variable can be taken away again on return.
    void apply(const QByteArray& value) {
        const ScopedEnvironment headless("LUMENO_PLUGIN_SETTINGS_VALUE", value);
        runPythonSettingsPage(script(), cfg());
    }
};

TEST_F(ShippedPngSettings, WritesItsValueAndKeepsEveryOtherLine) {
    ASSERT_TRUE(QFileInfo::exists(script()));
    // Exact bytes before and after one run with the same value. In the second case the new entry
    // goes right behind Other=x, ahead of the comment and the blank line, and the Arguments entry
    // of [Zed] stays. Byte arrays are compared because the last case holds bytes that are not
    // valid UTF-8 and must not be converted.
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"the entry replaced in place, names in any case, line ends kept",
         "; settings\r\n[Settings]\r\nStartup=Image\r\n\r\n[plugin: png "
         "optimizer]\r\nLevel=3\r\narguments=-o1#{FILES}\r\n"
         "Tail=1\r\n\r\n[Paths]\r\noptipng=/usr/bin/optipng\r\n",
         "; settings\r\n[Settings]\r\nStartup=Image\r\n\r\n[plugin: png "
         "optimizer]\r\nLevel=3\r\narguments=-o7#-dir#{OutputDir}#{FILES}\r\n"
         "Tail=1\r\n\r\n[Paths]\r\noptipng=/usr/bin/optipng\r\n"},
        {"added after the section's last entry",
         "[Plugin: PNG Optimizer]\nOther=x\n; note\n\n[Zed]\nArguments=not this one\n",
         "[Plugin: PNG Optimizer]\nOther=x\nArguments=-o7#-dir#{OutputDir}#{FILES}\n; "
         "note\n\n[Zed]\nArguments=not this one\n"},
        {"a new section at the end, the last line ended", "[Settings]\nStartup=Explorer",
         "[Settings]\nStartup=Explorer\n[Plugin: PNG Optimizer]\nArguments=-o7#-dir#{OutputDir}#{FILES}\n"},
        {"a commented-out entry is no entry", "[Plugin: PNG Optimizer]\n;Arguments=old\n",
         "[Plugin: PNG Optimizer]\nArguments=-o7#-dir#{OutputDir}#{FILES}\n;Arguments=old\n"},
        {"text in another encoding survives", "[Albums]\nName=Caf\xe9 \xc3\xa9t\xe9\n",
         "[Albums]\nName=Caf\xe9 \xc3\xa9t\xe9\n[Plugin: PNG "
         "Optimizer]\nArguments=-o7#-dir#{OutputDir}#{FILES}\n"},
    };
    for (const auto& c : cases) {
        test::writeBytes(cfg(), c.before);
        // Owner-only rights differ from what a new file usually gets, so a page that replaced the
        // file without carrying over its rights would fail the check below.
        QFile::setPermissions(cfg(), QFile::ReadOwner | QFile::WriteOwner);
        apply("-o7#-dir#{OutputDir}#{FILES}");
        EXPECT_EQ(test::readBytes(cfg()), c.after) << c.what;
        // Qt also reports flags for the current user, which repeat the owner's here; the mask
        // drops them so that the comparison sees the owner, group and other bits.
        const QFile::Permissions kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                        QFile::WriteOther;
        EXPECT_EQ(QFile::permissions(cfg()) & kept, QFile::ReadOwner | QFile::WriteOwner) << c.what;
    }
    // Hidden files are listed as well, so a leftover whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Lumeno2.cfg"})
        << "no temporary file left";
}

TEST_F(ShippedPngSettings, AMissingFileIsMadeAndALinkFollowed) {
    apply("-o3#{FILES}");
    EXPECT_EQ(test::readBytes(cfg()), "[Plugin: PNG Optimizer]\nArguments=-o3#{FILES}\n");

    const QString target = dir.filePath(QStringLiteral("real/Lumeno2.cfg"));
    QDir().mkpath(QFileInfo(target).path());
    test::writeBytes(target, "[Settings]\n");
    // QFile::link fails when the link's name is taken, so the file made by the first run has to
    // go.
    QFile::remove(cfg());
    ASSERT_TRUE(QFile::link(target, cfg()));
    apply("-o4#{FILES}");
    // Replacing cfg() with a new file would turn the link into a plain file and leave the target
    // at its one line. The two checks together show that the write went through the link.
    EXPECT_TRUE(QFileInfo(cfg()).isSymLink());
    EXPECT_EQ(test::readBytes(target), "[Settings]\n[Plugin: PNG Optimizer]\nArguments=-o4#{FILES}\n");
}

} // namespace
} // namespace lumeno::plugins
