/*
 * Checks how the metadata tool's text becomes table rows and then the short picture summary. The
 * first test feeds fixed lines to the splitting functions. The others tag a picture with the real
 * tool, read it back through the same functions and compare the summary fields, so they also
 * depend on the tool's own wording.
 */
#include "MetadataFixtures.h"
#include "explorer/QuickInfo.h"
#include "process/ToolOutputRows.h"
#include "process/ToolRunner.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::explorer;
using namespace lumeno::process;

TEST(ToolOutputRows, SplitAtEveryColonSpace) {
    // The tool pads its names to 32 characters. The padding stays in the row's name, and the value
    // ends at the next ": ", so "(c) Ann: 2024: all" keeps only "(c) Ann".
    const QString name = QStringLiteral("Copyright").leftJustified(32, QLatin1Char(' '));
    EXPECT_EQ(process::splitToolLine(name + QStringLiteral(": (c) Ann: 2024: all")),
              (process::TableRow{name, QStringLiteral("(c) Ann")}));
    EXPECT_EQ(process::splitToolLine(QStringLiteral("no separator")),
              (process::TableRow{QStringLiteral("no separator"), QString()}));
    EXPECT_EQ(process::splitToolLine(QString()), (process::TableRow{QString(), QString()}));
    // Colons without a space after them do not split, which keeps times whole.
    EXPECT_EQ(process::splitToolLine(QStringLiteral("Time: 12:30:00")),
              (process::TableRow{QStringLiteral("Time"), QStringLiteral("12:30:00")}));
    // The blank line in the middle is kept as an empty string, but the final line end adds no
    // extra entry.
    EXPECT_EQ(process::outputLines(QStringLiteral("a: 1\r\n\nb: 2\n")),
              (QStringList{QStringLiteral("a: 1"), QString(), QStringLiteral("b: 2")}));
}

// The program folder's ExifTool on files it tagged itself.
class RealExifTool : public ::testing::Test {
protected:
    QTemporaryDir temp;

    // Runs the tool and turns its text into rows as soon as the call returns. A tool that printed
    // nothing shows up only as missing rows.
    std::vector<process::TableRow> read(const QStringList& arguments) {
        process::TextBuffer box;
        process::runToolCaptured(lumeno::test::exifToolInProgramFolder(), arguments, false, box);
        return rowsFromLines(outputLines(box.text()));
    }
};

TEST_F(RealExifTool, QuickReadOfAPngInAFolderWithSpaces) {
    QDir().mkpath(temp.filePath(QStringLiteral("holiday photos")));
    const QString path = lumeno::test::makeTaggedPicture(
        temp.filePath(QStringLiteral("holiday photos/beach day.png")),
        {QStringLiteral("-Model=Pixel 8"), QStringLiteral("-ISO=100"), QStringLiteral("-ExposureTime=1/500"),
         QStringLiteral("-FNumber=2.8"), QStringLiteral("-Artist=Ann"),
         QStringLiteral("-Copyright=Ann: 2024"), QStringLiteral("-DateTimeOriginal=2024:07:01 10:00:00"),
         QStringLiteral("-Flash#=16")});
    // The path goes last, after the options that choose the tags.
    const QuickInfo info = quickInfoFromRows(read(quickInfoArguments() + QStringList{path}));
    EXPECT_EQ(info.camera, QStringLiteral("Pixel 8"));
    // No tag was written for this: the size is that of the picture itself.
    EXPECT_EQ(info.resolution, QStringLiteral("64x48"));
    EXPECT_EQ(info.iso, QStringLiteral("ISO 100"));
    EXPECT_EQ(info.shutter, QStringLiteral("1/500"));
    EXPECT_EQ(info.aperture, QStringLiteral("f/2.8"));
    EXPECT_EQ(info.author, QStringLiteral("Ann"));
    EXPECT_EQ(info.copyright, QStringLiteral("Ann")) << "a value holding \": \" is cut there";
    EXPECT_EQ(info.date, QStringLiteral("2024:07:01 10:00:00"));
    // The tag was set with "#", which takes the raw number 16, and the tool prints it back as
    // words.
    EXPECT_EQ(info.flash, QStringLiteral("Off, Did not fire"));
}

TEST_F(RealExifTool, FullReadListsEveryTagOfAJpeg) {
    const QString path = lumeno::test::makeTaggedPicture(
        temp.filePath(QStringLiteral("p.jpg")),
        {QStringLiteral("-Model=Cam"), QStringLiteral("-CreateDate=2023:01:02 03:04:05")});
    const std::vector<process::TableRow> rows = read({path});
    ASSERT_GT(rows.size(), 10u);
    const auto padded = [](const char* name) {
        return QString::fromLatin1(name).leftJustified(32, QLatin1Char(' '));
    };
    // Names still carry their padding, so a comparison with the bare name would fail.
    EXPECT_EQ(rows.front().first, padded("ExifTool Version Number"));
    bool sawModel = false;
    for (const auto& [name, value] : rows) {
        if (name == padded("Camera Model Name")) {
            sawModel = value == QStringLiteral("Cam");
        }
    }
    EXPECT_TRUE(sawModel);
    const QuickInfo info = quickInfoFromRows(rows);
    // The picture has no DateTimeOriginal, so the summary takes the date from CreateDate.
    EXPECT_EQ(info.date, QStringLiteral("2023:01:02 03:04:05"));
    EXPECT_EQ(info.resolution, QStringLiteral("64x48"));
}
