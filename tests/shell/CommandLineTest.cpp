/*
 * Feeds whole argument lists, program name first, to parseCommandLine and compares the returned
 * options field by field. Without --reuse one file is taken and further bare names land in
 * ignoredFiles; with it the named files are gathered in files and ignoredFiles stays empty. Each
 * test walks its own table, so a new rule is covered by adding a row.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

using lumeno::shell::parseCommandLine;

TEST(CommandLine, OptionsOfTheTable) {
    struct Case {
        QStringList args;
        bool debug;
        bool hasFile;
        QString file;
        // These defaults let a row end after `file`; such a row still checks that nothing was
        // ignored and that help and version stay off.
        QStringList ignored = {};
        bool help = false;
        bool version = false;
    };
    const Case cases[] = {
        {{"lumeno2"}, false, false, {}},
        {{"lumeno2", "-d"}, true, false, {}},
        {{"lumeno2", "--debug"}, true, false, {}},
        {{"lumeno2", "-f", "/p/a b.jpg"}, false, true, "/p/a b.jpg"},
        {{"lumeno2", "--file=/p/x.png"}, false, true, "/p/x.png"},
        {{"lumeno2", "--filename=/p/y.png", "-d"}, true, true, "/p/y.png"},
        // A bare name opens as -f does (file managers start the program so); the first only.
        {{"lumeno2", "photo.jpg"}, false, true, "photo.jpg"},
        {{"lumeno2", "-d", "/p/a.jpg", "b.png", "c.gif"}, true, true, "/p/a.jpg", {"b.png", "c.gif"}},
        {{"lumeno2", "a.jpg", "-f", "/p/b.png"}, false, true, "/p/b.png", {"a.jpg"}}, // -f wins
        {{"lumeno2", "--", "-odd.jpg"}, false, true, "-odd.jpg"},
        {{"lumeno2", "-f"}, false, false, {}}, // no value: nothing to open
        {{"lumeno2", "-x", "--other=1"}, false, false, {}},
        {{"lumeno2", "--help", "a.jpg"}, false, true, "a.jpg", {}, true, false},
        {{"lumeno2", "-h"}, false, false, {}, {}, true, false},
        {{"lumeno2", "--version"}, false, false, {}, {}, false, true},
    };
    for (const Case& c : cases) {
        const auto o = parseCommandLine(c.args);
        // The joined arguments tell which row failed, as EXPECT_EQ carries on with the rows after
        // it.
        EXPECT_EQ(o.debug, c.debug) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.hasFile, c.hasFile) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.file, c.file) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.ignoredFiles, c.ignored) << c.args.join(' ').toStdString();
        // Help does not drop the file: `--help a.jpg` expects both help and a.jpg.
        EXPECT_EQ(o.help, c.help) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.version, c.version) << c.args.join(' ').toStdString();
    }
}

TEST(CommandLine, ReuseTakesEveryFileNamed) {
    struct Case {
        QStringList args;
        // Order counts: the value of -f leads even when a bare name precedes it, so `a.jpg --reuse
        // -f /p/b.png` gives /p/b.png, then a.jpg.
        QStringList files;
        QString file;
    };
    const Case cases[] = {
        {{"lumeno2", "--reuse", "/p/a.jpg", "b.png", "c.gif"}, {"/p/a.jpg", "b.png", "c.gif"}, "/p/a.jpg"},
        {{"lumeno2", "a.jpg", "--reuse", "-f", "/p/b.png"}, {"/p/b.png", "a.jpg"}, "/p/b.png"},
        {{"lumeno2", "--reuse", "--", "-odd.jpg"}, {"-odd.jpg"}, "-odd.jpg"},
        {{"lumeno2", "--reuse"}, {}, {}}, // brings the running window up
    };
    for (const Case& c : cases) {
        const auto o = parseCommandLine(c.args);
        EXPECT_TRUE(o.reuse) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.files, c.files) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.file, c.file) << c.args.join(' ').toStdString();
        // A lone --reuse has an empty list, so hasFile must be false although reuse is true.
        EXPECT_EQ(o.hasFile, !c.files.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(o.ignoredFiles.isEmpty()) << c.args.join(' ').toStdString();
    }
    // Without it, the files after the first stay unopened, as they always were.
    EXPECT_FALSE(parseCommandLine({"lumeno2", "a.jpg", "b.jpg"}).reuse);
    // Even a.jpg, the name taken, is absent from files here.
    EXPECT_TRUE(parseCommandLine({"lumeno2", "a.jpg", "b.jpg"}).files.isEmpty());
}
