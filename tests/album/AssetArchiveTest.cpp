/*
 * Tests unpacking from the inside out: first the rule for a single entry name, then whole archives
 * that are good, hostile, missing or damaged, and last a folder of fuzz seeds. extractArchive
 * returns the files it wrote or throws UserError. Where an escape is tested, the target is a
 * subfolder of the temporary folder, so that a file written one level up still lands where the
 * test can see it.
 */
#include "album/AssetArchive.h"

#include "AlbumFixtures.h"
#include "core/UserError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno::album;

TEST(AssetArchive, EntryNames) {
    struct Case {
        const char* name;
        bool safe;
    };
    // The rule looks at each part of the path and not at where the path ends up: "a/.." is refused
    // although it leads back to the folder itself, while "..foo" is an ordinary name. Drive
    // letters and backslashes are refused on every platform.
    const Case cases[] = {
        {"dist/simple-lightbox.js", true},
        {"index.css", true},
        {"dist/", true},
        {"a/./b", true},
        {"..foo/bar", true},
        {"../evil", false},
        {"dist/../../evil", false},
        {"/etc/passwd", false},
        {"..", false},
        {"C:/Windows/x", false},
        {"dist\\..\\evil", false},
        {"", false},
        {"a/..", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSafeEntryName(QString::fromUtf8(c.name)), c.safe) << c.name;
    }
}

TEST(AssetArchive, ExtractsTheBuiltArchive) {
    QTemporaryDir dir;
    const QStringList written = extractArchive(lumeno::test::builtAssetArchive(), dir.path());
    EXPECT_EQ(written.size(), 2);
    QFile js(dir.filePath("dist/simple-lightbox.js"));
    ASSERT_TRUE(js.open(QIODevice::ReadOnly));
    EXPECT_TRUE(js.readAll().contains("SimpleLightbox"));
    EXPECT_TRUE(QFile::exists(dir.filePath("dist/simple-lightbox.css")));
}

TEST(AssetArchive, HostileEntriesWriteNothing) {
    QTemporaryDir dir;
    const QString out = dir.filePath("album");
    QDir().mkpath(out);
    // Three ways out: one step up, a step up hidden behind a subfolder, and an absolute path.
    for (const QString& hostile : {QStringLiteral("../evil.txt"), QStringLiteral("dist/../../evil.txt"),
                                   QStringLiteral("/tmp/lumeno-album-evil.txt")}) {
        const QString zip = dir.filePath("hostile.zip");
        // The good entry stands first on purpose. Unpacking entry by entry would leave ok.css
        // behind before reaching the bad one.
        lumeno::test::writeZip(zip, {{"dist/ok.css", "body{}"}, {hostile, "gotcha"}});
        EXPECT_THROW(extractArchive(zip, out), lumeno::core::UserError) << hostile.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("evil.txt")));
        EXPECT_FALSE(QFile::exists("/tmp/lumeno-album-evil.txt"));
        EXPECT_FALSE(QFile::exists(out + "/dist/ok.css")) << "checked whole before anything is written";
    }
}

TEST(AssetArchive, MissingOrDamagedArchivesAreRefused) {
    QTemporaryDir dir;
    EXPECT_THROW(extractArchive(dir.filePath("missing.zip"), dir.path()), lumeno::core::UserError);
    QFile junk(dir.filePath("junk.zip"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Begins with the signature of a real zip entry, so looking at the first bytes is not enough
    // to refuse it.
    junk.write("PK\x03\x04 this is not an archive");
    junk.close();
    EXPECT_THROW(extractArchive(junk.fileName(), dir.path()), lumeno::core::UserError);
}

// The fuzz target's seeds and findings: whatever an archive holds (".." entries, absolute paths,
// links, damaged directories), nothing is written beside the folder and no link is made in it.
TEST(AssetArchive, FuzzSeedsAndFindingsStayInsideTheFolder) {
    QDirIterator seeds(QStringLiteral(LUMENO_FUZZ_SEEDS "/archive"), QDir::Files);
    int count = 0;
    while (seeds.hasNext()) {
        const QString seed = seeds.next();
        SCOPED_TRACE(seed.toStdString());
        QTemporaryDir dir;
        const QString out = dir.filePath("album");
        QDir().mkpath(out);
        // Both outcomes are fine, unpacking or a UserError. Any other exception escapes and fails
        // the test.
        try {
            extractArchive(seed, out);
        } catch (const lumeno::core::UserError&) {
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("album")});
        // The System filter also lists links whose target does not exist, which would otherwise go
        // unseen.
        QDirIterator written(out, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (written.hasNext()) {
            EXPECT_FALSE(written.nextFileInfo().isSymLink()) << written.filePath().toStdString();
        }
        ++count;
    }
    // An empty or misplaced seed folder would let the loop pass without testing anything.
    EXPECT_GT(count, 0);
}
