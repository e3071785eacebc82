// Windows metafiles built record by record here, drawn by our renderer and, for comparison, by
// libwmf's wmf2svg and libemf2svg's emf2svg-conv (their SVG rendered with QtSvg).
#include "IndependentDecoders.h"
#include "imaging/DecodeError.h"
#include "imaging/EmfRenderer.h"
#include "imaging/RasterLoader.h"
#include "imaging/WmfRenderer.h"
#include "support/TestFixtures.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

// Low byte first, as metafiles store it. Negative values come out as 16-bit two's complement: -100
// gives 9C FF, which the clip offset and restore records rely on. Values beyond 16 bits lose their
// upper part silently.
void le16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
// Built from two le16 calls, low word first, so 0x00CC0020 is stored as 20 00 CC 00.
void le32(QByteArray& b, quint32 v) {
    le16(b, static_cast<int>(v & 0xFFFF));
    le16(b, static_cast<int>(v >> 16));
}

// The size field counts 16-bit words and includes its own two words and the function word, hence
// the 3: two parameters give 5. `raw` must have an even number of bytes, or the division drops
// half a word and the next record is read from the wrong place. Parameters are written in the
// order given, and for most records that is the reverse of the drawing call: bottom, right, top,
// left.
QByteArray wmfRecord(int function, std::initializer_list<int> words, const QByteArray& raw = {}) {
    QByteArray params;
    for (int w : words) {
        le16(params, w);
    }
    params += raw;
    QByteArray r;
    le32(r, static_cast<quint32>(3 + params.size() / 2));
    le16(r, function);
    return r + params;
}

// A 200 × 100 page (placeable, 96 units per inch): a blue rectangle with a red border, a blue
// ellipse, a blue triangle. Without the placeable header the window extent gives the size.
QByteArray shapesWmf(bool placeable, int windowWidth = 200, int windowHeight = 100) {
    // The window extent takes the height before the width. These two records come first because
    // the coordinates of the shapes are read in the window they set up.
    QByteArray body = wmfRecord(0x020B, {0, 0}) + wmfRecord(0x020C, {windowHeight, windowWidth});
    QByteArray pen;
    le16(pen, 0);
    le16(pen, 3);
    le16(pen, 0);
    // Metafile colours keep red in the lowest byte, so 0x000000FF is red here, while a QRgb of
    // 0xFF0000FF is blue.
    le32(pen, 0x000000FF);
    // A Windows metafile never names the slot of a new object. The pen is created first and so
    // becomes object 0, the brush below becomes object 1, and swapping the two creations would
    // break both selections.
    body += wmfRecord(0x02FA, {}, pen) + wmfRecord(0x012D, {0});
    QByteArray brush;
    le16(brush, 0);
    le32(brush, 0x00FF0000);
    le16(brush, 0);
    body += wmfRecord(0x02FC, {}, brush) + wmfRecord(0x012D, {1});
    body += wmfRecord(0x041B, {50, 100, 10, 10});  // rectangle 10,10 – 100,50
    body += wmfRecord(0x0418, {90, 190, 60, 110}); // ellipse 110,60 – 190,90
    // A point count, then the points with x before y, unlike the records above: 10,90 – 50,60 –
    // 90,90.
    body += wmfRecord(0x0324, {3, 10, 90, 50, 60, 90, 90});
    body += wmfRecord(0x0000, {});
    QByteArray header;
    le16(header, 1);
    le16(header, 9);
    le16(header, 0x300);
    // The file size is in words and starts at this 9-word header. The placeable header put in
    // front later is not counted.
    le32(header, static_cast<quint32>(9 + body.size() / 2));
    le16(header, 2);
    le32(header, 20);
    le16(header, 0);
    if (!placeable) {
        return header + body;
    }
    // With 96 units per inch, the 200 × 100 box comes out as 200 × 100 pixels, whatever window
    // extent the records set.
    QByteArray p;
    le32(p, 0x9AC6CDD7);
    le16(p, 0);
    le16(p, 0);
    le16(p, 0);
    le16(p, 200);
    le16(p, 100);
    le16(p, 96);
    le32(p, 0);
    le16(p, 0);
    return p + header + body;
}

// Unlike the Windows metafile records above, the size is in bytes, and it includes the 8 bytes of
// type and size. Nothing is padded here, so `data` should already be a multiple of four bytes
// long; the helpers below build it from 32-bit fields and bitmap rows of 4 or 12 bytes.
QByteArray emfRecord(quint32 type, const QByteArray& data) {
    QByteArray r;
    le32(r, type);
    le32(r, static_cast<quint32>(8 + data.size()));
    return r + data;
}

// Takes signed values so that negative heights, offsets and restore levels can be written
// directly. Unsigned constants with the top bit set, such as stock object handles, need a cast at
// the call.
QByteArray ints(std::initializer_list<qint32> values) {
    QByteArray b;
    for (qint32 v : values) {
        le32(b, static_cast<quint32>(v));
    }
    return b;
}

// An enhanced metafile of 200 × 100 pixels holding `records` (the end record is added): frame
// 0–5291 × 0–2645 hundredths of a millimetre on a 1920 × 1080 px, 508 × 286 mm device.
QByteArray emfFile(QByteArray records) {
    // `records` is a copy, so the end record is added without touching the caller's array. It has
    // to be in place before the file size is worked out below.
    records += emfRecord(14, ints({0, 16, 16}));
    // The bounds are inclusive pixels, so 0 to 199 is 200 wide. The frame gives the same size
    // through the device: 5291 × 1920 / 50800 is 199.97 and 2645 × 1080 / 28600 is 99.88, which
    // round to 200 × 100.
    QByteArray header = ints({0, 0, 199, 99, 0, 0, 5291, 2645});
    le32(header, 0x464D4520);
    le32(header, 0x10000);
    // The header record takes 88 bytes: 8 of type and size and 80 of fields. Adding a field below
    // means changing this number too.
    le32(header, static_cast<quint32>(88 + records.size()));
    le32(header, 9);
    // Four handle slots, with slot 0 kept for the metafile itself, so records may create objects 1
    // to 3.
    le16(header, 4);
    le16(header, 0);
    header += ints({0, 0, 0, 1920, 1080, 508, 286});
    return emfRecord(1, header) + records;
}

// 200 × 100 pixels: red-bordered blue rectangle, a green ellipse drawn through a world
// transform that moves it by (100, 50).
QByteArray shapesEmf() {
    // Enhanced metafiles name the handle when an object is created, so the pen is 1 because the
    // record says so and not because it came first.
    QByteArray records = emfRecord(38, ints({1, 0, 2, 0, 0x000000FF})) + emfRecord(37, ints({1}));
    records += emfRecord(39, ints({2, 0, 0x00FF0000, 0})) + emfRecord(37, ints({2}));
    records += emfRecord(43, ints({10, 10, 100, 50}));
    records += emfRecord(39, ints({3, 0, 0x0000FF00, 0})) + emfRecord(37, ints({3}));
    // The order is the 2 × 2 matrix, then the shift in x and y. The ellipse below, 10,10 – 90,40,
    // lands on 110,60 – 190,90 with its centre at 150,75, the point that is probed.
    const float xform[] = {1, 0, 0, 1, 100, 50};
    // The floats are copied as they lie in memory, which matches the file format on a
    // little-endian machine.
    QByteArray transform(reinterpret_cast<const char*>(xform), sizeof xform);
    records += emfRecord(35, transform);
    records += emfRecord(42, ints({10, 10, 90, 40}));
    return emfFile(records);
}

// Drawn at the size of our own picture so that the same pixel coordinates can be probed in both.
// The white fill stands for the page. If the SVG draws nothing the image stays white, which the
// white probes can't notice but the coloured ones do.
QImage renderSvg(const QString& svgPath, QSize size) {
    QSvgRenderer svg(svgPath);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// A pixel position and the colour expected there, in QRgb order with alpha in the top byte.
struct ProbeColour {
    int x, y;
    QRgb colour;
};

// The probes sit in the middle of each shape, on the empty page at 150,20, and on the rectangle's
// left border at 10,30, where the red pen, 3 units wide, is centred on x = 10.
TEST(Metafiles, WmfDrawsItsShapesAtThePageSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.wmf"));
    test::writeBytes(path, shapesWmf(true));
    const QImage picture = decodeRasterFile(path).picture;
    // An assertion that ends the test, because the probes below would read outside a smaller
    // picture.
    ASSERT_EQ(picture.size(), QSize(200, 100));
    const ProbeColour probes[] = {{55, 30, 0xFF0000FF},
                                  {150, 75, 0xFF0000FF},
                                  {50, 80, 0xFF0000FF},
                                  {150, 20, 0xFFFFFFFF},
                                  {10, 30, 0xFFFF0000}};
    for (const ProbeColour& p : probes) {
        EXPECT_TRUE(test::near(picture.pixel(p.x, p.y), p.colour, 40))
            << p.x << "," << p.y << std::hex << " " << picture.pixel(p.x, p.y);
    }
    // libwmf agrees on the size and on the filled shapes.
    const QString svg = dir.filePath(QStringLiteral("shapes.svg"));
    ASSERT_EQ(test::runTool(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), svg, path}), 0);
    const QImage theirs = renderSvg(svg, picture.size());
    for (const ProbeColour& p : probes) {
        if (p.x == 10) {
            continue; // libwmf widens the page by the pen; borders do not line up
        }
        EXPECT_TRUE(test::near(theirs.pixel(p.x, p.y), p.colour, 40)) << "libwmf " << p.x << "," << p.y;
    }

    // Without a placeable header the window extent is the page; scaled by nothing.
    const QString bare = dir.filePath(QStringLiteral("bare.wmf"));
    // Deliberately not 200 × 100: this size can come from nothing but the window extent, so a
    // renderer that fell back on the other file's page size would be caught.
    test::writeBytes(bare, shapesWmf(false, 300, 150));
    EXPECT_EQ(decodeRasterFile(bare).picture.size(), QSize(300, 150));
}

TEST(Metafiles, WmfOfZeroSizeGivesNoPicture) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.wmf"));
    // Header only: no window, nothing drawn.
    QByteArray header;
    le16(header, 1);
    le16(header, 9);
    le16(header, 0x300);
    // Twelve words in total: 9 of header and 3 for the end record. The longest record, further
    // down, is those same 3 words.
    le32(header, 12);
    le16(header, 0);
    le32(header, 3);
    le16(header, 0);
    test::writeBytes(path, header + wmfRecord(0, {}));
    // A metafile without an extent is expected to give a null picture and not to throw, unlike the
    // damaged files further down.
    EXPECT_TRUE(decodeRasterFile(path).picture.isNull());
}

// The rectangle and the unmoved ellipse overlap, so the probes also test the transform: if it were
// ignored, 55,30 would be green instead of blue and 150,75 would be empty.
TEST(Metafiles, EmfDrawsAtItsOwnSizeWithWorldTransform) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.emf"));
    test::writeBytes(path, shapesEmf());
    const QImage picture = decodeRasterFile(path).picture;
    ASSERT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(picture.pixel(55, 30), 0xFF0000FF);  // inside the rectangle
    // An enhanced metafile is drawn on a transparent page and a Windows metafile on a white one.
    // Alpha is all that matters for an untouched pixel.
    EXPECT_EQ(qAlpha(picture.pixel(150, 20)), 0);  // untouched: transparent
    EXPECT_EQ(picture.pixel(150, 75), 0xFF00FF00); // the moved ellipse
    EXPECT_TRUE(test::near(picture.pixel(10, 30), 0xFFFF0000, 60)) << std::hex << picture.pixel(10, 30);
    // libemf2svg sees the same rectangle.
    const QString svg = dir.filePath(QStringLiteral("shapes.svg"));
    ASSERT_EQ(test::runTool(QStringLiteral("emf2svg-conv"),
                            {QStringLiteral("-i"), path, QStringLiteral("-o"), svg}),
              0);
    const QImage theirs = renderSvg(svg, picture.size());
    // The other converter is checked for the rectangle and the empty area; the ellipse is left out
    // of the comparison. Its empty area is white because renderSvg fills the page first.
    EXPECT_TRUE(test::near(theirs.pixel(55, 30), 0xFF0000FF, 10));
    EXPECT_TRUE(test::near(theirs.pixel(150, 20), 0xFFFFFFFF, 10));
}

TEST(Metafiles, DamagedFilesAreRefused) {
    // A header record that claims 16 bytes where there are 8. The explicit length is needed
    // because a QByteArray made from a bare literal would stop at the first zero byte.
    EXPECT_THROW(renderEmf(QByteArray("\x01\0\0\0\x10\0\0\0", 8)), DecodeError);
    EXPECT_THROW(renderWmf(QByteArray("\x05\0\x09\0", 4)), DecodeError);
    // A record claiming more than the file holds just ends the drawing.
    QByteArray cut = shapesWmf(true);
    // The last 20 bytes are the whole 6-byte end record and 14 of the triangle record's 20 bytes.
    // The headers are untouched, so the page size is still known and the drawing stops at the cut.
    cut.chop(20);
    EXPECT_EQ(renderWmf(cut).size(), QSize(200, 100));
}

// ---- Bitmaps and clipping ----

constexpr quint32 kSrcCopy = 0x00CC0020, kNotSrcCopy = 0x00330008, kPatCopy = 0x00F00021;
// These are QRgb values, for probes and bitmap pixels. Brush and pen records need the bytes the
// other way round: kRed is 0xFFFF0000 here but 0x000000FF in a record.
constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;
constexpr QRgb kNone = 0; // untouched: transparent in an EMF, white (the page) in a WMF

// A 4 × 2 bitmap: red and green on the top row, blue and yellow below, each colour two pixels
// wide; 24 bits a pixel or 8 with a colour table in scrambled order, bottom-up or top-down.
struct Dib {
    // `info` is the header with its colour table. It is kept apart from the pixels because
    // enhanced metafile records give an offset and a size for each, while Windows metafiles store
    // the two back to back.
    QByteArray info, bits;
    QByteArray packed() const { return info + bits; }
};

// Takes pixels of the 4 × 2 bitmap, x from 0 to 3 and y from 0 at the top to 1. Both the builder
// below and the check of libwmf's PNG use it, so the picture is defined in one place.
QRgb quadrant(int x, int y) {
    static constexpr QRgb colours[2][2] = {{kRed, kGreen}, {kBlue, kYellow}};
    return colours[y][x / 2];
}

Dib quadrantDib(int bitCount, bool topDown) {
    Dib dib;
    // The order differs from that of the quadrants, so a decoder that mixed up table entries could
    // not pass by luck.
    const QRgb table[] = {kYellow, kRed, kBlue, kGreen};
    for (int row = 0; row < 2; ++row) {
        // `row` is the order in the file and `y` the row of the picture. Bottom-up bitmaps store
        // the lowest row first, so row 0 holds y = 1.
        const int y = topDown ? row : 1 - row;
        for (int x = 0; x < 4; ++x) {
            const QRgb c = quadrant(x, y);
            if (bitCount == 8) {
                // The pixel is the colour's position in the table; the search always succeeds
                // because quadrant returns just these four colours. Bottom-up, the bytes are 2 2 0
                // 0 for blue and yellow, then 1 1 3 3 for red and green.
                dib.bits.append(
                    static_cast<char>(std::find(std::begin(table), std::end(table), c) - std::begin(table)));
            } else {
                // Blue comes first in a 24-bit pixel. A row is 4 × 3 = 12 bytes, or 4 bytes at 8
                // bits, so the rule that rows fill whole 32-bit words is met without padding.
                // Another width would need padding here.
                dib.bits.append(static_cast<char>(qBlue(c)));
                dib.bits.append(static_cast<char>(qGreen(c)));
                dib.bits.append(static_cast<char>(qRed(c)));
            }
        }
    }
    // A negative height is how the format marks a top-down bitmap.
    dib.info = ints({40, 4, topDown ? -2 : 2});
    le16(dib.info, 1);
    le16(dib.info, bitCount);
    // The colour count has to be 4 for the palette bitmap: 0 would mean a full table of 256
    // entries, and the pixels would be taken for colours.
    dib.info += ints({0, static_cast<qint32>(dib.bits.size()), 0, 0, bitCount == 8 ? 4 : 0, 0});
    if (bitCount == 8) {
        for (QRgb c : table) {
            // Table entries are blue, green, red and a zero byte. Dropping the alpha and writing
            // low byte first gives just that: red becomes 00 00 FF 00.
            le32(dib.info, c & 0xFFFFFF);
        }
    }
    return dib;
}

const QByteArray kIdentity = [] {
    const float xform[] = {1, 0, 0, 1, 0, 0};
    return QByteArray(reinterpret_cast<const char*>(xform), sizeof xform);
}();

QByteArray stretchDibits(QRect dest, QRect source, const Dib& dib, quint32 rop = kSrcCopy) {
    // Offsets count from the start of the record, including its type and size: 8 + 18 fields × 4 =
    // 80. With the 40-byte header of a 24-bit bitmap the pixels start at 120. A field added below
    // moves both offsets.
    const qint32 offInfo = 80, offBits = offInfo + static_cast<qint32>(dib.info.size());
    // QRect's right and bottom are the last pixel inside, as the record's bounds want: a rectangle
    // at 10 that is 80 wide ends at 89. The real destination size is in the last two fields.
    const QByteArray fixed = ints(
        {dest.left(), dest.top(), dest.right(), dest.bottom(), dest.x(), dest.y(), source.x(), source.y(),
         source.width(), source.height(), offInfo, static_cast<qint32>(dib.info.size()), offBits,
         static_cast<qint32>(dib.bits.size()), 0, static_cast<qint32>(rop), dest.width(), dest.height()});
    return emfRecord(81, fixed + dib.info + dib.bits);
}

// BITBLT (no source size) or STRETCHBLT; no bitmap makes it a pattern blit.
QByteArray blit(QRect dest, QRect source, const Dib& dib, quint32 rop, bool stretch) {
    // 8 bytes of type and size, 11 fields, a 24-byte transform and 6 more fields make 100. The
    // stretching form has two more for the source size, 108.
    const qint32 fixedSize = stretch ? 108 : 100;
    const qint32 offBits = fixedSize + static_cast<qint32>(dib.info.size());
    QByteArray r = ints({dest.left(), dest.top(), dest.right(), dest.bottom(), dest.x(), dest.y(),
                         dest.width(), dest.height(), static_cast<qint32>(rop), source.x(), source.y()});
    // Without a bitmap the offsets are written as 0 along with the sizes, so that nothing in the
    // record points at data that isn't there. The identity transform belongs to the source, not to
    // the page.
    r += kIdentity + ints({0, 0, dib.info.isEmpty() ? 0 : fixedSize, static_cast<qint32>(dib.info.size()),
                           dib.info.isEmpty() ? 0 : offBits, static_cast<qint32>(dib.bits.size())});
    // The source size must come before the bitmap because the offsets already allow for it. The
    // plain form has no such fields and takes its source size from the destination.
    if (stretch) {
        r += ints({source.width(), source.height()});
    }
    return emfRecord(stretch ? 77 : 76, r + dib.info + dib.bits);
}

QByteArray setDibitsToDevice(QPoint dest, const Dib& dib) {
    // 8 + 17 fields × 4 = 76. The source size of 4 × 2 and the two scan lines are fixed numbers in
    // the fields below, so this helper fits quadrantDib's bitmaps and no other size.
    const qint32 offBits = 76 + static_cast<qint32>(dib.info.size());
    const QByteArray fixed =
        ints({dest.x(), dest.y(), dest.x() + 3, dest.y() + 1, dest.x(), dest.y(), 0, 0, 4, 2, 76,
              static_cast<qint32>(dib.info.size()), offBits, static_cast<qint32>(dib.bits.size()), 0, 0, 2});
    return emfRecord(80, fixed + dib.info + dib.bits);
}

// Copies the bytes as they lie in memory, for the transform records; like the transform above, it
// counts on a little-endian machine.
QByteArray floats(std::initializer_list<float> values) {
    QByteArray b;
    for (float v : values) {
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    return b;
}

// Green brush, no pen: what the clip cases paint the page with.
const QByteArray kGreenBrush = emfRecord(39, ints({2, 0, 0x0000FF00, 0})) + emfRecord(37, ints({2})) +
                               emfRecord(37, ints({static_cast<qint32>(0x80000008)}));
// Must stay below kGreenBrush: both are built at start-up in the order they are written, and this
// one would otherwise copy an empty array and paint without the brush.
const QByteArray kPaintPage = kGreenBrush + emfRecord(43, ints({0, 0, 200, 100}));

// Clip records exclude their right and bottom edges while QRect includes them, hence the + 1. kA,
// 120,10 – 159,49, is written as 120, 10, 160, 50, and pixel 159,49 is still painted.
QByteArray clipRect(quint32 type, QRect r) {
    return emfRecord(type, ints({r.left(), r.top(), r.right() + 1, r.bottom() + 1}));
}
QByteArray intersectClip(QRect r) {
    return clipRect(30, r);
}
QByteArray excludeClip(QRect r) {
    return clipRect(29, r);
}
QByteArray region(int mode, const std::vector<QRect>& rects) {
    // No rectangles means a record with a data size of 0 and just the mode. With mode 5 that
    // removes the clip, which one of the cases checks.
    if (rects.empty()) {
        return emfRecord(75, ints({0, mode}));
    }
    // A 32-byte header, then 16 bytes for each rectangle; the last four header fields are the
    // bounds, here the whole page. Modes 1 to 4 combine the region with the clip by and, or, xor
    // and subtraction, and 5 replaces it.
    QByteArray data = ints(
        {32, 1, static_cast<qint32>(rects.size()), static_cast<qint32>(rects.size() * 16), 0, 0, 200, 100});
    for (const QRect& r : rects) {
        data += ints({r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    }
    // The size covers the region header and rectangles but not the two fields in front of them: 64
    // for two rectangles.
    return emfRecord(75, ints({static_cast<qint32>(data.size()), mode}) + data);
}

// One small drawing and what it must look like. `records` holds no file header or end record,
// because checkEmfCases wraps it with emfFile. `name` shows up in the messages of failed checks.
struct MetafileCase {
    const char* name;
    QByteArray records;
    std::vector<ProbeColour> probes;
    // The independent converter renders this feature. libemf2svg draws whole bitmaps (no
    // source rectangle, no raster operation, no SETDIBITSTODEVICE), treats an excluded
    // rectangle as an intersected one and ignores clip paths and region records.
    bool theyDrawIt;
};

// The bitmap stretched over 10,10 – 90,50: one colour per 40 × 20 quadrant.
const std::vector<ProbeColour> kQuadrantProbes = {{30, 20, kRed},    {70, 20, kGreen}, {30, 40, kBlue},
                                                  {70, 40, kYellow}, {5, 5, kNone},    {120, 70, kNone}};
// Twenty times the size of the 4 × 2 bitmap in both directions, so a colour's 2 × 1 pixels cover
// 40 × 20.
const QRect kQuadrantDest(10, 10, 80, 40);
const QRect kA(120, 10, 40, 40); // a clip rectangle: 120,10 – 159,49 inclusive

// Several routes lead to the same picture and share its probes. The world transform case draws 4 ×
// 2 units scaled by 20 and moved by 10,10, which is kQuadrantDest again. The right half of the
// source shows green over yellow across the full width. Inverting turns red into cyan and yellow
// into blue. The one-to-one case probes 14,10 and 10,12, the first pixels past the bitmap.
std::vector<MetafileCase> emfBitmapCases() {
    return {
        {"stretched 24-bit bottom-up",
         stretchDibits(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(24, false)), kQuadrantProbes, true},
        {"stretched 8-bit palette top-down",
         stretchDibits(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(8, true)), kQuadrantProbes, true},
        {"stretch blit, 8-bit bottom-up",
         blit(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(8, false), kSrcCopy, true), kQuadrantProbes,
         true},
        {"bit blit scaled by the world transform",
         emfRecord(35, floats({20, 0, 0, 20, 10, 10})) +
             blit(QRect(0, 0, 4, 2), QRect(0, 0, 4, 2), quadrantDib(24, true), kSrcCopy, false),
         kQuadrantProbes, true},
        {"source rectangle: the right half",
         stretchDibits(kQuadrantDest, QRect(2, 0, 2, 2), quadrantDib(24, true)),
         {{30, 20, kGreen}, {70, 20, kGreen}, {30, 40, kYellow}, {70, 40, kYellow}},
         false},
        {"inverted source",
         stretchDibits(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(24, false), kNotSrcCopy),
         {{30, 20, 0xFF00FFFF}, {70, 40, 0xFF0000FF}},
         false},
        {"set bits to the device, one to one",
         setDibitsToDevice(QPoint(10, 10), quadrantDib(24, false)),
         {{10, 10, kRed},
          {12, 10, kGreen},
          {11, 11, kBlue},
          {13, 11, kYellow},
          {14, 10, kNone},
          {10, 12, kNone}},
         false},
        {"pattern blit with the brush",
         kGreenBrush + blit(QRect(20, 20, 30, 30), QRect(), Dib{}, kPatCopy, false),
         {{30, 30, kGreen}, {10, 10, kNone}, {60, 30, kNone}},
         true},
    };
}

// Each case sets a clip and then paints over a larger area, so the probes show where paint got
// through. The path probe at 25,15 lies in the ellipse's bounding box but outside the ellipse,
// which tells a real path clip from a rectangular one. The offset moves kA by -100,40 to 20,50 –
// 59,89, around the probe at 40,70.
std::vector<MetafileCase> emfClipCases() {
    // A window of 100 × 50 on a viewport of 200 × 100 makes one unit two pixels. The clip at 60,5
    // of 20 × 20 units in the mapping case therefore covers the same pixels as kA.
    const QByteArray anisotropic =
        emfRecord(17, ints({8})) + emfRecord(9, ints({100, 50})) + emfRecord(11, ints({200, 100}));
    // The ellipse stands between the begin and end of a path, so it is recorded as an outline and
    // paints nothing. It has no effect until the case selects it as the clip.
    QByteArray ellipsePath = emfRecord(59, {}) + emfRecord(42, ints({20, 10, 180, 90})) + emfRecord(60, {});
    return {
        {"intersect",
         intersectClip(kA) + kPaintPage,
         {{140, 30, kGreen}, {110, 30, kNone}, {140, 70, kNone}, {159, 49, kGreen}, {160, 30, kNone}},
         true},
        {"exclude",
         excludeClip(kA) + kPaintPage,
         {{140, 30, kNone}, {110, 30, kGreen}, {140, 70, kGreen}},
         false},
        {"select the path",
         ellipsePath + emfRecord(67, ints({5})) + kPaintPage,
         {{100, 50, kGreen}, {25, 15, kNone}, {175, 85, kNone}, {30, 50, kGreen}},
         false},
        {"restore brings back the saved clip",
         intersectClip(kA) + emfRecord(33, {}) + excludeClip(QRect(120, 10, 20, 40)) +
             emfRecord(34, ints({-1})) + kPaintPage,
         {{130, 30, kGreen}, {150, 30, kGreen}, {110, 30, kNone}},
         true},
        {"restore removes a clip set after the save",
         emfRecord(33, {}) + intersectClip(kA) + emfRecord(34, ints({-1})) + kPaintPage,
         {{110, 30, kGreen}, {10, 90, kGreen}},
         true},
        {"region of two rectangles",
         region(5, {QRect(10, 10, 40, 40), QRect(150, 50, 40, 40)}) + kPaintPage,
         {{30, 30, kGreen}, {170, 70, kGreen}, {100, 50, kNone}, {170, 30, kNone}},
         false},
        {"an empty region removes the clip",
         intersectClip(kA) + region(5, {}) + kPaintPage,
         {{110, 30, kGreen}},
         true},
        {"region subtracted",
         intersectClip(kA) + region(4, {QRect(140, 10, 20, 40)}) + kPaintPage,
         {{130, 30, kGreen}, {150, 30, kNone}, {110, 30, kNone}},
         false},
        {"offset",
         intersectClip(kA) + emfRecord(26, ints({-100, 40})) + kPaintPage,
         {{40, 70, kGreen}, {140, 30, kNone}},
         true},
        {"through the mapping mode",
         anisotropic + intersectClip(QRect(60, 5, 20, 20)) + kGreenBrush +
             emfRecord(43, ints({0, 0, 100, 50})),
         {{140, 30, kGreen}, {110, 30, kNone}, {140, 70, kNone}},
         true},
        {"a bitmap cut by the clip",
         intersectClip(QRect(10, 10, 40, 40)) +
             stretchDibits(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(24, false)),
         {{30, 20, kRed}, {30, 40, kBlue}, {70, 20, kNone}, {70, 40, kNone}},
         true},
    };
}

// Renders SVG files with Chromium, the browser a user would open them in: QtSvg has no clip
// paths. One page lays the files out one below the other, each `size` high; null without it.
QImage renderSvgsWithChromium(const QStringList& svgs, QSize size, const QString& dir) {
    // A null image is the signal for a missing browser; checkEmfCases turns it into a skipped
    // test.
    if (!QFile::exists(QStringLiteral("/usr/bin/chromium"))) {
        return QImage();
    }
    QString html = QStringLiteral("<html><body style='margin:0;background:white'>");
    for (int i = 0; i < svgs.size(); ++i) {
        // File i starts at y = i × size.height(). The caller adds the same offset when it reads
        // its pixels, so the two must change together.
        html += QStringLiteral("<img src='%1' style='position:absolute;left:0;top:%2px'>")
                    .arg(QUrl::fromLocalFile(svgs[i]).toString())
                    .arg(i * size.height());
    }
    html += QStringLiteral("</body></html>");
    const QString page = QDir(dir).filePath(QStringLiteral("all.html"));
    test::writeBytes(page, html.toUtf8());
    const QString shot = QDir(dir).filePath(QStringLiteral("all.png"));
    // The window is as tall as the whole stack, so one screenshot holds the full set and the
    // browser starts once. Scroll bars are hidden because they would cover pixels, and the profile
    // lives in the test's own directory so that nobody's real one is used.
    test::runTool(QStringLiteral("/usr/bin/chromium"),
                  {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                   QStringLiteral("--disable-gpu"), QStringLiteral("--hide-scrollbars"),
                   QStringLiteral("--user-data-dir=") + QDir(dir).filePath("profile"),
                   QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height() * svgs.size()),
                   QStringLiteral("--screenshot=") + shot, QUrl::fromLocalFile(page).toString()});
    return QImage(shot).convertToFormat(QImage::Format_ARGB32);
}

// Each case drawn by our renderer, checked at its probes, and by libemf2svg (in Chromium)
// where it draws the feature: it agrees with the same probes.
void checkEmfCases(const std::vector<MetafileCase>& cases) {
    QTemporaryDir dir;
    QStringList svgs;
    // Filled in step with `svgs`: entry i of both, and strip i of the screenshot, are the same
    // case. The pointers refer to elements of `cases`, which stays unchanged and alive for the
    // whole call.
    std::vector<const MetafileCase*> compared;
    for (const MetafileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = emfFile(c.records);
        const QImage picture = renderEmf(file);
        // Ends this function, not just the case, since the probes would otherwise read outside the
        // picture.
        ASSERT_EQ(picture.size(), QSize(200, 100));
        for (const ProbeColour& p : c.probes) {
            const QRgb got = picture.pixel(p.x, p.y);
            // A transparent pixel may carry any colour bits, so just its alpha is compared.
            if (p.colour == kNone) {
                EXPECT_EQ(qAlpha(got), 0) << p.x << "," << p.y << std::hex << " " << got;
            } else {
                // No tolerance here: the last pixel inside a clip, such as 159,49 in kA, has to be
                // the pure colour and not a blend with the background.
                EXPECT_EQ(got, p.colour) << p.x << "," << p.y << std::hex << " " << got;
            }
        }
        if (c.theyDrawIt) {
            // The number is the count of SVGs so far. `svgs` grows after both names are made, so
            // the two files of a case share a number.
            const QString path = dir.filePath(QString::number(svgs.size()) + QStringLiteral(".emf"));
            test::writeBytes(path, file);
            const QString svg = dir.filePath(QString::number(svgs.size()) + QStringLiteral(".svg"));
            ASSERT_EQ(test::runTool(QStringLiteral("emf2svg-conv"),
                                    {QStringLiteral("-i"), path, QStringLiteral("-o"), svg}),
                      0);
            svgs << svg;
            compared.push_back(&c);
        }
    }
    // Reached when no case in the list can be compared, as with emfModeCases. The browser is then
    // not started, and the test is not reported as skipped for lack of it.
    if (svgs.isEmpty()) {
        return;
    }
    const QImage theirs = renderSvgsWithChromium(svgs, QSize(200, 100), dir.path());
    if (theirs.isNull()) {
        // Our own renderer has been checked by now, and its failures stand; what is skipped is the
        // comparison.
        GTEST_SKIP() << "Chromium is not installed (scripts/install-deps installs it)";
    }
    for (size_t i = 0; i < compared.size(); ++i) {
        SCOPED_TRACE(std::string("libemf2svg: ") + compared[i]->name);
        for (const ProbeColour& p : compared[i]->probes) {
            // What is transparent in our picture shows the white page in the browser.
            const QRgb expected = p.colour == kNone ? 0xFFFFFFFF : p.colour;
            // Strip i begins at i × 100, the height passed to renderSvgsWithChromium.
            const QRgb got = theirs.pixel(p.x, p.y + static_cast<int>(i) * 100);
            EXPECT_TRUE(test::near(got, expected, 8)) << p.x << "," << p.y << std::hex << " " << got;
        }
    }
}

TEST(Metafiles, EmfBitmapsAreDecodedScaledAndPlaced) {
    checkEmfCases(emfBitmapCases());
}

TEST(Metafiles, EmfClippingCutsWhatFollows) {
    checkEmfCases(emfClipCases());
}

// Region modes, saved states and mapping modes; no independent drawing to compare with.
std::vector<MetafileCase> emfModeCases() {
    const QByteArray save = emfRecord(33, {});
    // A negative level counts back from the present state, a positive one counts from the first
    // save. After save, clip, save, exclude, both 1 and -2 return to the state without a clip, and
    // -1 returns to the clip kA alone. A level that was never saved must leave the state as it is.
    auto restore = [](qint32 level) { return emfRecord(34, ints({level})); };
    // Edges are written as QRect reports them, so QRect(0, 0, 100, 50) becomes 0, 0, 99, 49. The
    // probes keep well inside or outside, where that pixel makes no difference.
    auto paintRect = [](QRect r) {
        return kGreenBrush + emfRecord(43, ints({r.left(), r.top(), r.right(), r.bottom()}));
    };
    // The overlap gives three telling probes: x = 130 is in kA alone, 150 in both and 170 in this
    // one alone. Together they tell and, or and xor apart.
    const QRect kRight(140, 10, 40, 40); // overlaps kA on 140–159
    // The two mapping modes use the same extents, 100 × 100 on 200 × 100. Isotropic takes the
    // smaller scale, one pixel a unit, so the paint stops near x = 100; anisotropic doubles x and
    // reaches 150,25. Multiplying on the right scales by 2 first and moves by 100,50 afterwards,
    // so 20 × 10 units cover about 100,50 – 140,70. In the other order the shift would be doubled
    // as well and the paint would leave the page.
    return {
        {"region and",
         intersectClip(kA) + region(1, {kRight}) + kPaintPage,
         {{150, 30, kGreen}, {130, 30, kNone}, {170, 30, kNone}},
         false},
        {"region or",
         intersectClip(kA) + region(2, {QRect(10, 10, 40, 40)}) + kPaintPage,
         {{140, 30, kGreen}, {30, 30, kGreen}, {100, 50, kNone}},
         false},
        {"region xor",
         intersectClip(kA) + region(3, {kRight}) + kPaintPage,
         {{130, 30, kGreen}, {150, 30, kNone}, {170, 30, kGreen}, {100, 50, kNone}},
         false},
        {"region of an unknown mode changes nothing",
         intersectClip(kA) + region(9, {kRight}) + kPaintPage,
         {{130, 30, kGreen}, {170, 30, kNone}},
         false},
        {"restore to the first level",
         save + intersectClip(kA) + save + excludeClip(kA) + restore(1) + kPaintPage,
         {{10, 90, kGreen}, {140, 30, kGreen}},
         false},
        {"restore two levels back",
         save + intersectClip(kA) + save + excludeClip(kA) + restore(-2) + kPaintPage,
         {{10, 90, kGreen}, {140, 30, kGreen}},
         false},
        {"restore one level back",
         save + intersectClip(kA) + save + excludeClip(kA) + restore(-1) + kPaintPage,
         {{10, 90, kNone}, {140, 30, kGreen}},
         false},
        {"restore past the saved levels changes nothing",
         intersectClip(kA) + save + restore(-2) + restore(2) + kPaintPage,
         {{110, 30, kNone}, {140, 30, kGreen}},
         false},
        {"restore brings back the brush",
         kGreenBrush + save + emfRecord(37, ints({static_cast<qint32>(0x80000004)})) + restore(-1) +
             emfRecord(43, ints({0, 0, 200, 100})),
         {{100, 50, kGreen}},
         false},
        {"a stock brush",
         kGreenBrush + emfRecord(37, ints({static_cast<qint32>(0x80000004)})) +
             emfRecord(43, ints({0, 0, 200, 100})),
         {{100, 50, 0xFF000000}},
         false},
        {"the null stock brush",
         kGreenBrush + emfRecord(37, ints({static_cast<qint32>(0x80000005)})) +
             emfRecord(43, ints({0, 0, 200, 100})),
         {{100, 50, kNone}},
         false},
        // 100 tenths of a millimetre are 38 pixels; y points up from the viewport's origin.
        {"low metric units",
         emfRecord(17, ints({2})) + emfRecord(12, ints({0, 100})) + paintRect(QRect(0, 0, 100, 100)),
         {{20, 90, kGreen}, {50, 90, kNone}, {20, 50, kNone}},
         false},
        {"isotropic keeps the aspect",
         emfRecord(17, ints({7})) + emfRecord(9, ints({100, 100})) + emfRecord(11, ints({200, 100})) +
             paintRect(QRect(0, 0, 100, 50)),
         {{50, 25, kGreen}, {150, 25, kNone}, {50, 75, kNone}},
         false},
        {"anisotropic stretches",
         emfRecord(17, ints({8})) + emfRecord(9, ints({100, 100})) + emfRecord(11, ints({200, 100})) +
             paintRect(QRect(0, 0, 100, 50)),
         {{50, 25, kGreen}, {150, 25, kGreen}, {50, 75, kNone}},
         false},
        {"an unknown map mode keeps the last",
         emfRecord(17, ints({8})) + emfRecord(9, ints({100, 100})) + emfRecord(11, ints({200, 100})) +
             emfRecord(17, ints({9})) + paintRect(QRect(0, 0, 100, 50)),
         {{150, 25, kGreen}},
         false},
        {"the world transform set back to identity",
         emfRecord(35, floats({1, 0, 0, 1, 100, 50})) +
             emfRecord(36, floats({1, 0, 0, 1, 0, 0}) + ints({1})) + paintRect(QRect(10, 10, 40, 30)),
         {{30, 20, kGreen}, {130, 70, kNone}},
         false},
        {"the world transform multiplied on the right",
         emfRecord(35, floats({2, 0, 0, 2, 0, 0})) +
             emfRecord(36, floats({1, 0, 0, 1, 100, 50}) + ints({3})) + paintRect(QRect(0, 0, 20, 10)),
         {{130, 60, kGreen}, {10, 5, kNone}},
         false},
    };
}

TEST(Metafiles, EmfModesAndSavedStates) {
    checkEmfCases(emfModeCases());
}

// ---- The same in Windows metafiles ----

QByteArray wmfRaw(int function, const QByteArray& raw) {
    return wmfRecord(function, {}, raw);
}

// Blit records start with the 32-bit raster operation, followed by 16-bit parameters and then the
// bitmap, if there is one.
QByteArray withRop(quint32 rop, std::initializer_list<int> words, const QByteArray& rest = {}) {
    QByteArray raw;
    le32(raw, rop);
    for (int w : words) {
        le16(raw, w);
    }
    return raw + rest;
}

// A placeable metafile of a 200 × 100 pixel page (96 units an inch) whose window is `window`;
// the records follow the window records.
QByteArray wmfFile(const QByteArray& records, QSize window = QSize(200, 100)) {
    const QByteArray body = wmfRecord(0x020B, {0, 0}) + wmfRecord(0x020C, {window.height(), window.width()}) +
                            records + wmfRecord(0x0000, {});
    // libwmf wants the longest record's size in the header.
    quint32 longest = 0;
    // Steps from record to record by the size each one carries in its first four bytes. This
    // relies on wmfRecord writing true sizes of at least 3 words: a size of 0 would loop for ever.
    // Records that lie in these tests do so in their contents, not in this field.
    for (qsizetype at = 0; at + 4 <= body.size();) {
        const quint32 words = qFromLittleEndian<quint32>(body.constData() + at);
        longest = std::max(longest, words);
        at += static_cast<qsizetype>(words) * 2;
    }
    QByteArray header;
    le16(header, 1);
    le16(header, 9);
    le16(header, 0x300);
    le32(header, static_cast<quint32>(9 + body.size() / 2));
    le16(header, 4);
    le32(header, longest);
    le16(header, 0);
    QByteArray p;
    le32(p, 0x9AC6CDD7);
    // The page box and the 96 units per inch are fixed, so the picture stays 200 × 100 whatever
    // `window` is. A window of 20 × 10 thus makes one unit ten pixels.
    for (int v : {0, 0, 0, 200, 100, 96}) {
        le16(p, v);
    }
    le32(p, 0);
    le16(p, 0);
    return p + header + body;
}

QByteArray wmfStretchDib(QRect dest, QRect src, const Dib& dib, quint32 rop = kSrcCopy) {
    // After the raster operation and the colour usage come source height, width, y, x and then the
    // same four for the destination: sizes before positions and y before x. Rectangles passed in
    // the usual order would be drawn transposed.
    return wmfRaw(0x0F43, withRop(rop,
                                  {0, src.height(), src.width(), src.y(), src.x(), dest.height(),
                                   dest.width(), dest.y(), dest.x()},
                                  dib.packed()));
}

// Pen 0 is null, brush 1 the colour (WMF objects take the lowest free slot).
QByteArray wmfBrush(quint32 colorref) {
    // The selections of 0 and 1 hold only if both slots are free at this point, so records that
    // create an object first must delete it before this is used. The region case does so: its
    // region takes slot 0 and is deleted before the pen is created.
    QByteArray pen, brush;
    le16(pen, 5);
    le32(pen, 0);
    le32(pen, 0);
    le16(brush, 0);
    le32(brush, colorref);
    le16(brush, 0);
    return wmfRaw(0x02FA, pen) + wmfRecord(0x012D, {0}) + wmfRaw(0x02FC, brush) + wmfRecord(0x012D, {1});
}

// Bottom, right, top, left, with the right and bottom edges exclusive: the whole page is written
// as 100, 200, 0, 0.
QByteArray wmfRectangle(QRect r) {
    return wmfRecord(0x041B, {r.bottom() + 1, r.right() + 1, r.top(), r.left()});
}
const QByteArray kWmfPaintPage = wmfBrush(0x0000FF00) + wmfRectangle(QRect(0, 0, 200, 100));
// The same layout as the rectangle record; the cases pass 0x0416 to intersect and 0x0415 to
// exclude.
QByteArray wmfClip(int function, QRect r) {
    return wmfRecord(function, {r.bottom() + 1, r.right() + 1, r.top(), r.left()});
}

// A region object: one scan per rectangle, each rectangle its own band.
QByteArray wmfRegion(const std::vector<QRect>& rects) {
    QByteArray scans;
    // A scan is the number of x values, top, bottom, left, right and the number again. The
    // rectangle at 10,10 of 40 × 40 becomes 2, 10, 50, 10, 50, 2, with exclusive right and bottom
    // edges.
    for (const QRect& r : rects) {
        for (int v : {2, r.top(), r.bottom() + 1, r.left(), r.right() + 1, 2}) {
            le16(scans, v);
        }
    }
    QByteArray raw;
    for (int v : {0, 6}) {
        le16(raw, v);
    }
    le32(raw, 0);
    // The region's size in bytes: 22 for the fixed part written here and 12 for each scan, so 46
    // for two rectangles. The page bounds close the fixed part.
    for (int v : {static_cast<int>(22 + scans.size()), static_cast<int>(rects.size()), 2, 0, 0, 200, 100}) {
        le16(raw, v);
    }
    return wmfRaw(0x06FF, raw + scans);
}

// The Windows counterpart of MetafileCase. `window` is the extent in logical units laid over the
// fixed 200 × 100 page, so a case can test scaling without a mapping record.
struct WmfCase {
    const char* name;
    QByteArray records;
    QSize window;
    std::vector<ProbeColour> probes;
    // libwmf saves the decoded bitmap as a PNG beside its SVG (not for top-down bitmaps, which
    // it cannot read, nor for SETDIBTODEV and the old device-dependent bitmaps).
    bool libwmfWritesTheBitmap;
};

std::vector<WmfCase> wmfCases() {
    const QSize page(200, 100);
    QByteArray mono; // BITMAP16, 8 × 2, one bit a pixel, rows of one 16-bit word, top row first
    for (int v : {0, 8, 2, 2}) {
        le16(mono, v);
    }
    mono.append('\x01').append('\x01');
    // The highest bit is the leftmost pixel and a set bit is white: F0 makes the left half of the
    // top row white, 0F the right half of the bottom row. The length is given because the data
    // contains zero bytes.
    mono.append("\xF0\x00\x0F\x00", 4);
    const QRgb white = 0xFFFFFFFF, black = 0xFF000000;
    // Parameters run backwards here too: {2, 4, 0, 0, 40, 80, 10, 10} is a source of 4 × 2 at 0,0
    // drawn 80 × 40 at 10,10, and the offset {40, -100} is y, then x. In the window-scaled blit, 4
    // × 2 units at 1,1 and ten pixels a unit cover 10,10 – 50,30, which is why that case has
    // probes of its own.
    return {
        {"stretched 24-bit bottom-up",
         wmfStretchDib(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(24, false)), page, kQuadrantProbes,
         true},
        {"stretch blit, 8-bit palette bottom-up",
         wmfRaw(0x0B41, withRop(kSrcCopy, {2, 4, 0, 0, 40, 80, 10, 10}, quadrantDib(8, false).packed())),
         page, kQuadrantProbes, true},
        {"stretch blit, 8-bit palette top-down",
         wmfRaw(0x0B41, withRop(kSrcCopy, {2, 4, 0, 0, 40, 80, 10, 10}, quadrantDib(8, true).packed())), page,
         kQuadrantProbes, false},
        {"bit blit scaled by the window",
         wmfRaw(0x0940, withRop(kSrcCopy, {0, 0, 2, 4, 1, 1}, quadrantDib(24, true).packed())),
         QSize(20, 10),
         {{20, 15, kRed}, {40, 15, kGreen}, {20, 25, kBlue}, {40, 25, kYellow}, {60, 20, kNone}},
         false},
        {"set bits to the device",
         wmfRaw(0x0D33, QByteArray([] {
                            QByteArray r;
                            // Colour usage, number of scan lines, first scan line, source y and x,
                            // height, width, destination y and x.
                            for (int v : {0, 2, 0, 0, 0, 2, 4, 10, 10})
                                le16(r, v);
                            return r;
                        }()) +
                            quadrantDib(24, false).packed()),
         page,
         {{10, 10, kRed}, {12, 10, kGreen}, {11, 11, kBlue}, {13, 11, kYellow}, {14, 10, kNone}},
         false},
        {"old monochrome bitmap stretched over blue",
         wmfBrush(0x00FF0000) + wmfRectangle(QRect(0, 0, 200, 100)) +
             wmfRaw(0x0B23, withRop(kSrcCopy, {2, 8, 0, 0, 40, 80, 10, 10}, mono)),
         page,
         {{30, 20, white}, {70, 20, black}, {30, 40, black}, {70, 40, white}, {95, 55, kBlue}},
         false},
        {"pattern blit",
         wmfBrush(0x0000FF00) + wmfRaw(0x061D, withRop(kPatCopy, {30, 30, 20, 20})),
         page,
         {{30, 30, kGreen}, {10, 10, kNone}, {60, 30, kNone}},
         false},
        {"inverted source",
         wmfStretchDib(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(24, false), kNotSrcCopy),
         page,
         {{30, 20, 0xFF00FFFF}, {70, 40, 0xFF0000FF}},
         false},
        {"intersect",
         wmfClip(0x0416, kA) + kWmfPaintPage,
         page,
         {{140, 30, kGreen}, {110, 30, kNone}, {140, 70, kNone}},
         false},
        {"exclude", wmfClip(0x0415, kA) + kWmfPaintPage, page, {{140, 30, kNone}, {110, 30, kGreen}}, false},
        {"restore brings back the saved clip",
         wmfClip(0x0416, kA) + wmfRecord(0x001E, {}) + wmfClip(0x0415, QRect(120, 10, 20, 40)) +
             wmfRecord(0x0127, {-1}) + kWmfPaintPage,
         page,
         {{130, 30, kGreen}, {150, 30, kGreen}, {110, 30, kNone}},
         false},
        {"offset",
         wmfClip(0x0416, kA) + wmfRecord(0x0220, {40, -100}) + kWmfPaintPage,
         page,
         {{40, 70, kGreen}, {140, 30, kNone}},
         false},
        {"region object",
         wmfRegion({QRect(10, 10, 40, 40), QRect(150, 50, 40, 40)}) + wmfRecord(0x012C, {0}) +
             wmfRecord(0x01F0, {0}) + // the clip is a copy: deleting the region keeps it
             wmfBrush(0x0000FF00) + wmfRectangle(QRect(0, 0, 200, 100)),
         page,
         {{30, 30, kGreen}, {170, 70, kGreen}, {100, 50, kNone}, {170, 30, kNone}},
         false},
        {"through the window",
         wmfClip(0x0416, QRect(60, 5, 20, 20)) + wmfBrush(0x0000FF00) + wmfRectangle(QRect(0, 0, 100, 50)),
         QSize(100, 50),
         {{140, 30, kGreen}, {110, 30, kNone}, {140, 70, kNone}},
         false},
    };
}

// libwmf's SVG places bitmaps oddly, but the PNG it writes for each is its own decoding of
// the DIB: its quadrant colours must be the ones we drew.
TEST(Metafiles, WmfBitmapsAndClipping) {
    QTemporaryDir dir;
    int n = 0;
    for (const WmfCase& c : wmfCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray file = wmfFile(c.records, c.window);
        const QImage picture = renderWmf(file);
        ASSERT_EQ(picture.size(), QSize(200, 100));
        for (const ProbeColour& p : c.probes) {
            // kNone means untouched, and for a Windows metafile that is the white page. The
            // comparison is exact, alpha included.
            const QRgb expected = p.colour == kNone ? 0xFFFFFFFF : p.colour;
            EXPECT_EQ(picture.pixel(p.x, p.y), expected)
                << p.x << "," << p.y << std::hex << " " << picture.pixel(p.x, p.y);
        }
        if (!c.libwmfWritesTheBitmap) {
            continue;
        }
        // Counts just the cases handed to libwmf, and keeps their files apart in the shared
        // directory.
        const QString base = dir.filePath(QStringLiteral("case%1").arg(n++));
        test::writeBytes(base + QStringLiteral(".wmf"), file);
        ASSERT_EQ(
            test::runTool(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), base + QStringLiteral(".svg"),
                                                      base + QStringLiteral(".wmf")}),
            0);
        const QImage theirs = QImage(base + QStringLiteral("-1.png")).convertToFormat(QImage::Format_ARGB32);
        // The PNG holds the bitmap itself before any stretching, so its size is 4 × 2 and not that
        // of the destination.
        ASSERT_EQ(theirs.size(), QSize(4, 2));
        for (int y = 0; y < 2; ++y) {
            // One pixel from each quadrant: columns 0 and 2 of both rows.
            for (int x = 0; x < 4; x += 2) {
                EXPECT_EQ(theirs.pixel(x, y), quadrant(x, y)) << "libwmf " << x << "," << y;
            }
        }
    }
}

// Overwrites four bytes and keeps the length, so the record's own size stays true and just the
// chosen field lies. The array is taken by value, which leaves the sound record intact for the
// next case. For enhanced records the offset counts from the start of the record, for a packed
// bitmap from the start of its header.
QByteArray patched(QByteArray bytes, int offset, quint32 value) {
    QByteArray v;
    le32(v, value);
    bytes.replace(offset, 4, v);
    return bytes;
}

// Records that lie about their bitmaps, regions or sizes: each is skipped (or, for pixels
// compressed with garbage, draws what decodes), and the bitmap and rectangle after it are drawn
// as in a sound file.
TEST(Metafiles, HostileBitmapAndClipRecordsAreSkipped) {
    const QByteArray good = stretchDibits(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(24, false));
    const QByteArray palette = stretchDibits(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(8, false));
    // In a STRETCHDIBITS record: offBmi 48, cbBmi 52, offBits 56, cbBits 60, cxDest 72, cyDest
    // 76; the header from 80: width 84, height 88, bit count 94, compression 96, colours 112.
    const QByteArray setBits = setDibitsToDevice(QPoint(10, 10), quadrantDib(24, false));
    // Here the size of the region data is at offset 8 and the number of rectangles at 24.
    const QByteArray twoRects = region(5, {QRect(10, 10, 40, 40), QRect(150, 50, 40, 40)});
    // Since patched writes 32 bits, the bit count is changed through offset 92: 0x00070001 keeps
    // the planes at 1 and sets the count to 7. The extreme values are there to overflow careless
    // sums and products: an offset of 0xFFFFFFF0 plus a small size wraps round to a small number,
    // and 0x80000000 is a negative height whose sign can't be flipped in 32 bits.
    const std::vector<std::pair<const char*, QByteArray>> emf = {
        {"more pixels than bits", patched(patched(good, 84, 1000), 88, 1000)},
        {"bits past the record", patched(good, 56, 0xFFFFFFF0)},
        {"header size past the record", patched(good, 52, 0x7FFFFFFF)},
        {"negative width", patched(good, 84, static_cast<quint32>(-4))},
        {"huge height", patched(good, 88, 0x7FFFFFFF)},
        {"huge negative height", patched(good, 88, 0x80000000)},
        {"bit count 7", patched(good, 92, 0x00070001)},
        {"colour table past the record", patched(palette, 112, 0xFFFFFFFF)},
        {"compression of garbage", patched(patched(palette, 96, 1), 100, 0)},
        {"huge destination", patched(patched(good, 72, 0x7FFFFFFF), 76, 0x80000001)},
        {"record shorter than its fields", emfRecord(81, ints({1, 2, 3}))},
        {"scan lines beyond the bitmap", patched(setBits, 72, 0x7FFFFFFF)},
        {"first scan line beyond the bitmap", patched(setBits, 68, 0x7FFFFFF0)},
        {"region count past the record", patched(twoRects, 24, 0x10000000)},
        {"region size past the record", patched(twoRects, 8, 0xFFFFFF00)},
        {"blit with a bitmap past the record",
         patched(blit(kA, QRect(0, 0, 4, 2), quadrantDib(24, false), kSrcCopy, false), 92, 0x7FFFFFF0)},
    };
    for (const auto& [what, record] : emf) {
        SCOPED_TRACE(what);
        const QImage picture =
            renderEmf(emfFile(record + good + kGreenBrush + emfRecord(43, ints({150, 60, 190, 90}))));
        EXPECT_EQ(picture.pixel(30, 20), kRed);
        EXPECT_EQ(picture.pixel(170, 75), kGreen);
    }

    const QByteArray packed = quadrantDib(24, false).packed();
    QByteArray mono;
    for (int v : {0, 8, 2, 0x7FFF}) { // a row width the record cannot hold
        le16(mono, v);
    }
    // Six bytes of planes, depth and pixels, where two rows of 0x7FFF bytes are promised.
    mono.append("\x01\x01\xF0\x00\x0F\x00", 6);
    QByteArray regionLie;
    for (int v : {0, 6, 0, 0, 100, 0xFFFF, 2, 0, 0, 200, 100, 2, 10, 50}) { // 65535 scans promised, one begun
        le16(regionLie, v);
    }
    // The huge source uses the limits of 16 bits, where position plus size no longer fits. The
    // region case selects its object, deletes it and then selects a handle that doesn't exist; the
    // deletion matters because wmfBrush further down expects slots 0 and 1 to be free. Patching
    // offset 4 of the packed bitmap changes its width.
    const std::vector<std::pair<const char*, QByteArray>> wmf = {
        {"bits cut short",
         wmfRaw(0x0F43, withRop(kSrcCopy, {0, 2, 4, 0, 0, 40, 80, 10, 10}, packed.left(packed.size() - 10)))},
        {"more pixels than bits",
         wmfRaw(0x0940, withRop(kSrcCopy, {0, 0, 2, 4, 1, 1}, patched(packed, 4, 1000)))},
        {"huge source",
         wmfRaw(0x0F43, withRop(kSrcCopy, {0, 32767, -32768, -32768, 32767, 40, 80, 10, 10}, packed))},
        {"old bitmap wider than the record",
         wmfRaw(0x0B23, withRop(kSrcCopy, {2, 8, 0, 0, 40, 80, 10, 10}, mono))},
        {"scan count beyond the bitmap",
         wmfRaw(0x0D33, QByteArray("\0\0\xFF\xFF\0\0\0\0\0\0\x02\0\x04\0\x0A\0\x0A\0", 18) + packed)},
        {"region of promised scans", wmfRaw(0x06FF, regionLie) + wmfRecord(0x012C, {0}) +
                                         wmfRecord(0x01F0, {0}) + wmfRecord(0x012C, {0x7FFF})},
        {"record shorter than its fields", wmfRecord(0x0F43, {1, 2})},
    };
    for (const auto& [what, record] : wmf) {
        SCOPED_TRACE(what);
        // As with the enhanced records, sound drawing follows the bad one: the bitmap must show
        // red at 30,20, and the rectangle, 150,60 – 190,90, must be green at 170,75.
        const QImage picture = renderWmf(
            wmfFile(record + wmfStretchDib(kQuadrantDest, QRect(0, 0, 4, 2), quadrantDib(24, false)) +
                    wmfBrush(0x0000FF00) + wmfRectangle(QRect(150, 60, 40, 30))));
        ASSERT_EQ(picture.size(), QSize(200, 100));
        EXPECT_EQ(picture.pixel(30, 20), kRed);
        EXPECT_EQ(picture.pixel(170, 75), kGreen);
    }
}

} // namespace
