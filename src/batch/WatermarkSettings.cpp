/*
 * Moves the watermark choices between the settings file's section and a plain struct. Reading
 * takes its fallbacks from a default-constructed struct and forces the font size, positions and
 * anchor into range, so callers get usable numbers from a hand-edited file. Writing is split in
 * two, one function for the converter settings and one for the font choice; neither checks ranges,
 * which is left to the next read.
 */
#include "WatermarkSettings.h"

#include <algorithm>

namespace lumeno::batch {

// The fallbacks are the structs' member initialisers, so changing one there changes what an empty
// section reads as.
WatermarkSettings readWatermarkSettings(const core::IniFile& cfg) {
    const QString& s = kWatermarkSection;
    const WatermarkSettings defaults;
    const TextWatermark& t = defaults.text;
    const PictureWatermarkPlacement& p = defaults.picture;
    // The fallback goes through the clamp too, so a default outside its range would be moved to
    // the nearest end. A stored TextFontSize of 1000 reads as 600, and 0 reads as 3.
    auto integer = [&](const char* key, int fallback, int least, int most) {
        return std::clamp(cfg.readInteger(s, QLatin1String(key), fallback), least, most);
    };
    WatermarkSettings w;
    w.textEnabled = cfg.readBool(s, QStringLiteral("TextWEnabled"), defaults.textEnabled);
    w.imageEnabled = cfg.readBool(s, QStringLiteral("ImageWEnabled"), defaults.imageEnabled);
    w.imagePath = cfg.readString(s, QStringLiteral("ImagePath"), defaults.imagePath);
    w.text.text = cfg.readString(s, QStringLiteral("TextString"), t.text);
    w.text.fontName = cfg.readString(s, QStringLiteral("TextFontName"), t.fontName);
    w.text.size = integer("TextFontSize", t.size, kLeastFontSize, kMostFontSize);
    w.text.color = cfg.readInteger(s, QStringLiteral("TextFontColor"), t.color);
    w.text.bold = cfg.readBool(s, QStringLiteral("TextFontStyleBold"), t.bold);
    w.text.italic = cfg.readBool(s, QStringLiteral("TextFontStyleItalic"), t.italic);
    w.text.underline = cfg.readBool(s, QStringLiteral("TextFontStyleUnderline"), t.underline);
    w.text.x = integer("TextPositionX", t.x, 0, kMostTextPosition);
    w.text.y = integer("TextPositionY", t.y, 0, kMostTextPosition);
    w.picture.x = integer("ImagePositionX", p.x, -kMostPictureOffset, kMostPictureOffset);
    w.picture.y = integer("ImagePositionY", p.y, -kMostPictureOffset, kMostPictureOffset);
    w.picture.anchor = cfg.readInteger(s, QStringLiteral("ImageBasePosition"), p.anchor);
    // A wrong anchor is not clamped like the numbers above: 7 becomes 0 (top left), not the
    // nearest end 4, because anchors are choices and not amounts.
    if (w.picture.anchor < 0 || w.picture.anchor > 4) {
        w.picture.anchor = 0;
    }
    return w;
}

// The anchor comes from the parameter; watermark.picture.anchor is not looked at. The font name
// and styles are left to writeFontSettings, but both functions write TextFontSize, so the later
// call decides the size.
void writeWatermarkSettings(core::IniFile& cfg, const WatermarkSettings& watermark, int anchor) {
    const QString& w = kWatermarkSection;
    cfg.writeInteger(w, QStringLiteral("TextFontSize"), watermark.text.size);
    cfg.writeString(w, QStringLiteral("TextString"), watermark.text.text);
    cfg.writeBool(w, QStringLiteral("TextWEnabled"), watermark.textEnabled);
    cfg.writeInteger(w, QStringLiteral("TextFontColor"), watermark.text.color);
    cfg.writeInteger(w, QStringLiteral("TextPositionX"), watermark.text.x);
    cfg.writeInteger(w, QStringLiteral("TextPositionY"), watermark.text.y);
    cfg.writeBool(w, QStringLiteral("ImageWEnabled"), watermark.imageEnabled);
    cfg.writeString(w, QStringLiteral("ImagePath"), watermark.imagePath);
    cfg.writeInteger(w, QStringLiteral("ImagePositionX"), watermark.picture.x);
    cfg.writeInteger(w, QStringLiteral("ImagePositionY"), watermark.picture.y);
    // With an anchor such as -1 the key is not touched, so an anchor stored earlier stays in
    // force.
    if (anchor >= 0 && anchor <= 4) {
        cfg.writeInteger(w, QStringLiteral("ImageBasePosition"), anchor);
    }
}

void writeFontSettings(core::IniFile& cfg, const TextWatermark& font) {
    const QString& w = kWatermarkSection;
    cfg.writeString(w, QStringLiteral("TextFontName"), font.fontName);
    cfg.writeInteger(w, QStringLiteral("TextFontSize"), font.size);
    cfg.writeBool(w, QStringLiteral("TextFontStyleBold"), font.bold);
    cfg.writeBool(w, QStringLiteral("TextFontStyleItalic"), font.italic);
    cfg.writeBool(w, QStringLiteral("TextFontStyleUnderline"), font.underline);
}

} // namespace lumeno::batch
