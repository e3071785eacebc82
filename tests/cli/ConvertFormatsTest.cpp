/*
 * Runs the conversion inside the test process, from file naming to written pictures. The command
 * tests take the same two steps as the program: parseConvertArguments fills a ConvertOptions and
 * returns an empty string on success, then runConvert does the work and returns the exit status.
 * Between the two, the tests point registryFile at the lqformats.ini in the program folder. The
 * results are checked by reading them back, and for HEIC and JPEG XL by comparing them with what
 * other decoders make of the same file.
 */
#include "batch/OutputNaming.h"
#include "cli/ConvertCommand.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;

TEST(OutputNaming, ExtensionReplacement) {
    // Only the part after the last dot is replaced, so a.b.c becomes a.b.png. A dot at the very
    // start belongs to the name, and a trailing dot counts as an empty extension, so photo. does
    // not turn into photo..png.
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
    // Takes both the log and the error messages, since the failure of broken.png is expected and
    // would only clutter the test's output.
    std::FILE* sink = std::tmpfile();
    EXPECT_EQ(cli::runConvert(options, sink, sink), 1);
    std::fclose(sink);
    // QImageReader takes the size from the file without the test having to decode the picture.
    EXPECT_EQ(QImageReader(dir.path() + "/out/photo.png").size(), QSize(30, 20));
    EXPECT_EQ(QImageReader(dir.path() + "/out/shape.png").size(), QSize(10, 10)); // the drawing's own size
    EXPECT_FALSE(QFile::exists(dir.path() + "/out/broken.png"));
    // No temporary files are left behind.
    EXPECT_EQ(QDir(dir.path() + "/out").entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A second object, because the first still holds the files and the output folder of the run
    // before. This time the values are attached with an equals sign.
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

// A HEIC made by heif-enc and a JPEG XL made by cjxl are converted as libheif's heif-convert and
// libjxl's djxl decode them.
TEST(ConvertCommand, ReadsHeifAndJpegXl) {
    QTemporaryDir dir;
    const QString source = dir.path() + "/source.png";
    ASSERT_TRUE(test::cornerPicture(40, 30).convertToFormat(QImage::Format_RGB32).save(source, "PNG"));
    ASSERT_EQ(test::runTool("heif-enc", {"-q", "90", "-o", dir.path() + "/photo.heic", source}), 0);
    // Distance 0 makes the JPEG XL lossless. The HEIC is lossy, which is why the results are
    // compared with another decoder's output and not with source.png.
    ASSERT_EQ(test::runTool("cjxl", {source, dir.path() + "/drawing.jxl", "-d", "0"}), 0);
    ASSERT_EQ(
        test::runTool("heif-convert", {"--quiet", dir.path() + "/photo.heic", dir.path() + "/heif.png"}), 0);
    ASSERT_EQ(test::runTool("djxl", {dir.path() + "/drawing.jxl", dir.path() + "/jxl.png"}), 0);

    cli::ConvertOptions options;
    ASSERT_EQ(cli::parseConvertArguments({"--format", "png", "--out", dir.path() + "/out",
                                          dir.path() + "/photo.heic", dir.path() + "/drawing.jxl"},
                                         options),
              "");
    options.registryFile = test::programDir() + "/lqformats.ini";
    ASSERT_EQ(cli::runConvert(options, stdout, stderr), 0);
    const std::pair<const char*, const char*> cases[] = {{"/out/photo.png", "/heif.png"},
                                                         {"/out/drawing.png", "/jxl.png"}};
    for (const auto& [ours, theirs] : cases) {
        const QImage a = QImage(dir.path() + ours).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(dir.path() + theirs).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(a.size(), QSize(40, 30)) << ours;
        ASSERT_EQ(b.size(), a.size()) << theirs;
        // The largest difference over all pixels, where one step is allowed for rounding between
        // the two decoders.
        int largest = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                largest = std::max(largest, test::channelDistance(a.pixel(x, y), b.pixel(x, y)));
            }
        }
        EXPECT_LE(largest, 1) << ours;
    }
}
