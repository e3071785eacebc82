// Windows metafiles built record by record here, drawn by our renderer and, for comparison, by
// libwmf's wmf2svg and libemf2svg's emf2svg-conv (their SVG rendered with QtSvg).
#include "IndependentDecoders.h"

#include "support/TestFixtures.h"

#include "imaging/DecodeError.h"
#include "imaging/EmfRenderer.h"
#include "imaging/RasterLoader.h"
#include "imaging/WmfRenderer.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

void le16(QByteArray& b, int v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}
void le32(QByteArray& b, quint32 v) {
    le16(b, static_cast<int>(v & 0xFFFF));
    le16(b, static_cast<int>(v >> 16));
}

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
    QByteArray body = wmfRecord(0x020B, {0, 0}) + wmfRecord(0x020C, {windowHeight, windowWidth});
    QByteArray pen;
    le16(pen, 0);
    le16(pen, 3);
    le16(pen, 0);
    le32(pen, 0x000000FF);
    body += wmfRecord(0x02FA, {}, pen) + wmfRecord(0x012D, {0});
    QByteArray brush;
    le16(brush, 0);
    le32(brush, 0x00FF0000);
    le16(brush, 0);
    body += wmfRecord(0x02FC, {}, brush) + wmfRecord(0x012D, {1});
    body += wmfRecord(0x041B, {50, 100, 10, 10});  // rectangle 10,10 – 100,50
    body += wmfRecord(0x0418, {90, 190, 60, 110}); // ellipse 110,60 – 190,90
    body += wmfRecord(0x0324, {3, 10, 90, 50, 60, 90, 90});
    body += wmfRecord(0x0000, {});
    QByteArray header;
    le16(header, 1);
    le16(header, 9);
    le16(header, 0x300);
    le32(header, static_cast<quint32>(9 + body.size() / 2));
    le16(header, 2);
    le32(header, 20);
    le16(header, 0);
    if (!placeable) {
        return header + body;
    }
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

QByteArray emfRecord(quint32 type, const QByteArray& data) {
    QByteArray r;
    le32(r, type);
    le32(r, static_cast<quint32>(8 + data.size()));
    return r + data;
}

QByteArray ints(std::initializer_list<qint32> values) {
    QByteArray b;
    for (qint32 v : values) {
        le32(b, static_cast<quint32>(v));
    }
    return b;
}

// 200 × 100 pixels: red-bordered blue rectangle, a green ellipse drawn through a world
// transform that moves it by (100, 50).
QByteArray shapesEmf() {
    QByteArray records = emfRecord(38, ints({1, 0, 2, 0, 0x000000FF})) + emfRecord(37, ints({1}));
    records += emfRecord(39, ints({2, 0, 0x00FF0000, 0})) + emfRecord(37, ints({2}));
    records += emfRecord(43, ints({10, 10, 100, 50}));
    records += emfRecord(39, ints({3, 0, 0x0000FF00, 0})) + emfRecord(37, ints({3}));
    const float xform[] = {1, 0, 0, 1, 100, 50};
    QByteArray transform(reinterpret_cast<const char*>(xform), sizeof xform);
    records += emfRecord(35, transform);
    records += emfRecord(42, ints({10, 10, 90, 40}));
    records += emfRecord(14, ints({0, 16, 16}));
    // Frame 0–5291 × 0–2645 hundredths of a millimetre on a 1920 × 1080 px, 508 × 286 mm device:
    // 200 × 100 pixels.
    QByteArray header = ints({0, 0, 199, 99, 0, 0, 5291, 2645});
    le32(header, 0x464D4520);
    le32(header, 0x10000);
    le32(header, static_cast<quint32>(88 + records.size()));
    le32(header, 9);
    le16(header, 4);
    le16(header, 0);
    header += ints({0, 0, 0, 1920, 1080, 508, 286});
    return emfRecord(1, header) + records;
}

QImage renderSvg(const QString& svgPath, QSize size) {
    QSvgRenderer svg(svgPath);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

struct ProbeColour {
    int x, y;
    QRgb colour;
};

TEST(Metafiles, WmfDrawsItsShapesAtThePageSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.wmf"));
    test::writeBytes(path, shapesWmf(true));
    const QImage picture = decodeRasterFile(path).picture;
    ASSERT_EQ(picture.size(), QSize(200, 100));
    const ProbeColour probes[] = {{55, 30, 0xFF0000FF}, {150, 75, 0xFF0000FF}, {50, 80, 0xFF0000FF},
                                  {150, 20, 0xFFFFFFFF}, {10, 30, 0xFFFF0000}};
    for (const ProbeColour& p : probes) {
        EXPECT_TRUE(test::near(picture.pixel(p.x, p.y), p.colour, 40)) << p.x << "," << p.y << std::hex << " "
                                                                       << picture.pixel(p.x, p.y);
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
    le32(header, 12);
    le16(header, 0);
    le32(header, 3);
    le16(header, 0);
    test::writeBytes(path, header + wmfRecord(0, {}));
    EXPECT_TRUE(decodeRasterFile(path).picture.isNull());
}

TEST(Metafiles, EmfDrawsAtItsOwnSizeWithWorldTransform) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.emf"));
    test::writeBytes(path, shapesEmf());
    const QImage picture = decodeRasterFile(path).picture;
    ASSERT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(picture.pixel(55, 30), 0xFF0000FF);              // inside the rectangle
    EXPECT_EQ(qAlpha(picture.pixel(150, 20)), 0);              // untouched: transparent
    EXPECT_EQ(picture.pixel(150, 75), 0xFF00FF00);             // the moved ellipse
    EXPECT_TRUE(test::near(picture.pixel(10, 30), 0xFFFF0000, 60)) << std::hex << picture.pixel(10, 30);
    // libemf2svg sees the same rectangle.
    const QString svg = dir.filePath(QStringLiteral("shapes.svg"));
    ASSERT_EQ(test::runTool(QStringLiteral("emf2svg-conv"), {QStringLiteral("-i"), path, QStringLiteral("-o"), svg}), 0);
    const QImage theirs = renderSvg(svg, picture.size());
    EXPECT_TRUE(test::near(theirs.pixel(55, 30), 0xFF0000FF, 10));
    EXPECT_TRUE(test::near(theirs.pixel(150, 20), 0xFFFFFFFF, 10));
}

TEST(Metafiles, DamagedFilesAreRefused) {
    EXPECT_THROW(renderEmf(QByteArray("\x01\0\0\0\x10\0\0\0", 8)), DecodeError);
    EXPECT_THROW(renderWmf(QByteArray("\x05\0\x09\0", 4)), DecodeError);
    // A record claiming more than the file holds just ends the drawing.
    QByteArray cut = shapesWmf(true);
    cut.chop(20);
    EXPECT_EQ(renderWmf(cut).size(), QSize(200, 100));
}

} // namespace
