/*
 * Runs the picture decoders on files written by ImageMagick, by Qt or byte by byte, and checks
 * sizes, colours, alpha, frame timing and refusals. The fixture gives each test a temporary
 * folder; source() puts one 64 × 48 PNG there on first use and made() converts it with an outside
 * tool, so the decoders are not judged by an encoder of their own. Files then go through
 * decodeStillFile or decodeRasterFile, while raw bytes go straight to a single codec. The pixel
 * budget lives outside the fixture, so a test that lowers it has to put it back.
 */
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/PictureLimits.h"
#include "imaging/RasterLoader.h"
#include "imaging/codecs/GifCodec.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/TgaCodec.h"
#include "support/TestFixtures.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <lcms2.h>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

// Alpha counts like the colours. The expected values come from qRgb, which sets alpha to 255, so a
// picture that turns out transparent fails even when its colours are right.
bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Checks the four quadrant colours of test::cornerPicture away from the edges.
void expectCorners(const QImage& image, QSize size, int tolerance, const std::string& what) {
    // A failed ASSERT here leaves only this helper, not the calling test, so a loop over several
    // files goes on with the next one. It also keeps the pixel reads below from running on a
    // picture of the wrong size.
    ASSERT_EQ(image.size(), size) << what;
    ASSERT_EQ(image.format(), QImage::Format_ARGB32) << what;
    // A quarter and three quarters of each side fall in the middle of the quadrants: 64 × 48 gives
    // qx = 16 and qy = 12, so the samples are (16, 12), (48, 12), (16, 36) and (48, 36).
    const int qx = size.width() / 4, qy = size.height() / 4;
    EXPECT_TRUE(near(image.pixel(qx, qy), qRgb(255, 0, 0), tolerance)) << what << " top left";
    EXPECT_TRUE(near(image.pixel(3 * qx, qy), qRgb(0, 255, 0), tolerance)) << what << " top right";
    EXPECT_TRUE(near(image.pixel(qx, 3 * qy), qRgb(0, 0, 255), tolerance)) << what << " bottom left";
    EXPECT_TRUE(near(image.pixel(3 * qx, 3 * qy), qRgb(255, 255, 255), tolerance)) << what << " bottom right";
}

class CodecsTest : public testing::Test {
protected:
    QString source() {
        const QString path = dir.path() + "/source.png";
        // Written once per test and reused by later calls in it, so every conversion within a test
        // starts from the same file.
        if (!QFile::exists(path)) {
            EXPECT_TRUE(test::cornerPicture(64, 48).save(path, "PNG"));
        }
        return path;
    }
    // Converts the source with ImageMagick, the independent encoder.
    QString made(const QString& name, const QStringList& options = {}) {
        const QString out = dir.path() + "/" + name;
        // The options stand between input and output, where convert applies them to the picture
        // already read. EXPECT is used because ASSERT returns without a value and cannot stand in
        // a function that returns a QString; after a failed conversion the path is still returned.
        EXPECT_EQ(test::runTool("convert", QStringList{source()} + options + QStringList{out}), 0)
            << name.toStdString();
        return out;
    }
    // GoogleTest builds a new fixture object for each test, so fixed file names cannot clash
    // between tests, and the folder is removed with the object.
    QTemporaryDir dir;
};

TEST_F(CodecsTest, ReadsEveryCommonFormatMadeByAnotherProgram) {
    struct Case {
        const char* name;
        QStringList options;
        // Largest difference allowed per channel: 0 where the format stores the samples exactly,
        // more where lossy compression shifts them.
        int tolerance;
    };
    const Case cases[] = {
        {"a.jpg", {"-quality", "95"}, 12},
        {"cmyk.jpg", {"-colorspace", "CMYK", "-quality", "95"}, 16},
        {"grey.jpg", {"-quality", "95"}, 12},
        {"a.png", {}, 0},
        {"deep.png", {"-depth", "16"}, 0},
        {"palette.png", {"PNG8:"}, 0},
        {"a.bmp", {}, 0},
        {"a.tif", {"-compress", "lzw"}, 0},
        {"a.webp", {"-define", "webp:lossless=true"}, 0},
        {"lossy.webp", {"-quality", "95"}, 24},
        {"a.avif", {"-quality", "90"}, 32},
        {"a.xpm", {}, 0},
        {"a.gif", {}, 0},
    };
    for (const Case& c : cases) {
        QString name = c.name;
        QStringList options = c.options;
        QString target = name;
        // A single option ending in a colon is an output format, not a switch: palette.png is
        // written to "PNG8:" followed by its full path. made() cannot do this, since it puts the
        // folder in front of the whole name.
        if (options.size() == 1 && options[0].endsWith(':')) {
            target = options.takeFirst() + dir.path() + "/" + name; // format prefix goes on the output
            EXPECT_EQ(test::runTool("convert", {source(), target}), 0);
        } else {
            made(name, options);
        }
        const QString path = dir.path() + "/" + name;
        // Without their hues the corners cannot be checked against red, green and blue, so this
        // case looks only at the size and at equal red and green in the bottom right quadrant.
        if (name == "grey.jpg") {
            ASSERT_EQ(test::runTool("convert", {source(), "-colorspace", "Gray", path}), 0);
            const QImage grey = decodeStillFile(path);
            EXPECT_EQ(grey.size(), QSize(64, 48));
            EXPECT_EQ(qRed(grey.pixel(48, 36)), qGreen(grey.pixel(48, 36)));
            continue;
        }
        try {
            expectCorners(decodeStillFile(path), QSize(64, 48), c.tolerance, c.name);
        } catch (const DecodeError& e) {
            // Caught for each case, so one unreadable format is reported by name and the others
            // are still tried.
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

// The PNG reader against ImageMagick's reading of the same files, every sample compared (the
// colour of fully transparent pixels aside): interlacing, 16 bits with alpha and the colour
// chunks a file may carry or leave out must not change what the samples say.
TEST_F(CodecsTest, PngPixelsMatchImageMagicksAtEveryLayout) {
    // A smooth 16-bit picture with an alpha ramp, so deep samples are not 8-bit ones widened.
    const QString deep = dir.path() + "/deep-source.png";
    // The colours run down the 61 × 47 picture. The second gradient is made as 47 × 61 and turned
    // by 90 degrees to the same size, so it runs across, and CopyOpacity uses it as the alpha
    // channel.
    ASSERT_EQ(test::runTool("convert", {"-size", "61x47", "gradient:#ff2000-#0030ff", "(", "-size", "47x61",
                                        "gradient:", "-rotate", "90", ")", "-alpha", "off", "-compose",
                                        "CopyOpacity", "-composite", "-depth", "16", "PNG64:" + deep}),
              0);
    // An RGB profile that is not sRGB, for a deep file that names its colours by that alone.
    const QString profile = dir.path() + "/wide.icc";
    {
        // Only the green primary is away from sRGB's (0.30, 0.60); the curve below is a plain
        // power of 2.2.
        const cmsCIExyY white{0.3127, 0.3290, 1.0};
        const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
        cmsToneCurve* curve = cmsBuildGamma(nullptr, 2.2);
        cmsToneCurve* curves[3] = {curve, curve, curve};
        cmsHPROFILE wide = cmsCreateRGBProfile(&white, &primaries, curves);
        ASSERT_TRUE(cmsSaveProfileToFile(wide, QFile::encodeName(profile).constData()));
        cmsCloseProfile(wide);
        // The three channels share one curve, so it is freed once.
        cmsFreeToneCurve(curve);
    }
    const QStringList noColourChunks = {"-define", "png:exclude-chunk=gAMA,cHRM,sRGB"};
    struct Case {
        const char* name = nullptr;
        const char* layout = nullptr; // ImageMagick's prefix for the output
        QStringList options;
        int tolerance = 0; // 16-bit samples round to 8 bits a step apart in the two libraries
    };
    const Case cases[] = {
        {"plain.png", "PNG32:", {}, 0},
        {"interlaced.png", "PNG32:", {"-interlace", "PNG"}, 0},
        {"deep-alpha.png", "PNG64:", {}, 1},
        {"deep-alpha-interlaced.png", "PNG64:", {"-interlace", "PNG"}, 1},
        {"deep-no-colour-chunks.png", "PNG48:", QStringList{"-alpha", "off"} + noColourChunks, 1},
        {"deep-profiled.png", "PNG64:", QStringList{"-profile", profile} + noColourChunks, 1},
        {"grey-alpha.png",
         "",
         {"-colorspace", "Gray", "-define", "png:bit-depth=8", "-define", "png:color-type=4"},
         0},
        {"palette-alpha.png", "PNG8:", {"-colors", "40"}, 0},
    };
    for (const Case& c : cases) {
        const QString path = dir.path() + "/" + c.name;
        ASSERT_EQ(test::runTool("convert", QStringList{deep} + c.options + QStringList{c.layout + path}), 0)
            << c.name;
        const QString reference = dir.path() + "/reference.rgba";
        // RGBA output is bare samples with no header or row padding, four bytes a pixel: 61 × 47 ×
        // 4 = 11468 bytes. Pixel (x, y) therefore starts at (y * 61 + x) * 4, and the size check
        // below must pass before the loop reads there.
        ASSERT_EQ(test::runTool("convert", {path, "-depth", "8", "RGBA:" + reference}), 0) << c.name;
        const QByteArray expected = readFileBytes(reference);
        QImage decoded;
        try {
            decoded = codecs::decodePng(readFileBytes(path));
        } catch (const DecodeError& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
            continue;
        }
        ASSERT_EQ(decoded.size(), QSize(61, 47)) << c.name;
        ASSERT_EQ(expected.size(), 61 * 47 * 4) << c.name;
        // Only the worst difference is kept, so a bad file gives one failure instead of thousands.
        int worst = 0;
        for (int y = 0; y < 47; ++y) {
            for (int x = 0; x < 61; ++x) {
                const QRgb got = decoded.pixel(x, y);
                const auto* want =
                    reinterpret_cast<const uchar*>(expected.constData()) + qsizetype(y * 61 + x) * 4;
                const int samples[4] = {qRed(got), qGreen(got), qBlue(got), qAlpha(got)};
                // Where the reference alpha is 0 the loop starts at k = 3 and compares alpha
                // alone.
                for (int k = want[3] == 0 ? 3 : 0; k < 4; ++k) {
                    worst = std::max(worst, std::abs(samples[k] - want[k]));
                }
            }
        }
        EXPECT_LE(worst, c.tolerance) << c.name;
    }
}

TEST_F(CodecsTest, IconFilesShowTheirLargestPicture) {
    // The largest size stands in the middle of the list, so it is neither the first nor the last
    // one asked for.
    const QString path = made("multi.ico", {"-define", "icon:auto-resize=16,48,32"});
    EXPECT_EQ(decodeStillFile(path).size(), QSize(48, 48));
}

TEST_F(CodecsTest, TargaOrientationAndDepths) {
    // A 2 × 2 true-colour Targa written by hand: bottom-up rows unless the descriptor says top-down.
    auto targa = [](int descriptor, int bits) {
        // The Targa header is 18 bytes: byte 2 is the type (2 is uncompressed true colour), 12 and
        // 14 are the low bytes of width and height, 16 the bits per pixel, 17 the descriptor.
        QByteArray t(18, '\0');
        t[2] = 2;
        t[12] = 2;
        t[14] = 2;
        t[16] = static_cast<char>(bits);
        t[17] = static_cast<char>(descriptor);
        const int bytes = bits / 8;
        // Stored rows: first row red, green; second row blue, white (B, G, R[, A]).
        const uchar px[4][4] = {{0, 0, 255, 255}, {0, 255, 0, 128}, {255, 0, 0, 255}, {255, 255, 255, 0}};
        for (const auto& p : px) {
            // At 24 bits only three of the four bytes are stored, which drops the alpha.
            t.append(reinterpret_cast<const char*>(p), bytes);
        }
        return t;
    };
    const QImage bottomUp = codecs::decodeTga(targa(0, 24));
    // With descriptor 0 the first stored row is the bottom one, so its red pixel lands at y = 1.
    EXPECT_EQ(bottomUp.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(bottomUp.pixel(0, 0), qRgb(0, 0, 255));
    // Bit 0x20 puts the first row at the top, and the low four bits say that 8 bits per pixel are
    // alpha.
    const QImage topDown = codecs::decodeTga(targa(0x20 | 8, 32));
    EXPECT_EQ(topDown.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(topDown.pixel(1, 0), qRgba(0, 255, 0, 128));
    EXPECT_EQ(qAlpha(topDown.pixel(1, 1)), 0);
    // Without attribute bits the fourth byte is not alpha.
    EXPECT_EQ(qAlpha(codecs::decodeTga(targa(0x20, 32)).pixel(1, 1)), 255);
    // Run-length: a run of two red pixels, then a raw packet of blue and white, top-down.
    QByteArray rle(18, '\0');
    rle[2] = 10;
    rle[12] = rle[14] = 2;
    rle[16] = 24;
    rle[17] = 0x20;
    // 0x81 has the high bit set, a run of 1 + 1 = 2 pixels of one colour; 0x01 announces 2
    // separate pixels. That makes 1 + 3 + 1 + 6 = 11 bytes, given explicitly because the text
    // contains zero bytes.
    rle.append("\x81\x00\x00\xFF\x01\xFF\x00\x00\xFF\xFF\xFF", 11);
    const QImage decoded = codecs::decodeTga(rle);
    EXPECT_EQ(decoded.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(decoded.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(decoded.pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(CodecsTest, AnimatedGifFramesAndTiming) {
    const QString a = dir.path() + "/a.png", b = dir.path() + "/b.png", c = dir.path() + "/c.png";
    ASSERT_TRUE(test::cornerPicture(10, 10).save(a));
    QImage blue(10, 10, QImage::Format_ARGB32);
    blue.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(blue.save(b));
    // Mirrored left to right, the green quadrant comes to the top left, so pixel (1, 1) tells the
    // three frames apart: red, blue, green.
    ASSERT_TRUE(test::cornerPicture(10, 10).mirrored(true, false).save(c));
    const QString gif = dir.path() + "/anim.gif";
    ASSERT_EQ(test::runTool("convert", {"-delay", "10", a, "-delay", "30", b, "-delay", "20", c, gif}), 0);
    const Animation animation = codecs::decodeGif(readFileBytes(gif));
    ASSERT_EQ(animation.frames.size(), 3u);
    // GIF delays count hundredths of a second: 10 + 30 + 20 = 60, or 600 ms. The uniform interval
    // expected for these uneven frames equals their mean, 600 / 3 = 200.
    EXPECT_EQ(animation.totalDurationMs, 600);
    EXPECT_EQ(animation.uniformIntervalMs(), 200);
    EXPECT_EQ(animation.frames[0].pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(animation.frames[1].pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(animation.frames[2].pixel(1, 1), qRgb(0, 255, 0));
    const RasterResult loaded = decodeRasterFile(gif);
    ASSERT_TRUE(loaded.animation);
    EXPECT_EQ(loaded.picture.pixel(1, 1), qRgb(255, 0, 0)); // the current picture is the first frame
}

TEST_F(CodecsTest, JpegScaledDecodeRoundsUp) {
    const QString path = dir.path() + "/odd.jpg";
    ASSERT_TRUE(test::cornerPicture(101, 67).save(path, "JPEG", 95));
    const QByteArray data = readFileBytes(path);
    // Neither side divides evenly: 101 / 2 = 50.5 gives 51 and 67 / 2 = 33.5 gives 34; by 8, 12.6
    // gives 13 and 8.4 gives 9. Rounding down would lose the last column and row.
    EXPECT_EQ(codecs::decodeJpeg(data, 2).size(), QSize(51, 34));
    EXPECT_EQ(codecs::decodeJpeg(data, 8).size(), QSize(13, 9));
    expectCorners(codecs::decodeJpeg(data, 1).copy(0, 0, 100, 64), QSize(100, 64), 12, "scaled 1");
}

TEST_F(CodecsTest, HostileFilesAreRefusedWithAnError) {
    // JPEG whose frame header claims 65000 × 65000 pixels in a few bytes.
    const QString jpegPath = dir.path() + "/small.jpg";
    ASSERT_TRUE(test::cornerPicture(16, 16).save(jpegPath, "JPEG"));
    QByteArray jpeg = readFileBytes(jpegPath);
    // In the baseline frame header, marker, length and precision take five bytes, then come height
    // and width, high byte first: 0xFD 0xE8 is 65000. The search cannot rightly give 0, where the
    // start marker stands, and gives -1 if nothing is found.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    jpeg[sof + 5] = jpeg[sof + 7] = static_cast<char>(0xFD);
    jpeg[sof + 6] = jpeg[sof + 8] = static_cast<char>(0xE8);
    EXPECT_THROW(codecs::decodeJpeg(jpeg), DecodeError);

    // Targa claiming 60000 × 60000 with no pixel data, and one whose run-length data stops early.
    QByteArray tga(18, '\0');
    tga[2] = 2;
    // Targa stores the low byte first, so 0x60 and 0xEA make 0xEA60 = 60000.
    tga[12] = tga[14] = static_cast<char>(0x60);
    tga[13] = tga[15] = static_cast<char>(0xEA);
    tga[16] = 24;
    EXPECT_THROW(codecs::decodeTga(tga), DecodeError);
    QByteArray rle(18, '\0');
    rle[2] = 10;
    rle[12] = rle[14] = 100;
    rle[16] = 24;
    rle.append("\x85\x01\x02\x03", 4); // one run of 6 pixels out of 10000
    EXPECT_THROW(codecs::decodeTga(rle), DecodeError);

    // GIF with a small screen whose frame claims 65535 × 65535 pixels.
    QByteArray gif("GIF89a\x0A\x00\x0A\x00\x00\x00\x00", 13);
    gif.append("\x2C\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x02\x02\x4C\x01\x00\x3B", 16);
    EXPECT_THROW(codecs::decodeGif(gif), DecodeError);

    // Truncated PNG, GIF and TIFF, and files that are no picture at all.
    for (const char* name : {"cut.png", "cut.gif", "cut.tif", "cut.webp"}) {
        const QString path = made(name);
        QByteArray bytes = readFileBytes(path);
        // The first third keeps the signature, so each file still begins like its format and fails
        // for want of data.
        bytes.truncate(bytes.size() / 3);
        test::writeBytes(path, bytes);
        EXPECT_THROW(decodeStillFile(path), DecodeError) << name;
    }
    // The PNG reader names what went wrong, as libpng says it.
    try {
        // Relies on the loop above having left the shortened cut.png in place.
        decodeStillFile(dir.path() + "/cut.png");
        ADD_FAILURE() << "a truncated PNG gave a picture";
    } catch (const DecodeError& e) {
        EXPECT_STREQ(e.what(), "PNG: read beyond end of data");
    }
    test::writeBytes(dir.path() + "/text.jpg", "hello");
    EXPECT_THROW(decodeStillFile(dir.path() + "/text.jpg"), DecodeError);
    EXPECT_THROW(decodeStillFile(dir.path() + "/absent.png"), DecodeError);
}

TEST_F(CodecsTest, PixelBudgetIsEnforcedBeforeAllocation) {
    const QString path = made("budget.png");
    // 64 × 48 is 3072 pixels, so a budget of 3071 is one too few and tests the limit at its edge.
    setPixelBudget(64 * 48 - 1);
    EXPECT_THROW(decodeStillFile(path), DecodeError);
    // Restored before the last check, and reached even if the one above fails, because EXPECT does
    // not leave the test; otherwise later tests in the same process would run with the small
    // budget.
    setPixelBudget(kDefaultPixelBudget);
    EXPECT_EQ(decodeStillFile(path).size(), QSize(64, 48));
}

} // namespace
