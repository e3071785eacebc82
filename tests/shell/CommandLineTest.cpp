#include "shell/CommandLine.h"

#include <gtest/gtest.h>

using lumeno::shell::parseCommandLine;

TEST(CommandLine, OptionsOfTheTable) {
    struct Case {
        QStringList args;
        bool debug;
        bool hasFile;
        QString file;
    };
    const Case cases[] = {
        {{"lumeno2"}, false, false, {}},
        {{"lumeno2", "-d"}, true, false, {}},
        {{"lumeno2", "--debug"}, true, false, {}},
        {{"lumeno2", "-f", "/p/a b.jpg"}, false, true, "/p/a b.jpg"},
        {{"lumeno2", "--file=/p/x.png"}, false, true, "/p/x.png"},
        {{"lumeno2", "--filename=/p/y.png", "-d"}, true, true, "/p/y.png"},
        {{"lumeno2", "photo.jpg"}, false, false, {}}, // a bare name is ignored
        {{"lumeno2", "-f"}, false, false, {}},        // no value: nothing to open
        {{"lumeno2", "-x", "--other=1"}, false, false, {}},
    };
    for (const Case& c : cases) {
        const auto o = parseCommandLine(c.args);
        EXPECT_EQ(o.debug, c.debug) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.hasFile, c.hasFile) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.file, c.file) << c.args.join(' ').toStdString();
    }
}
