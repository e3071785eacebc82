// PhoXo layered documents: files LazPaint wrote (fixtures/oxo/make-oxo.sh), flattened and
// compared pixel by pixel with LazPaint's own flattening, plus hand-built documents for exact
// colours and for damaged input.
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/PictureLimits.h"
#include "imaging/RasterLoader.h"
#include "imaging/codecs/ByteCursor.h"
#include "imaging/codecs/OxoCodec.h"
#include "support/TestFixtures.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace lumeno;
using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;

namespace {

QString fixture(const char* name) {
    return test::sourceDir() + QStringLiteral("/tests/codecs/fixtures/oxo/") + QLatin1String(name);
}

struct LazPaintCase {
    const char* document;
    const char* flattened;
    // Columns (one blend mode each) where only the alpha is compared, or nothing.
    std::set<int> alphaOnlyColumns;
    std::set<int> uncheckedColumns;
    // From this row on the layers or the base are half see-through, where LazPaint's byte
    // arithmetic rounds up to two levels away from exact.
    int firstLooseRow;
};

void PrintTo(const LazPaintCase& c, std::ostream* os) {
    *os << c.document;
}

// modes.oXo columns: 21 "LinearHue", 27 "LinearMultiplySaturation", 28..31 the "Corrected"
// hue, saturation, colour and lightness, which LazPaint works out in its own colour spaces
// (ours follow HSL and the W3C definitions); 26 "NiceGlow", which also changes the alpha.
// layers.oXo: LazPaint flattens three or more layers along another path than two, a level
// apart from its own two-layer result.
const LazPaintCase kLazPaintCases[] = {
    {"layers.oXo", "layers.png", {}, {}, 0},
    {"modes.oXo", "modes.png", {21, 27, 28, 29, 30, 31}, {26}, 8},
    {"gamma-modes.oXo", "gamma-modes.png", {}, {}, 8},
};

class LazPaintFlattening : public testing::TestWithParam<LazPaintCase> {};

TEST_P(LazPaintFlattening, MatchesLazPaintPixelByPixel) {
    const LazPaintCase& c = GetParam();
    // By extension through the loader, as the program opens it.
    const QImage ours = decodeRasterFile(fixture(c.document)).picture;
    QImage theirs(fixture(c.flattened));
    ASSERT_FALSE(theirs.isNull());
    theirs = theirs.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(ours.format(), QImage::Format_ARGB32);
    ASSERT_EQ(ours.size(), theirs.size());
    int far = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            if (c.uncheckedColumns.count(x) > 0) {
                continue;
            }
            const int tolerance = y >= c.firstLooseRow ? 2 : 1;
            const int d = c.alphaOnlyColumns.count(x) > 0
                              ? std::abs(qAlpha(ours.pixel(x, y)) - qAlpha(theirs.pixel(x, y)))
                              : test::channelDistance(ours.pixel(x, y), theirs.pixel(x, y));
            if (d > tolerance) {
                ++far;
                ADD_FAILURE() << c.document << " (" << x << ", " << y << ") ours " << std::hex
                              << ours.pixel(x, y) << " LazPaint " << theirs.pixel(x, y);
            }
        }
    }
    EXPECT_EQ(far, 0);
}

INSTANTIATE_TEST_SUITE_P(OxoReader, LazPaintFlattening, testing::ValuesIn(kLazPaintCases),
                         [](const testing::TestParamInfo<LazPaintCase>& info) {
                             QString name = QLatin1String(info.param.document);
                             name.chop(4);
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

// Documents built block by block, with the layout LazPaint writes.
struct Block {
    std::uint32_t type;
    QByteArray data;
};

QByteArray utf16(const QString& s) {
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

QByteArray canvasBlock(std::uint32_t width, std::uint32_t height) {
    QByteArray b;
    appendLe32(b, width);
    appendLe32(b, height);
    return b;
}

// A layer of one colour; `declaredWidth`/`Height` may claim more than the pixels given.
QByteArray layerBlock(int width, int height, QRgb colour, int x = 0, int y = 0, std::uint32_t opacity = 100,
                      std::uint32_t visible = 1, int declaredWidth = 0, int declaredHeight = 0) {
    QByteArray b;
    appendLe32(b, visible);
    appendLe32(b, 0);
    appendLe32(b, opacity);
    appendLe32(b, 40);
    appendLe32(b, static_cast<std::uint32_t>(declaredWidth ? declaredWidth : width));
    appendLe32(b, static_cast<std::uint32_t>(declaredHeight ? declaredHeight : height));
    appendLe16(b, 1);
    appendLe16(b, 32);
    b.append(24 + 12, '\0');
    for (int i = 0; i < width * height; ++i) {
        b.append(static_cast<char>(qBlue(colour)));
        b.append(static_cast<char>(qGreen(colour)));
        b.append(static_cast<char>(qRed(colour)));
        b.append(static_cast<char>(qAlpha(colour)));
    }
    appendLe32(b, static_cast<std::uint32_t>(x));
    appendLe32(b, static_cast<std::uint32_t>(y));
    return b;
}

QByteArray document(const std::vector<Block>& blocks, std::uint32_t version = 1) {
    QByteArray out("oXo ");
    appendLe32(out, version);
    for (const Block& block : blocks) {
        appendLe32(out, block.type);
        appendLe32(out, static_cast<std::uint32_t>(block.data.size()));
        out.append(block.data);
    }
    return out;
}

constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

TEST(OxoReader, HandComputedColours) {
    // Red 4 × 3 canvas; a blue 2 × 2 layer at (-1, 1) at 50 %; a hidden green layer; a
    // multiplied grey square at (3, 0) hanging over the right edge; a block of an unknown type.
    const QByteArray doc = document({
        {1, canvasBlock(4, 3)},
        {2, layerBlock(4, 3, kRed)},
        {5, utf16(QStringLiteral("Background"))},
        {77, QByteArray("ignored")},
        {2, layerBlock(2, 2, kBlue, -1, 1, 50)},
        {2, layerBlock(4, 3, 0xFF00FF00, 0, 0, 100, 0)},
        {2, layerBlock(2, 2, qRgb(128, 128, 128), 3, 0)},
        {128, utf16(QStringLiteral("Multiply"))},
        {255, {}},
    });
    const QImage p = decodeOxo(doc);
    ASSERT_EQ(p.size(), QSize(4, 3));
    EXPECT_EQ(p.pixel(1, 0), kRed);
    EXPECT_EQ(p.pixel(1, 1), kRed);              // the hidden layer stays hidden
    EXPECT_EQ(p.pixel(0, 1), qRgb(127, 0, 128)); // 50 % is alpha 128
    EXPECT_EQ(p.pixel(0, 2), qRgb(127, 0, 128));
    EXPECT_EQ(p.pixel(3, 0), qRgb(128, 0, 0)); // 255 × 128 / 255
    EXPECT_EQ(p.pixel(3, 1), qRgb(128, 0, 0));
    EXPECT_EQ(p.pixel(3, 2), kRed);

    // Nothing below: the canvas stays see-through and layers keep their own alpha.
    const QImage alone =
        decodeOxo(document({{1, canvasBlock(2, 1)}, {2, layerBlock(1, 1, qRgba(10, 20, 30, 40), 1)}}));
    EXPECT_EQ(qAlpha(alone.pixel(0, 0)), 0);
    EXPECT_EQ(alone.pixel(1, 0), qRgba(10, 20, 30, 40));
}

TEST(OxoReader, RowsRunBottomUp) {
    QByteArray layer = layerBlock(1, 2, kRed);
    // The second pixel in the file is the top row.
    layer[64 + 4] = static_cast<char>(0xFF);
    layer[64 + 6] = 0;
    const QImage p = decodeOxo(document({{1, canvasBlock(1, 2)}, {2, layer}}));
    EXPECT_EQ(p.pixel(0, 0), kBlue);
    EXPECT_EQ(p.pixel(0, 1), kRed);
}

struct HostileCase {
    const char* label;
    QByteArray bytes;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.label;
}

std::vector<HostileCase> hostileCases() {
    const QByteArray good = document({{1, canvasBlock(4, 3)}, {2, layerBlock(4, 3, kRed)}, {255, {}}});
    QByteArray sizePastEnd = good;
    sizePastEnd[28 + 1] = 0x7F; // the layer block's size, second byte
    QByteArray hugeBlock = document({{1, canvasBlock(4, 3)}});
    appendLe32(hugeBlock, 2);
    appendLe32(hugeBlock, 0xFFFFFFFF);
    return {
        {"not_oxo", QByteArray("oXO 12345678")},
        {"magic_only", QByteArray("oXo ")},
        {"other_version", document({{1, canvasBlock(4, 3)}}, 2)},
        {"truncated_block_header", good.left(good.size() - 8 - 5)},
        {"truncated_layer", good.left(60)},
        {"block_size_past_the_end", sizePastEnd},
        {"block_size_4g", hugeBlock},
        {"layer_bigger_than_its_bytes",
         document({{1, canvasBlock(4, 3)}, {2, layerBlock(2, 2, kRed, 0, 0, 100, 1, 64, 64)}})},
        {"layer_of_huge_size", document({{1, canvasBlock(4, 3)},
                                         {2, layerBlock(1, 1, kRed, 0, 0, 100, 1, 0x7FFFFFFF, 0x7FFFFFFF)}})},
        {"layer_of_negative_height",
         document({{1, canvasBlock(4, 3)}, {2, layerBlock(1, 1, kRed, 0, 0, 100, 1, 1, -1)}})},
        {"layer_block_too_short", document({{1, canvasBlock(4, 3)}, {2, QByteArray(20, '\1')}})},
        {"zero_canvas", document({{1, canvasBlock(0, 3)}, {2, layerBlock(1, 1, kRed)}})},
        {"huge_canvas", document({{1, canvasBlock(0xFFFFFFFF, 0xFFFFFFFF)}})},
        {"over_budget_canvas", document({{1, canvasBlock(100000, 100000)}})},
        {"canvas_block_too_short", document({{1, QByteArray(4, '\4')}})},
        {"missing_canvas", document({{2, layerBlock(1, 1, kRed)}, {255, {}}})},
    };
}

class OxoHostile : public testing::TestWithParam<HostileCase> {};

TEST_P(OxoHostile, RefusedWithDecodeError) {
    setPixelBudget(4'000'000);
    EXPECT_THROW(decodeOxo(GetParam().bytes), DecodeError);
    setPixelBudget(kDefaultPixelBudget);
}

INSTANTIATE_TEST_SUITE_P(OxoReader, OxoHostile, testing::ValuesIn(hostileCases()),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.label);
                         });

TEST(OxoReader, LayersFarBeyondTheCanvasCostNothing) {
    // A wide layer entirely off the canvas and a missing end block are both fine.
    // Offsets at the ends of the int range must not wrap round onto the canvas.
    const QImage p = decodeOxo(document({{1, canvasBlock(2, 2)},
                                         {2, layerBlock(2, 2, kRed)},
                                         {2, layerBlock(3, 1, kBlue, 100000, -5)},
                                         {2, layerBlock(3, 2, kBlue, 0x7FFFFFFE, 0x7FFFFFFF)},
                                         {2, layerBlock(3, 2, kBlue, 0x7FFFFFFF, 0)},
                                         {2, layerBlock(3, 2, kBlue, INT32_MIN, INT32_MIN)}}));
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        EXPECT_EQ(p.pixel(at), kRed);
    }
}

} // namespace
