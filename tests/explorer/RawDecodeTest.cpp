// The camera RAW decoder against files written by a checked-in script (make-hand-written-dng),
// with ImageMagick's JPEGs as embedded previews, djpeg as the preview's reference and LibRaw's
// own dcraw_emu as the reference of the full decode.
#include "core/Trace.h"
#include "imaging/DecodeError.h"
#include "imaging/LibRawLibrary.h"
#include "imaging/PictureLimits.h"
#include "support/TestFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using lumeno::imaging::DecodeError;
using lumeno::imaging::LibRawLibrary;
using lumeno::imaging::RawPicture;
namespace test = lumeno::test;

namespace {

// Gives each test a temporary folder, makers for its input files and two outside decoders whose
// output serves as the expected picture.
class RawDecode : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override {
        // These settings belong to the whole process. They are reset here, not in the tests,
        // because TearDown also runs after a failed assertion has ended a test early.
        LibRawLibrary::setLibraryName(QStringLiteral("libraw.so.20"));
        lumeno::imaging::setPixelBudget(lumeno::imaging::kDefaultPixelBudget);
        lumeno::core::setTraceEnabled(false);
    }
    QString file(const QString& name) const { return dir.path() + "/" + name; }

    // A DNG of width × height sensor pixels; `extra` picks the embedded preview.
    QString makeDng(const QString& name, int width, int height, const QStringList& extra = {}) {
        const QString path = file(name);
        const QStringList args = QStringList{test::sourceDir() + "/tests/explorer/make-hand-written-dng",
                                             path, QString::number(width), QString::number(height)} +
                                 extra;
        // Fatal assertions need a function that returns void, so a failure here is recorded and
        // the test goes on.
        EXPECT_EQ(test::runTool("python3", args), 0);
        return path;
    }
    QString makePreviewJpeg(const QString& name, int width, int height) {
        const QString path = file(name);
        // The yellow block covers x 2 to 9 and y 2 to 5, so a test can probe a known colour at (4,
        // 3).
        EXPECT_EQ(test::runTool("convert",
                                {"-size", QStringLiteral("%1x%2").arg(width).arg(height), "gradient:red-blue",
                                 "-fill", "yellow", "-draw", "rectangle 2,2 9,5", path}),
                  0);
        return path;
    }
    // The independent decoders' output, read back as a picture.
    QImage djpeg(const QString& jpeg) {
        // PPM stores plain pixels, so reading it back adds no loss. The conversion gives both
        // sides of a comparison the same format.
        const QString out = jpeg + ".ppm";
        EXPECT_EQ(test::runTool("djpeg", {"-outfile", out, jpeg}), 0);
        return QImage(out).convertToFormat(QImage::Format_ARGB32);
    }
    QImage dcrawEmu(const QString& raw) {
        // The tool writes its result beside the input and appends to the full name: "a.dng" gives
        // "a.dng.ppm".
        EXPECT_EQ(test::runTool("dcraw_emu", {raw}), 0);
        return QImage(raw + ".ppm").convertToFormat(QImage::Format_ARGB32);
    }
    // Returns the worst channel distance over all pixels. The loops follow the size of a, so
    // callers must assert equal sizes first, or b would be read outside its bounds.
    static int largestDifference(const QImage& a, const QImage& b) {
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                worst = std::max(worst, test::channelDistance(a.pixel(x, y), b.pixel(x, y)));
            }
        }
        return worst;
    }

    QTemporaryDir dir;
};

TEST_F(RawDecode, EmbeddedJpegPreviewIsShownAtItsOwnSize) {
    const QString jpeg = makePreviewJpeg("preview.jpg", 48, 32);
    const QString raw = makeDng("with-preview.dng", 64, 40, {"--jpeg-preview", jpeg});
    const RawPicture decoded = LibRawLibrary::decode(raw);
    EXPECT_TRUE(decoded.fromEmbeddedPreview);
    const QImage reference = djpeg(jpeg);
    ASSERT_EQ(decoded.picture.size(), QSize(48, 32)); // the preview's size, not the sensor's
    EXPECT_EQ(decoded.picture.format(), QImage::Format_ARGB32);
    // One step per channel is allowed for rounding differences between the decoders.
    EXPECT_LE(largestDifference(decoded.picture, reference), 1);
    EXPECT_TRUE(test::channelDistance(test::pixelAt(decoded.picture, 4, 3), qRgb(255, 255, 0)) < 24);
}

TEST_F(RawDecode, FullDecodeMatchesLibRawsOwnTool) {
    struct Case {
        const char* name;
        int width;
        int height;
        QStringList extra;
    };
    // Without a preview and with a bitmap one (too rough to show): the sensor data is decoded.
    // Odd widths catch row-stride faults.
    const Case cases[] = {
        {"plain-64.dng", 64, 40, {}},
        {"plain-61.dng", 61, 40, {}},
        {"plain-63.dng", 63, 38, {}},
        {"bitmap-preview.dng", 66, 44, {"--bitmap-preview", "33", "22"}},
    };
    for (const Case& c : cases) {
        const QString raw = makeDng(c.name, c.width, c.height, c.extra);
        const RawPicture decoded = LibRawLibrary::decode(raw);
        EXPECT_FALSE(decoded.fromEmbeddedPreview) << c.name;
        const QImage reference = dcrawEmu(raw);
        ASSERT_EQ(decoded.picture.size(), reference.size()) << c.name;
        EXPECT_EQ(decoded.picture.size(), QSize(c.width, c.height)) << c.name;
        EXPECT_LE(largestDifference(decoded.picture, reference), 1) << c.name;
        // The scene the script drew: red, green, blue and white quarters.
        const int w = c.width, h = c.height;
        // The probes sit a few pixels inside the corners, clear of the outer edge and of the
        // borders between the quarters. For 61 x 40 the far one is (57, 36).
        EXPECT_EQ(test::pixelAt(decoded.picture, 3, 3), qRgb(255, 51, 51)) << c.name;
        EXPECT_EQ(test::pixelAt(decoded.picture, w - 4, 3), qRgb(51, 255, 51)) << c.name;
        EXPECT_EQ(test::pixelAt(decoded.picture, 3, h - 4), qRgb(51, 51, 255)) << c.name;
        EXPECT_EQ(test::pixelAt(decoded.picture, w - 4, h - 4), qRgb(255, 255, 255)) << c.name;
    }
}

TEST_F(RawDecode, DamagedFilesAreRefused) {
    // The intact file is the base for most of the damaged ones, so each differs from it in one
    // respect.
    const QString good = makeDng("good.dng", 64, 40, {"--jpeg-preview", makePreviewJpeg("p.jpg", 48, 32)});
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // Bytes 4 to 7 of a TIFF header hold the offset of the first directory, lowest byte first.
    // Changing the first and last of them gives at least 0x7F0000FF.
    QByteArray badPointer = bytes;
    badPointer[4] = '\xff'; // the first directory lies far beyond the end
    badPointer[7] = '\x7f';
    // The preview follows the 8-byte header and 64 x 40 samples of two bytes, so it starts at 8 +
    // 5120 = 5128. Replacing 200 bytes by 200 keeps all other offsets right.
    QByteArray noPreviewData = bytes;
    // The preview's bytes overwritten: its directory still points at them.
    noPreviewData.replace(8 + 64 * 40 * 2, 200, QByteArray(200, '\0'));
    // Sensor data said to start 100 bytes before the end: LibRaw runs out of file unpacking it.
    QFile sensorFile(makeDng("sensor.dng", 64, 40));
    ASSERT_TRUE(sensorFile.open(QIODevice::ReadOnly));
    QByteArray cutSensor = sensorFile.readAll();
    // One whole directory entry: tag, type, count and value, lowest byte first. The length is
    // given because the bytes contain zeros.
    const QByteArray stripOffsets("\x11\x01\x04\x00\x01\x00\x00\x00\x08\x00\x00\x00", 12); // tag 273 = 8
    const qsizetype entry = cutSensor.indexOf(stripOffsets);
    // A failed search returns -1, and the writes below would then change the wrong bytes.
    ASSERT_GT(entry, 0);
    // Leaves 100 bytes where the sensor data needs 5120.
    const quint32 late = static_cast<quint32>(cutSensor.size() - 100);
    for (int i = 0; i < 4; ++i) {
        // The value is the last 4 of the entry's 12 bytes, hence the 8. The shift takes the lowest
        // byte first: 0x1450 would be written as 50 14 00 00.
        cutSensor[entry + 8 + i] = static_cast<char>((late >> (8 * i)) & 0xff);
    }
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"sensor-data-cut.dng", cutSensor},
        {"empty.dng", QByteArray()},
        {"text.dng", QByteArray("this is not a camera file at all, only some words")},
        {"truncated.dng", bytes.left(bytes.size() / 2)},
        {"bad-pointer.dng", badPointer},
        {"no-preview-data.dng", noPreviewData},
    };
    for (const Case& c : cases) {
        const QString path = file(c.name);
        test::writeBytes(path, c.bytes);
        EXPECT_THROW(LibRawLibrary::decode(path), DecodeError) << c.name;
    }
    // A missing file raises the same error type as a damaged one, so callers need only one
    // handler.
    EXPECT_THROW(LibRawLibrary::decode(file("missing.dng")), DecodeError);
}

TEST_F(RawDecode, DebugModeTracesTheFileAndLibRawsError) {
    const QString path = file("damaged.nef");
    test::writeBytes(path, QByteArray(300, 'x'));
    lumeno::core::setTraceEnabled(true);
    // Capture starts only after the file is written, so that just the decoder's output is
    // compared. EXPECT_THROW catches the exception, so the capture is also ended.
    testing::internal::CaptureStdout();
    EXPECT_THROW(LibRawLibrary::decode(path), DecodeError);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(trace, "Load RAW file: " + path.toStdString() + "\nUnsupported file format or not RAW file\n");
}

TEST_F(RawDecode, PicturesAboveTheBudgetAreRefusedBeforeDecoding) {
    const QString raw = makeDng("budget.dng", 64, 40);
    const QString withPreview =
        makeDng("budget-preview.dng", 64, 40, {"--jpeg-preview", makePreviewJpeg("b.jpg", 48, 32)});
    // One below the 2560 pixels of the sensor picture.
    lumeno::imaging::setPixelBudget(64 * 40 - 1);
    EXPECT_THROW(LibRawLibrary::decode(raw), DecodeError);
    // With a preview it is the preview that counts, here 1536 pixels against a budget of 1535.
    lumeno::imaging::setPixelBudget(48 * 32 - 1);
    EXPECT_THROW(LibRawLibrary::decode(withPreview), DecodeError);
    // The limit itself is allowed. The sensor's 2560 pixels would exceed it, yet the file is
    // accepted because only the preview is decoded.
    lumeno::imaging::setPixelBudget(48 * 32);
    EXPECT_EQ(LibRawLibrary::decode(withPreview).picture.size(), QSize(48, 32));
}

TEST_F(RawDecode, MissingLibraryIsReportedAsUnavailable) {
    LibRawLibrary::setLibraryName(QStringLiteral("libraw-not-here.so.0"));
    EXPECT_FALSE(LibRawLibrary::available());
    EXPECT_THROW(LibRawLibrary::decode(makeDng("any.dng", 64, 40)), DecodeError);
    // Setting a name must also drop the result of the failed load, or the library would stay
    // unavailable for the rest of the process.
    LibRawLibrary::setLibraryName(QStringLiteral("libraw.so.20"));
    EXPECT_TRUE(LibRawLibrary::available());
}

} // namespace
