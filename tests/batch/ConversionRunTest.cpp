/*
 * Drives runConversion() and prepareOutputFolder() with real pictures in a temporary folder, then
 * checks log lines, outcome counts and the files on disk. A typical test makes sources with
 * makePicture(), writes settings with writeCfg(), passes both to job(), adjusts the resize or
 * watermark fields and hands the job to run(), which gathers the callbacks in a Log. The settings
 * file and the usual output folder have fixed names, so a second run in one test meets what the
 * first left behind. The tests need the command-line tools convert, identify, exiftool, jpegtran
 * and djpeg.
 */
#include "batch/ConversionRun.h"

#include "TestFixtures.h"
#include "imaging/PixelMemoryBudget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>

namespace lumeno::batch {
namespace {

// Fixtures come from ImageMagick, results are checked with its identify, so the run is judged
// by a decoder other than ours.
class ConversionRun : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test gets its own folder, and
    // the folder is removed with its contents when the object is destroyed.
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Missing parent folders are created first, so names like "in/p0.jpg" work. The extension in
    // the name picks the file format convert writes. The check is an EXPECT because ASSERT needs a
    // void function; the path is therefore returned even when convert fails.
    QString makePicture(const QString& name, int w, int h,
                        const QString& fill = QStringLiteral("gradient:red-blue")) {
        const QString p = path(name);
        QDir().mkpath(QFileInfo(p).path());
        EXPECT_EQ(test::runTool(QStringLiteral("convert"),
                                {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(w).arg(h), fill, p}),
                  0)
            << name.toStdString();
        return p;
    }

    // The name is fixed, so a second call in the same test replaces the settings that an earlier
    // job points to. Finish the earlier run before writing new ones.
    QString writeCfg(const QString& text) {
        const QString p = path(QStringLiteral("Lumeno2.cfg"));
        test::writeBytes(p, text.toUtf8());
        return p;
    }

    // Returns the invalid QSize(-1, -1) when the tool fails or prints anything but two words, so a
    // missing or unreadable output fails a comparison with a real size instead of passing
    // unnoticed.
    static QSize identify(const QString& file) {
        QByteArray out;
        if (test::runTool(QStringLiteral("identify"),
                          {QStringLiteral("-format"), QStringLiteral("%w %h"), file}, &out) != 0) {
            return {};
        }
        const QList<QByteArray> parts = out.trimmed().split(' ');
        return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
    }

    // Has a side effect: the "out" folder is created here, before the run, and files already in it
    // stay. Two threads let entries overlap, which is what gives the checks on list order their
    // meaning. Resize and watermark fields keep their defaults until the test sets them.
    ConversionJob job(const QStringList& entries, const QString& cfg) {
        ConversionJob j;
        j.entries = entries;
        j.outputDir = prepareOutputFolder(path(QStringLiteral("out")));
        j.cfgFile = cfg;
        j.threads = 2;
        return j;
    }

    // The callbacks lock the mutex while appending. The tests read the lists without it, which is
    // fine because they do so after run() has returned.
    struct Log {
        std::mutex mutex;
        QStringList lines;
        QList<int> progress;
    };

    // The callbacks capture the log and this function's locals by reference, so they are valid
    // only during the call. Without a cancel flag the run gets a local one that stays false. No
    // problem handler is set here; a test that needs those messages builds its own events.
    ConversionOutcome run(const ConversionJob& j, Log& log, std::atomic<bool>* cancel = nullptr,
                          const std::function<void()>& afterLine = {}) {
        std::atomic<bool> never{false};
        ConversionEvents events;
        events.line = [&](const QString& line) {
            {
                std::lock_guard lock(log.mutex);
                log.lines << line;
            }
            // Called after the inner block has released the mutex, so the hook may itself look at
            // the log without deadlocking.
            if (afterLine) {
                afterLine();
            }
        };
        events.progress = [&](int done, int) {
            std::lock_guard lock(log.mutex);
            log.progress << done;
        };
        return runConversion(j, events, cancel ? *cancel : never);
    }
};

// Normalising means ending in one slash, and a path that already does comes back unchanged. The
// nested path also shows that missing parents are created.
TEST_F(ConversionRun, EmptyListCreatesAndNormalisesTheFolderAndWritesNothing) {
    const QString out = path(QStringLiteral("new/deeper/out"));
    const QString normalised = prepareOutputFolder(out);
    EXPECT_EQ(normalised, out + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(out).isDir());
    EXPECT_EQ(prepareOutputFolder(normalised), normalised);
    ConversionJob j = job({}, writeCfg(QString()));
    // Replaces the "out" folder that job() prepared, so the emptiness check below looks at the
    // folder under test.
    j.outputDir = normalised;
    Log log;
    const ConversionOutcome o = run(j, log);
    EXPECT_EQ(o.done, 0);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_TRUE(QDir(out).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(ConversionRun, ResizesEveryEntryExactlyAndLogsInListOrder) {
    // With this format value the outputs are PNG whatever the source was: in/p0.jpg becomes
    // out/p0.png.
    const QString cfg = writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n"));
    QStringList entries;
    const QList<QSize> sizes = {{640, 480}, {480, 640}, {333, 200}, {2000, 1500}, {97, 389}, {1000, 1000}};
    for (int i = 0; i < sizes.size(); ++i) {
        // JPEGs take the reduced-scale decode path, the PNG the full one.
        const QString ext = i == 2 ? QStringLiteral("png") : QStringLiteral("jpg");
        entries << makePicture(QStringLiteral("in/p%1.%2").arg(i).arg(ext), sizes[i].width(),
                               sizes[i].height());
    }
    ConversionJob j = job(entries, cfg);
    j.resize.mode = 2;
    j.resize.longSide = 150;
    j.resize.keepAspect = true;
    Log log;
    const ConversionOutcome o = run(j, log);
    EXPECT_EQ(o.done, 6);
    EXPECT_EQ(o.failed, 0);
    EXPECT_FALSE(o.fatalError);
    QStringList expected;
    for (int i = 0; i < sizes.size(); ++i) {
        expected << QStringLiteral("Conversion File: p%1.%2 - OK").arg(i).arg(i == 2 ? "png" : "jpg");
    }
    // The comparison includes order. The first entries are larger than some later ones and two
    // threads are at work, so lines logged in order of completion could fail here.
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(log.progress, (QList<int>{1, 2, 3, 4, 5, 6}));
    // The long side becomes 150 and the short side follows, with fractions dropped: 480 * 150 /
    // 640 = 112.5 gives 112, 200 * 150 / 333 = 90.09 gives 90, and 97 * 150 / 389 = 37.4 gives 37.
    const QList<QSize> want = {{150, 112}, {112, 150}, {150, 90}, {150, 112}, {37, 150}, {150, 150}};
    for (int i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(identify(path(QStringLiteral("out/p%1.png").arg(i))), want[i]) << i;
    }
}

TEST_F(ConversionRun, SameOutputNameIsWrittenInListOrderSoTheLaterWins) {
    const QString cfg = writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n"));
    QStringList entries;
    // A big first entry and a small later one with the same name: the later must still win.
    entries << makePicture(QStringLiteral("a/x.jpg"), 1600, 1200, QStringLiteral("xc:red"));
    entries << makePicture(QStringLiteral("b/x.png"), 40, 30, QStringLiteral("xc:blue"));
    entries << makePicture(QStringLiteral("c/y.png"), 40, 30, QStringLiteral("xc:lime"));
    entries << makePicture(QStringLiteral("d/y.png"), 40, 30, QStringLiteral("xc:white"));
    ConversionJob j = job(entries, cfg);
    j.resize.mode = 4;
    // Only the width percentage is set; with keepAspect the height follows it, so 40x30 becomes
    // 20x15.
    j.resize.percentWidth = 50;
    j.resize.keepAspect = true;
    Log log;
    EXPECT_EQ(run(j, log).done, 4);
    const QImage x(path(QStringLiteral("out/x.png")));
    ASSERT_FALSE(x.isNull());
    // Size and colour both tell the two sources apart: the first entry would have left a red
    // 800x600 picture, the second leaves a blue 20x15 one.
    EXPECT_EQ(x.size(), QSize(20, 15));
    EXPECT_EQ(x.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(QImage(path(QStringLiteral("out/y.png"))).pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(ConversionRun, ZeroSizeAndUnknownFormatGiveAnErrorLineAndTheRunGoesOn) {
    QStringList entries{makePicture(QStringLiteral("narrow.png"), 40, 40),
                        makePicture(QStringLiteral("wide.png"), 400, 40)};
    ConversionJob j = job(entries, writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n")));
    j.resize.mode = 4;
    j.resize.percentWidth = 1; // 0.4 → 0 for the first, 4 for the second
    // Without keepAspect each side has its own percentage, so the wide picture becomes 400 * 1% =
    // 4 by 40 * 50% = 20.
    j.resize.percentHeight = 50;
    Log log;
    ConversionOutcome o = run(j, log);
    EXPECT_EQ(log.lines, (QStringList{QStringLiteral("Conversion File: narrow.png - Error"),
                                      QStringLiteral("Conversion File: wide.png - OK")}));
    EXPECT_EQ(o.failed, 1);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/narrow.png"))));
    EXPECT_EQ(identify(path(QStringLiteral("out/wide.png"))), QSize(4, 20));

    // The same entries run again with default resizing, so the zero width no longer plays a part
    // and both errors come from the format value alone.
    ConversionJob bad = job(entries, writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=15\n")));
    Log badLog;
    o = run(bad, badLog);
    EXPECT_EQ(badLog.lines, (QStringList{QStringLiteral("Conversion File: narrow.png - Error"),
                                         QStringLiteral("Conversion File: wide.png - Error")}));
    EXPECT_EQ(o.failed, 2);
}

TEST_F(ConversionRun, FolderOrUndecodableEntryEndsTheRunThereWithoutALine) {
    const QString cfg = writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n"));
    QDir().mkpath(path(QStringLiteral("folder.jpg")));
    // The length 14 is three escaped bytes, ten characters of text and the terminating zero. The
    // text must not begin with a hex digit, or the last escape would swallow it.
    test::writeBytes(path(QStringLiteral("broken.jpg")), QByteArray("\xFF\xD8\xFFnot really", 14));
    for (const QString& bad : {path(QStringLiteral("folder.jpg")), path(QStringLiteral("broken.jpg")),
                               path(QStringLiteral("missing.jpg"))}) {
        // Clears the previous round's first.png, which would otherwise satisfy the file check even
        // if this round wrote nothing. It has to come before job(), which creates the folder
        // again.
        QDir(path(QStringLiteral("out"))).removeRecursively();
        // The bad entry is second, with one good entry before it and four after. The good one must
        // still be written and logged, and the four must leave no trace even if a second thread
        // had already started on one.
        QStringList entries{makePicture(QStringLiteral("first.png"), 30, 20), bad};
        for (int i = 0; i < 4; ++i) {
            entries << makePicture(QStringLiteral("later%1.png").arg(i), 30, 20);
        }
        Log log;
        const ConversionOutcome o = run(job(entries, cfg), log);
        EXPECT_EQ(log.lines, QStringList{QStringLiteral("Conversion File: first.png - OK")})
            << bad.toStdString();
        // An ASSERT, because the next line dereferences the value.
        ASSERT_TRUE(o.fatalError) << bad.toStdString();
        EXPECT_FALSE(o.fatalError->isEmpty());
        EXPECT_EQ(o.fatalFile, bad) << "the file that ended the run is named";
        EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::Files),
                  QStringList{QStringLiteral("first.png")})
            << "later entries write nothing";
    }
}

TEST_F(ConversionRun, WatermarksUseStoredValuesAndSkipPartlyTransparentPixels) {
    // Text colour and size from the settings; the picture watermark has a half-transparent rim.
    const QString cfg = writeCfg(
        QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n"
                       "[Watermark]\nTextFontColor=255\nTextFontSize=18\nTextPositionX=0\nTextPositionY=40\n"
                       "TextString=HH\nImagePositionX=5\nImagePositionY=5\n"));
    const QString mark = path(QStringLiteral("mark.png"));
    // The 2 pixel border makes the 10x10 lime square 14x14. Drawn at (5, 5) it covers 5 to 18 on
    // both axes: rim at 5 and 6, lime from 7 to 16, rim again at 17 and 18. The pixel checks below
    // sit on those edges. PNG32 forces an alpha channel into the file.
    ASSERT_EQ(
        test::runTool(QStringLiteral("convert"),
                      {QStringLiteral("-size"), QStringLiteral("10x10"), QStringLiteral("xc:lime"),
                       QStringLiteral("-bordercolor"), QStringLiteral("rgba(0,0,255,0.5)"),
                       QStringLiteral("-border"), QStringLiteral("2"), QStringLiteral("PNG32:") + mark}),
        0);
    ConversionJob j =
        job({makePicture(QStringLiteral("white.png"), 100, 80, QStringLiteral("xc:white"))}, cfg);
    // No percentages are set, and the size check below expects the picture to stay 100x80, so the
    // watermark positions apply to unscaled pixels.
    j.resize.mode = 4;
    j.textWatermark = true;
    j.pictureWatermark = true;
    j.watermarkPath = mark;
    Log log;
    run(j, log);
    const QImage out = QImage(path(QStringLiteral("out/white.png"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(out.size(), QSize(100, 80));
    EXPECT_EQ(out.pixel(5, 5), qRgb(255, 255, 255)) << "half-transparent rim not drawn";
    EXPECT_EQ(out.pixel(6, 6), qRgb(255, 255, 255));
    EXPECT_EQ(out.pixel(7, 7), qRgb(0, 255, 0));
    EXPECT_EQ(out.pixel(16, 16), qRgb(0, 255, 0));
    EXPECT_EQ(out.pixel(17, 17), qRgb(255, 255, 255));
    bool red = false;
    // Searches the 40x40 square that starts at the stored text position (0, 40), clear of the
    // picture watermark, which ends at row 18. One pixel of exact red is enough; blended glyph
    // edges do not count.
    for (int y = 40; y < 80 && !red; ++y) {
        for (int x = 0; x < 40 && !red; ++x) {
            red = out.pixel(x, y) == qRgb(255, 0, 0);
        }
    }
    EXPECT_TRUE(red) << "text in the stored colour 255 (red)";

    // A missing watermark file only skips the picture watermark.
    j.watermarkPath = path(QStringLiteral("gone.png"));
    Log again;
    EXPECT_FALSE(run(j, again).fatalError);
    EXPECT_EQ(again.lines, QStringList{QStringLiteral("Conversion File: white.png - OK")});

    // A watermark file that is not a picture ends the run.
    test::writeBytes(path(QStringLiteral("bad-mark.png")), "garbage");
    j.watermarkPath = path(QStringLiteral("bad-mark.png"));
    Log fatal;
    const ConversionOutcome ended = run(j, fatal);
    EXPECT_TRUE(ended.fatalError);
    EXPECT_EQ(ended.fatalFile, j.watermarkPath) << "the watermark picture, not the entry, is named";
    EXPECT_TRUE(fatal.lines.isEmpty());
}

TEST_F(ConversionRun, FailedSaveKeepsWhatWasThereAndLeavesNoTemporaryFile) {
    const QString cfg = writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=1\n"));
    ConversionJob j = job({makePicture(QStringLiteral("in/keep.png"), 30, 20)}, cfg);
    // The output name is taken by a folder: the save fails and the folder survives.
    QDir().mkpath(path(QStringLiteral("out/keep.jpg/inner")));
    Log log;
    run(j, log);
    EXPECT_EQ(log.lines, QStringList{QStringLiteral("Conversion File: keep.png - Error")});
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("out/keep.jpg/inner"))).isDir());
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would also
    // show up.
    EXPECT_EQ(
        QDir(path(QStringLiteral("out"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList{QStringLiteral("keep.jpg")});
}

TEST_F(ConversionRun, CancelStopsAfterTheEntriesUnderWayAndLeavesOnlyCompleteFiles) {
    const QString cfg = writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=1\n"));
    QStringList entries;
    for (int i = 0; i < 12; ++i) {
        // Two-digit numbers make the names sort in list order, c00 to c11, and the check at the
        // end rebuilds them the same way.
        entries << makePicture(QStringLiteral("in/c%1.png").arg(i, 2, 10, QLatin1Char('0')), 600, 400);
    }
    ConversionJob j = job(entries, cfg);
    j.resize.mode = 4;
    j.resize.percentWidth = 90;
    j.resize.keepAspect = true;
    std::atomic<bool> cancel{false};
    Log log;
    // The flag is set from inside the line callback, so the cancel comes right after the first
    // logged line and not at some moment that depends on timing.
    const ConversionOutcome o = run(j, log, &cancel, [&] { cancel = true; });
    EXPECT_TRUE(o.cancelled);
    EXPECT_GE(o.done, 1);
    EXPECT_LE(o.done, 3) << "only the entries under way finish";
    // One line for each finished entry plus the closing cancel line.
    ASSERT_EQ(log.lines.size(), o.done + 1);
    EXPECT_EQ(log.lines.last(), QStringLiteral("Conversion cancelled after %1 of 12 files.").arg(o.done));
    const QStringList written =
        QDir(path(QStringLiteral("out"))).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    EXPECT_EQ(written.size(), o.done) << written.join(QLatin1Char(' ')).toStdString();
    // The finished files must be the first ones in the list without a gap: with done = 2 they are
    // c00.jpg and c01.jpg. Each is 90% of 600x400, so 540x360, which also shows that it was
    // written completely.
    for (int i = 0; i < o.done; ++i) {
        const QString name = QStringLiteral("c%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        EXPECT_TRUE(written.contains(name)) << name.toStdString();
        EXPECT_EQ(identify(path(QStringLiteral("out/") + name)), QSize(540, 360));
    }
}

TEST_F(ConversionRun, AnOutputThatIsTheSameFileAsASourceIsRefused) {
    const QString cfg = writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=1\n")); // jpg
    const QString refused = QStringLiteral(" (refused: it would overwrite a source picture) - Error");
    const struct {
        const char* what;
        const char* source; // under "src/"
        const char* output; // the output folder, "src" being the source folder
        const char* link;   // when set, a symbolic link at `output` to this
        bool written;
    } cases[] = {
        {"same folder, same format", "Photo.jpg", "src", nullptr, false},
        {"through a link to the source folder", "Photo.jpg", "linked", "src", false},
        {"a linked folder whose output name links to the source", "Photo.jpg", "named", nullptr, false},
        {"a name differing only in case is another file", "Photo.JPG", "src", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share these names, so each starts by clearing them. A link must go through
        // QFile::remove() first, since removeRecursively() on a linked folder would empty its
        // target. On a real folder QFile::remove() just fails and the next line does the work.
        for (const char* folder : {"linked", "named", "src"}) {
            QFile::remove(path(QLatin1String(folder))); // a link
            QDir(path(QLatin1String(folder))).removeRecursively();
        }
        const QString source = makePicture(QStringLiteral("src/") + QLatin1String(c.source), 60, 40);
        // Lies outside the source and output folders, so its output other.jpg never meets a source
        // and shows that the run continues after a refusal.
        const QString other = makePicture(QStringLiteral("elsewhere/other.png"), 60, 40);
        const QString outputDir = path(QLatin1String(c.output));
        if (c.link) {
            ASSERT_TRUE(QFile::link(path(QLatin1String(c.link)), outputDir));
        } else if (QLatin1String(c.output) == QLatin1String("named")) {
            // A separate folder where only the entry's output name is a link to the source.
            QDir().mkpath(outputDir);
            ASSERT_TRUE(QFile::link(source, outputDir + QStringLiteral("/Photo.jpg")));
        }
        const QByteArray before = test::readBytes(source);
        ConversionJob j = job({source, other}, cfg);
        j.outputDir = prepareOutputFolder(outputDir);
        j.resize.mode = 4;
        j.resize.percentWidth = 50;
        j.resize.percentHeight = 50;
        QStringList problems;
        std::mutex problemMutex;
        // Built by hand because run() does not collect the problem messages checked below.
        ConversionEvents events;
        QStringList lines;
        events.line = [&](const QString& line) { lines << line; };
        events.problem = [&](const QString& message) {
            std::lock_guard lock(problemMutex);
            problems << message;
        };
        const std::atomic<bool> never{false};
        const ConversionOutcome o = runConversion(j, events, never);
        const QString sourceLine = QStringLiteral("Conversion File: ") + QLatin1String(c.source);
        EXPECT_EQ(lines, (QStringList{sourceLine + (c.written ? QStringLiteral(" - OK") : refused),
                                      QStringLiteral("Conversion File: other.png - OK")}));
        EXPECT_EQ(o.failed, c.written ? 0 : 1);
        EXPECT_FALSE(o.fatalError);
        EXPECT_EQ(test::readBytes(source), before) << "the source is untouched";
        EXPECT_EQ(identify(path(QLatin1String(c.output) + QStringLiteral("/other.jpg"))), QSize(30, 20))
            << "the run goes on";
        if (c.written) {
            EXPECT_TRUE(problems.isEmpty());
            EXPECT_EQ(identify(path(QLatin1String(c.output) + QStringLiteral("/Photo.jpg"))), QSize(30, 20));
            // The source keeps its full size beside the halved Photo.jpg, so the two names really
            // are separate files.
            EXPECT_EQ(identify(source), QSize(60, 40));
        } else {
            ASSERT_EQ(problems.size(), 1);
            EXPECT_TRUE(problems[0].contains(QStringLiteral("would overwrite a source picture")))
                << problems[0].toStdString();
        }
    }
}

TEST_F(ConversionRun, TheWatermarkPictureIsASourceToo) {
    const QString cfg = writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\n")); // png
    // Placed exactly where the entry in/w.jpg will be written as PNG. The output folder therefore
    // exists before job() prepares it, and its contents must survive that.
    const QString mark = makePicture(QStringLiteral("out/w.png"), 10, 10, QStringLiteral("xc:blue"));
    const QByteArray before = test::readBytes(mark);
    ConversionJob j = job({makePicture(QStringLiteral("in/w.jpg"), 60, 40)}, cfg);
    j.pictureWatermark = true;
    j.watermarkPath = mark;
    Log log;
    run(j, log);
    EXPECT_EQ(log.lines,
              QStringList{QStringLiteral(
                  "Conversion File: w.jpg (refused: it would overwrite a source picture) - Error")});
    EXPECT_EQ(test::readBytes(mark), before);
}

// A budget that holds one entry's pictures but not two: the entries take turns for the memory,
// the run ends with every file written, and the stored setting is what limits it.
TEST_F(ConversionRun, EntriesShareTheStoredPixelMemoryBudget) {
    QStringList entries;
    for (int i = 0; i < 6; ++i) {
        entries << makePicture(QStringLiteral("p%1.png").arg(i), 400, 400); // 640 KB decoded
    }
    // The stored number is in units of 1024 * 1024 bytes; the check on total() below confirms that
    // the run applied it.
    const QString cfg = writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=2\nBatch_Memory_MB=1\n"));
    ConversionJob j = job(entries, cfg);
    j.resize.mode = int(ResizeMode::WidthHeight);
    j.resize.width = 200;
    j.resize.height = 200;
    imaging::PixelMemoryBudget& memory = imaging::sharedPixelMemory();
    // The budget object is shared beyond this test, so a peak left by an earlier run has to be
    // cleared before measuring.
    memory.resetPeak();
    Log log;
    const ConversionOutcome outcome = run(j, log);
    EXPECT_EQ(outcome.failed, 0);
    EXPECT_EQ(log.lines.size(), 6);
    EXPECT_EQ(memory.total(), 1 << 20);
    // One entry (decoded 640 KB + resized 160 KB) at a time, plus at most the earliest entry's
    // own pictures while a later one holds its memory waiting to be written.
    EXPECT_GE(memory.peak(), 640 * 1024);
    // Decoded, a picture takes 400 * 400 * 4 = 640,000 bytes, and resized 200 * 200 * 4 = 160,000.
    // One entry's 800,000 fit into 1,048,576, while two decoded pictures at 1,280,000 do not. The
    // upper limit allows for one entry's pictures on top of the full budget.
    EXPECT_LE(memory.peak(), (1 << 20) + 800 * 1024);
    // Each reservation must be given back by the end, or later runs would find less memory to
    // share.
    EXPECT_EQ(memory.inUse(), 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(identify(path(QStringLiteral("out/p%1.png").arg(i))), QSize(200, 200));
    }
}

// A folder of sideways camera JPEGs with the lossless turn on: each output is jpegtran's turn of
// its source (no re-encode) with orientation 1; one whose edge a turn would cut is re-encoded
// upright, its line saying so.
TEST_F(ConversionRun, TurnsJpegsUprightLosslessly) {
    struct Sideways {
        const char* name;
        int width;
        int height;
        int orientation;
        // Arguments for the reference turn. Empty means no turn is expected, either because the
        // picture is already upright or because it has to be re-encoded; the orientation tells the
        // two apart.
        QStringList jpegtran;
    };
    // JPEG blocks are coded in units of 8 or 16 pixels. 320 and 240 divide by both, so those
    // pictures turn without loss; 1001 and 749 divide by neither, which leaves partial blocks at
    // the edge.
    const std::vector<Sideways> photos = {
        {"six.jpg", 320, 240, 6, {"-rotate", "90"}},
        {"eight.jpg", 320, 240, 8, {"-rotate", "270"}},
        {"three.jpg", 320, 240, 3, {"-rotate", "180"}},
        {"upright.jpg", 320, 240, 1, {}},
        {"odd.jpg", 1001, 749, 6, {}},
    };
    QStringList entries;
    for (const Sideways& photo : photos) {
        const QString p = path(QString::fromLatin1(photo.name));
        // The fixed seed gives the same picture on each run, and the fractal detail makes a second
        // lossy encoding show up in the decoded pixels.
        ASSERT_EQ(test::runTool(QStringLiteral("convert"),
                                {QStringLiteral("-seed"), QStringLiteral("5"), QStringLiteral("-size"),
                                 QStringLiteral("%1x%2").arg(photo.width).arg(photo.height),
                                 QStringLiteral("plasma:fractal"), QStringLiteral("-quality"),
                                 QStringLiteral("85"), p}),
                  0);
        ASSERT_EQ(
            test::runTool(QStringLiteral("exiftool"),
                          {QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
                           QStringLiteral("-Orientation=%1").arg(photo.orientation), p}),
            0);
        entries << p;
    }
    const QString cfg =
        writeCfg(QStringLiteral("[BatchConverter]\nImageFormat_Save=1\nBatch_TurnUprightLosslessly=1\n"));
    ConversionJob j = job(entries, cfg);
    // Lossless turning is for pictures that keep their size, so no resizing is asked for.
    j.resize.mode = 0;
    Log log;
    const ConversionOutcome outcome = run(j, log);
    EXPECT_EQ(outcome.failed, 0);
    // odd.jpg is last in the list and lines come in list order, so its line is the last one.
    EXPECT_EQ(
        log.lines.last(),
        QStringLiteral("Conversion File: odd.jpg (re-encoded: a lossless turn would cut its edge) - OK"));
    // Compares pixels instead of file bytes, because metadata such as the orientation tag may
    // differ between the output and the reference.
    const auto decode = [](const QString& file) {
        QByteArray pixels;
        return test::runTool(QStringLiteral("djpeg"), {QStringLiteral("-ppm"), file}, &pixels) == 0
                   ? pixels
                   : QByteArray();
    };
    for (const Sideways& photo : photos) {
        SCOPED_TRACE(photo.name);
        const QString output = path(QStringLiteral("out/")) + QLatin1String(photo.name);
        QByteArray orientation;
        test::runTool(QStringLiteral("exiftool"),
                      {QStringLiteral("-s3"), QStringLiteral("-n"), QStringLiteral("-Orientation"), output},
                      &orientation);
        EXPECT_EQ(orientation.trimmed(), "1");
        // Matches odd.jpg alone. A re-encoded picture has no lossless reference, so its swapped
        // size, 1001x749 to 749x1001, is checked instead.
        if (photo.jpegtran.isEmpty() && photo.orientation != 1) {
            EXPECT_EQ(identify(output), QSize(749, 1001));
            continue;
        }
        const QString expected = path(QStringLiteral("expected.jpg"));
        // For upright.jpg the argument list is empty and jpegtran makes an unturned lossless copy,
        // so that output must hold the source's own pixels.
        ASSERT_EQ(test::runTool(QStringLiteral("jpegtran"),
                                photo.jpegtran + QStringList{QStringLiteral("-outfile"), expected,
                                                             path(QString::fromLatin1(photo.name))}),
                  0);
        EXPECT_TRUE(decode(output) == decode(expected)) << "not the lossless turn";
    }
}

} // namespace
} // namespace lumeno::batch
