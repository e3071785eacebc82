/*
 * Checks the arguments and file lists behind batch renaming and organising on two levels. The
 * first tests split the built arguments with wordsOf and compare words, and check the list files
 * byte by byte. The later ones make small JPEGs with picture, run the real metadata tool through
 * runExifTool and compare the names found on disk. For a rename, writeFileList has to run first,
 * because renameArguments takes the path of the list; organizeArguments names the input folder
 * directly. The tests that write files do so in a QTemporaryDir of their own, so they share no
 * state.
 */
#include "TestFixtures.h"
#include "batch/OrganizeArguments.h"
#include "batch/RenameSchemes.h"
#include "batch/ToolFileList.h"
#include "core/UserError.h"
#include "process/CommandLineWords.h"
#include "process/ExactToolWord.h"
#include "process/ToolRunner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumeno::batch {
namespace {

// Goes into wordsOf alone; the runs on disk take their path from exifTool().
const QString kTool = QStringLiteral("/opt/bin/exiftool");

// The words the metadata tool receives for the arguments the window hands to the bridge.
QStringList wordsOf(const QStringList& arguments) {
    // The program is not part of the result: one quoted argument has to give a list of exactly one
    // word.
    return process::toolWords(kTool, arguments);
}

QString exifTool() {
    return test::programDir() + QStringLiteral("/bin/exiftool");
}

// Runs the real tool the way a rename or organise run does (working folder set, output read).
QString runExifTool(const QStringList& arguments, const QString& workingFolder) {
    // Collected as raw bytes and decoded once at the end, because a UTF-8 character may be split
    // between two chunks.
    QByteArray output;
    // The callback writes to the local output by reference, so this relies on runTool delivering
    // the last chunk before it returns.
    process::runTool({exifTool(), workingFolder, arguments, false}, true,
                     [&output](const QByteArray& chunk) { output += chunk; });
    return QString::fromUtf8(output);
}

// A small JPEG (4 x 3 pixels) with the given tag assignments, e.g. "-DateTimeOriginal=...".
QString picture(const QString& path, const QStringList& tags = {}) {
    // The parent folders are made here, so a caller can ask for a nested path such as "in
    // put/sub/s.jpg" in one step.
    QDir().mkpath(QFileInfo(path).path());
    // EXPECT and not ASSERT: gtest's fatal checks need a function that returns void. After a
    // failure the path is still returned and the test goes on.
    EXPECT_EQ(test::runTool(QStringLiteral("convert"),
                            {QStringLiteral("-size"), QStringLiteral("4x3"), QStringLiteral("xc:red"), path}),
              0);
    if (!tags.isEmpty()) {
        // Without -overwrite_original the tool would leave a "_original" copy beside the picture,
        // which namesIn and filesUnder would list too. The "--" ends the options, so what follows
        // is taken as a file.
        EXPECT_EQ(test::runTool(QStringLiteral("exiftool"),
                                QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} +
                                    tags + QStringList{QStringLiteral("--"), path}),
                  0);
    }
    return path;
}

// Call it after picture, since writing the tags changes the file and its modification time. A
// failed ASSERT leaves just this function; the calling test continues.
void setModified(const QString& path, const QDateTime& when) {
    QFile f(path);
    // ReadWrite keeps the contents; WriteOnly by itself would empty the picture. QFile needs the
    // file open to set its time.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

// Sorted by name and not recursive, so expected lists must be in that order. Hidden files are left
// out.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Builds paths relative to the folder from the innermost name outwards: "p.jpg", "17/p.jpg", up to
// "2024/05/17/p.jpg". Folders add no entry of their own, so an empty or missing folder gives an
// empty list.
QStringList filesUnder(const QString& folder) {
    QStringList found;
    QDir root(folder);
    for (const QFileInfo& info :
         root.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (info.isDir()) {
            for (const QString& inner : filesUnder(info.filePath())) {
                found << info.fileName() + QLatin1Char('/') + inner;
            }
        } else {
            found << info.fileName();
        }
    }
    return found;
}

// A round trip: exactToolWord quotes, toolWords splits, and the same single word must come back.
// The hard cases are a trailing backslash, which could swallow the closing quote, the empty
// string, which must not vanish, and a word holding quotes around -r, which must not become an
// option.
TEST(ExactToolWord, EveryWordReachesTheToolUnchanged) {
    for (const QString& word :
         {QStringLiteral("/plain/path.jpg"), QStringLiteral("/with space/a b.jpg"), QStringLiteral("q\"uote"),
          QStringLiteral("ends with\\"), QStringLiteral("a\\\\\"b"), QStringLiteral("tab\there"), QString(),
          QStringLiteral("\" -r \""), QStringLiteral("%Y/%m/%d")}) {
        EXPECT_EQ(wordsOf({process::exactToolWord(word)}), QStringList{word}) << word.toStdString();
    }
    // A plain path is simply put between double quotes.
    EXPECT_EQ(process::exactToolWord(QStringLiteral("/cfg/Temp/TempFileList.txt")),
              QStringLiteral("\"/cfg/Temp/TempFileList.txt\""));
}

// In schemes 0 to 6 the name passes two rounds of formatting. The date format turns "%%" into "%",
// so "%Y%m%d%%-c_%%f.%%e" becomes "20240517%-c_%f.%e"; then the tool fills in the copy number, the
// old name and the extension. Schemes 7 and 8 have no date round and write their codes with a
// single "%".
TEST(RenameSchemes, EachSchemeGivesTheToolItsWords) {
    // The space in the path shows that the list name after "-@" stays one word.
    const QString list = QStringLiteral("/home/u s/.local/share/Temp/TempFileList-ab.txt");
    const struct {
        int scheme;
        const char* caption;
        QStringList words; // between "-progress" and "-@"
    } cases[] = {
        {0, "YYYYMMDD_HHMMSS_[oryginal_name]", {"%Y%m%d_%H%M%S%%-c_%%f.%%e"}},
        {1, "YYYYMMDD_HHMM_[oryginal_name]", {"%Y%m%d_%H%M%%-c_%%f.%%e"}},
        {2, "YYYYMMDD_[oryginal_name]", {"%Y%m%d%%-c_%%f.%%e"}},
        {3, "YYYY-MM-DD_HHMMSS_[oryginal_name]", {"%Y-%m-%d_%H%M%S%%-c_%%f.%%e"}},
        {4, "YYYY-MM-DD_HHMM_[oryginal_name]", {"%Y-%m-%d_%H%M%%-c_%%f.%%e"}},
        {5, "YYYY-MM-DD_[oryginal_name]", {"%Y-%m-%d%%-c_%%f.%%e"}},
        {6, "YYYYMMDD_HHMMSS", {"%Y%m%d_%H%M%S%%-c.%%e"}},
        {7, "[Oryginal_name]_Width_Height", {"-filename<%f_$imagesize.%e"}},
        {8, "Width_Height_[Oryginal_Name]", {"-filename<${imagesize}_%f.%e"}},
    };
    for (const auto& c : cases) {
        // The scheme number is the index into renameSchemes, so reordering that table changes
        // which name a number gives.
        EXPECT_EQ(renameSchemes()[static_cast<size_t>(c.scheme)].caption, QLatin1String(c.caption));
        QStringList expected{QStringLiteral("-progress")};
        // The three date sources go from weakest to strongest: the tool lets a later assignment to
        // the same tag win if its source exists. DateTimeOriginal therefore beats createdate, and
        // filemodifydate is the fallback.
        if (c.scheme <= 6) {
            expected << QStringLiteral("-d") << c.words
                     << QStringList{"-filename<filemodifydate", "-filename<createdate",
                                    "-filename<DateTimeOriginal"};
        } else {
            // Scheme 8 needs the braces around imagesize, since the underscore after it would
            // otherwise be read as part of the tag name.
            expected << c.words;
        }
        expected << QStringLiteral("-@") << list;
        EXPECT_EQ(wordsOf(renameArguments(c.scheme, list)), expected) << c.scheme;
    }
    // The argument string of scheme 0 as it is handed over, one parameter.
    EXPECT_EQ(
        renameArguments(0, list)[1],
        QStringLiteral("-d %Y%m%d_%H%M%S%%-c_%%f.%%e \"-filename<filemodifydate\" \"-filename<createdate\" "
                       "\"-filename<DateTimeOriginal\""));
    // The nearest values on both sides of the valid range 0 to 8.
    for (int outside : {-1, 9}) {
        EXPECT_THROW(renameArguments(outside, list), core::UserError);
    }
}

TEST(OrganizeArguments, TogglesFoldersAndOddNames) {
    // Weakest source first, as for renaming: the last date that exists decides the folder.
    const QStringList dated{"-directory<filemodifydate", "-directory<createdate",
                            "-directory<datetimeoriginal"};
    const struct {
        bool subDirs;
        // Copying adds "-o .", which makes the tool write a new file and leave the source in
        // place.
        bool copy;
        const char* output;
        const char* input;
        QStringList before; // words before "-d"
        // The output folder is part of the date format, so a "%" in its name has to be doubled to
        // survive: "/100% " is passed on as "/100%% ".
        const char* pattern;
        const char* inputWord;
    } cases[] = {
        {false, false, "/pics/", "/in", {}, "/pics/%Y/%m/%d", "/in"},
        {false, true, "/pics/", "/in", {"-o", "."}, "/pics/%Y/%m/%d", "/in"},
        {true, false, "/pics/", "/in", {"-r"}, "/pics/%Y/%m/%d", "/in"},
        {true, true, "/pics/", "/in", {"-r", "-o", "."}, "/pics/%Y/%m/%d", "/in"},
        // Without a separator the year would run into the folder's name.
        {false, false, "/pics", "/in", {}, "/pics/%Y/%m/%d", "/in"},
        // Empty: dated folders in the working folder.
        {false, false, "", "/in", {}, "%Y/%m/%d", "/in"},
        {false, false, "/my pics/", "/my input folder", {}, "/my pics/%Y/%m/%d", "/my input folder"},
        // A "%" is part of the folder's name, not a date field.
        {false, false, "/100% \"sure\"/", "/in \"q\"", {}, "/100%% \"sure\"/%Y/%m/%d", "/in \"q\""},
        // A folder named like an option stays a folder.
        {false, false, "/pics/", "-r", {}, "/pics/%Y/%m/%d", "./-r"},
    };
    for (const auto& c : cases) {
        const QStringList expected =
            c.before + QStringList{"-d", c.pattern} + dated + QStringList{c.inputWord};
        EXPECT_EQ(wordsOf(organizeArguments(
                      {c.subDirs, c.copy, QString::fromUtf8(c.output), QString::fromUtf8(c.input)})),
                  expected)
            << c.output << " " << c.input;
    }
    // An empty input folder is refused, whereas an empty output folder is accepted above.
    EXPECT_THROW(organizeArguments({false, false, QStringLiteral("/pics/"), QString()}), core::UserError);
    // The tool's file name codes have no escape: such an output folder cannot be named to it.
    for (const char* folder : {"/a%d/", "/a%-2fb/", "/x%.3e", "/y%c"}) {
        // Doubling the "%" does not help here: the date round reduces "/a%%d/" to "/a%d/", and
        // "%d" is then read as a file name code. Modifiers such as "-2" or ".3" may stand between
        // the "%" and the letter. "/100% " passes above because a space forms no code.
        EXPECT_THROW(organizeArguments({false, false, QString::fromUtf8(folder), QStringLiteral("/in")}),
                     core::UserError)
            << folder;
    }
}

// The tool reads a list line starting with "#" as a comment, one starting with "-" as an option,
// and drops leading spaces, so such relative names get "./" in front. An absolute path starts with
// "/" and needs nothing. A name with a line break cannot stand on one line; it takes the "#[CSTR]"
// form, where the break is written \n and a backslash is doubled.
TEST(ToolFileList, OneSafeLinePerEntry) {
    const struct {
        const char* entry;
        const char* line;
    } cases[] = {
        {"/a/b c.jpg", "/a/b c.jpg"},
        {"/a/-dash.jpg", "/a/-dash.jpg"},
        {"-dash.jpg", "./-dash.jpg"},
        {"#hash.jpg", "./#hash.jpg"},
        {" lead.jpg", "./ lead.jpg"},
        {"/a/q\"uote's.jpg", "/a/q\"uote's.jpg"},
        {"/a/new\nline\\x.jpg", "#[CSTR]/a/new\\nline\\\\x.jpg"},
        {"/a/gr\xc3\xbc\xc3\x9f.jpg", "/a/gr\xc3\xbc\xc3\x9f.jpg"},
    };
    QStringList entries;
    QByteArray expected;
    for (const auto& c : cases) {
        EXPECT_EQ(fileListBytes({QString::fromUtf8(c.entry)}), QByteArray(c.line) + "\r\n") << c.entry;
        entries << QString::fromUtf8(c.entry);
        expected += QByteArray(c.line) + "\r\n";
    }
    // The full list is the plain sequence of the single lines, with no header, and the last line
    // is ended too.
    EXPECT_EQ(fileListBytes(entries), expected);

    QTemporaryDir dir;
    // Temp does not exist yet, so writeFileList has to create it.
    const QString temp = dir.filePath(QStringLiteral("Temp"));
    const QString first = writeFileList(temp, entries);
    const QString second = writeFileList(temp, {QStringLiteral("/x.jpg")});
    EXPECT_NE(first, second); // overlapping runs keep their own lists
    // Read after the second list was written, which also shows that the first was left alone.
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);
    // Only the user may read the list of their files.
    EXPECT_EQ(QFileInfo(first).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());

    // A plain file stands where the parent folder should be, so creating Temp fails whatever
    // rights the user has.
    test::writeBytes(dir.filePath(QStringLiteral("blocker")), "x");
    EXPECT_THROW(writeFileList(dir.filePath(QStringLiteral("blocker/Temp")), entries), core::UserError);
}

// With the real metadata tool: every scheme on a picture taken 2024-05-17 10:11:12, 4 x 3 pixels.
TEST(RenameWithExifTool, EverySchemeNamesThePictureAsItsCaptionShows) {
    QTemporaryDir dir;
    const QString base = picture(dir.filePath(QStringLiteral("base/a b.jpg")),
                                 {QStringLiteral("-DateTimeOriginal=2024:05:17 10:11:12")});
    // One name per scheme, in scheme order. If kRenameSchemeCount grows, the missing entries are
    // null pointers, so a new scheme needs its line here.
    const char* expected[kRenameSchemeCount] = {
        "20240517_101112_a b.jpg",
        "20240517_1011_a b.jpg",
        "20240517_a b.jpg",
        "2024-05-17_101112_a b.jpg",
        "2024-05-17_1011_a b.jpg",
        "2024-05-17_a b.jpg",
        "20240517_101112.jpg",
        "a b_4x3.jpg",
        "4x3_a b.jpg",
    };
    for (int scheme = 0; scheme < kRenameSchemeCount; ++scheme) {
        // A folder for each scheme keeps the results apart, so namesIn must find exactly one file.
        const QString folder = dir.filePath(QStringLiteral("s%1").arg(scheme));
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/a b.jpg");
        // The file is created during the test, so a name with 2024-05-17 must come from the tag
        // and not from the modification date.
        ASSERT_TRUE(QFile::copy(base, file));
        const QString list = writeFileList(dir.filePath(QStringLiteral("Temp")), {file});
        const QString log = runExifTool(renameArguments(scheme, list), folder);
        // Scheme 7, for example, joins "a b", "_", "4x3" and ".jpg" to "a b_4x3.jpg".
        EXPECT_EQ(namesIn(folder), QStringList{QString::fromUtf8(expected[scheme])})
            << scheme << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("1 image files updated"))) << log.toStdString();
    }
}

TEST(RenameWithExifTool, DateSourcesCopyNumbersAndOddNames) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("my pics"));
    // Set on the tagged pictures too: if the modification date wrongly won, their names would
    // start with 20210203.
    const QDateTime modified(QDate(2021, 2, 3), QTime(4, 5, 6));
    const struct {
        const char* name;
        QStringList tags;
        const char* renamed;
    } cases[] = {
        // Capture date before creation date before modification date.
        {"both.jpg",
         {"-DateTimeOriginal=2024:05:17 10:11:12", "-CreateDate=2023:01:01 00:00:00"},
         "20240517_101112_both.jpg"},
        {"created.jpg", {"-CreateDate=2023:01:02 03:04:05"}, "20230102_030405_created.jpg"},
        {"nodate.jpg", {}, "20210203_040506_nodate.jpg"},
        {"-dash.jpg", {"-DateTimeOriginal=2020:12:31 23:59:58"}, "20201231_235958_-dash.jpg"},
        {"q\"uo'te.jpg", {"-DateTimeOriginal=2019:06:07 08:09:10"}, "20190607_080910_q\"uo'te.jpg"},
        {"new\nline.jpg", {"-DateTimeOriginal=2018:01:01 01:01:01"}, "20180101_010101_new\nline.jpg"},
    };
    // Filled in the order of cases; the index 3 used below for "-dash.jpg" depends on that order.
    QStringList entries;
    QStringList expected;
    for (const auto& c : cases) {
        const QString path = picture(folder + QLatin1Char('/') + QString::fromUtf8(c.name), c.tags);
        setModified(path, modified);
        entries << path;
        expected << QString::fromUtf8(c.renamed);
    }
    // The leading-dash picture is listed relative to the working folder.
    entries[3] = QStringLiteral("-dash.jpg");
    // The relative entry is written as "./-dash.jpg" and is found because the run's working folder
    // is the pictures' folder.
    const QString list = writeFileList(dir.filePath(QStringLiteral("Temp")), entries);
    const QString log = runExifTool(renameArguments(0, list), folder);
    // The table is not in name order, but namesIn returns its names sorted.
    expected.sort();
    EXPECT_EQ(namesIn(folder), expected) << log.toStdString();
    // The progress counter shows that six files were seen, so the name with a line break was not
    // split into two entries.
    EXPECT_TRUE(log.contains(QStringLiteral("[6/6]"))) << log.toStdString();

    // Two pictures of the same second: the copy number keeps the names apart.
    const QString same = dir.filePath(QStringLiteral("same"));
    QStringList twins;
    for (const char* name : {"x.jpg", "y.jpg"}) {
        twins << picture(same + QLatin1Char('/') + QLatin1String(name),
                         {QStringLiteral("-DateTimeOriginal=2024:05:17 10:11:12")});
    }
    // Scheme 6 drops the old name, so both pictures ask for "20240517_101112.jpg". The copy number
    // adds nothing for the first and "-1" for the second.
    runExifTool(renameArguments(6, writeFileList(dir.filePath(QStringLiteral("Temp")), twins)), same);
    // "-" sorts before ".", so the numbered name comes first. The extra parentheses keep the macro
    // from splitting the list at its comma.
    EXPECT_EQ(namesIn(same), (QStringList{"20240517_101112-1.jpg", "20240517_101112.jpg"}));
}

TEST(RenameWithExifTool, AFolderEntryRenamesThePicturesInside) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder one"));
    picture(folder + QStringLiteral("/p.jpg"), {QStringLiteral("-DateTimeOriginal=2024:05:17 10:11:12")});
    picture(folder + QStringLiteral("/q.jpg"), {QStringLiteral("-DateTimeOriginal=2022:02:22 22:22:22")});
    // The working folder is the parent here, yet the pictures stay in "folder one": a new name
    // without a folder part keeps the file where it is.
    runExifTool(renameArguments(8, writeFileList(dir.filePath(QStringLiteral("Temp")), {folder})),
                dir.path());
    EXPECT_EQ(namesIn(folder), (QStringList{"4x3_p.jpg", "4x3_q.jpg"}));
}

TEST(OrganizeWithExifTool, DatedFoldersMoveCopyAndSubfolders) {
    const struct {
        bool subDirs;
        bool copy;
        QStringList output; // files under the output folder
        QStringList input;  // files left in the input folder
    } cases[] = {
        {false, false, {"2021/02/03/nodate.jpg", "2024/05/17/p.jpg"}, {"sub/s.jpg"}},
        {true, false, {"2019/06/07/s.jpg", "2021/02/03/nodate.jpg", "2024/05/17/p.jpg"}, {}},
        {false, true, {"2021/02/03/nodate.jpg", "2024/05/17/p.jpg"}, {"nodate.jpg", "p.jpg", "sub/s.jpg"}},
    };
    // Set up afresh for each case, because a run without copy moves the input away.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("in put"));
        picture(input + QStringLiteral("/p.jpg"), {QStringLiteral("-DateTimeOriginal=2024:05:17 10:11:12")});
        // With no date tags, the modification date decides and the picture goes to 2021/02/03.
        setModified(picture(input + QStringLiteral("/nodate.jpg")),
                    QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6)));
        // With subDirs this one lands in 2019/06/07/s.jpg; its "sub" folder is not repeated under
        // the output.
        picture(input + QStringLiteral("/sub/s.jpg"), {QStringLiteral("-CreateDate=2019:06:07 08:09:10")});
        // The output folder's name holds a "%" and no trailing separator.
        const QString output = dir.filePath(QStringLiteral("out 100%"));
        const QString log = runExifTool(organizeArguments({c.subDirs, c.copy, output, input}), dir.path());
        EXPECT_EQ(filesUnder(output), c.output) << c.subDirs << c.copy << log.toStdString();
        // Tells a move from a copy: the output is the same in the first and third case, but the
        // input keeps p.jpg and nodate.jpg only after a copy.
        EXPECT_EQ(filesUnder(input), c.input) << log.toStdString();
    }
}

TEST(OrganizeWithExifTool, AnInputFolderNamedLikeAnOption) {
    QTemporaryDir dir;
    picture(dir.filePath(QStringLiteral("-r/p.jpg")),
            {QStringLiteral("-DateTimeOriginal=2024:05:17 10:11:12")});
    // "-r" is relative to the working folder and is passed as "./-r". Read as an option, it would
    // leave the run without an input folder.
    runExifTool(organizeArguments({false, false, dir.filePath(QStringLiteral("out/")), QStringLiteral("-r")}),
                dir.path());
    EXPECT_EQ(filesUnder(dir.filePath(QStringLiteral("out"))), QStringList{"2024/05/17/p.jpg"});
}

} // namespace
} // namespace lumeno::batch
