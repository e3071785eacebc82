// HEIF files made by libheif's heif-enc (and AV1 in a HEIF container from avifenc), read by our
// reader and compared with heif-convert's decode of the same file.
#include "IndependentDecoders.h"
#include "PictureDifference.h"
#include "core/IniFile.h"
#include "imaging/ColourConversion.h"
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/FormatRegistry.h"
#include "imaging/PictureLimits.h"
#include "imaging/RasterLoader.h"
#include "imaging/codecs/AvifCodec.h"
#include "imaging/codecs/HeifCodec.h"
#include "imaging/codecs/HeifCodedSizes.h"
#include "support/TestFixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTransform>
#include <gtest/gtest.h>
#include <libheif/heif.h>

using namespace lumeno;
using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;

namespace {

class HeifReader : public testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A 64 × 48 picture by ImageMagick: `convert ARGS out`.
    QString source(const QString& name, const QStringList& args) const {
        const QString out = path(name);
        EXPECT_EQ(test::runTool(QStringLiteral("convert"), args + QStringList{out}), 0) << name.toStdString();
        return out;
    }
    QString colourSource() const { return test::writeColourGradients(path(QStringLiteral("colour.png"))); }
    QString heifEnc(const QString& input, const QString& name, const QStringList& options) const {
        const QString out = path(name);
        EXPECT_EQ(test::runTool(QStringLiteral("heif-enc"),
                                options + QStringList{QStringLiteral("-o"), out, input}),
                  0)
            << name.toStdString();
        return out;
    }
};

// Each kind of file as heif-convert decodes it: 8-bit lossless, lossy with alpha, 10 bits (which
// we round to 8, so the mean difference stays near 0 where truncation would sit near −0.5), and
// AV1 in a container branded "mif1", and a grey (monochrome) picture.
TEST_F(HeifReader, DecodesAsHeifConvertDoes) {
    const QString colour = colourSource();
    const QString alpha =
        source(QStringLiteral("alpha.png"),
               {colour, QStringLiteral("("), QStringLiteral("-size"), QStringLiteral("64x48"),
                QStringLiteral("gradient:white-black"), QStringLiteral(")"), QStringLiteral("-alpha"),
                QStringLiteral("off"), QStringLiteral("-compose"), QStringLiteral("CopyOpacity"),
                QStringLiteral("-composite"), QStringLiteral("-depth"), QStringLiteral("8"),
                QStringLiteral("-strip")});
    // Sixteen bits with every level used: the blur leaves fractions of the eight-bit steps.
    const QString deepSource = path(QStringLiteral("deep.png"));
    ASSERT_EQ(test::runTool(QStringLiteral("convert"),
                            {colour, QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("-blur"),
                             QStringLiteral("0x3"), QStringLiteral("-strip"),
                             QStringLiteral("PNG48:") + deepSource}),
              0);
    ASSERT_EQ(test::runTool(QStringLiteral("avifenc"), {QStringLiteral("-s"), QStringLiteral("8"), colour,
                                                        path(QStringLiteral("av1.avif"))}),
              0);
    QByteArray av1 = test::readBytes(path(QStringLiteral("av1.avif")));
    ASSERT_EQ(av1.mid(8, 4), QByteArray("avif"));
    av1.replace(8, 4, "mif1");
    test::writeBytes(path(QStringLiteral("av1.heif")), av1);
    const QString grey = source(QStringLiteral("grey.png"),
                                {colour, QStringLiteral("-colorspace"), QStringLiteral("Gray"),
                                 QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("-strip")});

    const struct {
        const char* name;
        QString file;
        double largestBias;
    } cases[] = {
        {"lossless",
         heifEnc(colour, QStringLiteral("lossless.heic"),
                 {QStringLiteral("-L"), QStringLiteral("-p"), QStringLiteral("chroma=444")}),
         0.1},
        {"alpha", heifEnc(alpha, QStringLiteral("alpha.heic"), {QStringLiteral("-q"), QStringLiteral("80")}),
         0.1},
        {"ten bits",
         heifEnc(deepSource, QStringLiteral("deep.heic"),
                 {QStringLiteral("-b"), QStringLiteral("10"), QStringLiteral("-q"), QStringLiteral("90")}),
         0.2},
        {"av1 in heif", path(QStringLiteral("av1.heif")), 0.1},
        {"grey", heifEnc(grey, QStringLiteral("grey.heic"), {QStringLiteral("-q"), QStringLiteral("80")}),
         0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = readFileBytes(c.file);
        ASSERT_TRUE(looksLikeHeif(bytes.left(128)));
        const ProfiledPicture ours = decodeHeif(bytes);
        const QImage theirs = test::readWithHeifConvert(c.file);
        ASSERT_FALSE(theirs.isNull());
        const test::PictureDifference d = test::differenceOf(ours.picture, theirs);
        ASSERT_TRUE(d.sameSize) << ours.picture.width() << "x" << ours.picture.height();
        EXPECT_LE(d.largest, 1);
        EXPECT_LT(std::abs(d.bias), c.largestBias);
        EXPECT_TRUE(ours.iccProfile.isEmpty());
        // The size the coded stream declares, read before decoding, is the picture's.
        // The sizes the coded streams declare, read before decoding: the picture's (and the
        // alpha's), in whole coding blocks.
        const QList<QSize> coded = heifCodedSizes(bytes);
        // avifenc leaves the AV1 sequence header out of av1C.
        EXPECT_EQ(coded.isEmpty(), QLatin1String(c.name) == QLatin1String("av1 in heif"));
        for (const QSize& size : coded) {
            EXPECT_TRUE(size.width() >= 64 && size.width() < 128 && size.height() >= 48 &&
                        size.height() < 112)
                << size.width() << "x" << size.height();
        }
    }
}

// A file's ICC profile comes back beside pixels that are left in that profile's space.
TEST_F(HeifReader, GivesTheEmbeddedProfileWithoutConverting) {
    const QString profiled = source(QStringLiteral("adobe.png"),
                                    {colourSource(), QStringLiteral("-profile"), test::kAdobeRgbProfileFile});
    const QString file =
        heifEnc(profiled, QStringLiteral("adobe.heic"), {QStringLiteral("-q"), QStringLiteral("90")});
    QByteArray embedded;
    ASSERT_EQ(test::runTool(QStringLiteral("convert"), {profiled, QStringLiteral("icc:-")}, &embedded), 0);
    ASSERT_FALSE(embedded.isEmpty());

    const ProfiledPicture raw = decodeProfiledStillFile(file);
    EXPECT_EQ(raw.iccProfile, embedded);
    const test::PictureDifference d = test::differenceOf(raw.picture, test::readWithHeifConvert(file));
    ASSERT_TRUE(d.sameSize);
    EXPECT_LE(d.largest, 1);

    // The shared decode path converts through that profile to sRGB, once.
    QImage expected = raw.picture;
    ASSERT_TRUE(convertToSrgb(expected, embedded));
    const RasterResult loaded = decodeRasterFile(file);
    EXPECT_TRUE(loaded.iccProfile.isEmpty());
    EXPECT_EQ(test::differenceOf(loaded.picture, expected).largest, 0);
    EXPECT_GT(test::differenceOf(loaded.picture, raw.picture).largest, 8) << "the profile was not applied";
}

// heif-enc here writes no colour box for its nclx options, as libheif leaves it out by default:
// libheif itself is asked, as a phone does, to store the picture with colours named by code points.
void encodeWithNclx(const QImage& picture, const QString& file, int primaries, int transfer) {
    heif_context* context = heif_context_alloc();
    heif_image* image = nullptr;
    ASSERT_EQ(heif_image_create(picture.width(), picture.height(), heif_colorspace_RGB,
                                heif_chroma_interleaved_RGB, &image)
                  .code,
              heif_error_Ok);
    heif_image_add_plane(image, heif_channel_interleaved, picture.width(), picture.height(), 8);
    int stride = 0;
    uint8_t* rows = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            uint8_t* out = rows + y * stride + 3 * x;
            out[0] = uint8_t(qRed(p));
            out[1] = uint8_t(qGreen(p));
            out[2] = uint8_t(qBlue(p));
        }
    }
    heif_color_profile_nclx* nclx = heif_nclx_color_profile_alloc();
    nclx->color_primaries = heif_color_primaries(primaries);
    nclx->transfer_characteristics = heif_transfer_characteristics(transfer);
    nclx->matrix_coefficients = heif_matrix_coefficients_ITU_R_BT_601_6;
    nclx->full_range_flag = 1;
    heif_image_set_nclx_color_profile(image, nclx);
    heif_encoder* encoder = nullptr;
    ASSERT_EQ(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code,
              heif_error_Ok);
    heif_encoder_set_lossy_quality(encoder, 95);
    heif_encoding_options* options = heif_encoding_options_alloc();
    options->output_nclx_profile = nclx;
    // Left at its default, libheif leaves the colour box out for an old macOS reader.
    options->macOS_compatibility_workaround_no_nclx_profile = 0;
    ASSERT_EQ(heif_context_encode_image(context, image, encoder, options, nullptr).code, heif_error_Ok);
    ASSERT_EQ(heif_context_write_to_file(context, QFile::encodeName(file).constData()).code, heif_error_Ok);
    heif_encoding_options_free(options);
    heif_encoder_release(encoder);
    heif_nclx_color_profile_free(nclx);
    heif_image_release(image);
    heif_context_free(context);
}

// Phones name wide-gamut colours by code points (an nclx colour box) instead of a profile: a
// Display P3 HEIC and AVIF are shown with the sRGB colours they were made from.
TEST_F(HeifReader, ColoursNamedByCodePointsAreShownInSrgb) {
    const QString original = colourSource();
    const double displayP3[8] = {0.3127, 0.329, 0.680, 0.320, 0.265, 0.690, 0.150, 0.060};
    test::writeBytes(path(QStringLiteral("p3.icc")), profileFromChromaticities(displayP3));
    test::writeBytes(path(QStringLiteral("srgb.icc")), srgbProfile());
    const QString p3 =
        source(QStringLiteral("p3.png"),
               {original, QStringLiteral("-profile"), path(QStringLiteral("srgb.icc")),
                QStringLiteral("-profile"), path(QStringLiteral("p3.icc")), QStringLiteral("-strip")});
    const QString heic = path(QStringLiteral("p3.heic"));
    encodeWithNclx(test::readWithImageMagick(p3), heic, 12, 13);
    const QString avif = path(QStringLiteral("p3.avif"));
    ASSERT_EQ(
        test::runTool(QStringLiteral("avifenc"),
                      {QStringLiteral("-s"), QStringLiteral("8"), QStringLiteral("-y"), QStringLiteral("444"),
                       QStringLiteral("--min"), QStringLiteral("0"), QStringLiteral("--max"),
                       QStringLiteral("4"), QStringLiteral("--cicp"), QStringLiteral("12/13/6"), p3, avif}),
        0);
    // The profile made from the code points takes the P3 values back to the sRGB picture.
    const QImage wanted = test::readWithImageMagick(original);
    QImage p3Values = test::readWithImageMagick(p3);
    ASSERT_GT(test::differenceOf(p3Values, wanted).largest, 20) << "shown as stored, P3 values are far off";
    const QByteArray profile = profileFromCodePoints(12, 13);
    ASSERT_TRUE(convertToSrgb(p3Values, profile));
    EXPECT_LE(test::differenceOf(p3Values, wanted).largest, 4); // 8-bit P3 steps are coarser
    // Both readers name that profile, and the shared decode path applies it.
    const ProfiledPicture heicStored = decodeProfiledStillFile(heic);
    EXPECT_EQ(heicStored.iccProfile, profile);
    const QImage avifStored = decodeAvif(readFileBytes(avif));
    for (const auto& [file, stored] : {std::pair{heic, heicStored.picture}, std::pair{avif, avifStored}}) {
        SCOPED_TRACE(file.toStdString());
        QImage expected = stored;
        ASSERT_TRUE(convertToSrgb(expected, profile));
        EXPECT_EQ(test::differenceOf(decodeRasterFile(file).picture, expected).largest, 0);
    }
    // sRGB's own code points and HDR curves need no profile.
    EXPECT_TRUE(profileFromCodePoints(1, 13).isEmpty());
    EXPECT_TRUE(profileFromCodePoints(2, 2).isEmpty());
    EXPECT_TRUE(profileFromCodePoints(9, 16).isEmpty());
    EXPECT_FALSE(profileFromCodePoints(9, 13).isEmpty());
}

// The container's rotation (an irot property, added to a heif-enc file) is applied by libheif: a
// quarter turn anticlockwise, as heif-convert shows it.
TEST_F(HeifReader, AppliesTheContainersRotation) {
    const QString colour = colourSource();
    const QString plain = heifEnc(colour, QStringLiteral("plain.heic"),
                                  {QStringLiteral("-L"), QStringLiteral("-p"), QStringLiteral("chroma=444")});
    const QString turned = path(QStringLiteral("turned.heic"));
    ASSERT_EQ(
        test::runTool(QStringLiteral("python3"),
                      {test::sourceDir() + QStringLiteral("/tests/codecs/fixtures/heif/add-rotation.py"),
                       plain, turned, QStringLiteral("1")}),
        0);
    const QImage ours = decodeHeif(readFileBytes(turned)).picture;
    ASSERT_EQ(ours.size(), QSize(48, 64));
    const QImage upright = test::readWithImageMagick(colour).transformed(QTransform().rotate(-90));
    EXPECT_LE(test::differenceOf(ours, upright).largest, 2);
    EXPECT_LE(test::differenceOf(ours, test::readWithHeifConvert(turned)).largest, 1);
}

// Colour stored premultiplied (heif-enc --premultiplied-alpha) comes out straight.
TEST_F(HeifReader, PremultipliedColourComesOutStraight) {
    QImage straight(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            straight.setPixel(x, y, qRgba(200, 60 + 2 * x, 40 + 3 * y, 128 + 2 * x));
        }
    }
    QImage premultiplied = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    premultiplied.reinterpretAsFormat(QImage::Format_ARGB32);
    ASSERT_TRUE(premultiplied.save(path(QStringLiteral("pre.png"))));
    const QString file = heifEnc(path(QStringLiteral("pre.png")), QStringLiteral("pre.heic"),
                                 {QStringLiteral("-L"), QStringLiteral("-p"), QStringLiteral("chroma=444"),
                                  QStringLiteral("--premultiplied-alpha")});
    const QImage ours = decodeHeif(readFileBytes(file)).picture;
    const test::PictureDifference d = test::differenceOf(ours, straight);
    ASSERT_TRUE(d.sameSize);
    EXPECT_LE(d.largest, 3) << "premultiplied once, divided once";
}

// Damaged, truncated or oversized files are refused with a DecodeError, nothing else.
TEST_F(HeifReader, RefusesBadFiles) {
    const QByteArray good = readFileBytes(
        heifEnc(colourSource(), QStringLiteral("good.heic"), {QStringLiteral("-q"), QStringLiteral("50")}));
    QByteArray scrambled = good;
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size(); i += 7) {
        scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(32)},
        {"half", good.left(good.size() / 2)},
        {"no primary item", QByteArray("\0\0\0\x18"
                                       "ftypheic\0\0\0\0mif1heic",
                                       24)},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(decodeHeif(c.bytes), DecodeError) << c.name;
    }
    try {
        decodeHeif(scrambled); // a picture or a refusal; never a crash
    } catch (const DecodeError&) {
    }
    setPixelBudget(64 * 47);
    EXPECT_THROW(decodeHeif(good), DecodeError);
    setPixelBudget(kDefaultPixelBudget);

    // A 16 × 12 container whose HEVC stream declares 6144 × 3072 (found by the fuzzer): refused
    // before libheif spends seconds and hundreds of megabytes on it.
    const QByteArray oversized = readFileBytes(
        test::sourceDir() + QStringLiteral("/tests/codecs/fixtures/heif/coded-larger-than-container.heic"));
    QByteArray info;
    ASSERT_EQ(test::runTool(QStringLiteral("heif-info"),
                            {test::sourceDir() +
                             QStringLiteral("/tests/codecs/fixtures/heif/coded-larger-than-container.heic")},
                            &info),
              0);
    ASSERT_TRUE(info.contains("image: 16x12")) << info.constData();
    try {
        decodeHeif(oversized);
        ADD_FAILURE() << "decoded";
    } catch (const DecodeError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("6144x3072"))) << error.what();
    }
    setPixelBudget(kDefaultPixelBudget);
}

// The registry gives HEIF and JPEG XL files to the raster family, and the batch mask lists them.
TEST(HeifAndJxlRegistry, OpenedAsRasterAndListedForTheBatch) {
    const FormatRegistry registry(QStringLiteral(LUMENO_SOURCE_REGISTRY));
    for (const char* key : {".HEIC", ".HEIF", ".HIF", ".JXL"}) {
        EXPECT_EQ(registry.kindFor(QLatin1String(key)), FormatKind::Raster) << key;
    }
    const QString mask =
        core::IniFile(QStringLiteral(LUMENO_SOURCE_REGISTRY))
            .readString(QStringLiteral("BatchConverter"), QStringLiteral("Conversion"), QString());
    for (const char* glob : {"*.heic", "*.heif", "*.hif", "*.jxl"}) {
        EXPECT_TRUE(mask.split(QLatin1Char(';')).contains(QLatin1String(glob))) << glob;
    }
}

} // namespace
