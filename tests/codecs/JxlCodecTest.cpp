// JPEG XL files made by libjxl's cjxl read by our reader against djxl's decode of the same file,
// and files our writer made read back by djxl and ExifTool.
#include "imaging/codecs/JxlCodec.h"

#include "IndependentDecoders.h"
#include "PictureDifference.h"
#include "core/IniFile.h"
#include "imaging/ColourConversion.h"
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/OutputFormats.h"
#include "imaging/PictureLimits.h"
#include "imaging/RasterLoader.h"
#include "support/TestFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;

namespace {

// GoogleTest builds a new fixture for each test, so each has its own directory and file names can
// repeat between tests. The helpers record a failed tool and still return the path, so a later
// failure on a missing file may only be a consequence.
class JxlCodec : public testing::Test {
protected:
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // `convert ARGS out`, out last; returns out.
    QString convert(const QStringList& args, const QString& name) const {
        // EXPECT, since the ASSERT macros return without a value and do not compile in a function
        // that returns a QString.
        const QString out = path(name);
        EXPECT_EQ(test::runTool(QStringLiteral("convert"), args + QStringList{out}), 0) << name.toStdString();
        return out;
    }
    QString colourSource() const { return test::writeColourGradients(path(QStringLiteral("colour.png"))); }
    QString cjxl(const QString& input, const QString& name, const QStringList& options) const {
        const QString out = path(name);
        EXPECT_EQ(test::runTool(QStringLiteral("cjxl"), QStringList{input, out} + options), 0)
            << name.toStdString();
        return out;
    }
    QByteArray profileOf(const QString& file) const {
        QByteArray icc;
        EXPECT_EQ(test::runTool(QStringLiteral("convert"), {file, QStringLiteral("icc:-")}, &icc), 0);
        return icc;
    }
};

// cjxl's files as djxl decodes them: lossless (also equal to the source), lossy, alpha, 16 bits
// rounded to 8 (mean difference near 0, where truncation would sit near −0.5), a JPEG turned by
// its orientation, a grey picture, and an animation's first frame.
TEST_F(JxlCodec, ReadsAsDjxlDoes) {
    const QString colour = colourSource();
    // The grey gradient becomes the opacity: opaque in the top row, fading to fully transparent at
    // the bottom. Its own alpha is switched off first so that CopyOpacity takes the brightness.
    const QString alpha =
        convert({colour, QStringLiteral("("), QStringLiteral("-size"), QStringLiteral("64x48"),
                 QStringLiteral("gradient:white-black"), QStringLiteral(")"), QStringLiteral("-alpha"),
                 QStringLiteral("off"), QStringLiteral("-compose"), QStringLiteral("CopyOpacity"),
                 QStringLiteral("-composite"), QStringLiteral("-depth"), QStringLiteral("8"),
                 QStringLiteral("-strip")},
                QStringLiteral("alpha.png"));
    const QString deep = path(QStringLiteral("deep.png"));
    // The source has only 8-bit levels. Blurring it at 16 bits makes values between them, which
    // are what tell rounding from truncation; `PNG48:` keeps 16 bits per channel in the file.
    ASSERT_EQ(
        test::runTool(QStringLiteral("convert"),
                      {colour, QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("-blur"),
                       QStringLiteral("0x3"), QStringLiteral("-strip"), QStringLiteral("PNG48:") + deep}),
        0);
    const QString jpeg =
        convert({colour, QStringLiteral("-quality"), QStringLiteral("92")}, QStringLiteral("turned.jpg"));
    // The `#` makes ExifTool take 6 as the raw number. The value means a quarter turn clockwise
    // for display, so the 64 × 48 pixels stay as stored and the reader must return 48 × 64. The
    // tag has to be in place before cjxl reads the JPEG in the table below.
    ASSERT_EQ(test::runTool(QStringLiteral("exiftool"),
                            {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                             QStringLiteral("-Orientation#=6"), jpeg}),
              0);
    // The two frames differ, the second having transparency, so returning the wrong one shows up
    // in the comparison.
    const QString gif =
        convert({QStringLiteral("-delay"), QStringLiteral("10"), colour, alpha}, QStringLiteral("two.gif"));
    const QString grey = convert({colour, QStringLiteral("-colorspace"), QStringLiteral("Gray"),
                                  QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("-strip")},
                                 QStringLiteral("grey.png"));

    // cjxl runs while this table is being filled, so all the files exist before the loop starts.
    // `largestBias` limits the absolute mean of the signed difference; it is tightest where the
    // coding is lossless at 8 bits.
    const struct {
        const char* name;
        QString file;
        QSize size;
        double largestBias;
    } cases[] = {
        {"lossless",
         cjxl(colour, QStringLiteral("lossless.jxl"), {QStringLiteral("-d"), QStringLiteral("0")}),
         {64, 48},
         0.01},
        {"lossy",
         cjxl(colour, QStringLiteral("lossy.jxl"), {QStringLiteral("-d"), QStringLiteral("1.5")}),
         {64, 48},
         0.1},
        {"alpha",
         cjxl(alpha, QStringLiteral("alpha.jxl"), {QStringLiteral("-d"), QStringLiteral("1")}),
         {64, 48},
         0.1},
        {"sixteen bits",
         cjxl(deep, QStringLiteral("deep.jxl"), {QStringLiteral("-d"), QStringLiteral("0")}),
         {64, 48},
         0.2},
        {"orientation 6", cjxl(jpeg, QStringLiteral("turned.jxl"), {}), {48, 64}, 0.1},
        {"grey",
         cjxl(grey, QStringLiteral("grey.jxl"), {QStringLiteral("-d"), QStringLiteral("1")}),
         {64, 48},
         0.1},
        {"animation",
         cjxl(gif, QStringLiteral("two.jxl"), {QStringLiteral("-d"), QStringLiteral("0")}),
         {64, 48},
         0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = readFileBytes(c.file);
        // The signature must be recognisable from the first 128 bytes, without the rest of the
        // file.
        ASSERT_TRUE(looksLikeJxl(bytes.left(128)));
        const ProfiledPicture ours = decodeJxl(bytes);
        EXPECT_EQ(ours.picture.size(), c.size);
        EXPECT_TRUE(ours.iccProfile.isEmpty()) << "sRGB needs no profile";
        const test::PictureDifference d = test::differenceOf(ours.picture, test::readWithDjxl(c.file));
        ASSERT_TRUE(d.sameSize);
        // One level of difference is allowed for rounding. That alone would let a reader pass that
        // always truncates, since it is never more than one level off; its mean of about −0.5 then
        // fails the bias limit of 0.2 for sixteen bits.
        EXPECT_LE(d.largest, 1);
        EXPECT_LT(std::abs(d.bias), c.largestBias);
    }
    // Measured against the source PNG instead of djxl's output, so an error that both decoders had
    // in common would still be seen.
    const test::PictureDifference exact =
        test::differenceOf(decodeJxl(readFileBytes(path(QStringLiteral("lossless.jxl")))).picture,
                           test::readWithImageMagick(colour));
    EXPECT_EQ(exact.largest, 0);
}

// A profile other than sRGB: kept pixels come with the file's own profile; XYB-coded pixels
// whose original is an arbitrary profile are asked for in sRGB, as djxl gives them when told to.
TEST_F(JxlCodec, GivesTheProfileOfTheDecodedPixels) {
    // The source was stripped of profiles, so `-profile` only attaches this one and leaves the
    // sample values as they are.
    const QString adobe = convert({colourSource(), QStringLiteral("-profile"), test::kAdobeRgbProfileFile},
                                  QStringLiteral("adobe.png"));
    const QByteArray embedded = profileOf(adobe);
    // With an empty profile here, the comparison below would also pass for a reader that drops
    // profiles.
    ASSERT_FALSE(embedded.isEmpty());

    const QString lossless =
        cjxl(adobe, QStringLiteral("adobe-lossless.jxl"), {QStringLiteral("-d"), QStringLiteral("0")});
    const ProfiledPicture kept = decodeProfiledStillFile(lossless);
    EXPECT_EQ(kept.iccProfile, embedded);
    EXPECT_EQ(test::differenceOf(kept.picture, test::readWithImageMagick(adobe)).largest, 0)
        << "the pixels are not converted";
    // The shared decode path converts through that profile to sRGB, once.
    QImage expected = kept.picture;
    // The expected picture starts from the unconverted pixels and goes through the profile once. A
    // decode path that skipped the conversion or did it twice would differ from it.
    ASSERT_TRUE(convertToSrgb(expected, embedded));
    const RasterResult shown = decodeRasterFile(lossless);
    // The pixels are sRGB by now; a profile still attached would have a later stage convert them
    // again.
    EXPECT_TRUE(shown.iccProfile.isEmpty());
    EXPECT_EQ(test::differenceOf(shown.picture, expected).largest, 0);

    // Distance 1 makes cjxl code the colours in XYB, unlike distance 0 above, which keeps the
    // original samples.
    const QString lossy =
        cjxl(adobe, QStringLiteral("adobe-lossy.jxl"), {QStringLiteral("-d"), QStringLiteral("1")});
    const ProfiledPicture xyb = decodeProfiledStillFile(lossy);
    EXPECT_TRUE(xyb.iccProfile.isEmpty());
    const QString srgb = path(QStringLiteral("adobe-lossy-srgb.png"));
    // The colour space string asks djxl for RGB with D65 white, sRGB primaries, relative intent
    // and the sRGB transfer curve. Without it djxl might choose another output space and the
    // pixels could not be compared.
    ASSERT_EQ(test::runTool(QStringLiteral("djxl"),
                            {lossy, srgb, QStringLiteral("--color_space=RGB_D65_SRG_Rel_SRG")}),
              0);
    const test::PictureDifference d = test::differenceOf(xyb.picture, test::readRoundedWithImageMagick(srgb));
    ASSERT_TRUE(d.sameSize);
    EXPECT_LE(d.largest, 1);
}

// Our writer: lossless gives every pixel and its alpha back through djxl; lossy stays close and a
// lower quality makes a smaller file.
TEST_F(JxlCodec, WritesLosslessAndLossyFilesDjxlReads) {
    // The top row gets a different colour and alpha in each pixel, from fully transparent at x = 0
    // to alpha 235 at x = 47. The factor 5 keeps 47 · 5 = 235 within a byte.
    QImage picture = test::cornerPicture(48, 32);
    for (int x = 0; x < 48; ++x) {
        picture.setPixel(x, 0, qRgba(x * 5, 255 - x * 5, 77, x * 5));
    }
    const QString lossless = path(QStringLiteral("lossless.jxl"));
    encodeJxl(picture, lossless, JxlOptions{90, true});
    // The read back goes through 16 bits yet adds no error: 77 is widened to 77 · 257 = 19789 and
    // rounds to 77 again. A difference of exactly 0 can therefore be demanded.
    EXPECT_EQ(test::differenceOf(test::readWithDjxl(lossless), picture).largest, 0);
    EXPECT_EQ(test::differenceOf(decodeJxl(readFileBytes(lossless)).picture, picture).largest, 0);

    const QImage photo = test::readWithImageMagick(colourSource());
    // The same picture at qualities 95 and 30, so that only the quality can account for the
    // difference in size.
    const QByteArray high = encodeJxlBytes(photo, JxlOptions{95, false});
    const QByteArray low = encodeJxlBytes(photo, JxlOptions{30, false});
    EXPECT_LT(low.size(), high.size());
    test::writeBytes(path(QStringLiteral("high.jxl")), high);
    const test::PictureDifference d =
        test::differenceOf(test::readWithDjxl(path(QStringLiteral("high.jxl"))), photo);
    ASSERT_TRUE(d.sameSize);
    // The two limits work together: single pixels may be off by up to 16 levels, but the average
    // must stay below 1.5, so a shift of the whole picture is not accepted.
    EXPECT_LE(d.largest, 16) << "as cjxl at the same quality";
    EXPECT_LT(d.meanAbsolute, 1.5);

    // Through the output table with the options stored in the settings.
    const QString cfg = path(QStringLiteral("Lumeno2.cfg"));
    // Only the Lossless key is written, so the quality of 90 expected below has to come from the
    // default for a missing key. The settings file lies in the test's own directory.
    core::IniWriteBool(QStringLiteral("Format_JXL"), QStringLiteral("Lossless"), true, cfg);
    const FormatOptions stored = readFormatOptions(core::IniFile(cfg));
    EXPECT_TRUE(stored.jxlLossless);
    EXPECT_EQ(stored.jxlQuality, 90);
    encodeByName(QStringLiteral("jxl"), picture, path(QStringLiteral("table.jxl")), stored);
    // No difference at all shows that the stored flag reached the encoder through the table.
    EXPECT_EQ(test::differenceOf(test::readWithDjxl(path(QStringLiteral("table.jxl"))), picture).largest, 0);
}

// EXIF and XMP go into boxes ExifTool reads, the profile into the codestream our reader returns.
TEST_F(JxlCodec, WritesExifXmpAndProfile) {
    // This small JPEG is only a carrier: ExifTool writes the tags into it and then hands back the
    // finished EXIF block, so the test need not build one by hand.
    const QString jpeg = convert({QStringLiteral("-size"), QStringLiteral("8x8"), QStringLiteral("xc:gray")},
                                 QStringLiteral("tagged.jpg"));
    ASSERT_EQ(test::runTool(QStringLiteral("exiftool"),
                            {QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                             QStringLiteral("-Make=Lumeno Optics"), QStringLiteral("-Model=LX 2"),
                             QStringLiteral("-DateTimeOriginal=2024:05:06 07:08:09"), jpeg}),
              0);
    QByteArray exif;
    ASSERT_EQ(test::runTool(QStringLiteral("exiftool"), {QStringLiteral("-b"), QStringLiteral("-Exif"), jpeg},
                            &exif),
              0);
    // The extracted block starts directly with the TIFF byte order mark, II or MM, and so has no
    // "Exif" prefix yet. The loop below relies on that when it adds one.
    ASSERT_TRUE(exif.startsWith("II") || exif.startsWith("MM"));
    const QByteArray xmp =
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about=''"
        " xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:creator><rdf:Seq><rdf:li>Ada "
        "Pixel</rdf:li></rdf:Seq>"
        "</dc:creator></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>";
    const QByteArray icc = test::readBytes(test::kAdobeRgbProfileFile);

    // Each pass changes two things, the coding mode and the form of the EXIF block, and both forms
    // must give the same tags. The prefix is built with its length of 6 because a plain C string
    // would end at the first zero byte.
    for (const bool lossless : {false, true}) {
        SCOPED_TRACE(lossless ? "lossless" : "lossy");
        const QString out =
            path(lossless ? QStringLiteral("meta-lossless.jxl") : QStringLiteral("meta-lossy.jxl"));
        // The EXIF block as JPEG carries it, with its "Exif\0\0" prefix, for the lossless one.
        encodeJxl(test::cornerPicture(32, 24), out, JxlOptions{90, lossless},
                  JxlMetadata{lossless ? QByteArray("Exif\0\0", 6) + exif : exif, xmp, icc});
        QByteArray tags;
        ASSERT_EQ(test::runTool(QStringLiteral("exiftool"),
                                {QStringLiteral("-s3"), QStringLiteral("-Make"), QStringLiteral("-Model"),
                                 QStringLiteral("-DateTimeOriginal"), QStringLiteral("-XMP-dc:Creator"), out},
                                &tags),
                  0);
        // `-s3` prints bare values, one per line, in the order asked for. A tag that is missing
        // leaves no line, so comparing the whole list catches absent values as well as wrong ones.
        EXPECT_EQ(QString::fromUtf8(tags).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                  (QStringList{QStringLiteral("Lumeno Optics"), QStringLiteral("LX 2"),
                               QStringLiteral("2024:05:06 07:08:09"), QStringLiteral("Ada Pixel")}));
        // The profile must come back byte for byte in both modes, including the lossy one.
        EXPECT_EQ(decodeJxl(readFileBytes(out)).iccProfile, icc);
    }
}

// Damaged, truncated or oversized files are refused with a DecodeError.
TEST_F(JxlCodec, RefusesBadFiles) {
    // A valid file to start from: the shortened cases are cut from it, and the pixel budget check
    // needs a file that has no other reason to be refused.
    const QByteArray good = readFileBytes(
        cjxl(colourSource(), QStringLiteral("good.jxl"), {QStringLiteral("-d"), QStringLiteral("1")}));
    // Two bytes are the full signature of a bare codestream, with nothing after it. The container
    // case is a 12-byte signature box and a 20-byte ftyp box, together the 32 bytes given as the
    // length, which is needed because the data contains zero bytes.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"signature only", good.left(2)},
        {"half", good.left(good.size() / 2)},
        {"container without codestream", QByteArray("\0\0\0\x0cJXL \r\n\x87\n\0\0\0\x14"
                                                    "ftypjxl \0\0\0\0jxl ",
                                                    32)},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(decodeJxl(c.bytes), DecodeError) << c.name;
    }
    // One row too few: the budget is 64 · 47 = 3008 pixels and the picture has 64 · 48 = 3072.
    setPixelBudget(64 * 47);
    EXPECT_THROW(decodeJxl(good), DecodeError);
    // The budget outlives this test, so it has to be put back or later tests in the same process
    // would run with the small one. EXPECT_THROW above carries on after a failure, so this line is
    // still reached.
    setPixelBudget(kDefaultPixelBudget);
}

} // namespace
