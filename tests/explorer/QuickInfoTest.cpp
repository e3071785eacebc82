/*
 * Checks the short camera summary in its two forms: built from the rows of a metadata table, and
 * read from the EXIF data of a file. The text functions are tried on plain numbers first, and the
 * file tests then expect the same texts from pictures tagged by ExifTool. If only the file tests
 * fail, the fault is likely in the reading and not in the formatting. The two forms differ on
 * purpose in the expected texts: rows keep their values nearly as given ("f/5.6"), while the
 * reader formats numbers itself ("F/5.7").
 */
#include "explorer/QuickInfo.h"

#include "MetadataFixtures.h"
#include "explorer/ExifReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno::explorer;
using namespace lumeno::process;

TEST(QuickInfoTexts, CameraValuesAsTheBuiltInReaderShowsThem) {
    // Times below a second are shown as one over their reciprocal: 0.004 gives 1 / 0.004 = 250.
    EXPECT_EQ(exposureTimeText(1.0 / 250), QStringLiteral("1/250s"));
    EXPECT_EQ(exposureTimeText(1.0 / 200), QStringLiteral("1/200s"));
    EXPECT_EQ(exposureTimeText(2.5), QStringLiteral("2.5s"));
    EXPECT_EQ(exposureTimeText(1.0), QStringLiteral("1.0s"));
    EXPECT_EQ(exposureTimeText(15), QStringLiteral("15s"));
    // Zero has no reciprocal, so it needs a text of its own.
    EXPECT_EQ(exposureTimeText(0), QStringLiteral("(manual)"));
    // The argument is the APEX value, not the f-number, which is the square root of 2 to that
    // power: 5 gives sqrt(32) = 5.66, shown as 5.7, and 2 gives sqrt(4) = 2.0.
    EXPECT_EQ(apertureText(5), QStringLiteral("F/5.7"));
    EXPECT_EQ(apertureText(2), QStringLiteral("F/2.0"));
    EXPECT_EQ(focalLengthText(50), QStringLiteral("50.0 mm"));
    // Two decimals at most, with trailing zeros dropped and no plus sign: -0.333 becomes -0.33 and
    // 0.7 stays 0.7.
    EXPECT_EQ(compensationText(-1.0 / 3), QStringLiteral("-0.33 EV"));
    EXPECT_EQ(compensationText(0), QStringLiteral("0 EV"));
    EXPECT_EQ(compensationText(0.7), QStringLiteral("0.7 EV"));
    // EXIF packs the flash state into bits. 25 is 16 + 8 + 1, automatic mode and fired; 79 is 64 +
    // 8 + 4 + 2 + 1, which adds red-eye reduction and detected return light to a forced flash.
    EXPECT_EQ(flashText(25), QStringLiteral("Auto; fired"));
    EXPECT_EQ(flashText(79), QStringLiteral("On, red-eye reduction, return detected"));
    EXPECT_EQ(exposureProgramText(3), QStringLiteral("Aperture-priority AE"));
    EXPECT_EQ(meteringModeText(255), QStringLiteral("Other"));
    EXPECT_EQ(meteringModeText(5), QStringLiteral("Multi-segment"));
}

TEST(QuickInfoTexts, DateInShortDateAndLongTimeWithMidnightLeftOut) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(captureDateText(QDateTime(QDate(2024, 3, 9), QTime(14, 5, 7)), german),
              QStringLiteral("09.03.24 14:05:07"));
    // Only exactly 00:00:00 is left out; one second later the time is shown again. A photo really
    // taken at midnight therefore shows its date alone.
    EXPECT_EQ(captureDateText(QDateTime(QDate(2024, 3, 9), QTime(0, 0)), german), QStringLiteral("09.03.24"));
    EXPECT_EQ(captureDateText(QDateTime(QDate(2024, 3, 9), QTime(0, 0, 1)), german),
              QStringLiteral("09.03.24 00:00:01"));
}

namespace {

// Pads the name with spaces to 32 characters, so "ISO" gets 29 of them. The lookup depends on this
// padding.
TableRow row(const char* name, const char* value) {
    return {QString::fromLatin1(name).leftJustified(32, QLatin1Char(' ')), QString::fromLatin1(value)};
}

} // namespace

TEST(QuickInfoFromTable, PaddedNamesFillTheFieldsAndLaterRowsWin) {
    const QuickInfo info = quickInfoFromRows({
        row("Camera Model Name", "EOS 5D"),
        row("Image Width", "4000"),
        row("Image Height", "3000"),
        row("ISO", "200"),
        row("Aperture", "5.6"),
        row("Exposure Time", "1/250"),
        row("Exposure Compensation", "-1/3"),
        row("Focal Length", "50.0 mm"),
        row("Date/Time Original", "2024:03:09 14:05:07"),
        row("Create Date", "2024:03:10 08:00:00"),
        row("Flash", "Auto, Fired"),
        row("Exposure Program", "Manual"),
        row("Metering Mode", "Spot"),
        row("Artist", "Ann"),
        row("Copyright", "(c) Ann"),
        {QStringLiteral("Model"), QStringLiteral("unpadded names do not count")},
    });
    // The unpadded "Model" row comes last, so it would have replaced this value if it counted.
    EXPECT_EQ(info.camera, QStringLiteral("EOS 5D"));
    EXPECT_EQ(info.resolution, QStringLiteral("4000x3000"));
    EXPECT_EQ(info.iso, QStringLiteral("ISO 200"));
    EXPECT_EQ(info.aperture, QStringLiteral("f/5.6"));
    EXPECT_EQ(info.shutter, QStringLiteral("1/250"));
    EXPECT_EQ(info.compensation, QStringLiteral("-1/3 EV"));
    EXPECT_EQ(info.focalLength, QStringLiteral("50.0 mm"));
    EXPECT_EQ(info.date, QStringLiteral("2024:03:10 08:00:00")) << "Create Date comes after and wins";
    EXPECT_EQ(info.flash, QStringLiteral("Auto, Fired"));
    EXPECT_EQ(info.exposureProgram, QStringLiteral("Manual"));
    EXPECT_EQ(info.metering, QStringLiteral("Spot"));
    EXPECT_EQ(info.author, QStringLiteral("Ann"));
    EXPECT_EQ(info.copyright, QStringLiteral("(c) Ann"));
}

TEST(QuickInfoFromTable, HeightWithoutWidthShowsXAndTheHeight) {
    EXPECT_EQ(quickInfoFromRows({row("Image Height", "3000")}).resolution, QStringLiteral("x3000"));
    // An empty table is valid input and leaves every field at its default.
    EXPECT_EQ(quickInfoFromRows({}), QuickInfo{});
}

// The built-in reader on JPEG and TIFF files tagged by ExifTool.
class BuiltInReader : public ::testing::Test {
protected:
    // Each test gets a fixture of its own, so equal file names in different tests do not meet.
    QTemporaryDir temp;
    QString file(const char* name) const { return temp.filePath(QString::fromLatin1(name)); }
};

TEST_F(BuiltInReader, EveryFormattingRuleOnARealFile) {
    // A JPEG carries EXIF in a segment of its own, a TIFF in its file directories, and both must
    // give the same texts.
    for (const char* name : {"full.jpg", "full.tif"}) {
        // A '#' after a tag name makes ExifTool take the raw number instead of a description. The
        // aperture goes in as f-number 5.66, which is stored as an APEX value near 5.
        const QString path = lumeno::test::makeTaggedPicture(
            file(name),
            {QStringLiteral("-Model=Lumix G9"), QStringLiteral("-ISO=400"),
             QStringLiteral("-ExifImageWidth=4000"), QStringLiteral("-ExifImageHeight=3000"),
             QStringLiteral("-ExposureTime=1/250"), QStringLiteral("-DateTimeOriginal=2024:03:09 14:05:07"),
             QStringLiteral("-Artist=Ann Smith"), QStringLiteral("-Copyright=(c) Ann: 2024"),
             QStringLiteral("-ExposureCompensation=-0.33"), QStringLiteral("-ExposureProgram#=3"),
             QStringLiteral("-MeteringMode#=5"), QStringLiteral("-FocalLength=50"),
             QStringLiteral("-ApertureValue=5.66"), QStringLiteral("-EXIF:Flash#=25")});
        const QuickInfo info = quickInfoFromFile(path, QLocale(QLocale::German, QLocale::Germany));
        SCOPED_TRACE(name);
        EXPECT_EQ(info.camera, QStringLiteral("Lumix G9"));
        EXPECT_EQ(info.iso, QStringLiteral("ISO 400"));
        // Taken from the tags: the picture itself is only 64 x 48.
        EXPECT_EQ(info.resolution, QStringLiteral("4000x3000"));
        EXPECT_EQ(info.shutter, QStringLiteral("1/250s"));
        EXPECT_EQ(info.date, QStringLiteral("09.03.24 14:05:07"));
        EXPECT_EQ(info.author, QStringLiteral("Ann Smith"));
        EXPECT_EQ(info.copyright, QStringLiteral("(c) Ann: 2024"));
        EXPECT_EQ(info.compensation, QStringLiteral("-0.33 EV"));
        EXPECT_EQ(info.exposureProgram, QStringLiteral("Aperture-priority AE"));
        EXPECT_EQ(info.metering, QStringLiteral("Multi-segment"));
        EXPECT_EQ(info.focalLength, QStringLiteral("50.0 mm"));
        EXPECT_EQ(info.aperture, QStringLiteral("F/5.7"));
        EXPECT_EQ(info.flash, QStringLiteral("Auto; fired"));
    }
}

TEST_F(BuiltInReader, ExposureTimesAndMidnight) {
    struct Case {
        const char* value;
        const char* shown;
    };
    // Every round saves to the same path, which replaces the file together with the tags of the
    // round before.
    for (const Case& c : {Case{"2.5", "2.5s"}, Case{"15", "15s"}, Case{"1/4000", "1/4000s"}}) {
        const QString path = lumeno::test::makeTaggedPicture(
            file("t.jpg"), {QStringLiteral("-ExposureTime=") + QString::fromLatin1(c.value),
                            QStringLiteral("-DateTimeOriginal=2024:12:31 00:00:00")});
        const QuickInfo info = quickInfoFromFile(path, QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(info.shutter, QString::fromLatin1(c.shown));
        EXPECT_EQ(info.date, QStringLiteral("31.12.24"));
    }
}

TEST_F(BuiltInReader, OnlyModelAndIsoLeaveEveryOtherFieldEmpty) {
    const QString path = lumeno::test::makeTaggedPicture(
        file("few.jpg"), {QStringLiteral("-Model=Cam"), QStringLiteral("-ISO=200")});
    // Comparing the whole value also shows that the real pixel size does not fill in for missing
    // size tags.
    QuickInfo expected;
    expected.camera = QStringLiteral("Cam");
    expected.iso = QStringLiteral("ISO 200");
    EXPECT_EQ(quickInfoFromFile(path), expected);
}

TEST_F(BuiltInReader, NoExifOrNoPictureGivesEmptyFields) {
    const QString plain = lumeno::test::makeTaggedPicture(file("plain.jpg"), {});
    EXPECT_EQ(quickInfoFromFile(plain), QuickInfo{});
    QFile junk(file("junk.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The explicit length of 20 is needed because the data holds zero bytes, and the literal is
    // split so that the 'E' of "Exif" is not read as part of the hex escape. The directory offset
    // at the end points far outside the file.
    junk.write(QByteArray("\xFF\xD8\xFF\xE1\x00\x10"
                          "Exif\x00\x00"
                          "II*\x00\xFF\xFF\xFF\xFF",
                          20));
    junk.close();
    EXPECT_EQ(quickInfoFromFile(file("junk.jpg")), QuickInfo{});
    // A missing file gives the same result as one without EXIF, so callers cannot tell the two
    // apart.
    EXPECT_EQ(quickInfoFromFile(file("missing.jpg")), QuickInfo{});
}
