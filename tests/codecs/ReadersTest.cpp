// Every own reader, given files made by independent programs (ImageMagick, netpbm, Python's
// zipfile) or built here chunk by chunk, compared pixel by pixel with the expected colours.
#include "IndependentDecoders.h"
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/OutputFormats.h"
#include "imaging/RasterLoader.h"
#include "imaging/codecs/ApngCodec.h"
#include "imaging/codecs/GeneralReader.h"
#include "imaging/codecs/PngChunks.h"
#include "support/TestFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;
using lumeno::test::near;
using lumeno::test::writeWithImageMagick;

namespace {

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
               kBlack = 0xFF000000;

// A pixel position, counted from the top left corner of the picture.
struct Probe {
    int x, y;
};
// Centres of the four 16 × 12 quadrants of a 32 × 24 picture: top left, top right, bottom left,
// bottom right. ReaderCase::expected follows the same order, so both must change together.
// Sampling the centres stays clear of the edges, where lossy coding mixes neighbouring colours.
constexpr Probe kProbes[] = {{8, 6}, {24, 6}, {8, 18}, {24, 18}};

// One fixture for ReaderFixture: how ImageMagick writes the corner picture, and what our reader
// has to find at the four probes.
struct ReaderCase {
    const char* label;
    const char* file;    // name with extension, or "FMT:name.ext"
    const char* options; // convert options, space separated
    // Largest difference that near() is to accept: 0 for exact storage, 1 where a conversion to
    // grey rounds, 10 for the JPEG data in JNG.
    int tolerance;
    QRgb expected[4];
    // When set, the test clears the quadrant before writing and then checks only its alpha, so
    // expected[0] plays no part in that case.
    bool transparentTopLeft; // the source's red quadrant had alpha 0
};

// The grey values follow from ImageMagick's Rec. 709 weights: red 0.2126 × 255 = 54 (0x36), green
// 0.7152 × 255 = 182 (0xB6), blue 0.0722 × 255 = 18 (0x12). They differ from the greys of our own
// PGM writer, which weighs the channels by 0.299, 0.587 and 0.114.
const ReaderCase kReaderCases[] = {
    {"pcx_truecolour", "a.pcx", "-type TrueColor", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"pcx_palette", "a.pcx", "-type Palette", 0, {kRed, kGreen, kBlue, kWhite}, false},
    // ImageMagick's threshold makes the bright green white.
    {"pcx_1bit", "a.pcx", "-monochrome", 0, {kBlack, kWhite, kBlack, kWhite}, false},
    {"pcx_alpha", "a.pcx", "-type TrueColorAlpha", 0, {kRed, kGreen, kBlue, kWhite}, true},
    {"psd_rgb_rle", "a.psd", "-compress RLE", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"psd_rgb_raw", "a.psd", "-compress None", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"psd_rgb_16", "a.psd", "-depth 16", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"psd_grey",
     "a.psd",
     "-colorspace Gray -type Grayscale",
     1,
     {0xFF363636, 0xFFB6B6B6, 0xFF121212, kWhite},
     false},
    {"psd_indexed", "a.psd", "-type Palette", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"psd_alpha", "a.psd", "-type TrueColorAlpha", 0, {kRed, kGreen, kBlue, kWhite}, true},
    {"pbm_binary", "a.pbm", "", 0, {kBlack, kWhite, kBlack, kWhite}, false},
    {"pbm_plain", "a.pbm", "-compress None", 0, {kBlack, kWhite, kBlack, kWhite}, false},
    {"pgm_binary", "a.pgm", "-colorspace Gray", 1, {0xFF363636, 0xFFB6B6B6, 0xFF121212, kWhite}, false},
    {"pgm_plain_16",
     "a.pgm",
     "-colorspace Gray -depth 16 -compress None",
     1,
     {0xFF363636, 0xFFB6B6B6, 0xFF121212, kWhite},
     false},
    {"ppm_binary", "a.ppm", "", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"ppm_binary_16", "a.ppm", "-depth 16", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"ppm_plain", "a.ppm", "-compress None", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"pnm", "a.pnm", "", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"pam_rgb_alpha", "a.pam", "-type TrueColorAlpha", 0, {kRed, kGreen, kBlue, kWhite}, true},
    {"pam_rgb", "a.pam", "-type TrueColor", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"pam_grey",
     "a.pam",
     "-colorspace Gray -type Grayscale",
     1,
     {0xFF363636, 0xFFB6B6B6, 0xFF121212, kWhite},
     false},
    {"pam_grey_alpha",
     "a.pam",
     "-colorspace Gray -type GrayscaleAlpha",
     1,
     {0xFF363636, 0xFFB6B6B6, 0xFF121212, kWhite},
     true},
    {"pam_bits", "a.pam", "-monochrome -type Bilevel", 0, {kBlack, kWhite, kBlack, kWhite}, false},
    {"pfm_colour", "a.pfm", "", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"pfm_grey",
     "a.pfm",
     "-colorspace Gray -type Grayscale",
     1,
     {0xFF363636, 0xFFB6B6B6, 0xFF121212, kWhite},
     false},
    {"dds_plain",
     "a.dds",
     "-define dds:compression=none -define dds:mipmaps=0",
     0,
     {kRed, kGreen, kBlue, kWhite},
     false},
    {"dds_bc1",
     "a.dds",
     "-define dds:compression=dxt1 -define dds:mipmaps=0",
     0,
     {kRed, kGreen, kBlue, kWhite},
     false},
    {"dds_bc2",
     "a.dds",
     "-define dds:compression=dxt3 -define dds:mipmaps=0 -type TrueColorAlpha",
     0,
     {kRed, kGreen, kBlue, kWhite},
     true},
    {"dds_bc3",
     "a.dds",
     "-define dds:compression=dxt5 -define dds:mipmaps=0 -type TrueColorAlpha",
     0,
     {kRed, kGreen, kBlue, kWhite},
     true},
    {"mng_png", "a.mng", "", 0, {kRed, kGreen, kBlue, kWhite}, false},
    {"jng", "a.jng", "-quality 95", 10, {kRed, kGreen, kBlue, kWhite}, false},
    {"jng_alpha", "a.jng", "-quality 95 -type TrueColorAlpha", 10, {kRed, kGreen, kBlue, kWhite}, true},
};

// GoogleTest finds this overload through the argument's type and prints the label in messages;
// without it a case would show as a dump of its raw bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.label;
}

// Carries no state of its own; it only binds the tests below to the ReaderCase parameter.
class ReaderFixture : public testing::TestWithParam<ReaderCase> {};

// ImageMagick encodes the picture and our decoder reads the file, so a mistake that our writer and
// reader might share cannot hide here.
TEST_P(ReaderFixture, DecodesTheColoursImageMagickWrote) {
    const ReaderCase& c = GetParam();
    QImage source = test::cornerPicture(32, 24);
    if (c.transparentTopLeft) {
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Only the alpha goes to 0; the red stays in the pixel, so the file can still hold
                // a colour under the transparency.
                source.setPixel(x, y, qRgba(255, 0, 0, 0));
            }
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(c.file));
    // SkipEmptyParts turns an empty options string into an empty list. Without it the split would
    // yield one empty argument and hand that to the converter.
    const QStringList options = QString::fromLatin1(c.options).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_TRUE(writeWithImageMagick(source, path, options)) << c.label;
    const RasterResult result = decodeRasterFile(path);
    // Stops the case when the size is wrong, since the probes would otherwise read outside the
    // picture or in the wrong quadrant.
    ASSERT_EQ(result.picture.size(), QSize(32, 24)) << c.label;
    // The decoder's contract is plain ARGB32, whatever the depth or palette of the file; a 1-bit
    // PBM and a 16-bit PSD both arrive in this form.
    ASSERT_EQ(result.picture.format(), QImage::Format_ARGB32) << c.label;
    for (int i = 0; i < 4; ++i) {
        QRgb expected = c.expected[i];
        if (i == 0 && c.transparentTopLeft) {
            // A fully transparent pixel shows no colour, so only its alpha is compared. The other
            // three probes still go through the full comparison.
            EXPECT_EQ(qAlpha(result.picture.pixel(kProbes[i].x, kProbes[i].y)), 0) << c.label;
            continue;
        }
        const QRgb got = result.picture.pixel(kProbes[i].x, kProbes[i].y);
        EXPECT_TRUE(near(got, expected, c.tolerance))
            << c.label << " probe " << i << ": got " << std::hex << got << " expected " << expected;
    }
}

// The label becomes part of the test's name, so labels must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(IndependentFixtures, ReaderFixture, testing::ValuesIn(kReaderCases),
                         [](const testing::TestParamInfo<ReaderCase>& info) {
                             return std::string(info.param.label);
                         });

// Our writers' output is read back by our readers too (MNG and JNG of JPEG data, PCX, DDS).
TEST(Readers, ReadWhatOurWritersWrite) {
    QTemporaryDir dir;
    for (const char* name : {"pcx", "dds", "mng", "jng", "ppm", "pgm", "pbm"}) {
        const OutputFormat* format = findOutputFormat(QLatin1String(name));
        const QString path = dir.filePath(QStringLiteral("w") + QLatin1String(format->extension));
        encodeByName(QLatin1String(name), test::cornerPicture(32, 24), path, FormatOptions{});
        const QImage back = decodeRasterFile(path).picture;
        ASSERT_EQ(back.size(), QSize(32, 24)) << name;
        // PBM turns green black, because a pixel is white there only when all three components are
        // bright. PGM stores it as the grey 0.587 × 255, which is 150 or 0x96. The other formats
        // keep the colour.
        const QRgb expected = QByteArray(name) == "pbm"   ? kBlack
                              : QByteArray(name) == "pgm" ? 0xFF969696
                                                          : kGreen;
        // One tolerance serves the whole list: 10 leaves room for the JPEG data in MNG and JNG.
        EXPECT_TRUE(near(back.pixel(24, 6), expected, 10)) << name << std::hex << back.pixel(24, 6);
    }
}

// Mid-tones survive 16-bit PNG data without colour-space chunks (ImageMagick's MNG holds such
// images too): they are sRGB, not linear light.
TEST(Readers, SixteenBitPngWithoutGammaKeepsMidTones) {
    // Red climbs from 0 to 252 in steps of 4 while green falls from 255 to 3 and blue stays at
    // 128, so each probed column holds several levels at once.
    QImage ramp(64, 4, QImage::Format_ARGB32);
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 4; ++y) {
            ramp.setPixel(x, y, qRgb(x * 4, 255 - x * 4, 128));
        }
    }
    QTemporaryDir dir;
    for (const char* name : {"PNG48:a.png"}) {
        const QString target = dir.filePath(QLatin1String(name));
        // The PNG48: prefix asks ImageMagick for 16-bit RGB. Excluding gAMA, cHRM, sRGB and iCCP
        // leaves the file without any statement of its colour space, which is the condition this
        // test depends on.
        ASSERT_TRUE(
            writeWithImageMagick(ramp,
                                 QLatin1String(name).startsWith(QLatin1String("PNG48:"))
                                     ? QStringLiteral("PNG48:") + dir.filePath(QStringLiteral("a.png"))
                                     : target,
                                 {QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("-define"),
                                  QStringLiteral("png:exclude-chunk=gAMA,cHRM,sRGB,iCCP")}));
        // The prefix is an instruction to ImageMagick and no part of the file's name, so the file
        // is read back without it.
        const QString path =
            dir.filePath(QLatin1String(name).endsWith(QLatin1String("png")) ? QStringLiteral("a.png")
                                                                            : QStringLiteral("a.mng"));
        const QByteArray bytes = readFileBytes(path);
        // The bit depth follows the four letters of the chunk type, four bytes of width and four
        // of height: 4 + 4 + 4 = 12. Without this check an 8-bit fixture would pass and prove
        // nothing about 16-bit samples.
        ASSERT_EQ(bytes[bytes.indexOf("IHDR") + 12], 16) << name << ": the fixture must hold 16-bit samples";
        const QImage back = decodeRasterFile(path).picture;
        // Column 32 holds red 128 and green 127. Had the samples been taken for linear light and
        // converted to sRGB, 128 would come out near 188, far beyond the tolerance of 1.
        for (int x : {8, 32, 50}) {
            EXPECT_TRUE(near(back.pixel(x, 1), ramp.pixel(x, 1), 1))
                << name << " " << std::hex << back.pixel(x, 1);
        }
    }
}

// Chunks of a PNG file written by our writer.
std::vector<PngChunk> chunksOf(const QImage& picture, const QString& path) {
    // The chunks come from a real file, so the caller supplies a path in its own temporary folder,
    // and whatever was there is replaced.
    encodeByName(QStringLiteral("png"), picture, path, FormatOptions{});
    return readPngChunks(readFileBytes(path));
}

// Builds the 26 data bytes of an fcTL chunk: five 32-bit numbers, a delay as a 16-bit numerator
// and denominator, then one byte each for dispose and blend. All numbers are big-endian. The
// sequence must continue the count that fcTL and fdAT chunks share.
QByteArray frameControl(quint32 sequence, int w, int h, int x, int y, int delayMs, int dispose, int blend) {
    QByteArray d;
    appendBigEndian32(d, sequence);
    appendBigEndian32(d, static_cast<quint32>(w));
    appendBigEndian32(d, static_cast<quint32>(h));
    appendBigEndian32(d, static_cast<quint32>(x));
    appendBigEndian32(d, static_cast<quint32>(y));
    // Only 16 bits are written, so a delay must stay at or below 65535. 300 ms becomes the bytes
    // 0x01 0x2C.
    d.append(static_cast<char>(delayMs >> 8));
    d.append(static_cast<char>(delayMs));
    d.append('\x03');
    d.append('\xE8'); // 1000: the delay in milliseconds
    d.append(static_cast<char>(dispose));
    d.append(static_cast<char>(blend));
    return d;
}

// A three-frame APNG built chunk by chunk: a full red frame, a half-transparent blue 2 × 2
// square blended over it and then disposed to the background, a green pixel replacing.
TEST(Readers, AnimatedPngComposesFramesByTheirControls) {
    QTemporaryDir dir;
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(kRed);
    QImage blue(2, 2, QImage::Format_ARGB32);
    blue.fill(qRgba(0, 0, 255, 128));
    const auto second = chunksOf(blue, dir.filePath(QStringLiteral("b.png")));
    // A PNG may spread one compressed stream over several IDAT chunks; joining their data in file
    // order gives the whole stream, which can then go into a single IDAT or fdAT.
    auto idat = [](const std::vector<PngChunk>& chunks) {
        QByteArray d;
        for (const PngChunk& c : chunks) {
            if (c.type == "IDAT") {
                d += c.data;
            }
        }
        return d;
    };
    // All frames share the canvas's colour type: our writer writes RGBA only when not opaque.
    QImage redAlpha = red;
    redAlpha.setPixel(3, 3, qRgba(255, 0, 0, 254)); // forces RGBA for the first frame
    const auto baseRgba = chunksOf(redAlpha, dir.filePath(QStringLiteral("r2.png")));
    QImage greenPair(2, 1, QImage::Format_ARGB32);
    greenPair.setPixel(0, 0, kGreen);
    // The clear pixel has two uses: it makes the writer choose RGBA for this frame as well, and it
    // later shows that the frame replaces what lies below.
    greenPair.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const auto thirdRgba = chunksOf(greenPair, dir.filePath(QStringLiteral("g2.png")));

    QByteArray apng("\x89PNG\r\n\x1A\n", 8);
    // The first frame's header serves the whole file: it sets the 4 × 4 canvas and the RGBA type
    // by which the data of the later frames is read too.
    appendPngChunk(apng, "IHDR", baseRgba.front().data);
    QByteArray actl;
    // acTL holds the number of frames, 3, and then the number of plays, where 0 means endless.
    appendBigEndian32(actl, 3);
    appendBigEndian32(actl, 0);
    appendPngChunk(apng, "acTL", actl);
    // An fcTL ahead of IDAT makes the main image the first frame of the animation. The sequence
    // numbers run through both chunk types: 0 and 1 here, 2 for the fdAT, 3 for the next fcTL and
    // 4 for the last fdAT.
    appendPngChunk(apng, "fcTL", frameControl(0, 4, 4, 0, 0, 100, 0, 0));
    appendPngChunk(apng, "IDAT", idat(baseRgba));
    // A 2 × 2 frame at (1, 1), shown for 200 ms; dispose 1 clears its area to transparent
    // afterwards, and blend 1 draws it over the canvas.
    appendPngChunk(apng, "fcTL", frameControl(1, 2, 2, 1, 1, 200, 1, 1));
    QByteArray fdat;
    // fdAT data begins with its sequence number, followed by the same compressed bytes an IDAT
    // would hold.
    appendBigEndian32(fdat, 2);
    appendPngChunk(apng, "fdAT", fdat + idat(second));
    // A 2 × 1 frame at (2, 2) covers the pixels (2, 2) and (3, 2). Blend 0 copies them, alpha
    // included.
    appendPngChunk(apng, "fcTL", frameControl(3, 2, 1, 2, 2, 300, 0, 0));
    fdat.clear();
    appendBigEndian32(fdat, 4);
    appendPngChunk(apng, "fdAT", fdat + idat(thirdRgba));
    appendPngChunk(apng, "IEND", QByteArray());
    const QString path = dir.filePath(QStringLiteral("anim.png"));
    test::writeBytes(path, apng);

    const RasterResult result = decodeRasterFile(path);
    ASSERT_TRUE(result.animation);
    const Animation& a = *result.animation;
    ASSERT_EQ(a.frames.size(), 3u);
    // 100 + 200 + 300 ms; the interval of 200 below equals this total divided by the three frames.
    EXPECT_EQ(a.totalDurationMs, 600);
    EXPECT_EQ(a.uniformIntervalMs(), 200);
    EXPECT_EQ(a.frames[0].pixel(1, 1), kRed);
    // Blue at alpha 128 over opaque red.
    EXPECT_TRUE(near(a.frames[1].pixel(1, 1), qRgb(127, 0, 128), 1)) << std::hex << a.frames[1].pixel(1, 1);
    // This pixel lies outside the blue square and keeps its red because the first frame has
    // dispose 0, which leaves the canvas as it is.
    EXPECT_EQ(a.frames[1].pixel(0, 0), kRed);
    // The blue square was disposed to transparent; the third frame replaced two pixels.
    EXPECT_EQ(qAlpha(a.frames[2].pixel(1, 1)), 0);
    EXPECT_EQ(a.frames[2].pixel(2, 2), kGreen);
    // The canvas was still red here, as the blue square reached only to column 2. Blending the
    // clear pixel over it would have left red.
    EXPECT_EQ(qAlpha(a.frames[2].pixel(3, 2)), 0); // source blend copies transparency
    EXPECT_EQ(a.frames[2].pixel(0, 0), kRed);
    EXPECT_EQ(result.picture, a.frames[0]);

    // The same file without acTL is a still PNG, read by the general reader.
    const QString still = dir.filePath(QStringLiteral("still.png"));
    // This still is written anew from the opaque red picture, not cut out of the animated bytes.
    encodeByName(QStringLiteral("png"), red, still, FormatOptions{});
    EXPECT_FALSE(decodeRasterFile(still).animation);
    EXPECT_EQ(decodeRasterFile(still).picture.pixel(0, 0), kRed);
}

// OpenRaster made with Python's zipfile: merged image first, else the layer stack.
TEST(Readers, OpenRasterMergedImageOrLayerStack) {
    QTemporaryDir dir;
    QImage bottom(4, 4, QImage::Format_ARGB32);
    bottom.fill(kBlue);
    QImage top(2, 2, QImage::Format_ARGB32);
    top.fill(kRed);
    // The layers are saved by Qt's own PNG writer, so this test does not lean on ours.
    ASSERT_TRUE(bottom.save(dir.filePath(QStringLiteral("bottom.png"))));
    ASSERT_TRUE(top.save(dir.filePath(QStringLiteral("top.png"))));
    // The merged image is 6 × 6 while the stack is 4 × 4, so the size of the result tells which of
    // the two was decoded.
    ASSERT_TRUE(test::cornerPicture(6, 6).save(dir.filePath(QStringLiteral("merged.png"))));
    // With -c, Python's sys.argv[1] is the first argument after the script. A bare ZipInfo stores
    // the mimetype uncompressed, and the deflated entries make the reader handle both methods. The
    // stack lists its topmost layer first.
    const QString script =
        QStringLiteral("import sys, zipfile\n"
                       "d, out, merged = sys.argv[1], sys.argv[2], sys.argv[3] == '1'\n"
                       "z = zipfile.ZipFile(out, 'w')\n"
                       "z.writestr(zipfile.ZipInfo('mimetype'), 'image/openraster')\n"
                       "z.writestr('stack.xml', '<?xml version=\"1.0\"?><image w=\"4\" h=\"4\"><stack>'\n"
                       "  '<layer src=\"data/hidden.png\" visibility=\"hidden\"/>'\n"
                       "  '<layer src=\"data/top.png\" x=\"1\" y=\"2\" opacity=\"0.5\"/>'\n"
                       "  '<layer src=\"data/bottom.png\"/></stack></image>', zipfile.ZIP_DEFLATED)\n"
                       "z.write(d + '/top.png', 'data/top.png', zipfile.ZIP_DEFLATED)\n"
                       "z.write(d + '/top.png', 'data/hidden.png', zipfile.ZIP_DEFLATED)\n"
                       "z.write(d + '/bottom.png', 'data/bottom.png', zipfile.ZIP_DEFLATED)\n"
                       "if merged: z.write(d + '/merged.png', 'mergedimage.png')\n"
                       "z.close()\n");
    const QString layered = dir.filePath(QStringLiteral("layered.ora"));
    const QString merged = dir.filePath(QStringLiteral("merged.ora"));
    ASSERT_EQ(test::runTool(QStringLiteral("python3"),
                            {QStringLiteral("-c"), script, dir.path(), layered, QStringLiteral("0")}),
              0);
    ASSERT_EQ(test::runTool(QStringLiteral("python3"),
                            {QStringLiteral("-c"), script, dir.path(), merged, QStringLiteral("1")}),
              0);

    const QImage m = decodeRasterFile(merged).picture;
    EXPECT_EQ(m.size(), QSize(6, 6));
    EXPECT_EQ(m.pixel(0, 0), kRed);
    EXPECT_EQ(m.pixel(5, 5), kWhite);

    const QImage l = decodeRasterFile(layered).picture;
    ASSERT_EQ(l.size(), QSize(4, 4));
    // The hidden layer has no offset and would cover (0, 0) and (1, 1) with red if it were drawn.
    EXPECT_EQ(l.pixel(0, 0), kBlue);
    EXPECT_EQ(l.pixel(1, 1), kBlue); // the hidden copy of the top layer is not drawn
    // The top layer sits at (1, 2) and covers columns 1 and 2 of rows 2 and 3. Half of red over
    // blue is 127.5 in each channel, so either rounding passes. The next probe, (2, 3), is the
    // layer's opposite corner.
    EXPECT_TRUE(near(l.pixel(1, 2), qRgb(128, 0, 127), 2)) << std::hex << l.pixel(1, 2);
    EXPECT_TRUE(near(l.pixel(2, 3), qRgb(128, 0, 127), 2));
}

// Hand-made edge files: PCX in four 1-bit planes with the header palette, PSD bitmap, PFM and
// PAM headers, truncation.
TEST(Readers, HandMadeEdgeFiles) {
    // 16-colour EGA PCX, 2 × 1: pixel 0 index 5, pixel 1 index 10 (planes hold bit 0..3).
    QByteArray pcx(128, '\0');
    pcx[0] = 0x0A;
    pcx[1] = 5;
    pcx[2] = 1; // run-length encoded; bytes below 0xC0 stand for themselves
    pcx[3] = 1;
    // The limits are inclusive, so xmax 1 with xmin 0 gives a width of 2, and ymax 0 gives one
    // row.
    pcx[8] = 1; // xmax
    pcx[65] = 4;
    pcx[66] = 1; // one byte per plane line
    // The header palette is 16 RGB triples from offset 16 to 63. Entry 5 becomes (80, 175, 5) and
    // entry 10 becomes (160, 95, 10), so a mix-up of planes or of channels changes the result.
    for (int i = 0; i < 16; ++i) {
        pcx[16 + i * 3] = static_cast<char>(i * 16);
        pcx[16 + i * 3 + 1] = static_cast<char>(255 - i * 16);
        pcx[16 + i * 3 + 2] = static_cast<char>(i);
    }
    // index 5 = 0101, index 10 = 1010: plane p has bit p of each index.
    pcx.append(static_cast<char>(0x80)); // plane 0: pixel 0 bit set
    pcx.append(static_cast<char>(0x40)); // plane 1: pixel 1
    pcx.append(static_cast<char>(0x80)); // plane 2: pixel 0
    pcx.append(static_cast<char>(0x40)); // plane 3: pixel 1
    QTemporaryDir dir;
    const QString pcxPath = dir.filePath(QStringLiteral("ega.pcx"));
    test::writeBytes(pcxPath, pcx);
    const QImage ega = decodeRasterFile(pcxPath).picture;
    ASSERT_EQ(ega.size(), QSize(2, 1));
    EXPECT_EQ(ega.pixel(0, 0), qRgb(80, 175, 5));
    EXPECT_EQ(ega.pixel(1, 0), qRgb(160, 95, 10));
    // And netpbm's own reader agrees.
    QByteArray ppm;
    ASSERT_EQ(test::runTool(QStringLiteral("pcxtoppm"), {pcxPath}, &ppm), 0);
    // The last six bytes of the PPM are the two pixels: 50 AF 05 is 80, 175, 5 and A0 5F 0A is
    // 160, 95, 10.
    EXPECT_EQ(ppm.right(6), QByteArray("\x50\xAF\x05\xA0\x5F\x0A", 6));

    // PFM: values above 1 clamp to white, negative to black; rows run bottom-up.
    QByteArray pfm("Pf\n2 2\n-1.0\n");
    const float values[] = {2.0f, -1.0f, 0.5f, 0.0f}; // bottom row first
    pfm.append(reinterpret_cast<const char*>(values), sizeof values);
    const QString pfmPath = dir.filePath(QStringLiteral("a.pfm"));
    test::writeBytes(pfmPath, pfm);
    const QImage f = decodeRasterFile(pfmPath).picture;
    // The first value in the file, 2.0, belongs to the bottom row, which is y = 1 in the decoded
    // picture.
    EXPECT_EQ(f.pixel(0, 1), kWhite);
    EXPECT_EQ(f.pixel(1, 1), kBlack);
    // 0.5 × 255 = 127.5 rounds up to 128; the value is scaled directly, with no sRGB curve
    // applied.
    EXPECT_EQ(f.pixel(0, 0), qRgb(128, 128, 128));

    // Truncated and lying files are refused, not over-read.
    for (const QByteArray& bad :
         {QByteArray("P6\n40000 40000\n255\n\x01\x02"), QByteArray("P7\nWIDTH 2\nENDHDR\n"), pcx.left(130),
          QByteArray("DDS \x7c\0\0\0", 8), QByteArray("8BPS\0\1", 6)}) {
        // The PPM promises 40000 × 40000 × 3 = 4.8 billion bytes, more than 32 bits can count, and
        // holds two. The PAM header lacks its height, depth and maximum value; the PCX has two of
        // its four plane bytes; DDS and PSD stop within their headers.
        EXPECT_THROW(decodeStill(bad, QStringLiteral(".X")), DecodeError)
            << bad.left(8).toHex().toStdString();
    }
}

} // namespace
