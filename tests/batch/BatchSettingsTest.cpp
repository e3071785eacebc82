/*
 * Checks how the batch settings are read from and written to an ini store, and how output formats
 * are looked up. The settings tests build the store from text in memory: an empty one yields the
 * defaults, one with entries shows which keys a write leaves alone. The format tests go through
 * the table by index, name and extension, then check that a quality override changes one member of
 * FormatOptions at most.
 */
#include "batch/BatchSettings.h"

#include "imaging/OutputFormats.h"

#include <gtest/gtest.h>

namespace lumeno::batch {
namespace {

TEST(BatchSettings, EmptySectionsReadAsTheWindowsDefaults) {
    const core::IniFile empty = core::IniFile::fromText(QString());

    const BatchModeSettings mode = readModeForWindow(empty);
    EXPECT_EQ(mode.batchMode, 1);
    EXPECT_EQ(mode.renameMode, 50);
    EXPECT_EQ(mode.renameScheme, 0);
    EXPECT_EQ(mode.customCommand, QStringLiteral(" "));
    EXPECT_EQ(mode.numericStart, 0);
    EXPECT_EQ(mode.numericIncrement, 1);
    EXPECT_EQ(mode.formatIndex, 1);
    // A run reads the format through its own function, which has to agree with the window's
    // default; index 1 is jpg in the table checked below.
    EXPECT_EQ(readFormatIndexForRun(empty), 1);

    const ResizeOptions resize = readResizeForWindow(empty);
    EXPECT_EQ(resize.mode, 1);
    for (int v : {resize.width, resize.height, resize.longSide, resize.shortSide, resize.percentWidth,
                  resize.percentHeight}) {
        EXPECT_EQ(v, 100);
    }
    EXPECT_FALSE(resize.keepAspect);

    // One set of watermark defaults, the window's, for the window and every run.
    const WatermarkSettings window = readWatermarkSettings(empty);
    EXPECT_EQ(window.text.text, kDefaultWatermarkText);
    EXPECT_TRUE(kDefaultWatermarkText.startsWith(QStringLiteral("Lumeno 2 :: ")));
    EXPECT_EQ(window.text.fontName, QStringLiteral("Default"));
    EXPECT_EQ(window.text.size, 12);
    // Colours are stored with red in the low byte and blue in the high one, so 255 is pure red.
    EXPECT_EQ(window.text.color, 255);
    EXPECT_EQ(window.text.x, 5);
    EXPECT_EQ(window.text.y, 5);
    EXPECT_FALSE(window.textEnabled);
    EXPECT_FALSE(window.imageEnabled);
    EXPECT_TRUE(window.imagePath.isEmpty());
    EXPECT_EQ(window.picture.x, 5);
    EXPECT_EQ(window.picture.y, 5);
    EXPECT_EQ(window.picture.anchor, 0);
    EXPECT_FALSE(mode.skipUnreadable);

    // The second argument is the folder to use when the section holds no input path.
    const OrganizeSettings organize = readOrganizeForWindow(empty, QStringLiteral("/home/u/Pictures/"));
    EXPECT_EQ(organize.inputPath, QStringLiteral("/home/u/Pictures/"));
    EXPECT_FALSE(organize.includeSubDirs);
    EXPECT_FALSE(organize.copyFiles);

    const imaging::FormatOptions encoder = imaging::readFormatOptions(empty);
    EXPECT_EQ(encoder.jpegQuality, 100);
    EXPECT_EQ(encoder.webpQuality, 100);
    EXPECT_TRUE(encoder.pnmBinary);
    EXPECT_EQ(encoder.jngQuality, 90) << "a JNG written before its dialog was confirmed";
    EXPECT_EQ(encoder.mngQuality, 90);
}

TEST(BatchSettings, ConverterOkSkipsModeAndAnchorWhenNoneIsSelected) {
    core::IniFile cfg = core::IniFile::fromText(
        QStringLiteral("[BatchConverter]\nBatch_Resize_Mode=3\n[Watermark]\nImageBasePosition=4\n"));
    ResizeOptions resize;
    resize.mode = 0;
    resize.width = 640;
    WatermarkSettings w;
    w.text.text = QStringLiteral("mine");
    w.text.color = 0x201717;
    // Mode 0 and anchor -1 mean that nothing is selected. Their two keys are left alone, so the 3
    // and the 4 from the text above survive, while the width of 640 is written beside them.
    writeConverterSettings(cfg, resize, w, -1);
    EXPECT_EQ(cfg.readInteger(kBatchSection, QStringLiteral("Batch_Resize_Mode"), 0), 3);
    EXPECT_EQ(cfg.readInteger(kWatermarkSection, QStringLiteral("ImageBasePosition"), 0), 4);
    EXPECT_EQ(cfg.readInteger(kBatchSection, QStringLiteral("Batch_Resize_Width"), 0), 640);
    EXPECT_EQ(readWatermarkSettings(cfg).text.text, QStringLiteral("mine"));
    EXPECT_EQ(readWatermarkSettings(cfg).text.color, 0x201717);

    resize.mode = 2;
    // With a mode and an anchor selected, the same call replaces both stored values.
    writeConverterSettings(cfg, resize, w, 1);
    EXPECT_EQ(cfg.readInteger(kBatchSection, QStringLiteral("Batch_Resize_Mode"), 0), 2);
    EXPECT_EQ(cfg.readInteger(kWatermarkSection, QStringLiteral("ImageBasePosition"), 0), 1);
}

TEST(OutputFormats, TableByIndexNameAndExtension) {
    const char* const names[] = {"bmp",  "jpg", "png", "pcx", "ppm", "tif", "tga", "webp",
                                 "avif", "pbm", "pgm", "mng", "dds", "jng", "jxl"};
    // The list above needs a name for each index below kBatchFormatCount, in table order; a format
    // added to the table needs one here too, or names[i] reads past the end.
    for (int i = 0; i < imaging::kBatchFormatCount; ++i) {
        ASSERT_NE(imaging::batchFormat(i), nullptr);
        EXPECT_STREQ(imaging::batchFormat(i)->name, names[i]);
        EXPECT_EQ(QLatin1Char('.') + QLatin1String(names[i]),
                  QLatin1String(imaging::batchFormat(i)->extension));
        EXPECT_EQ(imaging::batchFormatIndex(QLatin1String(names[i])), i);
        // A format can also be given by its index as text, so "7" and "webp" find the same entry.
        EXPECT_EQ(imaging::batchFormatIndex(QString::number(i)), i);
    }
    EXPECT_STREQ(imaging::batchFormat(1)->batchCaption, "JPG - JPEG");
    EXPECT_STREQ(imaging::batchFormat(7)->batchCaption, "Webp");
    // Valid indexes run from 0 to 14; the look-up answers null on either side of that range.
    EXPECT_EQ(imaging::batchFormat(-1), nullptr);
    EXPECT_STREQ(imaging::batchFormat(14)->batchCaption, "JXL - JPEG XL");
    EXPECT_EQ(imaging::batchFormat(15), nullptr);
    // The look-up ignores case, accepts a leading dot and knows the long spellings, so ".TIFF"
    // finds tif at index 5.
    EXPECT_EQ(imaging::batchFormatIndex(QStringLiteral("JPEG")), 1);
    EXPECT_EQ(imaging::batchFormatIndex(QStringLiteral(".TIFF")), 5);
    EXPECT_EQ(imaging::batchFormatIndex(QStringLiteral("gif")), -1) << "GIF exists only in save-as";
    // A number counts only inside the table, and 15 is one past its last entry.
    EXPECT_EQ(imaging::batchFormatIndex(QStringLiteral("15")), -1);
}

// --quality reaches the chosen format's own quality and no other option.
TEST(OutputFormats, QualityOverrideGoesToTheChosenFormatOnly) {
    using imaging::FormatOptions;
    const struct {
        const char* format;
        // A pointer to member names the field without an object; it is applied to expected below.
        int FormatOptions::*quality; // nullptr: the format has none
    } cases[] = {
        {"jpg", &FormatOptions::jpegQuality},
        {"webp", &FormatOptions::webpQuality},
        {"mng", &FormatOptions::mngQuality},
        {"jng", &FormatOptions::jngQuality},
        {"jxl", &FormatOptions::jxlQuality},
        {"png", nullptr},
        {"ppm", nullptr},
        {"avif", nullptr},
        {"gif", nullptr},
        {"pnm", nullptr},
    };
    for (const auto& c : cases) {
        // This look-up knows more names than the batch table: gif and pnm must be found here
        // although neither is among the 15 batch names.
        const imaging::OutputFormat* format = imaging::findOutputFormat(QLatin1String(c.format));
        ASSERT_NE(format, nullptr) << c.format;
        FormatOptions options;
        imaging::overrideQuality(options, *format, 42);
        // Both objects start from the same defaults and are compared as a whole, so a change to
        // any other option fails the case as well.
        FormatOptions expected;
        if (c.quality) {
            expected.*c.quality = 42;
        }
        EXPECT_EQ(options, expected) << c.format;
    }
}

} // namespace
} // namespace lumeno::batch
