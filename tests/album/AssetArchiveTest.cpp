#include "album/AssetArchive.h"

#include "AlbumFixtures.h"
#include "core/UserError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno::album;

TEST(AssetArchive, EntryNames) {
    struct Case {
        const char* name;
        bool safe;
    };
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
    for (const QString& hostile : {QStringLiteral("../evil.txt"), QStringLiteral("dist/../../evil.txt"),
                                   QStringLiteral("/tmp/lumeno-album-evil.txt")}) {
        const QString zip = dir.filePath("hostile.zip");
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
    junk.write("PK\x03\x04 this is not an archive");
    junk.close();
    EXPECT_THROW(extractArchive(junk.fileName(), dir.path()), lumeno::core::UserError);
}
