#include "cli/ConvertCommand.h"
#include "imaging/ColourConversion.h"
#include "imaging/DecodeFidelity.h"
#include "imaging/EmbeddedProfile.h"
#include "imaging/RasterLoader.h"
#include "imaging/Resampler.h"
#include "imaging/ScaledDecode.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PngCodec.h"
#include "support/TestFixtures.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <lcms2.h>
#include <thread>
#include <vector>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

// A photo-like picture: smooth hues, saturated patches and greys, so a missed or wrong
// conversion shows in many pixels.
QImage colourfulPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int hue = x * 359 / std::max(1, width - 1);
            const int value = 255 - (y * 200 / std::max(1, height - 1));
            picture.setPixel(x, y, QColor::fromHsv(hue, 180 + (y % 64), value).rgb());
        }
    }
    return picture;
}

// Adobe RGB (1998) from its published primaries and 563/256 gamma, made with Little CMS.
QByteArray adobeRgbProfile() {
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(description, "en", "US", "Adobe RGB (1998)");
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
    cmsMLUfree(description);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(gamma);
    return bytes;
}

// The largest channel difference over the whole picture, and how many pixels differ by more
// than `tolerance`.
struct Difference {
    int largest = 0;
    qint64 beyond = 0;
};

Difference compare(const QImage& a, const QImage& b, int tolerance) {
    Difference d;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const int distance = test::channelDistance(x.pixel(col, row), y.pixel(col, row));
            d.largest = std::max(d.largest, distance);
            d.beyond += distance > tolerance ? 1 : 0;
        }
    }
    return d;
}

class FidelityTest : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // An Adobe RGB JPEG with its profile embedded, made by jpgicc from an sRGB one.
    QString adobeRgbJpeg() {
        const QString srgb = path("srgb.jpg");
        codecs::encodeJpeg(colourfulPicture(160, 96), srgb, 95);
        test::writeBytes(path("adobe.icc"), adobeRgbProfile());
        const QString adobe = path("adobe.jpg");
        EXPECT_EQ(test::runTool("jpgicc", {"-q", "95", "-e", "-o", path("adobe.icc"), srgb, adobe}), 0);
        return adobe;
    }

    // The reference: the same file decoded by ImageMagick into TIFF (lossless, profile kept) and
    // converted to sRGB by tificc.
    QImage referenceToSrgb(const QString& file) {
        const QString tiff = path("stored.tif");
        const QString converted = path("reference.tif");
        EXPECT_EQ(test::runTool("convert", {file, tiff}), 0);
        EXPECT_EQ(test::runTool("tificc", {tiff, converted}), 0);
        const QString png = path("reference.png");
        EXPECT_EQ(test::runTool("convert", {converted, "-strip", png}), 0);
        return QImage(png);
    }

    QTemporaryDir dir;
};

TEST_F(FidelityTest, AnAdobeRgbJpegIsShownAsLittleCmsConvertsItToSrgb) {
    const QString adobe = adobeRgbJpeg();
    const QByteArray profile = embeddedIccProfile(test::readBytes(adobe));
    ASSERT_FALSE(profile.isEmpty());
    EXPECT_EQ(profileDescription(profile), QStringLiteral("Adobe RGB (1998)"));

    const QImage reference = referenceToSrgb(adobe);
    ASSERT_FALSE(reference.isNull());
    // Every shared decode path: the viewer's, the batch's and the scaled one of thumbnails.
    const QImage viewed = decodeRasterFile(adobe).picture;
    const QImage still = decodeStillFile(adobe);
    const QImage scaled = decodeScaledFor(adobe, QSize(160, 0)).picture;
    for (const QImage& decoded : {viewed, still, scaled}) {
        ASSERT_EQ(decoded.size(), reference.size());
        const Difference d = compare(decoded, reference, 2);
        EXPECT_EQ(d.beyond, 0) << "largest difference " << d.largest;
    }
    // Read as if it were sRGB, the colours are visibly off: the conversion did something.
    const QImage stored = codecs::decodeJpeg(test::readBytes(adobe));
    EXPECT_GT(compare(stored, reference, 2).largest, 12);
}

TEST_F(FidelityTest, PngAndTiffProfilesAreAppliedAndUnprofiledPicturesKeptAsTheyAre) {
    test::writeBytes(path("adobe.icc"), adobeRgbProfile());
    const QImage source = colourfulPicture(96, 64);
    ASSERT_TRUE(source.save(path("plain.png")));
    for (const char* name : {"tagged.png", "tagged.tif"}) {
        // ImageMagick embeds the profile without touching the pixels.
        ASSERT_EQ(test::runTool("convert", {path("plain.png"), "-profile", path("adobe.icc"), path(name)}),
                  0);
        const QImage decoded = decodeStillFile(path(name));
        const QImage reference = referenceToSrgb(path(name));
        const Difference d = compare(decoded, reference, 2);
        EXPECT_EQ(d.beyond, 0) << name << ": largest difference " << d.largest;
    }
    // Without a profile the pixels stay exactly as stored.
    EXPECT_EQ(compare(decodeStillFile(path("plain.png")), source, 0).largest, 0);
}

TEST_F(FidelityTest, ACmykJpegGoesThroughItsProfile) {
    const QString cmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");
    if (!QFile::exists(cmykProfile)) {
        GTEST_SKIP() << "libgs-common's CMYK profile is not installed";
    }
    ASSERT_TRUE(colourfulPicture(96, 64).save(path("rgb.png")));
    ASSERT_EQ(test::runTool("convert", {path("rgb.png"), "-type", "TrueColor", path("rgb.tif")}), 0);
    // tificc makes the CMYK TIFF with the profile embedded; ImageMagick writes it as a JPEG.
    ASSERT_EQ(test::runTool("tificc", {"-e", "-o", cmykProfile, path("rgb.tif"), path("cmyk.tif")}), 0);
    ASSERT_EQ(test::runTool("convert", {path("cmyk.tif"), "-quality", "100", path("cmyk.jpg")}), 0);
    EXPECT_EQ(profileColourSpace(embeddedIccProfile(test::readBytes(path("cmyk.jpg")))), QByteArray("CMYK"));
    const QImage decoded = decodeStillFile(path("cmyk.jpg"));
    const QImage reference = referenceToSrgb(path("cmyk.jpg"));
    const Difference d = compare(decoded, reference, 2);
    EXPECT_EQ(d.beyond, 0) << "largest difference " << d.largest;
}

TEST_F(FidelityTest, EveryExifOrientationIsShownUprightAsImageMagickTurnsIt) {
    const QImage stored = test::cornerPicture(64, 40);
    codecs::encodeJpeg(stored, path("stored.jpg"), 95);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString file = path(QStringLiteral("o%1.jpg").arg(orientation));
        QFile::copy(path("stored.jpg"), file);
        ASSERT_EQ(test::runTool("exiftool", {"-q", "-n", "-overwrite_original",
                                             QStringLiteral("-Orientation=%1").arg(orientation), file}),
                  0);
        const QString reference = path(QStringLiteral("ref%1.png").arg(orientation));
        ASSERT_EQ(test::runTool("convert", {file, "-auto-orient", reference}), 0);
        const QImage upright(reference);
        const QImage viewed = decodeRasterFile(file).picture;
        const ScaledPicture scaled = decodeScaledFor(file, QSize(upright.width(), 0));
        EXPECT_EQ(scaled.fullSize, upright.size()) << orientation;
        for (const QImage& decoded : {viewed, decodeStillFile(file), scaled.picture}) {
            ASSERT_EQ(decoded.size(), upright.size()) << orientation;
            EXPECT_LE(compare(decoded, upright, 0).largest, 2) << orientation;
        }
        // The setting turned off gives the pixels as stored.
        DecodeFidelity raw;
        raw.autoOrient = false;
        EXPECT_EQ(decodeRasterFile(file, raw).picture.size(), stored.size()) << orientation;
    }
}

TEST_F(FidelityTest, TheBatchWritesProfiledColoursInSrgbAtEverySize) {
    // The batch converts a reduced JPEG's colours after its resize, on fewer pixels: at the same
    // size and when shrinking, what it writes must still be the sRGB picture.
    const QString adobe = adobeRgbJpeg();
    test::writeBytes(path("empty.cfg"), "");
    struct Case {
        const char* resize;
        QSize size;
    };
    for (const Case c :
         {Case{"long:160", {160, 96}}, Case{"long:80", {80, 48}}, Case{"long:100", {100, 60}}}) {
        SCOPED_TRACE(c.resize);
        const QString out = path(QStringLiteral("batch-%1").arg(c.size.width()));
        cli::ConvertOptions options;
        ASSERT_EQ(cli::parseConvertArguments({"--config", path("empty.cfg"), "-q", "--format", "png",
                                              "--resize", c.resize, "--keep-aspect", "--out", out, adobe},
                                             options),
                  QString());
        options.registryFile = test::programDir() + "/lqformats.ini";
        ASSERT_EQ(cli::runConvert(options, stdout, stderr), 0);
        const QImage written = codecs::decodePng(test::readBytes(out + "/adobe.png"));
        ASSERT_EQ(written.size(), c.size);
        // As the thumbnails decode it (converted before the resize). The order matters only where
        // the filter mixes very different saturated colours near the edge of the gamut: a few
        // pixels, by a few levels. Left unconverted, nearly every pixel would be off.
        const auto resized = [&](const DecodeFidelity& fidelity) {
            return resampleLanczos3(decodeScaledFor(adobe, c.size, fidelity).picture, c.size.width(),
                                    c.size.height(), 1);
        };
        const qint64 pixels = qint64(c.size.width()) * c.size.height();
        const Difference d = compare(written, resized(DecodeFidelity{}), 4);
        EXPECT_LE(d.largest, 8);
        EXPECT_LT(d.beyond, pixels / 100);
        EXPECT_GT(compare(written, resized(DecodeFidelity{true, false}), 4).beyond, pixels * 9 / 10);
    }
}

TEST_F(FidelityTest, TransformsAreSharedSafelyByDecodesOnManyThreads) {
    // The batch decodes on worker threads: one profile's cached transform used by all at once.
    const QString adobe = adobeRgbJpeg();
    const QImage once = decodeStillFile(adobe);
    std::vector<QImage> results(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&, i] { results[i] = decodeStillFile(adobe); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (const QImage& r : results) {
        EXPECT_EQ(compare(r, once, 0).largest, 0);
    }
}

} // namespace
