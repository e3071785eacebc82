/*
 * Checks how the argument strings given for a tool turn into the words the tool sees. A table
 * feeds toolWords with arguments and compares the resulting list, and a second test calls
 * joinCommandLine and splitCommandLineMsvc directly to see the line in between. No process is
 * started, so a failure here points at the quoting rules.
 */
#include "process/CommandLineWords.h"

#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::process;

namespace {

// The two lists may differ in length: {"a", "", "b"} gives two words, and one argument with quotes
// may give several.
struct WordsCase {
    const char* what;
    QStringList arguments;
    QStringList words;
};

} // namespace

// The words a tool receives: quoted when holding a space and no quote, then split as the
// Microsoft C runtime splits a command line.
TEST(CommandLineWords, JoinThenSplitGivesTheToolsWords) {
    const WordsCase cases[] = {
        {"a path with spaces is one word", {"/home/u/My Photos/a b.jpg"}, {"/home/u/My Photos/a b.jpg"}},
        {"plain words stay", {"-model", "-iso", "x.jpg"}, {"-model", "-iso", "x.jpg"}},
        {"a word with quotes is split by the tool",
         {"-filename<${DateTimeOriginal} \"%f%-c.%e\""},
         {"-filename<${DateTimeOriginal}", "%f%-c.%e"}},
        {"quotes group words the tool sees as one", {"-d \"%Y %m\""}, {"-d", "%Y %m"}},
        {"an empty argument disappears", {"a", "", "b"}, {"a", "b"}},
        {"a tab splits an unquoted word", {"a\tb"}, {"a", "b"}},
        {"backslashes before a quote are halved", {R"(x\\"y z")"}, {R"(x\y z)"}},
        {"an odd backslash escapes the quote", {R"(say\"hi)"}, {R"(say"hi)"}},
        {"backslashes elsewhere are literal", {R"(C:\dir\file)"}, {R"(C:\dir\file)"}},
        {"doubled quotes inside quotes give one", {R"("a""b")"}, {R"(a"b)"}},
        {"a quoted empty word stays", {R"("")"}, {""}},
    };
    for (const WordsCase& c : cases) {
        // The program is passed in but is not part of the result, so the expected words start with
        // the first argument.
        EXPECT_EQ(process::toolWords(QStringLiteral("/usr/bin/tool"), c.arguments), c.words) << c.what;
    }
}

TEST(CommandLineWords, ProgramWithSpacesIsQuotedAndSplitOffWhole) {
    const QString line = process::joinCommandLine(QStringLiteral("/opt/my tools/run"),
                                                  {QStringLiteral("a b"), QStringLiteral("c")});
    // The two parts that hold a space gain quotes and c does not.
    EXPECT_EQ(line, QStringLiteral("\"/opt/my tools/run\" \"a b\" c"));
    EXPECT_EQ(process::splitCommandLineMsvc(line),
              (QStringList{QStringLiteral("/opt/my tools/run"), QStringLiteral("a b"), QStringLiteral("c")}));
}
