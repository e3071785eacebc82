// Every output format written by our writers and read back by independent decoders.
#include "IndependentDecoders.h"
#include "core/IniFile.h"
#include "core/UserError.h"
#include "imaging/OutputFormats.h"
#include "imaging/codecs/NetpbmCodec.h"
#include "support/TestFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;
using lumeno::test::identify;
using lumeno::test::near;
using lumeno::test::readWithImageMagick;

namespace {

// Returns an empty array when the file cannot be opened, which looks the same as an empty file.
// The callers compare against content that is not empty, so a missing file still fails their
// checks.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns what the tool printed and drops its exit status. A tool that fails shows up only as
// missing text, so tests that care about the status call runTool themselves.
QString toolOutput(const QString& program, const QStringList& arguments) {
    QByteArray out;
    test::runTool(program, arguments, &out);
    return QString::fromUtf8(out);
}

// The quadrant centres of a 32 × 24 corner picture: red, green, blue, white.
struct Probe {
    int x, y;
};
// The order matches WriterCase::expected: top left, top right, bottom left, bottom right.
constexpr Probe kProbes[] = {{8, 6}, {24, 6}, {8, 18}, {24, 18}};

// One output format: the name that selects the writer, the file extension with its dot, and what
// an independent decoder should see.
struct WriterCase {
    const char* name;
    const char* extension;
    int tolerance;    // per channel, for lossy writers
    QRgb expected[4]; // at the probes
};

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
               kBlack = 0xFF000000;

// The PGM values, worked out for full red: 0.299 × 65535 rounds to 19595, and 19595 div 256 is 76,
// or 0x4C. Green gives 38469 div 256 = 150 (0x96) and blue 7471 div 256 = 29 (0x1D). Truncating
// green's 8-bit product, 149.7, would give 149 instead, and with a tolerance of 0 that fails.
const WriterCase kWriterCases[] = {
    {"bmp", ".bmp", 0, {kRed, kGreen, kBlue, kWhite}},
    {"jpg", ".jpg", 12, {kRed, kGreen, kBlue, kWhite}},
    {"png", ".png", 0, {kRed, kGreen, kBlue, kWhite}},
    {"pcx", ".pcx", 0, {kRed, kGreen, kBlue, kWhite}},
    {"ppm", ".ppm", 0, {kRed, kGreen, kBlue, kWhite}},
    {"tif", ".tif", 0, {kRed, kGreen, kBlue, kWhite}},
    {"tga", ".tga", 0, {kRed, kGreen, kBlue, kWhite}},
    {"webp", ".webp", 12, {kRed, kGreen, kBlue, kWhite}},
    {"avif", ".avif", 12, {kRed, kGreen, kBlue, kWhite}},
    // Black and white: only the white quadrant has all three components above 0x2F00.
    {"pbm", ".pbm", 0, {kBlack, kBlack, kBlack, kWhite}},
    // Grey: round(0.299 R + 0.587 G + 0.114 B) div 256 of the 16-bit values.
    {"pgm", ".pgm", 0, {0xFF4C4C4C, 0xFF969696, 0xFF1D1D1D, kWhite}},
    {"mng", ".mng", 12, {kRed, kGreen, kBlue, kWhite}},
    {"dds", ".dds", 0, {kRed, kGreen, kBlue, kWhite}},
    {"jng", ".jng", 12, {kRed, kGreen, kBlue, kWhite}},
    {"gif", ".gif", 0, {kRed, kGreen, kBlue, kWhite}},
    {"jxl", ".jxl", 12, {kRed, kGreen, kBlue, kWhite}},
};

// Lets GoogleTest name the case by its format in messages instead of dumping the struct's bytes.
void PrintTo(const WriterCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; each test makes its own temporary folder.
class WriterReadBack : public testing::TestWithParam<WriterCase> {};

// Writes the corner picture with our encoder and has ImageMagick decode it, so the check does not
// depend on our readers.
TEST_P(WriterReadBack, ImageMagickReadsSizeAndColours) {
    const WriterCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out") + QLatin1String(c.extension));
    encodeByName(QLatin1String(c.name), test::cornerPicture(32, 24), path, FormatOptions{});
    const QImage back = readWithImageMagick(path);
    // Ends the case at once, because a null image has no pixels to probe.
    ASSERT_FALSE(back.isNull()) << c.name << ": ImageMagick cannot read " << path.toStdString();
    EXPECT_EQ(back.size(), QSize(32, 24)) << c.name;
    for (int i = 0; i < 4; ++i) {
        const QRgb got = back.pixel(kProbes[i].x, kProbes[i].y);
        EXPECT_TRUE(near(got, c.expected[i], c.tolerance))
            << c.name << " probe " << i << ": got " << std::hex << got << " expected " << c.expected[i];
    }
    // Nothing but the target is left in the folder: the temporary file was renamed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("out") + QLatin1String(c.extension)});
}

// Format names become test names, so a new entry needs a unique name of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllOutputFormats, WriterReadBack, testing::ValuesIn(kWriterCases),
                         [](const testing::TestParamInfo<WriterCase>& info) {
                             return std::string(info.param.name);
                         });

// Alpha survives in every format that can hold it.
TEST(Writers, TransparencyIsKeptWhereTheFormatHoldsIt) {
    QImage picture = test::cornerPicture(32, 24);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The quadrant becomes fully transparent but keeps its red value; the other three stay
            // opaque.
            picture.setPixel(x, y, qRgba(255, 0, 0, 0));
        }
    }
    for (const char* name : {"bmp", "png", "tif", "tga", "webp", "dds", "gif", "jng", "jxl"}) {
        // A folder for each round, so no format can read a file left by another.
        QTemporaryDir dir;
        const OutputFormat* format = findOutputFormat(QLatin1String(name));
        ASSERT_NE(format, nullptr);
        const QString path = dir.filePath(QStringLiteral("alpha") + QLatin1String(format->extension));
        encodeByName(QLatin1String(name), picture, path, FormatOptions{});
        const QImage back = readWithImageMagick(path);
        ASSERT_FALSE(back.isNull()) << name;
        // Below 8 rather than exactly 0 leaves some room for lossy coding. The opaque white
        // quadrant, checked next, must come back at exactly 255.
        EXPECT_LT(qAlpha(back.pixel(8, 6)), 8) << name;
        EXPECT_EQ(qAlpha(back.pixel(24, 18)), 255) << name;
    }
}

TEST(Writers, JpegOptionsShowInTheFile) {
    QTemporaryDir dir;
    const QImage picture = test::cornerPicture(32, 24);
    FormatOptions options;
    options.jpegGrayScale = true;
    options.jpegProgressive = true;
    const QString grey = dir.filePath(QStringLiteral("grey.jpg"));
    encodeByName(QStringLiteral("jpg"), picture, grey, options);
    // One component, progressive: what djpeg and identify see.
    EXPECT_EQ(identify(grey, QStringLiteral("%[channels] %[interlace]")), QStringLiteral("gray JPEG"));
    // djpeg runs twice: this call checks its exit status, and the next one looks at its output,
    // for which toolOutput reports no status. P5 marks a grey picture; a colour JPEG would give
    // P6.
    EXPECT_EQ(test::runTool(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), grey}), 0);
    EXPECT_TRUE(
        toolOutput(QStringLiteral("djpeg"), {QStringLiteral("-pnm"), grey}).startsWith(QStringLiteral("P5")));

    const QString colour = dir.filePath(QStringLiteral("colour.jpg"));
    encodeByName(QStringLiteral("jpg"), picture, colour, FormatOptions{});
    // The defaults give colour, no progressive scan and quality 100. ImageMagick estimates %Q from
    // the quantisation tables, so this tests the written data and not a stored setting.
    EXPECT_EQ(identify(colour, QStringLiteral("%[channels] %[interlace] %Q")),
              QStringLiteral("srgb None 100"));

    // Resets the grey and progressive flags from the first part, so that quality alone differs
    // from the defaults.
    options = FormatOptions{};
    options.jpegQuality = 20;
    const QString low = dir.filePath(QStringLiteral("low.jpg"));
    encodeByName(QStringLiteral("jpg"), picture, low, options);
    EXPECT_EQ(identify(low, QStringLiteral("%Q")), QStringLiteral("20"));
}

TEST(Writers, JngAndMngCarryTheirJpegOptions) {
    QTemporaryDir dir;
    FormatOptions options;
    // The two formats get different qualities, 40 and 30, so a writer that picked up the other
    // one's option would be noticed.
    options.jngQuality = 40;
    options.jngProgressive = true;
    options.mngQuality = 30;
    options.mngProgressive = true;
    const QString jng = dir.filePath(QStringLiteral("p.jng"));
    const QString mng = dir.filePath(QStringLiteral("p.mng"));
    encodeByName(QStringLiteral("jng"), test::cornerPicture(32, 24), jng, options);
    encodeByName(QStringLiteral("mng"), test::cornerPicture(32, 24), mng, options);
    for (const QString& path : {jng, mng}) {
        // The JPEG stream inside, cut out at its markers, is judged by identify.
        const QByteArray bytes = fileBytes(path);
        // A JPEG stream starts with FF D8 and the FF of its next marker. The position must be
        // above 0, since the container's own signature comes first.
        const qsizetype start = bytes.indexOf("\xFF\xD8\xFF");
        const qsizetype end = bytes.lastIndexOf("\xFF\xD9");
        ASSERT_GT(start, 0);
        ASSERT_GT(end, start);
        const QString jpeg = path + QStringLiteral(".jpg");
        // The + 2 takes in both bytes of the end marker; end points at its first byte.
        test::writeBytes(jpeg, bytes.mid(start, end + 2 - start));
        EXPECT_EQ(identify(jpeg, QStringLiteral("%[interlace] %Q")),
                  path == jng ? QStringLiteral("JPEG 40") : QStringLiteral("JPEG 30"));
    }
}

TEST(Writers, WebpOptionsShowInTheFile) {
    QTemporaryDir dir;
    FormatOptions options;
    options.webpLossless = true;
    const QString lossless = dir.filePath(QStringLiteral("a.webp"));
    encodeByName(QStringLiteral("webp"), test::cornerPicture(32, 24), lossless, options);
    // webpinfo lists the chunks of the file; VP8L is the lossless one.
    EXPECT_TRUE(toolOutput(QStringLiteral("webpinfo"), {lossless}).contains(QStringLiteral("VP8L")));
    const QString decoded = dir.filePath(QStringLiteral("a.png"));
    EXPECT_EQ(test::runTool(QStringLiteral("dwebp"), {lossless, QStringLiteral("-o"), decoded}), 0);
    // Lossless data must return pure green exactly, so no tolerance is used here.
    EXPECT_EQ(readWithImageMagick(decoded).pixel(24, 6), 0xFF00FF00);

    options.webpQuality = 50;
    // The options object is reused, so the lossless flag has to be cleared by hand.
    options.webpLossless = false;
    const QString lossy = dir.filePath(QStringLiteral("b.webp"));
    encodeByName(QStringLiteral("webp"), test::cornerPicture(32, 24), lossy, options);
    // The trailing space belongs to the four-letter chunk name and keeps VP8L and VP8X from
    // matching.
    EXPECT_TRUE(toolOutput(QStringLiteral("webpinfo"), {lossy}).contains(QStringLiteral("VP8 ")));
}

TEST(Writers, AvifAndTiffPassTheirOwnTools) {
    QTemporaryDir dir;
    const QString avif = dir.filePath(QStringLiteral("a.avif"));
    encodeByName(QStringLiteral("avif"), test::cornerPicture(32, 24), avif, FormatOptions{});
    const QString png = dir.filePath(QStringLiteral("a.png"));
    // Stops here on failure, as the next line reads the PNG that avifdec should have made.
    ASSERT_EQ(test::runTool(QStringLiteral("avifdec"), {avif, png}), 0);
    EXPECT_TRUE(near(readWithImageMagick(png).pixel(8, 18), 0xFF0000FF, 12));

    const QString tif = dir.filePath(QStringLiteral("a.tif"));
    encodeByName(QStringLiteral("tif"), test::cornerPicture(32, 24), tif, FormatOptions{});
    const QString info = toolOutput(QStringLiteral("tiffinfo"), {tif});
    EXPECT_TRUE(info.contains(QStringLiteral("Image Width: 32 Image Length: 24"))) << info.toStdString();
    // An opaque picture is expected to be stored as plain RGB, without a fourth sample for alpha.
    EXPECT_TRUE(info.contains(QStringLiteral("Samples/Pixel: 3"))) << info.toStdString();
}

// The Netpbm writer's rules on edge values, in binary and plain form, read by netpbm itself.
TEST(Writers, NetpbmRulesOnEdgeValues) {
    EXPECT_EQ(netpbmGreyLevel(qRgb(255, 0, 0)), 76);
    EXPECT_EQ(netpbmGreyLevel(qRgb(255, 255, 255)), 255);
    // The limit is 0x2F00 on 16-bit components. 46 widens to 0x2E2E and stays below it, while 47
    // widens to 0x2F2F and passes. A single component at 46 is enough to make a pixel black, as
    // the third check shows.
    EXPECT_FALSE(netpbmIsWhite(qRgb(46, 46, 46)));
    EXPECT_TRUE(netpbmIsWhite(qRgb(47, 47, 47)));
    EXPECT_FALSE(netpbmIsWhite(qRgb(255, 255, 46)));

    // Four pixels for the rules: the greys on either side of the black and white limit, a pure
    // colour with one bright component, and a mixed colour.
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgb(46, 46, 46));
    picture.setPixel(1, 0, qRgb(47, 47, 47));
    picture.setPixel(2, 0, qRgb(255, 0, 0));
    picture.setPixel(3, 0, qRgb(200, 100, 50));
    QTemporaryDir dir;
    for (bool binary : {true, false}) {
        FormatOptions options;
        options.pnmBinary = binary;
        // The flag goes into the file names, so the binary and the plain round write separate
        // files.
        const QString pbm = dir.filePath(QStringLiteral("a%1.pbm").arg(binary));
        const QString pgm = dir.filePath(QStringLiteral("a%1.pgm").arg(binary));
        const QString ppm = dir.filePath(QStringLiteral("a%1.ppm").arg(binary));
        encodeByName(QStringLiteral("pbm"), picture, pbm, options);
        encodeByName(QStringLiteral("pgm"), picture, pgm, options);
        encodeByName(QStringLiteral("ppm"), picture, ppm, options);
        EXPECT_EQ(fileBytes(pbm).left(2), binary ? QByteArray("P4") : QByteArray("P1"));
        EXPECT_EQ(fileBytes(pgm).left(2), binary ? QByteArray("P5") : QByteArray("P2"));
        EXPECT_EQ(fileBytes(ppm).left(2), binary ? QByteArray("P6") : QByteArray("P3"));
        // pnmnoraw turns each into the plain text netpbm itself reads.
        EXPECT_EQ(toolOutput(QStringLiteral("pnmnoraw"), {pbm}).simplified(), QStringLiteral("P1 4 1 1010"));
        // The last grey is taken from netpbmGreyLevel, so for that pixel the check is that file
        // and function agree; 46, 47 and 76 are fixed numbers.
        EXPECT_EQ(toolOutput(QStringLiteral("pnmnoraw"), {pgm}).simplified(),
                  QStringLiteral("P2 4 1 255 46 47 76 %1").arg(netpbmGreyLevel(qRgb(200, 100, 50))));
        EXPECT_EQ(toolOutput(QStringLiteral("pnmnoraw"), {ppm}).simplified(),
                  QStringLiteral("P3 4 1 255 46 46 46 47 47 47 255 0 0 200 100 50"));
        EXPECT_TRUE(toolOutput(QStringLiteral("pnmfile"), {ppm}).contains(QStringLiteral("4 by 1")));
    }
}

TEST(Writers, OptionsComeFromTheSettingsWithTheEncoderDefaults) {
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    // No settings file exists yet, so these values are the defaults.
    const FormatOptions missing = readFormatOptions(core::IniFile(cfg));
    EXPECT_EQ(missing.jpegQuality, 100);
    EXPECT_EQ(missing.webpQuality, 100);
    EXPECT_TRUE(missing.pnmBinary);
    EXPECT_EQ(missing.jngQuality, 90);
    EXPECT_EQ(missing.mngQuality, 90);
    // Each stored value differs from its default, so a setting that is not read back cannot pass
    // by chance. JNG's quality is kept under the key Compression_Level.
    core::IniWriteInteger(QStringLiteral("Format_JNG"), QStringLiteral("Compression_Level"), 100, cfg);
    core::IniWriteBool(QStringLiteral("Format_JPEG"), QStringLiteral("GrayScale"), true, cfg);
    core::IniWriteBool(QStringLiteral("Format_PNM"), QStringLiteral("Binary"), false, cfg);
    const FormatOptions stored = readFormatOptions(core::IniFile(cfg));
    EXPECT_EQ(stored.jngQuality, 100);
    EXPECT_TRUE(stored.jpegGrayScale);
    EXPECT_FALSE(stored.pnmBinary);
}

TEST(Writers, TablesFollowTheBatchAndSaveAsOrder) {
    // Batch indexes run from 0 to 14, and 15 must give null. GIF is not in this list, though the
    // save-as table has it.
    const char* batch[] = {"bmp",  "jpg", "png", "pcx", "ppm", "tif", "tga", "webp",
                           "avif", "pbm", "pgm", "mng", "dds", "jng", "jxl"};
    for (int i = 0; i < 15; ++i) {
        ASSERT_NE(batchFormat(i), nullptr);
        EXPECT_STREQ(batchFormat(i)->name, batch[i]);
    }
    EXPECT_EQ(batchFormat(15), nullptr);
    // Save-as has its own numbering: jxl is 16 here but 14 in the batch table, so an index from
    // one must not be used in the other.
    EXPECT_STREQ(saveAsFormat(16)->name, "jxl");
    EXPECT_STREQ(saveAsFormat(3)->saveAsFilter, "JPEG");
    EXPECT_STREQ(saveAsFormat(12)->name, "gif");
    EXPECT_STREQ(saveAsFormat(8)->name, "pnm");
    // The lookup ignores case, accepts a leading dot and knows JPEG as another name for jpg. An
    // unknown name gives null.
    EXPECT_STREQ(findOutputFormat(QStringLiteral(".PPM"))->name, "ppm");
    EXPECT_STREQ(findOutputFormat(QStringLiteral("JPEG"))->name, "jpg");
    EXPECT_EQ(findOutputFormat(QStringLiteral("xyz")), nullptr);
}

// A failed write keeps the previous file.
TEST(Writers, FailureLeavesThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.jpg"));
    // The content need not be a JPEG; it is a marker that shows whether the file was touched.
    test::writeBytes(path, "previous");
    // JPEG stores its dimensions in 16 bits, at most 65535, so a width of 70000 cannot be encoded.
    QImage tooWide(70000, 1, QImage::Format_ARGB32);
    tooWide.fill(Qt::red);
    EXPECT_THROW(encodeByName(QStringLiteral("jpg"), tooWide, path, FormatOptions{}), core::UserError);
    EXPECT_EQ(fileBytes(path), QByteArray("previous"));
    // An unknown format name is reported through the same exception type as a failed encode.
    EXPECT_THROW(encodeByName(QStringLiteral("nope"), test::cornerPicture(4, 4), path, FormatOptions{}),
                 core::UserError);
}

} // namespace

#include "cli/ConvertCommand.h"

namespace {

// The command line turns a picture into every output format, and our readers take each back.
TEST(ConvertCommand, AcceptsEveryOutputFormat) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("in.png"));
    encodeByName(QStringLiteral("png"), test::cornerPicture(32, 24), source, FormatOptions{});
    // Walks the program's own table, so a format added there is tested here without further
    // changes.
    for (const OutputFormat& format : outputFormats()) {
        cli::ConvertOptions options;
        // The macro has to expand to a string literal, because QStringLiteral accepts nothing
        // else.
        options.registryFile = QStringLiteral(LUMENO_SOURCE_REGISTRY);
        // An empty string means the arguments were accepted; otherwise it is the error text. The
        // name is passed in upper case to show that the option ignores case.
        ASSERT_EQ(cli::parseConvertArguments(
                      {QStringLiteral("--format"), QString::fromLatin1(format.name).toUpper(),
                       QStringLiteral("--out"), dir.filePath(QLatin1String(format.name)), source},
                      options),
                  QString())
            << format.name;
        ASSERT_EQ(cli::runConvert(options, stdout, stderr), 0) << format.name;
        // The output keeps the source's base name and takes the format's extension, so in.png
        // becomes in.jpg in the folder jpg. The test does not create these folders; the command
        // has to.
        const QString written = dir.filePath(QLatin1String(format.name)) + QStringLiteral("/in") +
                                QLatin1String(format.extension);
        EXPECT_EQ(test::identify(written, QStringLiteral("%w %h")), QStringLiteral("32 24")) << format.name;
    }
    cli::ConvertOptions options;
    // An unknown format must already be refused while parsing, with a message that is not empty.
    EXPECT_NE(
        cli::parseConvertArguments({QStringLiteral("--format"), QStringLiteral("xyz"), source}, options),
        QString());
}

} // namespace
