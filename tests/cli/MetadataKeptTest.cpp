/*
 * Builds a small synthetic phone JPEG, converts it and reads the result back to check which tags,
 * colour profile, size and pixels come through. Each test makes its source with phonePhoto in its
 * own temporary folder; most then run the converter in-process through parseConvertArguments and
 * runConvert, while the TIFF test calls the metadata functions directly. Tags are read by ExifTool
 * rather than by the code under test, and exact pixels of the lossless turn are judged against
 * jpegtran and djpeg. The external programs must be installed, since an exit status other than 0
 * fails the test.
 */
#include "cli/ConvertCommand.h"
#include "imaging/ColourConversion.h"
#include "imaging/PictureMetadata.h"
#include "imaging/RasterLoader.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/TiffCodec.h"
#include "support/TestFixtures.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;

namespace {

// A phone photo as it arrives: stored sideways with orientation 6, a wide-gamut profile, capture
// date, camera, GPS and copyright; written by ExifTool.
QString phonePhoto(const QTemporaryDir& dir) {
    QImage picture(120, 80, QImage::Format_ARGB32);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Hue runs from 0 to 119 * 3 = 357, inside the 0 to 359 that fromHsv accepts, and
            // value falls from 250 in the top row to 171 in the bottom one, so a wrong turn
            // changes the corners.
            picture.setPixel(x, y, QColor::fromHsv(x * 3, 200, 250 - y).rgb());
        }
    }
    const QString photo = dir.filePath("phone.jpg");
    imaging::codecs::encodeJpeg(picture, photo, 92);
    // Display P3's chromaticities.
    const double p3[8] = {0.3127, 0.329, 0.68, 0.32, 0.265, 0.69, 0.15, 0.06};
    // The pairs are x, y chromaticities in the order white point, red, green, blue. The profile
    // goes to a file because ExifTool's "<=" below reads a tag's value from one.
    test::writeBytes(dir.filePath("p3.icc"), imaging::profileFromChromaticities(p3));
    // Edits the JPEG in place, so it must exist already. The "#" makes ExifTool take 6 as the raw
    // number; only the tag is set and the pixels stay 120 × 80. EXPECT is used because ASSERT
    // cannot return from a function with a result.
    EXPECT_EQ(test::runTool("exiftool",
                            {"-q", "-overwrite_original", "-DateTimeOriginal=2024:05:06 07:08:09",
                             "-Make=Testmaker", "-Model=Model X", "-GPSLatitude=48.5", "-GPSLatitudeRef=N",
                             "-GPSLongitude=11.25", "-GPSLongitudeRef=E", "-Copyright=(c) Lumeno tests",
                             "-Orientation#=6", "-XMP-dc:Creator=Test Person",
                             "-ICC_Profile<=" + dir.filePath("p3.icc"), photo}),
              0);
    return photo;
}

// With -n the values come as plain numbers, so orientation and GPS can be compared directly. A tag
// the file lacks has no key in the object, which is what the contains() checks rely on.
QJsonObject tagsOf(const QString& file) {
    QByteArray json;
    EXPECT_EQ(test::runTool("exiftool",
                            {"-j", "-n", "-DateTimeOriginal", "-Make", "-Model", "-GPSLatitude",
                             "-GPSLongitude", "-Copyright", "-Orientation", "-ImageWidth", "-ImageHeight",
                             "-ExifImageWidth", "-ExifImageHeight", "-ProfileDescription", "-Creator", file},
                            &json),
              0);
    // ExifTool prints an array with one object per file, and one file is asked for. Output that
    // does not parse ends as an empty object, so the EXPECT above is what reports a failed run.
    return QJsonDocument::fromJson(json).array().at(0).toObject();
}

int convert(const QTemporaryDir& dir, const QStringList& arguments) {
    test::writeBytes(dir.filePath("empty.cfg"), "");
    cli::ConvertOptions options;
    // An empty string from the parser means the arguments were accepted; otherwise the message
    // appears in the failure.
    EXPECT_EQ(cli::parseConvertArguments(QStringList{"--config", dir.filePath("empty.cfg"), "-q"} + arguments,
                                         options),
              QString());
    // Set after parsing, which fills the same options, and before the run that uses it.
    options.registryFile = test::programDir() + "/lqformats.ini";
    return cli::runConvert(options, stdout, stderr);
}

TEST(MetadataKept, ConvertedFilesKeepDateCameraGpsCopyrightAndAnSrgbProfile) {
    QTemporaryDir dir;
    const QString photo = phonePhoto(dir);
    // PNG has to come before JPEG XL: the last round compares its profile with the PNG written
    // earlier.
    for (const char* format : {"jpg", "png", "tif", "webp", "avif", "jxl"}) {
        SCOPED_TRACE(format);
        const QString out = dir.filePath(format);
        // Upright, the photo is 80 × 120; a long side of 60 halves it to 40 × 60. Had the resize
        // ignored the orientation, the result would be 60 × 40.
        ASSERT_EQ(
            convert(dir, {"--format", format, "--resize", "long:60", "--keep-aspect", "--out", out, photo}),
            0);
        const QString written = out + "/phone." + format;
        const QJsonObject tags = tagsOf(written);
        EXPECT_EQ(tags["DateTimeOriginal"].toString(), "2024:05:06 07:08:09");
        EXPECT_EQ(tags["Make"].toString(), "Testmaker");
        EXPECT_EQ(tags["Model"].toString(), "Model X");
        // EXIF holds coordinates as rational degrees, minutes and seconds, so they are compared
        // with a tolerance.
        EXPECT_NEAR(tags["GPSLatitude"].toDouble(), 48.5, 1e-6);
        EXPECT_NEAR(tags["GPSLongitude"].toDouble(), 11.25, 1e-6);
        EXPECT_EQ(tags["Copyright"].toString(), "(c) Lumeno tests");
        EXPECT_EQ(tags["Creator"].toString(), "Test Person");
        // Written upright, so orientation 1 and the turned, resized dimensions.
        EXPECT_EQ(tags["Orientation"].toInt(), 1);
        if (QLatin1String(format) == QLatin1String("jxl")) {
            // ExifTool here does not read a JPEG XL codestream's size.
            EXPECT_EQ(imaging::decodeStillFile(written).size(), QSize(40, 60));
        } else {
            EXPECT_EQ(tags["ImageWidth"].toInt(), 40);
            EXPECT_EQ(tags["ImageHeight"].toInt(), 60);
        }
        // These are the dimensions recorded in the EXIF block, separate from the picture's real
        // ones, and must be brought in line with the resize.
        EXPECT_EQ(tags["ExifImageWidth"].toInt(), 40);
        EXPECT_EQ(tags["ExifImageHeight"].toInt(), 60);
        // The pixels were converted to sRGB; the profile says so. ExifTool does not look into a
        // JPEG XL codestream, where its profile lives: that one must be the PNG's.
        if (QLatin1String(format) == QLatin1String("jxl")) {
            QByteArray srgb;
            ASSERT_EQ(test::runTool("exiftool", {"-b", "-ICC_Profile", dir.filePath("png/phone.png")}, &srgb),
                      0);
            // Without this, two missing profiles would compare equal below.
            ASSERT_FALSE(srgb.isEmpty());
            EXPECT_EQ(imaging::decodeProfiledStillFile(written).iccProfile, srgb);
        } else {
            EXPECT_EQ(tags["ProfileDescription"].toString(), "sRGB built-in");
        }
        // ImageMagick here reads neither AVIF nor JPEG XL.
        if (QLatin1String(format) != QLatin1String("avif") && QLatin1String(format) != QLatin1String("jxl")) {
            QByteArray verbose;
            ASSERT_EQ(test::runTool("identify", {"-verbose", written}, &verbose), 0);
            EXPECT_TRUE(verbose.contains("Profile-icc") || verbose.contains("icc:description"));
        }
    }
}

TEST(MetadataKept, ATiffFromAWriterWithoutProfilesGetsItsProfileWithTheTags) {
    // Save-as may write TIFF with the toolkit's writer, which stores no profile: the metadata
    // step then puts it into the file's first directory.
    QTemporaryDir dir;
    const QString photo = phonePhoto(dir);
    const QString tiff = dir.filePath("plain.tif");
    imaging::codecs::encodeTiff(QImage(40, 60, QImage::Format_ARGB32), tiff, {});
    // Proves the starting point: a profile found later can only come from writeMetadataInto.
    ASSERT_FALSE(tagsOf(tiff).contains("ProfileDescription"));
    imaging::writeMetadataInto(
        tiff, imaging::metadataForOutput(imaging::readPictureMetadata(photo), {40, 60}, false));
    const QJsonObject tags = tagsOf(tiff);
    EXPECT_EQ(tags["ProfileDescription"].toString(), "sRGB built-in");
    EXPECT_EQ(tags["Make"].toString(), "Testmaker");
    // The file's own size must survive the rewriting of its directory.
    EXPECT_EQ(tags["ImageWidth"].toInt(), 40);
}

TEST(MetadataKept, StripDropsEverything) {
    QTemporaryDir dir;
    const QString photo = phonePhoto(dir);
    for (const char* format : {"jpg", "png", "webp", "avif", "jxl"}) {
        SCOPED_TRACE(format);
        const QString out = dir.filePath(QStringLiteral("strip-%1").arg(format));
        // No resize here, so the full upright size is expected at the end.
        ASSERT_EQ(convert(dir, {"--strip", "--format", format, "--out", out, photo}), 0);
        const QJsonObject tags = tagsOf(out + "/phone." + format);
        for (const char* gone : {"DateTimeOriginal", "Make", "Model", "GPSLatitude", "Copyright", "Creator",
                                 "ProfileDescription"}) {
            EXPECT_FALSE(tags.contains(gone)) << gone;
        }
        // Still turned upright.
        EXPECT_EQ(imaging::decodeStillFile(out + "/phone." + format).size(), QSize(80, 120));
    }
}

TEST(MetadataKept, TheSourceProfileIsKeptWhenTheSettingsSaySo) {
    QTemporaryDir dir;
    const QString photo = phonePhoto(dir);
    // Parses and runs by itself because convert() passes its own empty settings file.
    test::writeBytes(dir.filePath("keep.cfg"), "[BatchConverter]\nBatch_KeepSourceProfile=1\n");
    cli::ConvertOptions options;
    ASSERT_EQ(cli::parseConvertArguments({"--config", dir.filePath("keep.cfg"), "-q", "--format", "png",
                                          "--out", dir.filePath("k"), photo},
                                         options),
              QString());
    options.registryFile = test::programDir() + "/lqformats.ini";
    ASSERT_EQ(cli::runConvert(options, stdout, stderr), 0);
    const QString written = dir.filePath("k/phone.png");
    // The same profile as the source's, and the same stored pixels (only turned).
    QByteArray sourceProfile, writtenProfile;
    ASSERT_EQ(test::runTool("exiftool", {"-b", "-ICC_Profile", photo}, &sourceProfile), 0);
    ASSERT_EQ(test::runTool("exiftool", {"-b", "-ICC_Profile", written}, &writtenProfile), 0);
    // Two empty profiles would also be equal, so presence is checked first.
    EXPECT_FALSE(writtenProfile.isEmpty());
    EXPECT_EQ(writtenProfile, sourceProfile);
    const QImage stored = imaging::codecs::decodeJpeg(test::readBytes(photo));
    const QImage turned = QImage(written).convertToFormat(QImage::Format_ARGB32);
    // Also stops on a PNG that failed to load, before pixel (79, 0) is read.
    ASSERT_EQ(turned.size(), QSize(80, 120));
    // Orientation 6: the stored top-left corner is shown at the top right.
    EXPECT_LE(test::channelDistance(turned.pixel(79, 0), stored.pixel(0, 0)), 1);
}

} // namespace

// --upright-losslessly: the JPEG is turned in the DCT domain (jpegtran's pixels, no re-encode),
// orientation 1, and its metadata stays as it was, the wide-gamut profile with its pixels.
TEST(MetadataKept, UprightLosslesslyTurnsWithoutReencoding) {
    QTemporaryDir dir;
    const QString photo = phonePhoto(dir);
    ASSERT_EQ(convert(dir, {"--upright-losslessly", "--format", "jpg", "--out", dir.filePath("u"), photo}),
              0);
    const QString written = dir.filePath("u/phone.jpg");
    const QString expected = dir.filePath("expected.jpg");
    // Orientation 6 asks for a quarter turn clockwise, which is given explicitly here.
    ASSERT_EQ(test::runTool("jpegtran", {"-rotate", "90", "-outfile", expected, photo}), 0);
    QByteArray ours, theirs;
    // Compared as decoded PPM, which carries no metadata, so differing tags don't matter while any
    // changed pixel does.
    ASSERT_EQ(test::runTool("djpeg", {"-ppm", written}, &ours), 0);
    ASSERT_EQ(test::runTool("djpeg", {"-ppm", expected}, &theirs), 0);
    EXPECT_TRUE(ours == theirs);
    QJsonObject before = tagsOf(photo);
    QJsonObject after = tagsOf(written);
    EXPECT_EQ(after["Orientation"].toInt(), 1);
    // The stored height of 80 becomes the width after the turn.
    EXPECT_EQ(after["ImageWidth"].toInt(), 80);
    for (const char* kept :
         {"DateTimeOriginal", "Make", "GPSLatitude", "Copyright", "Creator", "ProfileDescription"}) {
        EXPECT_EQ(after[kept], before[kept]) << kept;
    }
}
