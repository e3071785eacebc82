#include "BatchSettings.h"

namespace lumeno::batch {

ResizeOptions readResizeForWindow(const core::IniFile& cfg) {
    const QString& s = kBatchSection;
    ResizeOptions r;
    r.mode = cfg.readInteger(s, QStringLiteral("Batch_Resize_Mode"), 1);
    r.width = cfg.readInteger(s, QStringLiteral("Batch_Resize_Width"), 100);
    r.height = cfg.readInteger(s, QStringLiteral("Batch_Resize_Height"), 100);
    r.longSide = cfg.readInteger(s, QStringLiteral("Batch_Resize_Long"), 100);
    r.shortSide = cfg.readInteger(s, QStringLiteral("Batch_Resize_Short"), 100);
    r.percentWidth = cfg.readInteger(s, QStringLiteral("Batch_Resize_PWidth"), 100);
    r.percentHeight = cfg.readInteger(s, QStringLiteral("Batch_Resize_PHeight"), 100);
    r.keepAspect = cfg.readBool(s, QStringLiteral("Batch_Resize_AspectRatio"), false);
    return r;
}

BatchModeSettings readModeForWindow(const core::IniFile& cfg) {
    const QString& s = kBatchSection;
    BatchModeSettings m;
    m.batchMode = cfg.readInteger(s, QStringLiteral("BatchMode"), 1);
    m.renameMode = cfg.readInteger(s, QStringLiteral("Batch_Rename_Mode"), 50);
    m.renameScheme = cfg.readInteger(s, QStringLiteral("Batch_Rename_Scheme"), 0);
    m.customCommand = cfg.readString(s, QStringLiteral("Batch_Rename_CustomET_Command"), QStringLiteral(" "));
    m.numericStart = cfg.readInteger(s, QStringLiteral("Batch_Rename_Numeric_Start"), 0);
    m.numericIncrement = cfg.readInteger(s, QStringLiteral("Batch_Rename_Numeric_Increment"), 1);
    m.formatIndex = cfg.readInteger(s, QStringLiteral("ImageFormat_Save"), kDefaultFormatIndex);
    return m;
}

WatermarkWindowSettings readWatermarkForWindow(const core::IniFile& cfg) {
    const QString& s = kWatermarkSection;
    WatermarkWindowSettings w;
    w.textEnabled = cfg.readBool(s, QStringLiteral("TextWEnabled"), false);
    w.imageEnabled = cfg.readBool(s, QStringLiteral("ImageWEnabled"), false);
    w.imagePath = cfg.readString(s, QStringLiteral("ImagePath"), QString());
    w.text.text = cfg.readString(s, QStringLiteral("TextString"), kDefaultWatermarkText);
    w.text.fontName = cfg.readString(s, QStringLiteral("TextFontName"), kWindowDefaultFontName);
    w.text.size = cfg.readInteger(s, QStringLiteral("TextFontSize"), 12);
    w.text.color = cfg.readInteger(s, QStringLiteral("TextFontColor"), 255);
    w.text.bold = cfg.readBool(s, QStringLiteral("TextFontStyleBold"), false);
    w.text.italic = cfg.readBool(s, QStringLiteral("TextFontStyleItalic"), false);
    w.text.underline = cfg.readBool(s, QStringLiteral("TextFontStyleUnderline"), false);
    w.text.x = cfg.readInteger(s, QStringLiteral("TextPositionX"), 5);
    w.text.y = cfg.readInteger(s, QStringLiteral("TextPositionY"), 5);
    w.picture.x = cfg.readInteger(s, QStringLiteral("ImagePositionX"), 5);
    w.picture.y = cfg.readInteger(s, QStringLiteral("ImagePositionY"), 5);
    w.picture.anchor = cfg.readInteger(s, QStringLiteral("ImageBasePosition"), 0);
    return w;
}

OrganizeSettings readOrganizeForWindow(const core::IniFile& cfg, const QString& picturesFolder) {
    const QString& s = kOrganizeSection;
    OrganizeSettings o;
    o.inputPath = cfg.readString(s, QStringLiteral("InputPath"), picturesFolder);
    o.includeSubDirs = cfg.readBool(s, QStringLiteral("IncludeSubDirs"), false);
    o.copyFiles = cfg.readBool(s, QStringLiteral("CopyFiles"), false);
    return o;
}

TextWatermark readTextWatermarkForRun(const core::IniFile& cfg) {
    const QString& s = kWatermarkSection;
    TextWatermark t;
    t.fontName = cfg.readString(s, QStringLiteral("TextFontName"), kRunDefaultFontName);
    t.bold = cfg.readBool(s, QStringLiteral("TextFontStyleBold"), false);
    t.italic = cfg.readBool(s, QStringLiteral("TextFontStyleItalic"), false);
    t.size = cfg.readInteger(s, QStringLiteral("TextFontSize"), 18);
    t.text = cfg.readString(s, QStringLiteral("TextString"), kDefaultWatermarkText);
    t.color = cfg.readInteger(s, QStringLiteral("TextFontColor"), 0);
    t.y = cfg.readInteger(s, QStringLiteral("TextPositionY"), 12);
    t.x = cfg.readInteger(s, QStringLiteral("TextPositionX"), 12);
    return t;
}

PictureWatermarkPlacement readPictureWatermarkForRun(const core::IniFile& cfg) {
    const QString& s = kWatermarkSection;
    PictureWatermarkPlacement p;
    p.anchor = cfg.readInteger(s, QStringLiteral("ImageBasePosition"), 0);
    p.y = cfg.readInteger(s, QStringLiteral("ImagePositionY"), 5);
    p.x = cfg.readInteger(s, QStringLiteral("ImagePositionX"), 5);
    return p;
}

int readFormatIndexForRun(const core::IniFile& cfg) {
    return cfg.readInteger(kBatchSection, QStringLiteral("ImageFormat_Save"), kDefaultFormatIndex);
}

void writeConverterSettings(core::IniFile& cfg, const ResizeOptions& resize,
                            const WatermarkWindowSettings& watermark, int anchor) {
    const QString& b = kBatchSection;
    if (resize.mode >= 1 && resize.mode <= 4) {
        cfg.writeInteger(b, QStringLiteral("Batch_Resize_Mode"), resize.mode);
    }
    cfg.writeInteger(b, QStringLiteral("Batch_Resize_Width"), resize.width);
    cfg.writeInteger(b, QStringLiteral("Batch_Resize_Height"), resize.height);
    cfg.writeInteger(b, QStringLiteral("Batch_Resize_Long"), resize.longSide);
    cfg.writeInteger(b, QStringLiteral("Batch_Resize_Short"), resize.shortSide);
    cfg.writeInteger(b, QStringLiteral("Batch_Resize_PWidth"), resize.percentWidth);
    cfg.writeInteger(b, QStringLiteral("Batch_Resize_PHeight"), resize.percentHeight);
    cfg.writeBool(b, QStringLiteral("Batch_Resize_AspectRatio"), resize.keepAspect);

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

void writeOrganizeSettings(core::IniFile& cfg, const OrganizeSettings& organize) {
    const QString& o = kOrganizeSection;
    cfg.writeString(o, QStringLiteral("InputPath"), organize.inputPath);
    cfg.writeBool(o, QStringLiteral("IncludeSubDirs"), organize.includeSubDirs);
    cfg.writeBool(o, QStringLiteral("CopyFiles"), organize.copyFiles);
}

} // namespace lumeno::batch
