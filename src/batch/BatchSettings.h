#pragma once

#include "core/IniFile.h"

#include <QString>

namespace lumeno::batch {

// Settings of the batch window in the main settings file. Several keys have two defaults: the
// one the window shows when it fills its controls, and the one a conversion run uses when it
// reads the key itself. Both are kept here, side by side.

inline const QString kBatchSection = QStringLiteral("BatchConverter");

// Whether converted files keep the source's EXIF, XMP, IPTC and colour profile (on by default;
// the command line's --strip drops them), and whether the profile stays the source's with its
// pixels unconverted instead of becoming sRGB.
inline const QString kKeepMetadataKey = QStringLiteral("Batch_KeepMetadata");
inline const QString kKeepSourceProfileKey = QStringLiteral("Batch_KeepSourceProfile");
inline const QString kOrganizeSection = QStringLiteral("BatchConverter_Organize");
inline const QString kWatermarkSection = QStringLiteral("Watermark");

// The design text of the watermark text box, and the stored text's default on both sides.
inline const QString kDefaultWatermarkText = QStringLiteral("Lumeno 2 :: https://lumeno.okr-software.eu");

// The font name a run reads when none is stored: the toolkit's own default family.
inline const QString kRunDefaultFontName = QStringLiteral("default");
inline const QString kWindowDefaultFontName = QStringLiteral("Default");

enum class ResizeMode { WidthHeight = 1, LongSide = 2, ShortSide = 3, Percent = 4 };

// The resize choice as the window holds it; defaults are the window's.
struct ResizeOptions {
    int mode = 1; // ResizeMode value 1–4; another value resizes nothing
    int width = 100;
    int height = 100;
    int longSide = 100;
    int shortSide = 100;
    int percentWidth = 100;
    int percentHeight = 100;
    bool keepAspect = false;
};

// The text watermark's stored values (everything but the on/off toggle).
struct TextWatermark {
    QString text;
    QString fontName;
    int size = 0;  // em height in pixels on the output picture
    int color = 0; // 0x00BBGGRR
    bool bold = false;
    bool italic = false;
    bool underline = false; // shown by the window only; runs never draw it
    int x = 0;
    int y = 0;
};

// Where the picture watermark goes: an anchor and offsets added to it.
struct PictureWatermarkPlacement {
    int anchor = 0; // 0 top left, 1 bottom left, 2 centre, 3 top right, 4 bottom right
    int x = 5;
    int y = 5;
};

// The whole Watermark section as the window fills its controls (window defaults).
struct WatermarkWindowSettings {
    bool textEnabled = false;
    bool imageEnabled = false;
    QString imagePath;
    TextWatermark text;
    PictureWatermarkPlacement picture;
};

// The keys of [BatchConverter] other than the resize ones, window defaults.
struct BatchModeSettings {
    int batchMode = 1;
    int renameMode = 50;
    int renameScheme = 0;
    QString customCommand = QStringLiteral(" ");
    int numericStart = 0;
    int numericIncrement = 1;
    int formatIndex = 1;
};

struct OrganizeSettings {
    QString inputPath;
    bool includeSubDirs = false;
    bool copyFiles = false;
};

// The run's default for ImageFormat_Save (the same as the window's).
inline constexpr int kDefaultFormatIndex = 1;

ResizeOptions readResizeForWindow(const core::IniFile& cfg);
BatchModeSettings readModeForWindow(const core::IniFile& cfg);
WatermarkWindowSettings readWatermarkForWindow(const core::IniFile& cfg);
// `picturesFolder` (with its trailing separator) is the input folder's default.
OrganizeSettings readOrganizeForWindow(const core::IniFile& cfg, const QString& picturesFolder);

// What a conversion run reads per entry (run defaults: 18 px, black, at (12, 12), "default").
TextWatermark readTextWatermarkForRun(const core::IniFile& cfg);
PictureWatermarkPlacement readPictureWatermarkForRun(const core::IniFile& cfg);
int readFormatIndexForRun(const core::IniFile& cfg);

// The converter settings OK: the resize keys (mode only when 1–4), then the watermark keys
// (the anchor only when `anchor` is 0–4). Changes memory; the caller saves.
void writeConverterSettings(core::IniFile& cfg, const ResizeOptions& resize,
                            const WatermarkWindowSettings& watermark, int anchor);

// The font dialog OK: face name, size and the three styles.
void writeFontSettings(core::IniFile& cfg, const TextWatermark& font);

void writeOrganizeSettings(core::IniFile& cfg, const OrganizeSettings& organize);

} // namespace lumeno::batch
