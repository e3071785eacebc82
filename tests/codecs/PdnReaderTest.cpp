// The Paint.NET document reader, given documents serialised by Mono's BinaryFormatter
// (fixtures/pdn/MakePdn.cs) and compared with LazPaint's flattening of the same files, with colours
// worked out by hand, and with damaged copies of them.
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/RasterLoader.h"
#include "imaging/codecs/ByteCursor.h"
#include "imaging/codecs/NrbfReader.h"
#include "imaging/codecs/PdnCodec.h"
#include "support/TestFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;

namespace {

QString fixture(const char* name) {
    return test::sourceDir() + QStringLiteral("/tests/codecs/fixtures/pdn/") + QLatin1String(name);
}

// Every pixel within `tolerance` per channel, but for the one at `skip`; reports the first that is
// not.
::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected, int tolerance,
                                      QPoint skip = QPoint(-1, -1)) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                             << ", expected " << expected.width() << "x" << expected.height();
    }
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            if (test::channelDistance(a, e) > tolerance && QPoint(x, y) != skip) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << QString::number(a, 16).toStdString()
                       << ", expected " << QString::number(e, 16).toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

struct LazPaintCase {
    const char* document;
    const char* expected;
    QPoint skip; // a pixel where LazPaint is known to differ from Paint.NET
};

// layers-raw.pdn holds the same pixels as layers.pdn in raw chunks and padded rows, layers-gzip.pdn
// in the older layout (the object stream gzip-compressed, pixels inside it); LazPaint reads
// neither, so they are held against layers.pdn's PNG. LazPaint adds a partly transparent Additive
// layer unlike Paint.NET's other blend modes (not as min(255, a + b) composed over with alpha);
// that pixel is checked by hand below.
const LazPaintCase kLazPaintCases[] = {
    {"layers.pdn", "layers-lazpaint.png", QPoint(-1, -1)},
    {"layers-raw.pdn", "layers-lazpaint.png", QPoint(-1, -1)},
    {"layers-gzip.pdn", "layers-lazpaint.png", QPoint(-1, -1)},
    {"blends.pdn", "blends-lazpaint.png", QPoint(1, 1)},
};

class PdnAgainstLazPaint : public ::testing::TestWithParam<LazPaintCase> {};

TEST_P(PdnAgainstLazPaint, FlattensLikeLazPaint) {
    const QImage expected = QImage(fixture(GetParam().expected)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull());
    // Through the loader's ".PDN" branch and the general still reader (by content).
    const QImage viewed = decodeRasterFile(fixture(GetParam().document)).picture;
    EXPECT_EQ(viewed.format(), QImage::Format_ARGB32);
    // Blends round differently by one here and there.
    EXPECT_TRUE(samePixels(viewed, expected, 1, GetParam().skip));
    EXPECT_TRUE(samePixels(decodeStillFile(fixture(GetParam().document)), expected, 1, GetParam().skip));
}

INSTANTIATE_TEST_SUITE_P(
    MonoDocuments, PdnAgainstLazPaint, ::testing::ValuesIn(kLazPaintCases), [](const auto& info) {
        return QString::fromLatin1(info.param.document).section(u'.', 0, 0).replace(u'-', u'_').toStdString();
    });

struct HandColour {
    const char* document;
    int x, y;
    QRgb expected;
};

// Worked out from MakePdn.cs's layers, bottom first.
const HandColour kHandColours[] = {
    // Untouched background (the half layer is transparent there, the Multiply layer absent).
    {"layers.pdn", 3, 3, qRgba(200, 180, 120, 255)},
    // Background (200,180,0) under opaque blue at opacity 128/255; the hidden green layer unseen.
    {"layers.pdn", 0, 3, qRgba(100, 90, 128, 255)},
    // The same, then multiplied by (64,255,128): 100·64/255, 0, 128·128/255.
    {"layers.pdn", 0, 0, qRgba(25, 0, 64, 255)},
    // Bottom (220,140,30) with top (250,60,180), both opaque.
    {"blends.pdn", 0, 0, qRgba(216, 33, 21, 255)},   // Multiply
    {"blends.pdn", 1, 0, qRgba(255, 200, 210, 255)}, // Additive
    {"blends.pdn", 4, 0, qRgba(255, 100, 12, 255)},  // Reflect: bottom²/(255−top)
    {"blends.pdn", 5, 0, qRgba(255, 31, 144, 255)},  // Glow: top²/(255−bottom)
    {"blends.pdn", 7, 0, qRgba(30, 80, 150, 255)},   // Difference
    {"blends.pdn", 8, 0, qRgba(40, 200, 210, 255)},  // Negation
    {"blends.pdn", 12, 0, qRgba(38, 176, 170, 255)}, // Xor
    // Alpha 200 under alpha 160: 200 + 160 − 200·160/255.
    {"blends.pdn", 12, 1, qRgba(27, 136, 169, 235)},
    // Bottom (10,90,200) at alpha 200 under (40,200,100) at alpha 160, Additive: each channel
    // (bottom·wb + top·wt + min(255, bottom + top)·wboth) / alpha, with wb = 200/255·95/255,
    // wt = 160/255·55/255, wboth = 200/255·160/255.
    {"blends.pdn", 1, 1, qRgba(36, 194, 215, 235)},
};

TEST(PdnReader, ColoursWorkedOutByHand) {
    for (const HandColour& c : kHandColours) {
        const QImage picture = decodePdn(readFileBytes(fixture(c.document)));
        const QRgb actual = picture.pixel(c.x, c.y);
        EXPECT_LE(test::channelDistance(actual, c.expected), 1)
            << c.document << " " << c.x << "," << c.y << ": " << std::hex << actual << ", expected "
            << c.expected;
    }
}

TEST(PdnReader, ReadsDeferredPixelsInsideAGzipCompressedStream) {
    // Everything after the XML header of layers.pdn, pixel chunks included, packed by gzip(1).
    const QByteArray plain = readFileBytes(fixture("layers.pdn"));
    const int streamStart = 7 + (uchar(plain[4]) | uchar(plain[5]) << 8 | uchar(plain[6]) << 16) + 2;
    ASSERT_EQ(plain.mid(streamStart - 2, 2), QByteArray("\x00\x01", 2));
    QTemporaryDir dir;
    const QString stream = dir.filePath(QStringLiteral("stream"));
    test::writeBytes(stream, plain.mid(streamStart));
    QByteArray packed;
    ASSERT_EQ(
        test::runTool(QStringLiteral("gzip"), {QStringLiteral("-c"), QStringLiteral("-9"), stream}, &packed),
        0);
    ASSERT_TRUE(packed.startsWith("\x1f\x8b"));
    const QImage expected = decodePdn(plain);
    EXPECT_TRUE(samePixels(decodePdn(plain.left(streamStart - 2) + packed), expected, 0));
    // A damaged gzip stream is refused.
    packed[packed.size() / 2] = static_cast<char>(packed[packed.size() / 2] ^ 0x5A);
    EXPECT_THROW(decodePdn(plain.left(streamStart - 2) + packed), DecodeError);
}

// A damaged copy of a fixture: the first occurrence of `find` replaced by `replace` (hex), or the
// file cut to `keep` bytes (negative: that many bytes fewer).
struct DamagedCase {
    const char* label;
    const char* document;
    const char* find;
    const char* replace;
    int keep;
};

// layers-raw.pdn stores the half layer (6 × 4, rows of 32 bytes) raw in two 64-byte chunks, the
// second first: format 01, chunk size 64, chunk 1 of 64 bytes, ... chunk 0.
const DamagedCase kDamagedCases[] = {
    {"truncated_in_header", "layers.pdn", nullptr, nullptr, 40},
    {"truncated_in_objects", "layers.pdn", nullptr, nullptr, 700},
    {"truncated_in_pixels", "layers.pdn", nullptr, nullptr, -30},
    {"one_byte_short", "layers.pdn", nullptr, nullptr, -1},
    {"compressed_stream_cut", "layers-gzip.pdn", nullptr, nullptr, -20},
    {"not_a_document", "layers.pdn", "50444e33", "50444e32", 0},
    {"unknown_encoding", "layers.pdn", "3e 0001 0001000000", "3e 0002 0001000000", 0},
    {"chunk_number_out_of_range", "layers-raw.pdn", "01 00000040 00000001 00000040",
     "01 00000040 00000002 00000040", 0},
    {"chunk_number_huge", "layers-raw.pdn", "01 00000040 00000001 00000040", "01 00000040 ffffffff 00000040",
     0},
    {"chunk_twice", "layers-raw.pdn", "01 00000040 00000001 00000040", "01 00000040 00000000 00000040", 0},
    {"raw_chunk_of_wrong_size", "layers-raw.pdn", "01 00000040 00000001 00000040",
     "01 00000040 00000001 0000003f", 0},
    {"unknown_chunk_format", "layers-raw.pdn", "01 00000040 00000001 00000040",
     "07 00000040 00000001 00000040", 0},
    {"chunk_size_zero", "layers-raw.pdn", "01 00000040 00000001 00000040", "01 00000000 00000001 00000040",
     0},
    // The second chunk's head and data gone: the next block's head is read as a chunk.
    {"missing_chunk", "layers-raw.pdn", "01 00000040 00000001 00000040", "01 00000040", 0},
    // A surface whose rows are longer than its 96 bytes can hold.
    {"stride_beyond_data", "layers.pdn", "06000000 04000000 18000000 09", "06000000 04000000 40000000 09", 0},
    // A layer wider than the document.
    {"layer_wider_than_document", "layers.pdn", "06000000 04000000 18000000 09",
     "07000000 04000000 1c000000 09", 0},
    // The document's size: larger than its layers, larger than any budget, none.
    {"document_wider_than_layers", "layers.pdn", "0904000000 06000000 04000000",
     "0904000000 07000000 04000000", 0},
    {"document_too_large", "layers.pdn", "0904000000 06000000 04000000", "0904000000 a0860100 a0860100", 0},
    {"document_without_size", "layers.pdn", "0904000000 06000000 04000000", "0904000000 00000000 04000000",
     0},
    // Blocks claiming 256 MB and 1 TB with a few bytes of chunks: refused before any allocation.
    {"block_longer_than_its_chunks", "layers.pdn", "6000000000000000 00 01", "0000001000000000 00 01", 0},
    {"block_beyond_the_budget", "layers.pdn", "6000000000000000 00 01", "00000000ff000000 00 01", 0},
    // The layer list refers to an object that is not in the stream.
    {"dangling_reference", "layers.pdn", "0904000000 06000000", "0977000000 06000000", 0},
};

class PdnDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(PdnDamaged, IsRefused) {
    const DamagedCase& c = GetParam();
    QByteArray data = readFileBytes(fixture(c.document));
    if (c.find) {
        const QByteArray find = hex(c.find);
        const qsizetype at = data.indexOf(find);
        ASSERT_GE(at, 0) << "pattern not in " << c.document;
        data.replace(at, find.size(), hex(c.replace));
    } else {
        data.truncate(c.keep >= 0 ? c.keep : data.size() + c.keep);
    }
    EXPECT_THROW(decodePdn(data), DecodeError);
}

INSTANTIATE_TEST_SUITE_P(Mutations, PdnDamaged, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct HostileStream {
    const char* label;
    const char* bytes; // hex, after the stream header record
};

// Hand-built object streams that would exhaust memory or stack if read naively.
const HostileStream kHostileStreams[] = {
    // An object array of 2^31 − 1 elements in a few bytes.
    {"huge_object_array", "10 01000000 ffffff7f 0b"},
    // A run of nulls longer than its array.
    {"null_run_past_the_end", "10 01000000 02000000 0e 03000000 0b"},
    // A byte array longer than the stream.
    {"primitive_array_past_the_end", "0f 01000000 00100000 02 0102 0b"},
    // A string whose length runs on past five bytes.
    {"endless_string_length", "06 01000000 ffffffffffff01 0b"},
    // Objects nested far deeper than any document (filled in below).
    {"deep_nesting", nullptr},
    // An object of a class never declared.
    {"undeclared_class", "01 02000000 09000000 0b"},
    // The same id twice.
    {"duplicate_id", "06 01000000 0161 06 01000000 0162 0b"},
    {"unknown_record", "2a 0b"},
    {"no_end", "06 01000000 0161"},
};

TEST(NrbfReader, RefusesHostileStreams) {
    const QByteArray header = hex("00 01000000 ffffffff 01000000 00000000");
    for (const HostileStream& s : kHostileStreams) {
        QByteArray body;
        if (s.bytes) {
            body = hex(s.bytes);
        } else {
            for (int i = 0; i < 10000; ++i) {
                body += hex("10") + QByteArray(reinterpret_cast<const char*>(&i), 4) + hex("01000000");
            }
            body += hex("0a 0b");
        }
        const QByteArray stream = header + body;
        ByteCursor in(stream, "test");
        EXPECT_THROW(NrbfGraph graph(in), DecodeError) << s.label;
    }
}

TEST(NrbfReader, ReadsClassesArraysAndReferences) {
    // A class with an Int32, a string and a reference to an int array declared after it.
    const QByteArray stream = hex(
        "00 01000000 ffffffff 01000000 00000000"
        "0c 02000000 034c6962"                                    // library 2 "Lib"
        "05 01000000 0141 03000000 0178 0173 0161 00 01 07 08 08" // class "A": x Int32, s String, a Int32[]
        "02000000"                                                // in library 2
        "2a000000 06 03000000 026869 09 04000000"                 // x = 42, s = "hi", a -> 4
        "0f 04000000 02000000 08 07000000 09000000"               // int[] {7, 9}
        "0b");
    ByteCursor in(stream, "test");
    const NrbfGraph graph(in);
    EXPECT_TRUE(in.atEnd());
    const NrbfObject* root = graph.root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className(), QStringLiteral("A"));
    EXPECT_EQ(root->shape->library, QStringLiteral("Lib"));
    EXPECT_EQ(NrbfGraph::integer(root->member(u"x")), 42);
    EXPECT_EQ(graph.text(root->member(u"s")), QStringLiteral("hi"));
    const NrbfObject* array = graph.object(root->member(u"a"));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->primitiveBytes, hex("07000000 09000000"));
    EXPECT_EQ(root->member(u"missing"), nullptr);
}

} // namespace
