/*
 * Checks how a plug-in's argument template and a file list become the calls of its program.
 * batchToolCalls cuts the template into pieces and fills in the placeholders, giving one list per
 * call, and process::toolWords turns such a list into the words the program receives. The table of
 * cases compares the words after both steps; the last test looks at the pieces alone.
 */
#include "batch/BatchToolCalls.h"

#include "process/CommandLineWords.h"

#include <gtest/gtest.h>

namespace lumeno::batch {
namespace {

const QString kProgram = QStringLiteral("/opt/tool/convert-it");

// The words each call's program receives.
QList<QStringList> wordsOfCalls(const BatchTool& tool, const QStringList& entries, const QString& outputDir) {
    QList<QStringList> words;
    // The last argument is the path that takes the place of {LUMENO} in mode 1.
    for (const QStringList& call :
         batchToolCalls(tool, entries, outputDir, QStringLiteral("/usr/lib/lumeno2/lumeno2"))) {
        words << process::toolWords(tool.executable, call);
    }
    return words;
}

TEST(BatchToolCalls, PiecesPlaceholdersAndModes) {
    const QStringList three{"/p/a.jpg", "/p/b c.jpg", "/p/d.jpg"};
    const QStringList two{"/p/a.jpg", "/p/b c.jpg"};
    // The first template cuts into seven pieces, three of them empty, which leaves four words per
    // call. The slashes in /out/ cut nothing, so the folder has to go in after the cutting. A
    // piece with blanks stays one word in mode 0, while in mode 1 "-in {FILES}" becomes -in and
    // one word per file.
    const struct {
        const char* what;
        const char* argumentTemplate;
        int mode;
        QStringList entries;
        const char* outputDir;
        // One inner list per call, in order; an empty outer list means that nothing is run.
        QList<QStringList> words;
    } cases[] = {
        {"one call per file, cut at / and #, empty pieces dropped",
         "#-i#{files}//-o#{OutputDir}/",
         0,
         three,
         "/out/",
         {{"-i", "/p/a.jpg", "-o", "/out/"},
          {"-i", "/p/b c.jpg", "-o", "/out/"},
          {"-i", "/p/d.jpg", "-o", "/out/"}}},
        {"a piece with blanks stays one word", "-q {FILES} x", 0, {"/p/a.jpg"}, "/out/", {{"-q /p/a.jpg x"}}},
        {"{Lumeno} is left alone per file",
         "{LUMENO}#{Files}",
         0,
         {"/p/a.jpg"},
         "/o",
         {{"{LUMENO}", "/p/a.jpg"}}},
        {"all files in one parameter become words",
         "-in {FILES}#{lumeno}#{outputdir}",
         1,
         two,
         "/my out/",
         {{"-in", "/p/a.jpg", "/p/b c.jpg", "/usr/lib/lumeno2/lumeno2", "/my out/"}}},
        {"another mode runs nothing", "{FILES}", 2, two, "/o", {}},
        {"no files, no per-file calls", "{FILES}", 0, {}, "/o", {}},
        // Names and folders come from outside: they never add, split or join words.
        {"a quote in a name", "{FILES}", 0, {"/p/x\" -delete \"y.jpg"}, "/o", {{"/p/x\" -delete \"y.jpg"}}},
        {"quotes in names, all files",
         "{FILES}",
         1,
         {"/p/x\" \"y.jpg", "/p/z\\"},
         "/o",
         {{"/p/x\" \"y.jpg", "/p/z\\"}}},
        {"a folder named like a placeholder",
         "{OutputDir}#{FILES}",
         0,
         {"/p/a.jpg"},
         "/{FILES}/",
         {{"/{FILES}/", "/p/a.jpg"}}},
        {"the template's own quotes keep their meaning",
         "\"-o={OutputDir}\"",
         0,
         {"/p/a.jpg"},
         "/o u\"t/",
         {{"-o=/o u\"t/"}}},
    };
    for (const auto& c : cases) {
        const BatchTool tool{kProgram, QString::fromUtf8(c.argumentTemplate), c.mode};
        EXPECT_EQ(wordsOfCalls(tool, c.entries, QString::fromUtf8(c.outputDir)), c.words) << c.what;
    }
}

TEST(BatchToolCalls, PlainTemplatePiecesAreHandedOverUnchanged) {
    // Pieces without placeholders are the plug-in's own words, passed as written.
    const auto calls =
        batchToolCalls({kProgram, QStringLiteral("-a \"b c\"#-d"), 1}, {}, QString(), QString());
    // Mode 1 makes its single call even for an empty file list, where mode 0 makes none.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], (QStringList{"-a \"b c\"", "-d"}));
}

} // namespace
} // namespace lumeno::batch
