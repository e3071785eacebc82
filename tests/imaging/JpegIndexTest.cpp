// Random access into baseline JPEGs: every region at every scale decoded from the index is the
// same, pixel for pixel, as libvips's (libjpeg-turbo's) decode of the whole file; files the
// index does not serve and damaged ones are refused without harm.
#include "imaging/JpegIndex.h"

#include "imaging/IndexedJpegLevel.h"
#include "imaging/JpegRegion.h"
#include "imaging/TileSource.h"
#include "imaging/VipsHeaders.h"
#include "imaging/VipsImages.h"
#include "support/TestFixtures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

// Written by libjpeg-turbo's cjpeg from a picture the test makes.
QString makeWithCjpeg(const QTemporaryDir& dir, const QString& name, const QStringList& options, QSize size) {
    // The source is named by its size alone, so two calls in one folder with equal sizes share a
    // file: 420.jpg and restarts.jpg are both made from source-611x397.ppm.
    const QString ppm = dir.filePath(QStringLiteral("source-%1x%2.ppm").arg(size.width()).arg(size.height()));
    if (!QFile::exists(ppm)) {
        test::detailedPicture(size.width(), size.height(), test::Waves::On).save(ppm, "PPM");
    }
    const QString path = dir.filePath(name);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. A failed
    // run is recorded and the path is still returned.
    EXPECT_EQ(
        test::runTool(QStringLiteral("cjpeg"), options + QStringList{QStringLiteral("-outfile"), path, ppm}),
        0);
    return path;
}

// Pixels without row padding: row y starts at y * width * bands. The comparisons below rely on
// this.
struct Decoded {
    int width = 0;
    int height = 0;
    int bands = 0;
    std::vector<std::uint8_t> bytes;
};

// Asking for the memory makes libvips compute every pixel. The buffer belongs to the caller, so it
// is copied into the vector and released with g_free. On failure the result stays empty, with all
// sizes 0.
Decoded toMemory(VipsImage* image) {
    Decoded decoded;
    std::size_t length = 0;
    void* memory = vips_image_write_to_memory(image, &length);
    EXPECT_NE(memory, nullptr) << takeVipsError().toStdString();
    if (memory != nullptr) {
        decoded = {image->Xsize, image->Ysize, image->Bands,
                   std::vector<std::uint8_t>(static_cast<std::uint8_t*>(memory),
                                             static_cast<std::uint8_t*>(memory) + length)};
        g_free(memory);
    }
    return decoded;
}

// libvips's decode of the whole file at that shrink.
Decoded wholeDecode(const QString& path, int shrink) {
    // libvips has to be started before the load below, since a test may reach this function before
    // anything else has used the library.
    startVips();
    const QByteArray name = QFile::encodeName(path);
    VipsImage* out = nullptr;
    EXPECT_EQ(vips_jpegload(name.constData(), &out, "shrink", shrink, nullptr), 0);
    const VipsRef image(out);
    return toMemory(image.get());
}

// The stop flag is never set here, so a null result means that the file was refused, not that the
// build was called off.
std::shared_ptr<const JpegIndex> indexOf(const QString& path) {
    const std::atomic<bool> stop{false};
    return JpegIndex::build(path, stop);
}

// The areas of a level asked for: corners, edges, the interior, one pixel, all of it.
std::vector<QRect> areasOf(QSize level) {
    // Expects a level of at least 1x1. The min and max calls keep each area inside small levels.
    // At 611x397 the second area is 570,374 41x23, touching the lower right corner; at 2x2 it
    // shrinks to 0,0 2x2.
    const int w = level.width();
    const int h = level.height();
    std::vector<QRect> areas = {
        {0, 0, std::min(w, 37), std::min(h, 29)},
        {std::max(0, w - 41), std::max(0, h - 23), std::min(w, 41), std::min(h, 23)},
        {std::max(0, w - 19), 0, std::min(w, 19), std::min(h, 50)},
        {0, std::max(0, h - 31), std::min(w, 70), std::min(h, 31)},
        {w / 3, h / 4, std::max(1, w / 2), std::max(1, h / 2)},
        {w / 2, h / 2, 1, 1},
        {w - 1, h - 1, 1, 1},
        {0, 0, w, h},
    };
    return areas;
}

} // namespace

// Each file is decoded whole once per scale, and the areas are then cut out of that decode by
// arithmetic and compared row by row with what the index gives.
TEST(JpegIndexRegions, EveryRegionAtEveryScaleIsTheWholeDecodes) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QStringList options;
        QSize size;
    };
    // The sizes leave partly filled blocks at the right and bottom edges: with 2x2 sampling a
    // coded unit covers 16x16 pixels, and 611x397 is 38 units and 3 pixels by 24 units and 13
    // pixels. The 9x11 file is less than one unit. Restarts come after every three units with 3B
    // and after every row of units with 1.
    const Case cases[] = {
        {"420.jpg", {QStringLiteral("-sample"), QStringLiteral("2x2")}, {611, 397}},
        {"422.jpg", {QStringLiteral("-sample"), QStringLiteral("2x1")}, {613, 203}},
        {"444.jpg",
         {QStringLiteral("-sample"), QStringLiteral("1x1"), QStringLiteral("-quality"), QStringLiteral("97")},
         {301, 263}},
        {"grey.jpg", {QStringLiteral("-grayscale")}, {517, 141}},
        {"restarts.jpg", {QStringLiteral("-restart"), QStringLiteral("3B")}, {611, 397}},
        {"row-restarts.jpg",
         {QStringLiteral("-restart"), QStringLiteral("1"), QStringLiteral("-optimize")},
         {333, 201}},
        {"small.jpg", {QStringLiteral("-sample"), QStringLiteral("2x2")}, {9, 11}},
        // Read in pieces when the area is all of it.
        {"wide.jpg", {QStringLiteral("-sample"), QStringLiteral("2x1")}, {4110, 1030}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = makeWithCjpeg(dir, QString::fromLatin1(c.name), c.options, c.size);
        const auto index = indexOf(path);
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(QSize(index->width(), index->height()), c.size);
        // The logs 0 to 3 stand for shrinks of 1, 2, 4 and 8.
        for (int shrinkLog2 = 0; shrinkLog2 <= 3; ++shrinkLog2) {
            SCOPED_TRACE(shrinkLog2);
            const Decoded whole = wholeDecode(path, 1 << shrinkLog2);
            // These stop the test rather than just record a failure, because the offsets below are
            // worked out from the whole decode's size and band count and would point at the wrong
            // bytes if the two disagreed.
            ASSERT_EQ(QSize(whole.width, whole.height), jpegLevelSize(*index, shrinkLog2));
            ASSERT_EQ(whole.bands, index->componentCount());
            for (const QRect& area : areasOf(QSize(whole.width, whole.height))) {
                SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4")
                                 .arg(area.x())
                                 .arg(area.y())
                                 .arg(area.width())
                                 .arg(area.height())
                                 .toStdString());
                // The region buffer holds the area and nothing more, so its stride is shorter than
                // the whole picture's unless the area is full width.
                const std::size_t stride = std::size_t(area.width()) * std::size_t(whole.bands);
                std::vector<std::uint8_t> region(stride * std::size_t(area.height()));
                decodeJpegRegion(*index, shrinkLog2, area, region.data(), stride);
                int mismatches = 0;
                for (int y = 0; y < area.height(); ++y) {
                    // For the area at 570,374 of a 611 pixel wide picture with three bands, the
                    // first row starts at byte (374 * 611 + 570) * 3 = 687252.
                    const std::uint8_t* expected =
                        whole.bytes.data() +
                        (std::size_t(area.y() + y) * std::size_t(whole.width) + std::size_t(area.x())) *
                            std::size_t(whole.bands);
                    // Counts differing rows, not bytes, so a bad area gives one failure that tells
                    // how much of it is wrong.
                    mismatches += std::memcmp(expected, region.data() + std::size_t(y) * stride, stride) != 0;
                }
                EXPECT_EQ(mismatches, 0);
            }
        }
    }
}

TEST(JpegIndexRegions, LevelImagesStandInForLibvipssReader) {
    QTemporaryDir dir;
    const QString path = makeWithCjpeg(dir, QStringLiteral("photo.jpg"), {}, {1203, 777});
    const auto index = indexOf(path);
    ASSERT_NE(index, nullptr);
    const QByteArray name = QFile::encodeName(path);
    for (int shrinkLog2 = 0; shrinkLog2 <= 3; ++shrinkLog2) {
        SCOPED_TRACE(shrinkLog2);
        VipsImage* out = nullptr;
        // This load serves for its header: the level image is given it as a model, and the pixels
        // to compare with come from a separate decode below.
        ASSERT_EQ(vips_jpegload(name.constData(), &out, "shrink", 1 << shrinkLog2, nullptr), 0);
        const VipsRef like(out);
        const VipsRef level = indexedJpegLevel(index, shrinkLog2, like.get());
        EXPECT_EQ(level->Type, like->Type);
        EXPECT_EQ(level->Xres, like->Xres);
        // libvips asks the regions of its threads' choosing; all of them together are the file.
        const Decoded ours = toMemory(level.get());
        const Decoded theirs = wholeDecode(path, 1 << shrinkLog2);
        EXPECT_TRUE(ours.bytes == theirs.bytes);
    }
}

TEST(JpegIndexFiles, RefusesWhatItDoesNotServeAndDamagedData) {
    QTemporaryDir dir;
    const QSize size(400, 300);
    const QString good = makeWithCjpeg(dir, QStringLiteral("good.jpg"), {}, size);
    // The untouched file must be accepted first; otherwise the refusals of its damaged copies
    // would prove nothing about the damage.
    ASSERT_NE(indexOf(good), nullptr);
    const QByteArray bytes = test::readBytes(good);
    // FF DA is the marker that starts a scan. The damage below is placed relative to it so that
    // the tables before it stay whole.
    const int scan = int(bytes.indexOf(QByteArray("\xFF\xDA", 2)));
    ASSERT_GT(scan, 0);

    const QString truncated = dir.filePath(QStringLiteral("truncated.jpg"));
    // Keeps the headers and three fifths of the rest: with the scan at 600 in a file of 10600
    // bytes, 6600 bytes remain.
    test::writeBytes(truncated, bytes.left(scan + (bytes.size() - scan) * 3 / 5));
    // A run of set bits is no code of libjpeg's standard tables.
    QByteArray corrupt = bytes;
    const int middle = scan + (bytes.size() - scan) / 2;
    // Within scan data FF 00 stands for a plain data byte FF, so the twenty pairs read as 160 set
    // bits and not as markers.
    for (int i = 0; i < 40; i += 2) {
        corrupt[middle + i] = char(0xFF);
        corrupt[middle + i + 1] = char(0x00);
    }
    const QString badCode = dir.filePath(QStringLiteral("bad-code.jpg"));
    test::writeBytes(badCode, corrupt);
    // A scan naming Huffman tables 5 (there are four at most).
    QByteArray badTable = bytes;
    // After the two marker bytes come two of length, one with the component count and one with the
    // first component's id. The byte at offset 6 then holds its DC table number in the high half
    // and its AC table number in the low half.
    badTable[scan + 6] = char(0x55);
    const QString noSuchTable = dir.filePath(QStringLiteral("no-such-table.jpg"));
    test::writeBytes(noSuchTable, badTable);
    const QString progressive =
        makeWithCjpeg(dir, QStringLiteral("progressive.jpg"), {QStringLiteral("-progressive")}, size);
    const QString arithmetic =
        makeWithCjpeg(dir, QStringLiteral("arithmetic.jpg"), {QStringLiteral("-arithmetic")}, size);
    const QString script = dir.filePath(QStringLiteral("scans.txt"));
    // One component per line puts each in a scan of its own, so the file is sequential but not
    // interleaved.
    test::writeBytes(script, "0;\n1;\n2;\n");
    const QString multiScan =
        makeWithCjpeg(dir, QStringLiteral("multiscan.jpg"), {QStringLiteral("-scans"), script}, size);
    const QString notJpeg = dir.filePath(QStringLiteral("garbage.jpg"));
    // Begins with valid JPEG markers, so a look at the first bytes alone would not turn it away.
    // The length of 30 takes in the literal's closing zero.
    test::writeBytes(notJpeg, QByteArray("\xFF\xD8\xFF\xE0 not really a JPEG at all", 30));

    // The last path is never created: a file that cannot be opened has to give null as well, not
    // an exception.
    for (const QString& path : {truncated, badCode, noSuchTable, progressive, arithmetic, multiScan, notJpeg,
                                dir.filePath(QStringLiteral("missing.jpg"))}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(indexOf(path), nullptr);
    }
    // Those it refuses keep libvips's reader: they open as before, or fail with a clear error.
    for (const QString& path : {truncated, badCode, progressive}) {
        SCOPED_TRACE(path.toStdString());
        // Either outcome passes, because how much damage is tolerated is up to the reader. What
        // must hold is that an opened source does not claim regions on demand, and that an error
        // carries a text.
        try {
            const auto source = TileSource::open(path, dir.filePath(QStringLiteral("Temp")));
            EXPECT_FALSE(source->pyramid().regionsOnDemand());
        } catch (const std::exception& error) {
            EXPECT_FALSE(QString::fromUtf8(error.what()).isEmpty());
        }
    }
    // An index being built stops when it is no longer wanted.
    const std::atomic<bool> stop{true};
    // The same file was indexed at the start of the test, so null here can only come from the
    // flag.
    EXPECT_EQ(JpegIndex::build(good, stop), nullptr);
}
