#pragma once

#include "core/IniFile.h"

#include <QString>

namespace lumeno::batch {

// The [Watermark] section: one reader and one set of defaults for the batch window, the
// conversion run and the command line, so the watermark drawn is the one the window shows.

inline const QString kWatermarkSection = QStringLiteral("Watermark");

// The design text of the watermark text box, and the stored text's default.
inline const QString kDefaultWatermarkText = QStringLiteral("Lumeno 2 :: https://lumeno.okr-software.eu");
// "Default" (in any case) is the toolkit's default family.
inline const QString kDefaultFontName = QStringLiteral("Default");

// The ranges the window's boxes take; stored values outside them are read as the nearest end,
// so a run never draws what the window cannot show.
inline constexpr int kLeastFontSize = 3;
inline constexpr int kMostFontSize = 600;
inline constexpr int kMostTextPosition = 20000;  // from 0
inline constexpr int kMostPictureOffset = 20000; // either way

// The text watermark's stored values (everything but the on/off toggle); the defaults are those
// of an empty section.
struct TextWatermark {
    QString text = kDefaultWatermarkText;
    QString fontName = kDefaultFontName;
    int size = 12;   // em height in pixels on the output picture
    int color = 255; // 0x00BBGGRR: red
    bool bold = false;
    bool italic = false;
    bool underline = false; // shown by the window only; runs never draw it
    int x = 5;
    int y = 5;
};

// Where the picture watermark goes: an anchor and offsets added to it.
struct PictureWatermarkPlacement {
    int anchor = 0; // 0 top left, 1 bottom left, 2 centre, 3 top right, 4 bottom right
    int x = 5;
    int y = 5;
};

// The whole section.
struct WatermarkSettings {
    bool textEnabled = false;
    bool imageEnabled = false;
    QString imagePath;
    TextWatermark text;
    PictureWatermarkPlacement picture;
};

// Reads the section; a missing key or one that does not parse is the default above, an anchor
// outside 0–4 is top left.
WatermarkSettings readWatermarkSettings(const core::IniFile& cfg);

// The converter settings OK's watermark keys (the anchor only when `anchor` is 0–4). Changes
// memory; the caller saves.
void writeWatermarkSettings(core::IniFile& cfg, const WatermarkSettings& watermark, int anchor);

// The font dialog OK: face name, size and the three styles.
void writeFontSettings(core::IniFile& cfg, const TextWatermark& font);

} // namespace lumeno::batch
