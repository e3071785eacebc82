// `lumeno2-convert --thumbnail`, as a file manager runs it through the installed thumbnailer: the
// built program on files written by ImageMagick (and turned by ExifTool), its PNG compared with
// the viewer's own decode of the same file scaled down by Qt.
#include "cli/ThumbnailCommand.h"

#include "imaging/FileDecoder.h"
#include "imaging/FormatRegistry.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;

namespace {

// Builds one picture per format, runs the built program on it in a child process and checks the
// PNG it leaves against the registry's decode of the same input. Each row of the case table
// becomes one parameterised test, whose steps depend on each other: draw, convert, optionally tag,
// run, compare. The failure tests use no table row: one runs the program on a broken file, the
// other calls the argument parser in this process.
struct ThumbnailCase {
    const char* name;
    const char* file;
    QSize source;        // the picture ImageMagick is given
    const char* options; // ImageMagick's options for the format, space separated
    int orientation;     // EXIF orientation written by ExifTool; 1: none written
    int side;            // SIZE
    QSize expected;      // the thumbnail's size
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ThumbnailCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const ThumbnailCase& c, std::ostream* out) {
    *out << c.name;
}

// The longer side becomes SIZE and the other is rounded to nearest: 400 × 240 at 64 gives 240 · 64
// / 400 = 38.4, so 38. The turned JPEG counts as 480 × 800, and 480 · 128 / 800 = 76.8 gives 77.
const ThumbnailCase kCases[] = {
    {"psd", "a.psd", {400, 240}, "", 1, 64, {64, 38}},
    {"pcx", "a.pcx", {400, 240}, "", 1, 64, {64, 38}},
    {"targa", "a.tga", {240, 400}, "", 1, 100, {60, 100}},
    {"dds", "a.dds", {400, 240}, "-define dds:compression=none -define dds:mipmaps=0", 1, 64, {64, 38}},
    {"jng", "a.jng", {400, 240}, "-quality 95", 1, 64, {64, 38}},
    // A JPEG is reduced in the DCT; turned upright by its EXIF orientation (90° clockwise).
    {"jpeg_turned", "a.jpg", {800, 480}, "-quality 95", 6, 128, {77, 128}},
    // Never enlarged.
    {"small_pcx", "small.pcx", {20, 12}, "", 1, 128, {20, 12}},
};

class ThumbnailCommand : public testing::TestWithParam<ThumbnailCase> {
protected:
    // Runs the built program; returns its exit status.
    static int thumbnail(const QStringList& arguments, QByteArray* errors = nullptr) {
        QProcess program;
        program.start(test::programDir() + QStringLiteral("/lumeno2-convert"),
                      QStringList{QStringLiteral("--thumbnail")} + arguments);
        // EXPECT, since ASSERT needs a function returning void. The wait also fails if the program
        // could not start.
        EXPECT_TRUE(program.waitForFinished(60000));
        if (errors) {
            *errors = program.readAllStandardError();
        }
        return program.exitCode();
    }
    // GoogleTest makes a new fixture for each case, so every case gets an empty directory that is
    // removed afterwards.
    QTemporaryDir dir;
};

} // namespace

TEST_P(ThumbnailCommand, MatchesTheViewersDecodeScaledDown) {
    const ThumbnailCase& c = GetParam();
    const QString source = dir.filePath(QStringLiteral("source.png"));
    ASSERT_TRUE(test::cornerPicture(c.source.width(), c.source.height()).save(source));
    const QString input = dir.filePath(QLatin1String(c.file));
    QStringList convertArguments{source};
    // Splitting an empty string yields one empty string, which convert would receive as an
    // argument.
    if (*c.options) {
        convertArguments << QString::fromLatin1(c.options).split(QLatin1Char(' '));
    }
    ASSERT_EQ(test::runTool(QStringLiteral("convert"), convertArguments << input), 0);
    // With -n ExifTool takes the orientation as a number, and -overwrite_original keeps it from
    // leaving a backup copy beside the input.
    if (c.orientation != 1) {
        ASSERT_EQ(test::runTool(QStringLiteral("exiftool"),
                                {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                                 QStringLiteral("-Orientation=%1").arg(c.orientation), QStringLiteral("-n"),
                                 input}),
                  0);
    }
    const QString output = dir.filePath(QStringLiteral("thumbnail.png"));
    QByteArray errors;
    ASSERT_EQ(thumbnail({QString::number(c.side), input, output}, &errors), 0) << errors.toStdString();

    QImageReader reader(output);
    EXPECT_EQ(reader.format(), "png");
    const QImage written = reader.read();
    const QImage made = written.convertToFormat(QImage::Format_ARGB32);
    // Has to stop the test on a mismatch: an unreadable PNG gives a 0 × 0 image, and the mean
    // below divides by the pixel count.
    ASSERT_EQ(made.size(), c.expected);
    const imaging::FormatRegistry registry(test::programDir() + QStringLiteral("/lqformats.ini"));
    // The aspect ratio is ignored so that both images have exactly the same size, whatever the
    // rounding of the shorter side.
    const QImage viewer = imaging::decodeByRegistry(input, registry)
                              .scaled(made.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    // Two scalers meet at the quadrants' edges; everywhere else the colours are the same.
    long long total = 0;
    for (int y = 0; y < made.height(); ++y) {
        for (int x = 0; x < made.width(); ++x) {
            total += test::channelDistance(made.pixel(x, y), viewer.pixel(x, y));
        }
    }
    // Integer division drops the fraction: for 64 × 38 = 2432 pixels a total of up to 17023 still
    // passes.
    EXPECT_LE(total / (made.width() * made.height()), 6);
    // One pixel in from the border: 62 for a width of 64. The mean could hide a single wrong
    // corner, so each is checked by itself.
    const int right = made.width() - 2;
    const int bottom = made.height() - 2;
    for (const QPoint corner : {QPoint(1, 1), QPoint(right, 1), QPoint(1, bottom), QPoint(right, bottom)}) {
        EXPECT_LE(test::channelDistance(made.pixel(corner), viewer.pixel(corner)), 24)
            << corner.x() << "," << corner.y();
    }
    // The original's size as the viewer shows it, upright.
    const QSize upright = c.orientation == 6 ? c.source.transposed() : c.source;
    // A missing text key reads as 0 and fails here. Only orientation 6 swaps the sides above; a
    // new row with 5, 7 or 8 would need the same.
    EXPECT_EQ(written.text(QStringLiteral("Thumb::Image::Width")).toInt(), upright.width());
    EXPECT_EQ(written.text(QStringLiteral("Thumb::Image::Height")).toInt(), upright.height());
}

INSTANTIATE_TEST_SUITE_P(Formats, ThumbnailCommand, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ThumbnailCase>& info) {
                             // GoogleTest accepts only unique names of letters, digits and
                             // underscores here.
                             return std::string(info.param.name);
                         });

TEST(ThumbnailCommandFailures, AFileItCannotReadLeavesTheOutputAsItWas) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.psd"));
    // Starts with the PSD signature, but no valid header follows.
    test::writeBytes(broken, "8BPS not really");
    const QString output = dir.filePath(QStringLiteral("thumbnail.png"));
    test::writeBytes(output, "earlier");
    QProcess program;
    program.start(test::programDir() + QStringLiteral("/lumeno2-convert"),
                  {QStringLiteral("--thumbnail"), QStringLiteral("64"), broken, output});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(program.readAllStandardError().contains("broken.psd"));
    EXPECT_EQ(test::readBytes(output), "earlier");
    // Hidden files are counted too, so a leftover dot file would show; the two expected are the
    // input and the earlier output.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}

TEST(ThumbnailCommandFailures, Arguments) {
    const struct {
        QStringList arguments;
        bool accepted;
    } cases[] = {
        {{"--thumbnail", "256", "/a/b.psd", "/tmp/out.png"}, true},
        {{"--thumbnail", "256", "file:///a/b%20c.psd", "/tmp/out.png"}, true},
        {{"--thumbnail", "0", "a.psd", "out.png"}, false},
        {{"--thumbnail", "4097", "a.psd", "out.png"}, false},
        {{"--thumbnail", "big", "a.psd", "out.png"}, false},
        {{"--thumbnail", "256", "a.psd"}, false},
        {{"--thumbnail", "256", "a.psd", "out.png", "more"}, false},
        {{"--thumbnail", "256", "http://example.org/b.psd", "out.png"}, false},
    };
    for (const auto& c : cases) {
        // A new request for each row, so nothing carries over from the one before.
        cli::ThumbnailRequest request;
        // An empty result means the arguments were accepted.
        EXPECT_EQ(cli::parseThumbnailArguments(c.arguments, request).isEmpty(), c.accepted)
            << c.arguments.join(' ').toStdString();
    }
    cli::ThumbnailRequest request;
    ASSERT_EQ(cli::parseThumbnailArguments({"--thumbnail", "256", "file:///a/b%20c.psd", "o.png"}, request),
              "");
    // The file URL has become a local path, with %20 decoded to a space.
    EXPECT_EQ(request.input, "/a/b c.psd");
    EXPECT_EQ(request.size, 256);
}
