/*
 * Checks the converter on two levels. The first two tests call parseConvertArguments inside the
 * test process, where an empty return value means the arguments were accepted and a filled one is
 * the message for the user. The others use the ConvertProgram fixture to start the built
 * lumeno2-convert as a child process, with a temporary folder as its working directory that also
 * holds the source pictures, settings files and results. They then compare exit code, standard
 * output, standard error and the written pictures. Sources and reference values come from outside
 * tools such as convert, identify and dcraw_emu, so these must be installed.
 */
#include "cli/ConvertCommand.h"

#include "support/TestFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace lumeno::cli {
namespace {

TEST(ConvertArguments, ResizeAndFormatChoices) {
    const struct {
        QStringList args;
        int mode;
        QSize first; // the mode's one or two numbers
    } cases[] = {
        {{"--resize", "wh:640:480"}, 1, {640, 480}},
        {{"--resize=long:1600"}, 2, {1600, 0}},
        {{"--resize", "short:100"}, 3, {100, 0}},
        {{"--resize", "percent:25:50"}, 4, {25, 50}},
        {{}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        ConvertOptions o;
        // The file name is appended to each case because a command line without an input file is
        // refused, which would hide what the option itself does.
        ASSERT_EQ(parseConvertArguments(c.args + QStringList{"a.jpg"}, o), QString())
            << c.args.join(' ').toStdString();
        EXPECT_EQ(o.resize.mode, c.mode);
        // Each mode fills its own fields of the options. Modes 2 and 3 carry one number, so only
        // the width of first counts: long:1600 is stored as {1600, 0} and must arrive in longSide,
        // while the 0 is a filler. Mode 0 has no numbers to compare.
        switch (c.mode) {
        case 1:
            EXPECT_EQ(QSize(o.resize.width, o.resize.height), c.first);
            break;
        case 2:
            EXPECT_EQ(o.resize.longSide, c.first.width());
            break;
        case 3:
            EXPECT_EQ(o.resize.shortSide, c.first.width());
            break;
        case 4:
            EXPECT_EQ(QSize(o.resize.percentWidth, o.resize.percentHeight), c.first);
            break;
        default:
            break;
        }
    }
    // Each list breaks one rule, such as a missing number, a percentage above 100, an unknown name
    // or a quality of 0. For --out the appended a.jpg is taken as the option's value, so that line
    // fails for want of an input file.
    for (const QStringList& bad :
         {QStringList{"--resize", "long"}, QStringList{"--resize", "percent:101:5"},
          QStringList{"--resize", "side:5"}, QStringList{"--format", "xyz"}, QStringList{"--format", "15"},
          QStringList{"--quality", "0"}, QStringList{"--threads", "x"}, QStringList{"--bogus"},
          QStringList{"--out"}}) {
        ConvertOptions o;
        EXPECT_FALSE(parseConvertArguments(bad + QStringList{"a.jpg"}, o).isEmpty())
            << bad.join(' ').toStdString();
    }
    ConvertOptions o;
    EXPECT_FALSE(parseConvertArguments({"--keep-aspect"}, o).isEmpty()) << "no input files";
    // The bare -- ends the options, so --odd.jpg counts as a file despite its leading dashes. The
    // capitals in WEBP show that a format name is accepted in upper case too.
    ASSERT_TRUE(
        parseConvertArguments({"--keep-aspect", "--format", "WEBP", "--text", "hi", "--", "--odd.jpg"}, o)
            .isEmpty());
    EXPECT_TRUE(o.resize.keepAspect);
    EXPECT_EQ(o.files, QStringList{"--odd.jpg"});
    EXPECT_EQ(o.text, QStringLiteral("hi"));
}

TEST(ConvertArguments, HelpVersionQuietAndTheSvgSize) {
    const struct {
        QStringList args;
        bool help, version, quiet;
        // The empty braces in the table give a default QSize, which is -1 × -1 and not 0 × 0. A
        // parser that set the size to 0 × 0 when --size is absent would fail here.
        QSize svgSize;
    } cases[] = {
        {{"--help"}, true, false, false, {}}, // needs no input file
        {{"-h"}, true, false, false, {}},
        {{"--version"}, false, true, false, {}},
        {{"-q", "a.svg"}, false, false, true, {}},
        {{"--quiet", "--size", "640:480", "a.svg"}, false, false, true, {640, 480}},
        {{"--size=1:2", "a.svg"}, false, false, false, {1, 2}},
    };
    for (const auto& c : cases) {
        // A new object for each case, so that a flag set by one command line cannot carry over
        // into the next, where false is expected.
        ConvertOptions o;
        ASSERT_EQ(parseConvertArguments(c.args, o), QString()) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.help, c.help) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.version, c.version) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.quiet, c.quiet) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.svgSize, c.svgSize) << c.args.join(' ').toStdString();
    }
    for (const QStringList& bad :
         {QStringList{"--size", "640"}, QStringList{"--size", "0:5"}, QStringList{"--size", "5:x"},
          QStringList{"--size", "1:2:3"}, QStringList{"-x"}, QStringList{"-q"}}) {
        ConvertOptions o;
        // -q is valid by itself and fails here only because no file follows it. With a.svg
        // appended it would be accepted, as the table above shows, so it is passed on unchanged.
        const QStringList args = bad.first() == "-q" ? bad : bad + QStringList{"a.svg"};
        EXPECT_FALSE(parseConvertArguments(args, o).isEmpty()) << args.join(' ').toStdString();
    }
    // The message names what is wrong.
    const std::pair<QStringList, QString> messages[] = {
        {{"--bogus", "a.jpg"}, "unknown option --bogus"},
        {{"a.jpg", "--quality"}, "--quality needs a value"},
        {{"-z", "a.jpg"}, "unknown option -z"},
    };
    for (const auto& [args, message] : messages) {
        ConvertOptions o;
        // The whole text is compared, so a change to the wording of one of these messages has to
        // be made here as well.
        EXPECT_EQ(parseConvertArguments(args, o), message);
    }
}

// The real program, as a user runs it.
class ConvertProgram : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with an empty
    // folder, and QTemporaryDir removes it again when the object goes. Names like o1 or a.jpg can
    // therefore be reused between tests.
    QTemporaryDir dir;

    // Starts the converter, waits up to two minutes and hands back its standard output through
    // out, which must not be null. Standard error is not passed on, so tests that check it start a
    // QProcess of their own.
    int run(const QStringList& args, QByteArray* out) {
        QProcess p;
        // Relative names in the arguments, such as the output folder o1, are resolved by the child
        // against this folder, so its results stay out of the folder the tests were started from.
        p.setWorkingDirectory(dir.path());
        p.start(test::programDir() + QStringLiteral("/lumeno2-convert"), args);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
        // do not compile in a function that returns int.
        EXPECT_TRUE(p.waitForFinished(120000));
        *out = p.readAllStandardOutput();
        // A crash gives -1, which no expected status equals. Without this a crashed run could pass
        // for an ordinary failure with exit code 1.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Lets ImageMagick make a source picture and returns its full path. The extension of name
    // picks the file format, and -size has to come before fill because it applies to the picture
    // that follows. xc: fills with one colour, plasma: gives a varied pattern.
    QString picture(const QString& name, const QString& size, const QString& fill) {
        const QString path = dir.filePath(name);
        EXPECT_EQ(test::runTool(QStringLiteral("convert"), {QStringLiteral("-size"), size, fill, path}), 0);
        return path;
    }
};

TEST_F(ConvertProgram, PrintsTheLogLinesAndFailsWhenAnyEntryFails) {
    const QString cfg = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    // The runs below depend on both stored values: the first names no --format and must get PNG,
    // and the third names no --quality and must get 20.
    test::writeBytes(cfg, "[BatchConverter]\nImageFormat_Save=2\n[Format_JPEG]\nCompression_Level=20\n");
    const QString a = picture(QStringLiteral("a.jpg"), QStringLiteral("400x300"), QStringLiteral("plasma:"));
    const QString b = picture(QStringLiteral("b.png"), QStringLiteral("40x40"), QStringLiteral("xc:white"));
    QByteArray out;
    // Stored format (PNG) by default, percentage 1 % makes b 0 × 0: an Error line, exit 1.
    EXPECT_EQ(run({"--config", cfg, "--out", "o1", "--resize", "percent:1:1", a, b}, &out), 1);
    // 1 % of 400 × 300 is 4 × 3, which can still be written, while 1 % of 40 is 0.4 and leaves no
    // pixel for b.png. One failed entry is enough for exit code 1, even though a.png was written.
    EXPECT_EQ(out, "Conversion File: a.jpg - OK\nConversion File: b.png - Error\n");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("o1/a.png")));

    // Every entry written: exit 0; --format by index, --quality over the stored 20.
    EXPECT_EQ(run({"--config", cfg, "--out", "o2", "--format", "1", "--quality", "95", a}, &out), 0);
    EXPECT_EQ(out, "Conversion File: a.jpg - OK\n");
    QByteArray quality;
    // identify estimates %Q from the quantisation tables in the file, so this checks the quality
    // the picture was really compressed with and not just the option. Its output may end in a line
    // break, hence trimmed below.
    ASSERT_EQ(test::runTool("identify", {"-format", "%Q", dir.filePath("o2/a.jpg")}, &quality), 0);
    EXPECT_EQ(quality.trimmed(), "95");
    ASSERT_EQ(run({"--config", cfg, "--out", "o3", "--format", "jpg", a}, &out), 0);
    ASSERT_EQ(test::runTool("identify", {"-format", "%Q", dir.filePath("o3/a.jpg")}, &quality), 0);
    EXPECT_EQ(quality.trimmed(), "20") << "the stored quality without --quality";

    // An unreadable entry is an Error line and the run goes on; with --stop-on-error it ends the
    // run there as in the batch window. Exit 1 either way.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // A folder stands in for the unreadable entry. It sits between two good ones on purpose: the
    // line for b.png after the error proves that the run went on.
    EXPECT_EQ(run({"--config", cfg, "--out", "o4", a, dir.filePath("sub"), b}, &out), 1);
    EXPECT_EQ(out,
              "Conversion File: a.jpg - OK\nConversion File: sub - Error\nConversion File: b.png - OK\n");
    EXPECT_EQ(run({"--config", cfg, "--out", "o5", "--stop-on-error", a, dir.filePath("sub"), b}, &out), 1);
    // With --stop-on-error the failing entry gets no line of its own in the log, and b.png is
    // never reached. The missing o5/b.png confirms that on disk.
    EXPECT_EQ(out, "Conversion File: a.jpg - OK\n");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("o5/b.png")));
}

// A damaged JPEG among good ones: named with the reason on standard error whether the run goes
// on past it (the default) or ends there (--stop-on-error).
TEST_F(ConvertProgram, ADamagedPictureIsNamedWithTheReason) {
    const QString a = picture(QStringLiteral("a.png"), QStringLiteral("30x20"), QStringLiteral("xc:white"));
    const QString broken =
        picture(QStringLiteral("broken.jpg"), QStringLiteral("30x20"), QStringLiteral("plasma:"));
    // Cuts the file to its first 40 bytes. It still begins like a JPEG, but no picture data is
    // left, so the decoder has to give up with a reason.
    QFile::resize(broken, 40);
    const QString b = picture(QStringLiteral("b.png"), QStringLiteral("30x20"), QStringLiteral("xc:white"));
    const struct {
        QStringList extra;
        QByteArray out;
    } cases[] = {
        {{},
         "Conversion File: a.png - OK\nConversion File: broken.jpg - Error\nConversion File: b.png - OK\n"},
        {{QStringLiteral("--stop-on-error")}, "Conversion File: a.png - OK\n"},
    };
    // Keeps the text after the file name from both runs, so that they can be compared once the
    // loop is done.
    QByteArray reasons[2];
    for (int i = 0; i < 2; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.extra.join(' ').toStdString());
        QProcess p;
        p.setWorkingDirectory(dir.path());
        // The index goes into the folder name, o0 and o1, so the second run cannot meet files
        // written by the first.
        p.start(test::programDir() + QStringLiteral("/lumeno2-convert"),
                QStringList{"--format", "png", "--out", QStringLiteral("o%1").arg(i)} + c.extra +
                    QStringList{a, broken, b});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), kExitSomeFailed);
        EXPECT_EQ(p.readAllStandardOutput(), c.out);
        const QByteArray errors = p.readAllStandardError().trimmed();
        // The expected start of the message is the program name, then the path exactly as it was
        // given on the command line. What follows it is the reason.
        const QByteArray named = "lumeno2-convert: " + broken.toUtf8() + ": ";
        ASSERT_TRUE(errors.startsWith(named)) << errors.toStdString();
        reasons[i] = errors.mid(named.size());
        EXPECT_FALSE(reasons[i].isEmpty());
        // The surrounding white space is already trimmed, so a line break left in here would mean
        // a second message, for example one about a picture that is fine.
        EXPECT_FALSE(reasons[i].contains('\n')) << "one line: " << errors.toStdString();
    }
    EXPECT_EQ(reasons[0], reasons[1]) << "the same reason either way";
}

TEST_F(ConvertProgram, TextAndPictureWatermarksWithTheStoredPlacement) {
    const QString cfg = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    // 65280 is 0x00FF00, full green with no red or blue. The offsets of -2 leave a gap of two
    // pixels between the mark and the right and bottom edges, as the pixel checks below work out.
    test::writeBytes(
        cfg, "[Watermark]\nImageBasePosition=4\nImagePositionX=-2\nImagePositionY=-2\nTextFontColor=65280\n");
    const QString white =
        picture(QStringLiteral("w.png"), QStringLiteral("200x100"), QStringLiteral("xc:white"));
    const QString mark = picture(QStringLiteral("m.png"), QStringLiteral("10x10"), QStringLiteral("xc:blue"));
    QByteArray out;
    ASSERT_EQ(run({"--config", cfg, "--out", "marked", "--format", "png", "--text", "MMMM", "--watermark",
                   mark, white},
                  &out),
              0);
    EXPECT_EQ(out, "Conversion File: w.png - OK\n");
    // qRgb sets alpha to 255, so the comparisons below also demand that the pixels are opaque.
    const QImage result = QImage(dir.filePath("marked/w.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(result.size(), QSize(200, 100));
    // The 10 × 10 mark starts at 200 - 10 - 2 = 188 across and 100 - 10 - 2 = 88 down, so it
    // covers 188 to 197 and 88 to 97. These are its first and last pixel.
    EXPECT_EQ(result.pixel(188, 88), qRgb(0, 0, 255));
    EXPECT_EQ(result.pixel(197, 97), qRgb(0, 0, 255));
    // One step outside each of the two corners the picture must still be white, which fixes both
    // the size and the place of the mark.
    EXPECT_EQ(result.pixel(198, 98), qRgb(255, 255, 255));
    EXPECT_EQ(result.pixel(187, 87), qRgb(255, 255, 255));
    // Where exactly a glyph has ink depends on the font, so one pixel of pure green anywhere in
    // this area is enough. The area ends well before the blue mark.
    bool green = false;
    for (int y = 5; y < 40 && !green; ++y) {
        for (int x = 5; x < 100 && !green; ++x) {
            green = result.pixel(x, y) == qRgb(0, 255, 0);
        }
    }
    EXPECT_TRUE(green) << "text in the stored colour at the default place, (5, 5)";
}

TEST_F(ConvertProgram, AnOutputThatIsASourceIsRefusedAndTheRunGoesOn) {
    const QString cfg = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    test::writeBytes(cfg, "");
    // With --format jpg, a.jpg and c.jpg would be written onto themselves, while b.png becomes
    // b.jpg and is free. The order refused, written, refused shows that neither outcome ends the
    // run.
    const QString a = picture(QStringLiteral("a.jpg"), QStringLiteral("400x300"), QStringLiteral("plasma:"));
    const QString b = picture(QStringLiteral("b.png"), QStringLiteral("40x40"), QStringLiteral("xc:white"));
    const QString c = picture(QStringLiteral("c.jpg"), QStringLiteral("50x40"), QStringLiteral("xc:red"));
    // Read before the run, so that the comparison at the end shows the sources unchanged byte for
    // byte, not merely still present.
    const QByteArray aBytes = test::readBytes(a);
    const QByteArray cBytes = test::readBytes(c);
    // The default output folder is the current one, here the pictures' own folder.
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(test::programDir() + QStringLiteral("/lumeno2-convert"),
            {"--config", cfg, "--format", "jpg", "--resize", "percent:10:10", a, b, c});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(p.readAllStandardOutput(),
              "Conversion File: a.jpg (refused: it would overwrite a source picture) - Error\n"
              "Conversion File: b.png - OK\n"
              "Conversion File: c.jpg (refused: it would overwrite a source picture) - Error\n");
    const QByteArray errors = p.readAllStandardError();
    EXPECT_TRUE(errors.contains("would overwrite a source picture")) << errors.toStdString();
    EXPECT_EQ(test::readBytes(a), aBytes);
    EXPECT_EQ(test::readBytes(c), cBytes);
    QByteArray size;
    // 10 % of 40 × 40 is 4 × 4, so the size also proves that b.jpg is the resized result.
    ASSERT_EQ(test::runTool("identify", {"-format", "%w %h", dir.filePath("b.jpg")}, &size), 0);
    EXPECT_EQ(size, "4 4") << "the other entry is written into the current folder";
}

// Two small files whose headers claim 30,000 × 30,000 pixels (3.4 GB each), converted on two
// threads in a process that cannot have 1 GB: each entry fails with a clear error, nothing aborts.
TEST_F(ConvertProgram, LyingHeadersGetClearErrorsUnderAMemoryLimit) {
    // Run-length Targa: just enough bytes to pass the reader's "could the file hold it" test.
    QByteArray header(18, '\0');
    // A Targa header is 18 bytes. Type 10 is run-length coded true colour, bytes 12 to 15 hold
    // width and height with the low byte first (30000 is 0x7530, so 0x30 then 0x75), followed by
    // 32 bits per pixel, 8 of them alpha.
    header[2] = 10;
    header[12] = char(30000 & 0xFF);
    header[13] = char(30000 >> 8);
    header[14] = char(30000 & 0xFF);
    header[15] = char(30000 >> 8);
    header[16] = 32;
    header[17] = 8;
    // One run packet: 0xFF has the run bit set and a count of 127 + 1 = 128 pixels, and the other
    // four bytes are the pixel to repeat.
    QByteArray packet("\xFF\x01\x02\x03\x04", 5);
    // 30000 × 30000 / 128 is 7,031,250, the number of runs the picture would need. Divided by 5
    // and with 2 added, the packet is repeated 1,406,252 times, which gives 7,031,260 bytes, just
    // over one byte for each run. The real data would need five times that.
    const QByteArray body = packet.repeated((30000LL * 30000 / 128) / 5 + 2);
    for (const char* name : {"a.tga", "b.tga"}) {
        test::writeBytes(dir.filePath(QLatin1String(name)), header + body);
    }
    const QString cfg = dir.filePath(QStringLiteral("Lumeno2.cfg"));
    test::writeBytes(cfg, "");

    // Both cases must end with the same exit code and log lines. Only the message on standard
    // error tells which of the two limits stopped the entry.
    struct Case {
        const char* name;
        QStringList extra;
        const char* error;
    };
    const Case cases[] = {
        // The default budget takes one of them at a time; the allocation itself then fails.
        {"default budget", {}, "not enough memory for a 30000 × 30000 picture"},
        // A budget of 1 GB refuses both before allocating.
        {"1 GB budget", {"--memory", "1024"}, "more than the 1024 MB set aside for pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess p;
        p.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString converter = test::programDir() + QStringLiteral("/lumeno2-convert");
        QStringList args = QStringList{"--config", cfg, "--threads", "2", "--format", "png", "--out", "out"} +
                           c.extra + QStringList{"a.tga", "b.tga"};
#if defined(__SANITIZE_ADDRESS__)
        // The address sanitizer reserves terabytes of address space, so an address-space limit
        // would stop it at start; its allocator's own limit stands in for one.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":allocator_may_return_null=1:"
                                                                              "max_allocation_size_mb=1024"));
        p.setProcessEnvironment(env);
        p.start(converter, args);
#else
        // prlimit sets the address space to 1024 × 1024 × 1024 bytes and then becomes the
        // converter, so the exit status read below is the converter's own. The -- keeps prlimit
        // from reading the converter's options as its own.
        p.start(QStringLiteral("prlimit"), QStringList{"--as=1073741824", "--", converter} + args);
#endif
        ASSERT_TRUE(p.waitForFinished(300000));
        // An allocation failure that nobody catches would abort the process and show up here as a
        // crash exit.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
        // The lines come in the order of the arguments, although two threads work on the entries.
        EXPECT_EQ(p.readAllStandardOutput(),
                  "Conversion File: a.tga - Error\nConversion File: b.tga - Error\n");
        const QByteArray errors = p.readAllStandardError();
        // The message must appear once for each file. A count of 1 would mean that one entry
        // failed without its reason.
        EXPECT_EQ(errors.count(c.error), 2) << errors.toStdString();
    }
}

// Started where the session gives no runtime folder (cron, ssh): progress comes as whole lines,
// and nothing else reaches standard error, the toolkit's complaint about that folder included.
TEST_F(ConvertProgram, ProgressLinesAndNoRuntimeFolderWarningWithoutASessionFolder) {
    const QString a = picture(QStringLiteral("a.jpg"), QStringLiteral("60x40"), QStringLiteral("plasma:"));
    const QString b = picture(QStringLiteral("b.png"), QStringLiteral("40x40"), QStringLiteral("xc:white"));
    // An empty folder of its own serves as the place for temporary files, so anything the program
    // leaves behind can be seen at the end.
    const QString temp = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temp));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), temp);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(test::programDir() + QStringLiteral("/lumeno2-convert"),
            {"--progress", "--threads", "1", "--out", "o", "--format", "png", a, b});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    // An exact comparison, so a single extra warning fails the test. With one thread the entries
    // finish one after the other.
    EXPECT_EQ(p.readAllStandardError(), "1 of 2 files\n2 of 2 files\n");
    EXPECT_EQ(p.readAllStandardOutput(), "Conversion File: a.jpg - OK\nConversion File: b.png - OK\n");
    EXPECT_TRUE(QDir(temp).isEmpty()) << "the private runtime folder is removed at exit";
}

// --help names every option the parser takes and every output format; exit statuses: 0 for
// help and version, 2 for bad arguments (nothing is converted), 1 when an entry fails.
TEST_F(ConvertProgram, HelpVersionAndExitStatuses) {
    QByteArray out;
    ASSERT_EQ(run({"--help"}, &out), kExitAllConverted);
    // The comma in "-q," matters: a plain -q would also be found inside --quiet, and the check
    // would pass without the short option being listed.
    for (const char* option : {"--out", "--format", "--resize", "--keep-aspect", "--size", "--text",
                               "--watermark", "--quality", "--threads", "--memory", "--progress", "-q,",
                               "--quiet", "--stop-on-error", "--config", "--help", "--version"}) {
        EXPECT_TRUE(out.contains(option)) << option;
    }
    for (const char* format : {"bmp", "jpg", "png", "pcx", "ppm", "tif", "tga", "webp", "avif", "pbm", "pgm",
                               "mng", "dds", "jng", "jxl", "gif", "pnm"}) {
        // The space in front asks for the name at the start of a word, so letters in the middle of
        // a longer word do not count.
        EXPECT_TRUE(out.contains(QByteArray(" ") + format)) << format;
    }
    EXPECT_TRUE(out.contains("Exit status"));
    ASSERT_EQ(run({"--version"}, &out), kExitAllConverted);
    // The compiler joins the three literals, so LUMENO_VERSION has to be a macro that expands to a
    // quoted string.
    EXPECT_EQ(out, "lumeno2-convert " LUMENO_VERSION "\n");

    const QString a = picture(QStringLiteral("a.png"), QStringLiteral("20x20"), QStringLiteral("xc:red"));
    const struct {
        QStringList args;
        int status;
    } cases[] = {
        {{"--format", "xyz", a}, kExitBadArguments},
        {{"--size", "7", a}, kExitBadArguments},
        {{"--bogus", a}, kExitBadArguments},
        {{"--out", "o", a, "--quality"}, kExitBadArguments}, // no value
        {{"--out", "o"}, kExitBadArguments},                 // no input files
        {{"--out", "o", "--format", "png", a}, kExitAllConverted},
        {{"--out", "o", "--format", "png", a, dir.filePath("missing.png")}, kExitSomeFailed},
    };
    for (const auto& c : cases) {
        // The folder has to go before each case. Otherwise an o/a.png from an earlier case would
        // still be there, and the check that bad arguments convert nothing would mean nothing.
        QDir(dir.filePath("o")).removeRecursively();
        EXPECT_EQ(run(c.args, &out), c.status) << c.args.join(' ').toStdString();
        // The picture is also expected when the status is kExitSomeFailed, because a.png is good
        // and only missing.png fails.
        EXPECT_EQ(QFileInfo::exists(dir.filePath("o/a.png")), c.status != kExitBadArguments)
            << c.args.join(' ').toStdString();
    }
}

// Quiet: no log lines and no progress, even when asked for; an error still reaches the user.
TEST_F(ConvertProgram, QuietPrintsOnlyErrors) {
    const QString a = picture(QStringLiteral("a.png"), QStringLiteral("20x20"), QStringLiteral("xc:red"));
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(test::programDir() + QStringLiteral("/lumeno2-convert"),
            {"-q", "--progress", "--out", "o", "--format", "png", a, dir.filePath("missing.png")});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), kExitSomeFailed);
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray());
    const QByteArray errors = p.readAllStandardError();
    EXPECT_TRUE(errors.contains("missing.png")) << errors.toStdString();
    // This is the wording of the progress lines, which share standard error with the messages. The
    // stream is not empty here, so the test has to look for the text.
    EXPECT_FALSE(errors.contains("of 2 files")) << errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("o/a.png")));
}

// Camera RAW goes through LibRaw as in the viewer: the sensor data of a hand-written DNG is
// demosaiced, not the TIFF strip taken as a picture; the result matches LibRaw's own tool.
TEST_F(ConvertProgram, ACameraRawFileIsDecodedThroughLibRaw) {
    const QString raw = dir.filePath(QStringLiteral("scene.dng"));
    // The script gets the target path and the size, 64 × 40, which the converted picture must have
    // as well.
    ASSERT_EQ(test::runTool("python3",
                            {test::sourceDir() + "/tests/explorer/make-hand-written-dng", raw, "64", "40"}),
              0);
    QByteArray out;
    ASSERT_EQ(run({"--out", "o", "--format", "png", raw}, &out), kExitAllConverted);
    EXPECT_EQ(out, "Conversion File: scene.dng - OK\n");
    const QImage converted = QImage(dir.filePath("o/scene.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(converted.size(), QSize(64, 40));
    // dcraw_emu writes its result next to the source with .ppm added to the full name, here
    // scene.dng.ppm.
    ASSERT_EQ(test::runTool("dcraw_emu", {raw}), 0);
    const QImage reference = QImage(raw + ".ppm").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(reference.size(), converted.size());
    // Holds the largest difference found in any colour channel of any pixel. One step is allowed
    // for rounding, and a single pixel further off fails the test.
    int worst = 0;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb p = converted.pixel(x, y), q = reference.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    EXPECT_LE(worst, 1);
    EXPECT_EQ(test::pixelAt(converted, 3, 3), qRgb(255, 51, 51)); // the red quarter
    EXPECT_EQ(test::pixelAt(converted, 60, 36), qRgb(255, 255, 255));
}

// SVG at the drawing's own size on transparent, or fitted into --size; a document that cannot be
// read is an error that does not stop the others.
TEST_F(ConvertProgram, SvgAtItsOwnSizeOnTransparentOrAtTheSizeAsked) {
    test::writeBytes(dir.filePath("box.svg"),
                     "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30' viewBox='0 0 40 30'>"
                     "<rect x='10' y='5' width='20' height='20' fill='#0000ff'/></svg>");
    // The text stops inside its first tag, so it is not well-formed XML.
    test::writeBytes(dir.filePath("broken.svg"), "<svg xmlns='http://www.w3.org/2000/svg' width='4'");
    // There is no width, height or viewBox, so the drawing has no size of its own and relies on
    // --size below.
    test::writeBytes(dir.filePath("sizeless.svg"),
                     "<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'/></svg>");
    QByteArray out;
    // The broken document comes first, so the OK line for box.svg proves that the run went on
    // after the error.
    EXPECT_EQ(run({"--out", "own", "--format", "png", "broken.svg", "box.svg"}, &out), kExitSomeFailed);
    EXPECT_EQ(out, "Conversion File: broken.svg - Error\nConversion File: box.svg - OK\n");
    const QImage own = QImage(dir.filePath("own/box.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(own.size(), QSize(40, 30));
    EXPECT_EQ(qAlpha(own.pixel(2, 2)), 0) << "transparent around the drawing";
    // The square covers x 10 to 30 and y 5 to 25, so this is its centre, while (2, 2) above lies
    // outside it.
    EXPECT_EQ(own.pixel(20, 15), qRgb(0, 0, 255));

    ASSERT_EQ(run({"--out", "asked", "--format", "png", "--size", "80:120", "box.svg", "sizeless.svg"}, &out),
              kExitAllConverted);
    const QImage asked = QImage(dir.filePath("asked/box.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(asked.size(), QSize(80, 120));
    // 40 × 30 fitted into 80 × 120 is 80 × 60, centred: rows 30–89; the square at x 20–60, y 40–80.
    EXPECT_EQ(asked.pixel(40, 60), qRgb(0, 0, 255));
    // Row 20 is above row 30, where the fitted drawing begins. The next point is inside the
    // drawing but left of the square, so the margin and the drawing's own background must both be
    // transparent.
    EXPECT_EQ(qAlpha(asked.pixel(40, 20)), 0);
    EXPECT_EQ(qAlpha(asked.pixel(10, 60)), 0);
    // A drawing without proportions of its own still gives a picture of exactly the size asked.
    EXPECT_EQ(QImage(dir.filePath("asked/sizeless.png")).size(), QSize(80, 120));
}

} // namespace
} // namespace lumeno::cli
