/*
 * Checks the settings store in two layers. The first tests parse text in memory and look at
 * lookups, number and boolean conversion, and the exact text a rewrite gives. The later ones go
 * through the one-shot functions, which take a path, and check the bytes on disk, the folders made
 * on the way and the error raised when a write fails. The last test sends every fuzz seed through
 * parse, write, print and parse again.
 */
#include "core/IniFile.h"

#include "core/UserError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using lumeno::core::IniFile;

namespace {

// A file that can't be opened gives the same empty array as an empty file, so callers must expect
// some content or count what they read.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(IniFile, ReadsTheSyntaxTable) {
    const IniFile ini = IniFile::fromText(QStringLiteral("; comment = not an entry\n"
                                                         "[Settings]\r\n"
                                                         "Startup=Image\n"
                                                         "Url=a=b=c\n"
                                                         "junk line\n"
                                                         "[other]\n"
                                                         "Startup=Explorer\n"));
    // Section and key are both found whatever their case, and the "\r" that ends the section line
    // is not part of its name.
    EXPECT_EQ(ini.readString("settings", "STARTUP", "x"), "Image");
    EXPECT_EQ(ini.readString("Settings", "Url", "x"), "a=b=c"); // key ends at the first "="
    EXPECT_EQ(ini.readString("Other", "startup", "x"), "Explorer");
    EXPECT_EQ(ini.readString("Settings", "missing", "dflt"), "dflt");
    // This is the text before the "=" of the comment line, so it would be the key if comments were
    // split like entries.
    EXPECT_EQ(ini.readString("Settings", "; comment ", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("Nowhere", "Startup", "dflt"), "dflt");
}

TEST(IniFile, IntegerAndBooleanValues) {
    struct Case {
        const char* value;
        int integer;  // read with default -7
        bool boolean; // read with default true
    };
    // An integer must fill the whole value apart from outer spaces, with "$" for hexadecimal:
    // "$FF" gives 255, while "12x" and a number too large for an int give the default -7. A
    // boolean goes by the first character: "1abc" is true and "yes" is false. Only the empty value
    // falls back to the default, true.
    const Case cases[] = {
        {"42", 42, false},
        {"-13", -13, false},
        {"$FF", 255, false},
        {"$ff", 255, false},
        {"1", 1, true},
        {"10", 10, true},
        {"1abc", -7, true},
        {"0", 0, false},
        {"yes", -7, false},
        {"", -7, true},
        {" 5 ", 5, false},
        {"$", -7, false},
        {"99999999999", -7, false},
        {"$G1", -7, false},
        {"12x", -7, true},
        {"true", -7, false},
    };
    for (const Case& c : cases) {
        const IniFile ini = IniFile::fromText(QStringLiteral("[S]\nk=%1\n").arg(QLatin1String(c.value)));
        EXPECT_EQ(ini.readInteger("S", "k", -7), c.integer) << c.value;
        EXPECT_EQ(ini.readBool("S", "k", true), c.boolean) << c.value;
    }
    // With no section at all both reads return what the caller passed. The boolean default is
    // false here, as the table used true throughout.
    const IniFile empty = IniFile::fromText({});
    EXPECT_EQ(empty.readInteger("S", "k", 3), 3);
    EXPECT_FALSE(empty.readBool("S", "k", false));
}

TEST(IniFile, RewriteKeepsOrderCommentsAndUnknownLines) {
    IniFile ini =
        IniFile::fromText(QStringLiteral("; my settings\n[A]\nx=1\nnot an entry\ny=2\n\n[B]\nz=3\n"));
    ini.writeString("a", "X", "10");  // replaced in place, key keeps its spelling
    ini.writeString("A", "w", "new"); // appended at the end of its section
    ini.writeInteger("C", "n", -5);   // new section at the end of the file
    ini.writeBool("B", "flag", true);
    // Line ends become "\r\n" although the input had "\n". The new key w lands after y=2 but
    // before the blank line, so the gap between the sections stays where it was.
    EXPECT_EQ(ini.toText(),
              QStringLiteral("; my settings\r\n[A]\r\nx=10\r\nnot an entry\r\ny=2\r\nw=new\r\n\r\n"
                             "[B]\r\nz=3\r\nflag=1\r\n[C]\r\nn=-5\r\n"));
}

TEST(IniFile, SectionReadsInFileOrder) {
    const IniFile ini = IniFile::fromText(QStringLiteral("[Paths]\nzeta=/z\nAlpha=/a b/c\n[x]\nq=1\n"));
    const auto entries = ini.sectionEntries("paths");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "zeta");
    EXPECT_EQ(entries[1].second, "/a b/c");
    EXPECT_EQ(ini.sectionKeys("PATHS"), QStringList({"zeta", "Alpha"}));
    EXPECT_TRUE(ini.sectionEntries("missing").empty());
}

TEST(IniFile, OneShotWritesCreateFoldersAndReadBack) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/deep/er/Lumeno2.cfg";
    EXPECT_EQ(lumeno::core::IniReadString("Settings", "Startup", "Explorer", path), "Explorer");
    EXPECT_FALSE(QFile::exists(path)); // reading creates nothing
    lumeno::core::IniWriteString("Settings", "Startup", "Image", path);
    lumeno::core::IniWriteInteger("Printer", "PrintSize", 1, path);
    EXPECT_EQ(lumeno::core::IniReadString("settings", "startup", "Explorer", path), "Image");
    EXPECT_EQ(lumeno::core::IniReadInteger("Printer", "PrintSize", 2, path), 1);
    EXPECT_EQ(readAll(path), QByteArray("[Settings]\r\nStartup=Image\r\n[Printer]\r\nPrintSize=1\r\n"));
    // Nothing but the settings file is left in the folder: the temporary was renamed over it.
    EXPECT_EQ(QDir(dir.path() + "/deep/er").entryList(QDir::Files | QDir::Hidden),
              QStringList({"Lumeno2.cfg"}));
}

TEST(IniFile, FailedWriteRaisesAndKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Lumeno2.cfg";
    // A read-only folder refuses the temporary file (root ignores modes, so use a file as folder).
    const QString blocked = dir.path() + "/file-not-folder/Lumeno2.cfg";
    // The unnamed QFile closes at the end of this statement and leaves a plain file, which can't
    // be turned into the folder that the blocked path needs.
    QFile(dir.path() + "/file-not-folder").open(QIODevice::WriteOnly);
    EXPECT_THROW(lumeno::core::IniWriteString("Settings", "Startup", "Explorer", blocked),
                 lumeno::core::UserError);
    // Replacing the file with a folder of that name makes the rename fail.
    QFile::remove(path);
    // The folder also gets a child, so it is not empty and can't give way to a renamed file.
    QDir().mkpath(path + "/x");
    EXPECT_THROW(lumeno::core::IniWriteString("Settings", "Startup", "Explorer", path),
                 lumeno::core::UserError);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// The fuzz target's seeds and findings: each parses, and a value written survives the rewrite.
TEST(IniFile, FuzzSeedsAndFindingsRoundTrip) {
    QDirIterator seeds(QStringLiteral(LUMENO_FUZZ_SEEDS "/ini"), QDir::Files);
    int count = 0;
    while (seeds.hasNext()) {
        const QString seed = seeds.next();
        IniFile ini = IniFile::fromText(QString::fromUtf8(readAll(seed)));
        ini.writeString("Settings", "FuzzKey", "value");
        // The printed text is parsed again, so the entry must survive whatever odd lines the seed
        // put around it.
        EXPECT_EQ(IniFile::fromText(ini.toText()).readString("Settings", "FuzzKey", {}), "value")
            << seed.toStdString();
        ++count;
    }
    // Without this, a wrong or empty seed folder would let the test pass with nothing checked.
    EXPECT_GT(count, 0);
}
