/*
 * Checks the table of MediaInfo rows against files made with known properties and against the
 * report of the mediainfo program. Later tests cover a file that cannot be opened, a library that
 * cannot be loaded, and the explorer command that shows the rows on a page. The fixture files are
 * made afresh in a temporary folder for each test. The library's name and load count are shared by
 * the whole process, so a test that changes the name has to restore it.
 */
#include "controls/CommandDispatcher.h"
#include "core/AppState.h"
#include "explorer/ExifTablePage.h"
#include "explorer/ExplorerPage.h"
#include "explorer/MetadataSite.h"
#include "explorer/ShellListView.h"
#include "explorer/ToolOutputPage.h"
#include "media/MediaInfoLibrary.h"
#include "media/MediaInfoRows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::explorer;
using namespace lumeno::media;
using namespace lumeno::process;
using lumeno::test::runTool;

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in QString's own
// namespace, which these macros open if Qt was built with one.
QT_BEGIN_NAMESPACE
// Readable rows in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using lumeno::test::spinUntil;

// Fixtures come from SoX (audio) and ImageMagick (pictures); the expected values are what those
// tools were told to write, and the MediaInfo command-line program reads the same files.
struct MediaFile {
    const char* name;
    // Empty for the files that makeFile writes itself without running a tool.
    const char* program;
    QStringList arguments; // the output path is appended
};

// The order matters: other tests take the first entry as the WAV file and entry 4 as the PNG
// picture, so new files belong at the end.
const std::vector<MediaFile>& mediaFiles() {
    static const std::vector<MediaFile> files = {
        {"tone.wav",
         "sox",
         {"-n", "-r", "44100", "-c", "2", "-b", "16", "%1", "synth", "1.5", "sine", "440"}},
        {"Grüße – öl.wav",
         "sox",
         {"-n", "-r", "8000", "-c", "1", "-b", "8", "%1", "synth", "0.5", "sine", "440"}},
        {"tone.flac", "sox", {"-n", "-r", "48000", "-c", "1", "-b", "24", "%1", "synth", "2", "sine", "300"}},
        {"tone.ogg", "sox", {"-n", "-r", "22050", "-c", "2", "%1", "synth", "1", "sine", "500"}},
        {"red.png", "convert", {"-size", "37x21", "xc:red", "%1"}},
        {"empty.wav", "", {}},
        {"damaged.mp4", "", {}},
    };
    return files;
}

// Creates one of the listed files in `dir` and returns its path. The two special names are written
// byte by byte; the damaged one passes its header length of 12 explicitly, because the header
// starts with zero bytes, at which a plain C string would end. The rest run their tool, and a
// failure is reported without stopping the test.
QString makeFile(const QTemporaryDir& dir, const MediaFile& file) {
    const QString path = dir.filePath(QString::fromUtf8(file.name));
    if (QString::fromUtf8(file.name) == QLatin1String("empty.wav")) {
        lumeno::test::writeBytes(path, {});
    } else if (QString::fromUtf8(file.name) == QLatin1String("damaged.mp4")) {
        // A box header that claims far more than the file holds, then noise.
        lumeno::test::writeBytes(path, QByteArray("\x00\x00\x7f\xff"
                                                  "ftypisom",
                                                  12) +
                                           QByteArray(200, '\x5a'));
    } else {
        QStringList arguments = file.arguments;
        // The path replaces the "%1" placeholder wherever it stands, because SoX wants the output
        // file before the "synth" effect and not at the end.
        arguments.replaceInStrings(QStringLiteral("%1"), path);
        EXPECT_EQ(runTool(QString::fromUtf8(file.program), arguments), 0) << file.name;
    }
    return path;
}

// The value of `name` (padding trimmed) in the section headed `section`.
QString valueIn(const std::vector<process::TableRow>& rows, const QString& section, const QString& name) {
    // Stays empty until the first heading is met, so rows before it, such as the status and
    // version, belong to no named section.
    QString current;
    for (const auto& [rowName, value] : rows) {
        // A heading has a name but no value. The test for two spaces keeps out a field whose value
        // is empty, since its name is still padded with spaces.
        if (value.isEmpty() && !rowName.isEmpty() && !rowName.contains(QLatin1String("  "))) {
            current = rowName;
            continue;
        }
        // The first match wins. Names are padded in the rows, so they are trimmed before
        // comparing.
        if (current == section && rowName.trimmed() == name) {
            return value;
        }
    }
    // A marker instead of an empty string, so that a missing field differs from one with an empty
    // value and shows up in failure messages.
    return QStringLiteral("<missing>");
}

QString commandLineReport(const QString& path) {
    QByteArray output;
    EXPECT_EQ(runTool(QStringLiteral("mediainfo"), {path}, &output), 0);
    // The program ends the library's report with one line break of its own.
    if (output.endsWith('\n')) {
        // Just one line break goes; blank lines at the end of the report itself must stay, as they
        // become rows in the comparison.
        output.chop(1);
    }
    return QString::fromUtf8(output);
}

// Runs the program for its version and returns the whole line that starts with "MediaInfoLib". The
// result is empty if there is no such line, which the caller has to check.
QString commandLineLibraryVersion() {
    QByteArray output;
    EXPECT_EQ(runTool(QStringLiteral("mediainfo"), {QStringLiteral("--Version")}, &output), 0);
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("MediaInfoLib"))) {
            return line.trimmed();
        }
    }
    return {};
}

class MediaInfoTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with an empty
    // folder that is removed afterwards.
    QTemporaryDir dir;
};

} // namespace

TEST_F(MediaInfoTest, ValuesAgreeWithWhatTheFilesWereMadeWith) {
    struct Case {
        const char* file;
        const char* section;
        const char* name;
        const char* value;
    };
    // The values follow from the arguments in mediaFiles(): 1.5 seconds of tone is "1 s 500 ms", a
    // rate of 44100 is "44.1 kHz", and the picture size 37x21 gives the width and height.
    const Case cases[] = {
        {"tone.wav", "General", "Format", "Wave"},
        {"tone.wav", "General", "Duration", "1 s 500 ms"},
        {"tone.wav", "Audio", "Format", "PCM"},
        {"tone.wav", "Audio", "Sampling rate", "44.1 kHz"},
        {"tone.wav", "Audio", "Channel(s)", "2 channels"},
        {"tone.wav", "Audio", "Bit depth", "16 bits"},
        {"tone.flac", "General", "Format", "FLAC"},
        {"tone.flac", "Audio", "Duration", "2 s 0 ms"},
        {"tone.flac", "Audio", "Sampling rate", "48.0 kHz"},
        {"tone.flac", "Audio", "Channel(s)", "1 channel"},
        {"tone.flac", "Audio", "Bit depth", "24 bits"},
        {"tone.ogg", "General", "Format", "Ogg"},
        {"tone.ogg", "Audio", "Format", "Vorbis"},
        {"tone.ogg", "Audio", "Duration", "1 s 0 ms"},
        {"tone.ogg", "Audio", "Sampling rate", "22.05 kHz"},
        {"tone.ogg", "Audio", "Channel(s)", "2 channels"},
        {"Grüße – öl.wav", "Audio", "Sampling rate", "8 000 Hz"},
        {"Grüße – öl.wav", "Audio", "Bit depth", "8 bits"},
        {"red.png", "General", "Format", "PNG"},
        {"red.png", "Image", "Width", "37 pixels"},
        {"red.png", "Image", "Height", "21 pixels"},
    };
    // Each file is read once and its rows kept by name, since several cases look at the same file.
    // The empty and the damaged file are read as well, though no case names them.
    std::map<QString, std::vector<process::TableRow>> tables;
    for (const MediaFile& file : mediaFiles()) {
        tables[QString::fromUtf8(file.name)] = media::mediaInfoRows(makeFile(dir, file));
    }
    for (const Case& c : cases) {
        // A file name that is not in the table would give empty rows here, and the comparison
        // would then fail with "<missing>".
        const auto& rows = tables[QString::fromUtf8(c.file)];
        EXPECT_EQ(valueIn(rows, QString::fromUtf8(c.section), QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.value))
            << c.file << " " << c.section << "/" << c.name;
    }
}

TEST_F(MediaInfoTest, TableIsStatusVersionThenTheReportOfTheCommandLineTool) {
    const QString version = commandLineLibraryVersion();
    // Without this check an empty version from the program could match an empty one from the
    // library.
    ASSERT_FALSE(version.isEmpty());
    for (const MediaFile& file : mediaFiles()) {
        const QString path = makeFile(dir, file);
        const std::vector<process::TableRow> rows = media::mediaInfoRows(path);
        // Guards the two fixed rows read below and the iterator that skips them.
        ASSERT_GE(rows.size(), 2u) << file.name;
        EXPECT_EQ(rows[0], process::TableRow(QStringLiteral("MediaInfo Status"), QStringLiteral("OK")));
        EXPECT_EQ(rows[1], process::TableRow(QStringLiteral("Library version"), version));
        // Section headings and blank lines become rows with empty values; names keep padding.
        const std::vector<process::TableRow> expected =
            process::rowsFromLines(process::outputLines(commandLineReport(path)));
        // The first two rows are the library's status and version, which the program's report does
        // not contain.
        const std::vector<process::TableRow> report(rows.begin() + 2, rows.end());
        EXPECT_EQ(report, expected) << file.name;
        ASSERT_FALSE(report.empty()) << file.name;
        EXPECT_EQ(report.front(), process::TableRow(QStringLiteral("General"), QString())) << file.name;
        // The path must come back unchanged, also for the name with umlauts and a dash, and the
        // trailing space in the row's name shows that the padding was kept.
        EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&](const TableRow& row) {
            return row.first.startsWith(QLatin1String("Complete name ")) &&
                   row.first.endsWith(QLatin1Char(' ')) && row.second == path;
        })) << file.name;
    }
}

// The status tells whether the library could be used, not whether the file could be read, so it is
// "OK" here and only the report rows are missing.
TEST_F(MediaInfoTest, AFileThatCannotBeOpenedGivesStatusAndVersionOnly) {
    const std::vector<process::TableRow> rows =
        media::mediaInfoRows(dir.filePath(QStringLiteral("not here.wav")));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].second, QStringLiteral("OK"));
    EXPECT_FALSE(rows[1].second.isEmpty());
    EXPECT_EQ(media::mediaInfoRows(dir.path()).at(0).second, QStringLiteral("OK")); // a folder: no crash
}

// The comment "Note: two: three" holds the same colon and space that separate a name from its
// value, so only "Note" is left as the value.
TEST_F(MediaInfoTest, AValueHoldingAColonAndSpaceIsCutThereLikeToolOutput) {
    const QString path = dir.filePath(QStringLiteral("noted.flac"));
    ASSERT_EQ(runTool(QStringLiteral("sox"),
                      {QStringLiteral("-n"), QStringLiteral("--comment"), QStringLiteral("Note: two: three"),
                       path, QStringLiteral("synth"), QStringLiteral("0.2"), QStringLiteral("sine"),
                       QStringLiteral("300")}),
              0);
    EXPECT_EQ(valueIn(media::mediaInfoRows(path), QStringLiteral("General"), QStringLiteral("Comment")),
              QStringLiteral("Note"));
}

// Both wrong names must lead to the same single row, without a version row. The file itself is a
// good one, so the error can only come from the library.
TEST_F(MediaInfoTest, MissingLibraryGivesTheSingleErrorRow) {
    // The name applies to the whole process. The loop uses EXPECT and not ASSERT, so a failed
    // check still reaches the line that restores it.
    const QString saved = MediaInfoLibrary::libraryName();
    for (const char* wrong :
         {"libmediainfo-missing.so.0", "libz.so.1"}) { // absent; present but not MediaInfo
        MediaInfoLibrary::setLibraryName(QString::fromUtf8(wrong));
        EXPECT_FALSE(media::MediaInfoLibrary::available()) << wrong;
        const std::vector<process::TableRow> rows = media::mediaInfoRows(makeFile(dir, mediaFiles().front()));
        EXPECT_EQ(rows, (std::vector<process::TableRow>{
                            {QStringLiteral("MediaInfo Status"), QStringLiteral("Error")}}))
            << wrong;
    }
    MediaInfoLibrary::setLibraryName(saved);
    // Loading works again once the name is right, so an earlier failure does not stick.
    EXPECT_TRUE(media::MediaInfoLibrary::available());
}

TEST_F(MediaInfoTest, MediaInformationCommandFillsTheTableAndShowsItsPage) {
    lumeno::test::ScriptedDialogs::install();
    const QString wav = makeFile(dir, mediaFiles()[0]);
    const QString png = makeFile(dir, mediaFiles()[4]);
    // Declared before `page` so that it is destroyed after it. addWidget makes the stack the
    // parent of the page, and a stack destroyed first would delete an object that lives on the
    // call stack.
    QStackedWidget pages;
    lumeno::core::AppState state;
    ExplorerPage page(state);
    // The main window's row for the command.
    lumeno::controls::CommandDispatcher commands;
    commands.setHandler(lumeno::controls::Command::ShowMediaInfo, [&page] { page.showSelectedMediaInfo(); });
    page.connectCommands(commands);
    pages.addWidget(&page);
    pages.addWidget(page.exifPage());
    pages.addWidget(page.toolOutputPage());
    pages.resize(1000, 600);
    pages.show();
    page.setTreePath(dir.path());
    // The list fills while events are processed, so the file must have appeared before it can be
    // selected.
    ASSERT_TRUE(spinUntil([&] {
        return lumeno::test::child<ShellListView>(page, "fileList")
            ->captions()
            .contains(QStringLiteral("tone.wav"));
    }));
    QTreeWidget* table = page.exifTable();
    // Selects a file, runs the command and waits for the read that was shown. The signal is
    // connected before the command runs so that an early finish is not missed, and finishes with
    // `shown` false do not end the wait. The page must be in front as soon as the command returns,
    // before the rows arrive.
    const auto showFor = [&](const QString& path) {
        lumeno::test::child<ShellListView>(page, "fileList")->selectPath(path);
        bool done = false;
        auto connection = QObject::connect(page.metadata(), &MetadataSite::readFinished,
                                           [&done](bool shown) { done = done || shown; });
        commands.run(lumeno::controls::Command::ShowMediaInfo);
        EXPECT_EQ(pages.currentWidget(), page.exifPage());
        EXPECT_TRUE(spinUntil([&] { return done; })) << path.toStdString();
        // The slot refers to the local `done`, so it must not outlive this call.
        QObject::disconnect(connection);
    };
    // Makes sure the library is loaded before the count is taken; otherwise a first load inside
    // showFor could raise it.
    MediaInfoLibrary::available();
    const int loads = MediaInfoLibrary::timesLoaded();
    showFor(wav);
    EXPECT_EQ(tableRows(table), media::mediaInfoRows(wav));
    EXPECT_EQ(valueIn(tableRows(table), QStringLiteral("Audio"), QStringLiteral("Sampling rate")),
              QStringLiteral("44.1 kHz"));
    // A second file replaces the rows; the library is not opened again.
    showFor(png);
    EXPECT_EQ(tableRows(table), media::mediaInfoRows(png));
    // A picture has no audio section, so a sampling rate here would be left over from the WAV
    // file.
    EXPECT_EQ(valueIn(tableRows(table), QStringLiteral("Audio"), QStringLiteral("Sampling rate")),
              QStringLiteral("<missing>"));
    EXPECT_EQ(MediaInfoLibrary::timesLoaded(), loads);

    // A metadata tool read started before the request ends later: it must not replace the rows.
    QTemporaryDir toolDir;
    const QString slowTool = toolDir.filePath(QStringLiteral("slow-tool"));
    // The script waits a second before it prints, which gives the command below time to overtake
    // it.
    lumeno::test::writeBytes(slowTool, "#!/bin/sh\nsleep 1\necho 'Model: Late Cam'\n");
    ASSERT_TRUE(QFile(slowTool).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    std::vector<bool> finishes;
    auto connection = QObject::connect(page.metadata(), &MetadataSite::readFinished,
                                       [&finishes](bool shown) { finishes.push_back(shown); });
    // This first run shows that the tool works and does fill the table; without it, the check
    // below would also pass with a tool that never delivers anything.
    page.metadata()->startExifRead(slowTool, {}, false); // on its own, the tool's rows are shown
    EXPECT_TRUE(spinUntil([&] { return finishes.size() == 1; }));
    EXPECT_EQ(finishes, std::vector<bool>{true});
    EXPECT_EQ(tableRows(table),
              (std::vector<process::TableRow>{{QStringLiteral("Model"), QStringLiteral("Late Cam")}}));
    // Cleared so that the wait for two finishes counts only the reads started below.
    finishes.clear();
    // The order is the point: the slow read starts first and the command second, so the older read
    // ends last, with `shown` false.
    page.metadata()->startExifRead(slowTool, {}, false);
    commands.run(lumeno::controls::Command::ShowMediaInfo);
    EXPECT_TRUE(spinUntil([&] { return finishes.size() == 2; }));
    QObject::disconnect(connection);
    EXPECT_EQ(finishes, (std::vector<bool>{true, false})); // the rows shown, the older read dropped
    // The PNG is still the selected file from the last showFor call, so its rows are the ones
    // expected.
    EXPECT_EQ(tableRows(table), media::mediaInfoRows(png));
    lumeno::core::Dialogs::install(nullptr);
}
