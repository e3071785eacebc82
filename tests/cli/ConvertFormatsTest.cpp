#include "batch/OutputNaming.h"
#include "cli/ConvertCommand.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;

TEST(OutputNaming, ExtensionReplacement) {
    const std::pair<const char*, const char*> cases[] = {
        {"photo.jpg", "photo.png"}, {"photo", "photo.png"},  {".hidden", ".hidden.png"},
        {"a.b.c", "a.b.png"},       {"photo.", "photo.png"}, {"x.JPEG", "x.png"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(batch::replaceExtension(in, ".png"), out) << in;
    }
}

TEST(ConvertCommand, ConvertsEveryReadableFileAndReportsTheRest) {
    QTemporaryDir dir;
    const QString photo = dir.path() + "/photo.jpg";
    const QString shape = dir.path() + "/shape.svg";
    const QString broken = dir.path() + "/broken.png";
    ASSERT_TRUE(test::cornerPicture(30, 20).save(photo, "JPEG"));
    test::writeBytes(shape, "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
    test::writeBytes(broken, "not a png");

    cli::ConvertOptions options;
    ASSERT_EQ(cli::parseConvertArguments({"--out", dir.path() + "/out", photo, broken, shape}, options), "");
    options.registryFile = test::programDir() + "/lqformats.ini";
    std::FILE* sink = std::tmpfile();
    EXPECT_EQ(cli::runConvert(options, sink, sink), 1);
    std::fclose(sink);
    EXPECT_EQ(QImageReader(dir.path() + "/out/photo.png").size(), QSize(30, 20));
    EXPECT_EQ(QImageReader(dir.path() + "/out/shape.png").size(), QSize(10, 10)); // the drawing's own size
    EXPECT_FALSE(QFile::exists(dir.path() + "/out/broken.png"));
    // No temporary files are left behind.
    EXPECT_EQ(QDir(dir.path() + "/out").entryList(QDir::Files | QDir::Hidden).size(), 2);

    cli::ConvertOptions jpg;
    ASSERT_EQ(cli::parseConvertArguments({"--format=jpg", "--out=" + dir.path() + "/jpg", photo}, jpg), "");
    jpg.registryFile = options.registryFile;
    ASSERT_EQ(cli::runConvert(jpg, stdout, stderr), 0);
    EXPECT_EQ(QImageReader(dir.path() + "/jpg/photo.jpg").format(), "jpeg");
}

TEST(ConvertCommand, RejectsBadArguments) {
    cli::ConvertOptions o;
    EXPECT_NE(cli::parseConvertArguments({}, o), "");
    EXPECT_NE(cli::parseConvertArguments({"--format", "xyz", "a.jpg"}, o), "");
    EXPECT_NE(cli::parseConvertArguments({"--out"}, o), "");
    EXPECT_NE(cli::parseConvertArguments({"--bogus", "a.jpg"}, o), "");
}
