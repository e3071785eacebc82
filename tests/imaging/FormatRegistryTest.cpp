/*
 * Writes a small registry file and checks how extensions map to format kinds, how a path yields
 * its lookup key, and that the registry beside the test program holds only upper-case keys and
 * accepted kinds.
 */
#include "imaging/FormatRegistry.h"

#include "imaging/FileBytes.h"
#include "support/TestFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno::imaging;

TEST(FormatRegistry, KindsByUpperCaseKey) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/lqformats.ini";
    // The mixed spelling matters: .svg is found as .SVG, yet extensions() returns it as written
    // and in file order. A value that is no number gives Unknown, but its key is still listed.
    lumeno::test::writeBytes(path, "[Formats]\r\n.JPG=0\r\n.svg=2\r\n.BAD=abc\r\n.MP4=10\r\n");
    const FormatRegistry registry(path);
    EXPECT_EQ(registry.kindFor(".JPG"), FormatKind::Raster);
    EXPECT_EQ(registry.kindFor(".SVG"), FormatKind::Vector);
    EXPECT_EQ(registry.kindFor(".BAD"), FormatKind::Unknown);
    EXPECT_EQ(registry.kindFor(".MP4"), FormatKind::Media);
    EXPECT_EQ(registry.kindFor(""), FormatKind::Unknown);
    EXPECT_EQ(registry.kindFor(".PNG"), FormatKind::Unknown);
    EXPECT_EQ(registry.extensions(), QStringList({".JPG", ".svg", ".BAD", ".MP4"}));
    EXPECT_EQ(FormatRegistry(dir.path() + "/missing.ini").kindFor(".JPG"), FormatKind::Unknown);
}

TEST(FormatRegistry, ExtensionKeys) {
    // Only the last dot of the file name counts, so a dot in a directory name gives no key.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/photo.Jpg", ".JPG"}, {"/a/archive.tar.gz", ".GZ"}, {"/a/noext", ""},
        {"/a.dir/noext", ""},     {"/a/.hidden", ".HIDDEN"},    {"photo.", "."},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(extensionKey(name), key) << name;
    }
}

TEST(FormatRegistry, ShippedRegistryNamesOnlyKnownKinds) {
    const FormatRegistry shipped(lumeno::test::programDir() + "/lqformats.ini");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(shipped.extensions().isEmpty());
    for (const QString& key : shipped.extensions()) {
        EXPECT_TRUE(key.startsWith('.') && key == key.toUpper()) << key.toStdString();
        const int kind = static_cast<int>(shipped.kindFor(key));
        EXPECT_TRUE(kind == 0 || kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 10 || kind == 11)
            << key.toStdString();
    }
}
