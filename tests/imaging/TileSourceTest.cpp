// Pictures drawn from tiles: the levels a tile source finds or makes, its mask of ready tiles,
// pixels against libvips's own full decode, the turns, saving, rendering and damaged files.
#include "imaging/TileSource.h"

#include "imaging/DecodeCancel.h"
#include "imaging/DecodeError.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

// Written by libvips's own command line from a PNG the test makes.
QString makeWithVips(const QTemporaryDir& dir, const QString& name, const QString& options, QSize size) {
    const QString png = dir.filePath(QStringLiteral("source.png"));
    // source.png is shared by the calls made with one directory and rewritten only when the size
    // asked for differs. A run over 3000x2000, 1500x1100 three times and 700x300 writes it three
    // times. Files made earlier are finished copies, so replacing their source does not change
    // them.
    if (!QFile::exists(png) || QImage(png).size() != size) {
        test::detailedPicture(size.width(), size.height()).save(png);
    }
    const QString path = dir.filePath(name);
    // The options become part of the output name, as in photo.jpg[Q=95], which is how libvips
    // takes saver options. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value; after a failure the path is still returned.
    EXPECT_EQ(test::runTool(QStringLiteral("vips"), {QStringLiteral("copy"), png, path + options}), 0);
    return path;
}

// The full decode of a region, by libvips.
QImage vipsCrop(const QTemporaryDir& dir, const QString& path, QRect area) {
    const QString out = dir.filePath(QStringLiteral("crop.png"));
    // Without this, a crop that failed would leave the picture of the previous call in place, and
    // the caller would compare against the wrong area. With the file gone, a failed run yields a
    // null image.
    QFile::remove(out);
    EXPECT_EQ(
        test::runTool(QStringLiteral("vips"), {QStringLiteral("crop"), path, out, QString::number(area.x()),
                                               QString::number(area.y()), QString::number(area.width()),
                                               QString::number(area.height())}),
        0);
    // QImage counts pictures of different formats as unequal, so callers bring their own side to
    // RGB32 before comparing.
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// Fetches until every tile of the area is ready (each arrival announced to the listener).
TilePatch fetchReady(TileSource& source, int level, QRect area, std::atomic<int>& arrivals) {
    TilePatch patch = source.fetch(level, area);
    // The fetch is repeated because one call returns only the tiles that are ready by then.
    // Readiness is measured against the area the patch reports, not the one asked for: a request
    // hanging over the edge is clipped, and its missing part could never become ready.
    test::spinUntil([&] {
        patch = source.fetch(level, area);
        return patch.ready == QRegion(patch.area);
    });
    (void)arrivals;
    return patch;
}

} // namespace

TEST(TileSourceLevels, EachKindOfFileGivesHalvingLevels) {
    QTemporaryDir dir;
    // The folder is not created here, so an open that needs a scratch copy has to cope with its
    // absence.
    const QString scratch = dir.filePath(QStringLiteral("Temp"));
    struct Case {
        const char* name;
        const char* options;
        QSize size;
        PyramidKind kind;
        // A lower bound, since a file may well store more levels. For the JPEG it is 4: full size
        // and the decoder's reductions by 2, 4 and 8.
        int storedAtLeast;
        bool scratchFile;
    };
    const Case cases[] = {
        {"photo.jpg", "[Q=95]", {3000, 2000}, PyramidKind::JpegShrink, 4, false},
        {"strips.tif", "", {1500, 1100}, PyramidKind::TiffPages, 1, false},
        {"pyramid.tif",
         "[tile,pyramid,tile-width=128,tile-height=128]",
         {1500, 1100},
         PyramidKind::TiffPages,
         3,
         false},
        {"plain.png", "", {1500, 1100}, PyramidKind::ScratchCopy, 1, true},
        {"plain.webp", "[lossless]", {700, 300}, PyramidKind::ScratchCopy, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            makeWithVips(dir, QString::fromLatin1(c.name), QString::fromLatin1(c.options), c.size);
        // Declared outside the block so that the name outlives the pyramid and the file can be
        // looked for once the pyramid is destroyed.
        QString scratchFile;
        {
            const TilePyramid pyramid = TilePyramid::open(path, scratch);
            EXPECT_EQ(pyramid.kind(), c.kind);
            EXPECT_GE(pyramid.storedLevels(), c.storedAtLeast);
            EXPECT_EQ(pyramid.size(), c.size);
            // Each level is compared with the one above it, and a difference of one pixel is
            // allowed so that odd sides may round either way. From 1500 the widths go 750, 375 and
            // then 187 or 188: 375 / 2 is 187 in integers, and both pass.
            for (int level = 1; level < pyramid.levelCount(); ++level) {
                const QSize above = pyramid.levelSize(level - 1);
                const QSize here = pyramid.levelSize(level);
                EXPECT_LE(std::abs(here.width() - above.width() / 2), 1) << level;
                EXPECT_LE(std::abs(here.height() - above.height() / 2), 1) << level;
            }
            const QSize smallest = pyramid.levelSize(pyramid.levelCount() - 1);
            EXPECT_LE(std::max(smallest.width(), smallest.height()), kSmallestLevelSide);
            scratchFile = pyramid.scratchFile();
            // A kind that needs no copy passes with an empty name; a scratch copy needs both a
            // name and a file on disk.
            EXPECT_EQ(!scratchFile.isEmpty() && QFile::exists(scratchFile), c.scratchFile);
        }
        // The scratch pyramid goes with the picture.
        if (!scratchFile.isEmpty()) {
            EXPECT_FALSE(QFile::exists(scratchFile));
        }
    }
}

// Runs the same comparison on an 8-bit and a 16-bit PNG: the level held whole in memory must match
// what libvips makes by shrinking the file by 4 in one step.
TEST(TileSourceLevels, TheScratchCopysPassMakesTheOverviewAsLibvipsWouldShrinkIt) {
    QTemporaryDir dir;
    const QString scratch = dir.filePath(QStringLiteral("Temp"));
    // Wider than the overview may be, so the overview is the level a quarter of it.
    const QSize size(4200, 700);
    for (const bool deep : {false, true}) {
        SCOPED_TRACE(deep ? "16 bits" : "8 bits");
        QString path = makeWithVips(dir, QStringLiteral("wide.png"), QString(), size);
        if (deep) {
            // The second round converts the 8-bit picture to 16 bits per channel in a .v file and
            // saves that as a PNG. From here on path names the deep file, so the reference and the
            // pyramid both start from it.
            const QString wide = dir.filePath(QStringLiteral("wide.v"));
            path = dir.filePath(QStringLiteral("deep.png"));
            ASSERT_EQ(test::runTool(QStringLiteral("vips"),
                                    {QStringLiteral("colourspace"), dir.filePath(QStringLiteral("wide.png")),
                                     wide, QStringLiteral("rgb16")}),
                      0);
            ASSERT_EQ(test::runTool(QStringLiteral("vips"), {QStringLiteral("copy"), wide, path}), 0);
        }
        const QString expectedFile = dir.filePath(QStringLiteral("expected.png"));
        ASSERT_EQ(test::runTool(QStringLiteral("vips"), {QStringLiteral("shrink"), path, expectedFile,
                                                         QStringLiteral("4"), QStringLiteral("4")}),
                  0);
        const TilePyramid pyramid = TilePyramid::open(path, scratch);
        // Halving 4200 gives 2100, still over the overview's limit of 2048, and then 1050, so
        // level 2 is the first that fits.
        ASSERT_EQ(pyramid.wholeLevel(), 2);
        VipsImage* whole = pyramid.level(2);
        // Both sides divide evenly by 4 (4200 to 1050, 700 to 175), so no rounding can blur the
        // comparison of sizes or pixels.
        ASSERT_EQ(QSize(whole->Xsize, whole->Ysize), QSize(1050, 175));
        // The copy is read anywhere: it keeps no mark of the loader's read from the top.
        EXPECT_EQ(vips_image_get_typeof(pyramid.level(0), VIPS_META_SEQUENTIAL), GType(0));
        const QString madeFile = dir.filePath(QStringLiteral("made.png"));
        ASSERT_EQ(vips_image_write_to_file(whole, QFile::encodeName(madeFile).constData(), nullptr), 0);
        const QImage made = QImage(madeFile).convertToFormat(QImage::Format_RGB32);
        const QImage expected = QImage(expectedFile).convertToFormat(QImage::Format_RGB32);
        // This has to stop the test on a mismatch, because the loop below reads both pictures at
        // the same coordinates.
        ASSERT_EQ(made.size(), expected.size());
        int worst = 0;
        for (int y = 0; y < made.height(); ++y) {
            for (int x = 0; x < made.width(); ++x) {
                worst = std::max(worst, test::channelDistance(made.pixel(x, y), expected.pixel(x, y)));
            }
        }
        // Only the largest distance is kept, so a single pixel further off than one step fails the
        // test. One step is allowed for rounding.
        EXPECT_LE(worst, 1);
        // The level under it halves it.
        EXPECT_EQ(pyramid.levelSize(3), QSize(525, 87));
    }
}

TEST(TileSourceFiles, TheFirstPaintComesFromTheTilesWhereTheirOpenReadsTheWholeFile) {
    QTemporaryDir dir;
    const QSize size(3000, 500);
    struct Case {
        const char* name;
        const char* options;
        bool fromTiles;
    };
    // The two TIFFs show that the answer depends on how a file is laid out and not on its type:
    // the striped one has to be read whole, while the tiled one brings its own smaller levels.
    for (const Case& c : {Case{"wide.png", "", true}, Case{"strips.tif", "", true},
                          Case{"pyramid.tif", "[tile,pyramid]", false}, Case{"photo.jpg", "", false}}) {
        const QString path =
            makeWithVips(dir, QString::fromLatin1(c.name), QString::fromLatin1(c.options), size);
        EXPECT_EQ(tilesMakeFirstPaint(path), c.fromTiles) << c.name;
    }
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    // A file that is no picture is answered with false; the question itself must not throw.
    test::writeBytes(text, "just some words");
    EXPECT_FALSE(tilesMakeFirstPaint(text));
}

TEST(TileSourceFiles, AnOpenNoLongerWantedStopsAndLeavesNoScratchFile) {
    QTemporaryDir dir;
    const QString path = makeWithVips(dir, QStringLiteral("large.png"), QString(), {3000, 2000});
    const QString scratch = dir.filePath(QStringLiteral("Temp"));
    // Set before the open starts, so the outcome does not depend on how fast the file is read.
    const std::atomic<bool> cancelled{true};
    {
        // The scope ends before the second open below, which therefore runs without this flag.
        const DecodeCancelScope scope(&cancelled);
        EXPECT_THROW(TileSource::open(path, scratch), DecodeCancelled);
    }
    // An empty list also results when the folder was never made, so the check holds whether the
    // open stopped before or after creating it.
    EXPECT_TRUE(QDir(scratch).entryList(QDir::Files).isEmpty());
    // Wanted again, it opens.
    EXPECT_EQ(TileSource::open(path, scratch)->size(), QSize(3000, 2000));
}

TEST(TileSourceLevels, LevelForZoomIsTheCoarsestStillSharpEnough) {
    QTemporaryDir dir;
    const QString path =
        makeWithVips(dir, QStringLiteral("photo.jpg"), QStringLiteral("[Q=90]"), {4096, 2048});
    const auto source = TileSource::open(path, dir.filePath(QStringLiteral("Temp")));
    struct Case {
        double zoom;
        int level;
    };
    // The cases pin how far a level may be enlarged before the finer one is taken. At zoom 0.59
    // level 1 is drawn at 1.18 times its size, which is accepted; at 0.61 it would be 1.22 times,
    // so level 0 is used. Likewise 0.15 takes level 3 at 1.2 times, while 0.16 would need 1.28 and
    // stays at level 2. Zooms above 1 stay at level 0, and very small ones stop at the last level.
    const Case cases[] = {{4.0, 0},  {1.0, 0},  {0.75, 0},  {0.61, 0},
                          {0.59, 1}, {0.5, 1},  {0.31, 1},  {0.25, 2},
                          {0.16, 2}, {0.15, 3}, {0.125, 3}, {0.01, source->levelCount() - 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(source->levelFor(c.zoom), c.level) << c.zoom;
    }
    // The overview is the first level of at most 2048 pixels, whole in memory.
    EXPECT_EQ(source->overviewLevel(), 1);
    // 4096 halves to exactly 2048, so this also shows that the limit includes 2048 itself.
    EXPECT_EQ(source->overview().size(), QSize(2048, 1024));
}

// Runs the same requests on a PNG, read from its scratch copy, and on a JPEG, whose tiles are
// decoded on demand. For each it checks the clipping, the mask of ready tiles and then the pixels.
TEST(TileSourceTiles, MaskFillsAsTilesArriveAndPixelsAreTheFiles) {
    QTemporaryDir dir;
    // Wide enough that a JPEG's level 1 is drawn from tiles, not the overview.
    const QSize size(4200, 2200);
    struct File {
        const char* name;
        const char* options;
        bool regionsOnDemand; // a baseline JPEG's levels decode each tile from its index
    };
    const File files[] = {{"plain.png", "", false}, {"photo.jpg", "[Q=90]", true}};
    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        const QString path =
            makeWithVips(dir, QString::fromLatin1(file.name), QString::fromLatin1(file.options), size);
        const auto source = TileSource::open(path, dir.filePath(QStringLiteral("Temp")));
        EXPECT_EQ(source->pyramid().regionsOnDemand(), file.regionsOnDemand);
        std::atomic<int> arrivals{0};
        // The listener holds a reference to arrivals, which is atomic so that it may be called
        // from another thread than the one reading the count.
        source->setListener([&arrivals](const TileArea& area) {
            EXPECT_FALSE(area.area.isEmpty());
            ++arrivals;
        });
        struct Case {
            int level;
            QRect asked;
            QRect expected; // clipped to the level
        };
        // Areas are in the pixels of their own level. Level 1 is 2100x1100, so 400x400 asked at
        // (1900, 900) leaves 200x200. At level 0 the request at (4100, 2100) keeps 100x100 of a
        // 4200x2200 picture. The first case spans x from 1000 to 1600 and so crosses the 256-pixel
        // tile edges at 1024, 1280 and 1536.
        const Case cases[] = {
            {0, {1000, 700, 600, 500}, {1000, 700, 600, 500}},   // inside, across tile edges
            {0, {4100, 2100, 400, 400}, {4100, 2100, 100, 100}}, // over the corner
            {0, {0, 0, 256, 256}, {0, 0, 256, 256}},             // one tile exactly
            {1, {1900, 900, 400, 400}, {1900, 900, 200, 200}},   // a reduced level's corner
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.asked.x());
            // The clipped area must be right in the very first answer, before waiting for tiles to
            // arrive.
            const TilePatch first = source->fetch(c.level, c.asked);
            EXPECT_EQ(first.area, c.expected);
            const TilePatch patch = fetchReady(*source, c.level, c.asked, arrivals);
            ASSERT_EQ(patch.ready, QRegion(c.expected));
            // A JPEG's reduced level against libvips's DCT-scaled decode of the whole file.
            const bool scaled = c.level == 1 && file.regionsOnDemand;
            // Level 1 of the PNG is checked for its mask only. The JPEG has an exact reference
            // there, because libvips can load the file at half size with the shrink option, and
            // the crop is then in level 1's own pixels.
            if (c.level == 0 || scaled) {
                const QImage expected =
                    vipsCrop(dir, scaled ? path + QStringLiteral("[shrink=2]") : path, c.expected);
                EXPECT_EQ(patch.pixels.convertToFormat(QImage::Format_RGB32), expected);
            }
        }
        EXPECT_GT(arrivals.load(), 0);
        // Outside the picture there is nothing to fetch.
        EXPECT_TRUE(source->fetch(0, QRect(5000, 5000, 10, 10)).area.isEmpty());
        // The overview is ready at once.
        const TilePatch overview = source->fetch(source->overviewLevel(), QRect(0, 0, 100, 100));
        EXPECT_EQ(overview.ready, QRegion(0, 0, 100, 100));
        // The source is declared before arrivals and so is destroyed after it. Dropping the
        // listener here keeps the source from calling into a counter that no longer exists.
        source->setListener({});
    }
}

// The turns add up on one source, and each state is compared with a reference file that went
// through the same steps. A wrong order of combining turns would show from the second case on,
// where a mirror follows a rotation.
TEST(TileSourceTiles, TurnsAndMirrorsMatchLibvips) {
    QTemporaryDir dir;
    const QString path = makeWithVips(dir, QStringLiteral("plain.png"), QString(), {600, 400});
    const auto source = TileSource::open(path, dir.filePath(QStringLiteral("Temp")));
    struct Case {
        ViewTransform transform;
        QStringList vipsCommand; // applied to the file so far
        QSize size;
    };
    // The sizes are those after all the steps so far: the first quarter turn makes 600x400 into
    // 400x600, the mirror keeps that, and the turn back restores 600x400.
    const Case cases[] = {
        {ViewTransform::RotateRight, {QStringLiteral("rot"), QStringLiteral("d90")}, {400, 600}},
        {ViewTransform::Mirror, {QStringLiteral("flip"), QStringLiteral("horizontal")}, {400, 600}},
        {ViewTransform::RotateLeft, {QStringLiteral("rot"), QStringLiteral("d270")}, {600, 400}},
        {ViewTransform::Flip, {QStringLiteral("flip"), QStringLiteral("vertical")}, {600, 400}},
    };
    QString reference = path;
    int index = 0;
    std::atomic<int> arrivals{0};
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        source->transform(c.transform);
        EXPECT_EQ(source->size(), c.size);
        const QString next = dir.filePath(QStringLiteral("ref%1.png").arg(index++));
        // The vips command line wants the operation, the input, the output and then the arguments,
        // as in rot plain.png ref0.png d90, so the two file names are inserted after the first
        // word.
        EXPECT_EQ(test::runTool(QStringLiteral("vips"),
                                QStringList{c.vipsCommand.front(), reference, next} + c.vipsCommand.mid(1)),
                  0);
        // The next step starts from this result, just as the source keeps its earlier turns.
        reference = next;
        const QRect area(QPoint(0, 0), c.size);
        const TilePatch patch = fetchReady(*source, 0, area, arrivals);
        EXPECT_EQ(patch.pixels.convertToFormat(QImage::Format_RGB32), vipsCrop(dir, reference, area));
    }
}

TEST(TileSourceFiles, SavesAndRendersTheWholePictureAsShown) {
    QTemporaryDir dir;
    // A JPEG's levels come from its index: saving streams level 0 through it.
    for (const char* name : {"plain.png", "photo.jpg"}) {
        SCOPED_TRACE(name);
        const QString path = makeWithVips(dir, QString::fromLatin1(name), QString(), {900, 500});
        const auto source = TileSource::open(path, dir.filePath(QStringLiteral("Temp")));
        source->transform(ViewTransform::RotateRight);
        const QString saved = dir.filePath(QStringLiteral("saved.png"));
        // PNG loses nothing, so the saved pixels can be compared exactly even when the source is a
        // JPEG. The second round saves over the file left by the first, which covers replacing an
        // existing file.
        source->saveAs(saved);
        const QImage original = vipsCrop(dir, path, QRect(0, 0, 900, 500));
        const QImage turned = QImage(saved).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(turned.size(), QSize(500, 900));
        EXPECT_EQ(turned, original.transformed(QTransform().rotate(90)));
        // Hidden files are listed too, so a partly written file left beside the target under a
        // name containing .saved would be noticed.
        EXPECT_FALSE(QDir(dir.path())
                         .entryList(QDir::Hidden | QDir::Files)
                         .join(' ')
                         .contains(QStringLiteral(".saved")));
        EXPECT_THROW(source->saveAs(dir.filePath(QStringLiteral("saved.nothing"))), core::UserError);

        // The picture is fitted into the box with its proportions kept: turned it is 500x900, the
        // height needs a factor of 9, and 500 / 9 = 55.6 rounds to 56.
        const QImage printed = source->rendered(QSize(100, 100));
        EXPECT_EQ(printed.size(), QSize(56, 100));
    }
}

TEST(TileSourceFiles, RendersAPartAsShownFromTheLevelItNeedsAndStopsWhenCancelled) {
    QTemporaryDir dir;
    const QString path = makeWithVips(dir, QStringLiteral("plain.png"), QString(), {900, 500});
    const auto source = TileSource::open(path, dir.filePath(QStringLiteral("Temp")));
    source->transform(ViewTransform::RotateRight);
    const QString turned = dir.filePath(QStringLiteral("turned.png"));
    const QString halved = dir.filePath(QStringLiteral("halved.png"));
    ASSERT_EQ(
        test::runTool(QStringLiteral("vips"), {QStringLiteral("rot"), path, turned, QStringLiteral("d90")}),
        0);
    // Shrunk after the turn, so that its pixels line up with the picture as shown and the cut
    // below is simply half the area asked for.
    ASSERT_EQ(test::runTool(QStringLiteral("vips"), {QStringLiteral("shrink"), turned, halved,
                                                     QStringLiteral("2"), QStringLiteral("2")}),
              0);
    struct Case {
        const char* name;
        QRect area;
        QSize size;
        QString reference; // the file the expected pixels are cut from, in its own pixels
        QRect cut;
    };
    // Areas are given in the turned picture, 500x900, and not in the file's 900x500. In the last
    // case (100, 200, 300, 400) at half size becomes (50, 100, 150, 200) in the halved file.
    const Case cases[] = {
        {"whole", {0, 0, 500, 900}, {500, 900}, turned, {0, 0, 500, 900}},
        {"part", {100, 200, 300, 400}, {300, 400}, turned, {100, 200, 300, 400}},
        // Half the pixels come from the level of half the size, not from the picture itself.
        {"part halved", {100, 200, 300, 400}, {150, 200}, halved, {50, 100, 150, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TileRender render = source->renderLater(c.area, c.size);
        ASSERT_FALSE(render.isNull());
        const QImage made = render.make().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(made, vipsCrop(dir, c.reference, c.cut));
    }
    // A cancelled render makes nothing; the source renders on.
    const TileRender cancelled = source->renderLater({0, 0, 500, 900}, {250, 450});
    // Cancelled before make() is called, so the result does not depend on timing.
    cancelled.cancel();
    EXPECT_TRUE(cancelled.make().isNull());
    EXPECT_EQ(source->renderLater({0, 0, 500, 900}, {500, 900}).make().convertToFormat(QImage::Format_RGB32),
              vipsCrop(dir, turned, {0, 0, 500, 900}));
    // x = 600 would lie inside the file's 900 pixels but is past the 500 of the turned picture, so
    // this also shows that the area is judged after the turn.
    EXPECT_TRUE(source->renderLater({600, 0, 10, 10}, {10, 10}).isNull()); // outside the picture

    // See-through pixels stay so, the others keep their colour.
    QImage clear(400, 300, QImage::Format_ARGB32);
    clear.fill(qRgba(200, 30, 60, 255));
    {
        // The painter lives in its own block so that it has finished with the picture before the
        // picture is saved.
        QPainter painter(&clear);
        // Clear mode writes transparent pixels. In the default mode, painting with a transparent
        // colour would leave the red as it was.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(200, 0, 200, 300, Qt::transparent);
    }
    const QString clearPath = dir.filePath(QStringLiteral("clear.png"));
    ASSERT_TRUE(clear.save(clearPath));
    // The temporary source lives until the end of this whole statement, so it is still there while
    // make() runs.
    const QImage withAlpha = TileSource::open(clearPath, dir.filePath(QStringLiteral("Temp")))
                                 ->renderLater({0, 0, 400, 300}, {400, 300})
                                 .make();
    // One point from each half: x = 100 was left opaque, x = 300 was cleared. Of the cleared one
    // only the alpha is compared.
    EXPECT_EQ(withAlpha.pixel(100, 150), qRgba(200, 30, 60, 255));
    EXPECT_EQ(qAlpha(withAlpha.pixel(300, 150)), 0);
}

TEST(TileSourceFiles, DamagedFilesAreClearErrors) {
    QTemporaryDir dir;
    const QString png = makeWithVips(dir, QStringLiteral("whole.png"), QString(), {2000, 1500});
    QByteArray bytes = test::readBytes(png);
    const QString truncated = dir.filePath(QStringLiteral("truncated.png"));
    // Half the file keeps the header intact, so the size can still be read and the failure comes
    // only when the pixels run out.
    test::writeBytes(truncated, bytes.left(bytes.size() / 2));
    const QString garbage = dir.filePath(QStringLiteral("garbage.jpg"));
    test::writeBytes(garbage, QByteArray("\xFF\xD8\xFF\xE0 not really a JPEG at all", 30));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    test::writeBytes(text, "just some words");
    // Four ways to fail: pixels cut short, a start like a JPEG's with nonsense after it, no
    // picture at all, and no file.
    for (const QString& path : {truncated, garbage, text, dir.filePath(QStringLiteral("missing.png"))}) {
        SCOPED_TRACE(path.toStdString());
        try {
            TileSource::open(path, dir.filePath(QStringLiteral("Temp")));
            ADD_FAILURE() << "opened";
        } catch (const DecodeError& error) {
            EXPECT_FALSE(QString::fromUtf8(error.what()).isEmpty());
        }
    }
    // A failed pass leaves no scratch file behind.
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("Temp"))).entryList(QDir::Files).isEmpty());
}
