/*
 * Moves the batch window's choices between plain structs and the settings file, one section for
 * conversion and renaming and another for organizing. Each read function fills a whole struct and
 * puts a default in place of a missing key, so callers get usable values from an empty file. The
 * write functions use the same key names as the readers, and a key renamed on one side only would
 * lose the user's choice.
 */
#include "BatchSettings.h"

namespace lumeno::batch {

ResizeOptions readResizeForWindow(const core::IniFile& cfg) {
    const QString& s = kBatchSection;
    ResizeOptions r;
    // The mode is passed on as stored, without a range check; a stored 7 arrives as 7. The
    // defaults here repeat the initial values of ResizeOptions, so change both together.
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
    // The default is a single blank, not an empty string, matching BatchModeSettings.
    m.customCommand = cfg.readString(s, QStringLiteral("Batch_Rename_CustomET_Command"), QStringLiteral(" "));
    m.numericStart = cfg.readInteger(s, QStringLiteral("Batch_Rename_Numeric_Start"), 0);
    m.numericIncrement = cfg.readInteger(s, QStringLiteral("Batch_Rename_Numeric_Increment"), 1);
    m.formatIndex = cfg.readInteger(s, QStringLiteral("ImageFormat_Save"), kDefaultFormatIndex);
    m.skipUnreadable = cfg.readBool(s, kSkipUnreadableKey, false);
    return m;
}

OrganizeSettings readOrganizeForWindow(const core::IniFile& cfg, const QString& picturesFolder) {
    const QString& s = kOrganizeSection;
    OrganizeSettings o;
    // The caller supplies this default because it depends on the user's folders, unlike the fixed
    // ones elsewhere.
    o.inputPath = cfg.readString(s, QStringLiteral("InputPath"), picturesFolder);
    o.includeSubDirs = cfg.readBool(s, QStringLiteral("IncludeSubDirs"), false);
    o.copyFiles = cfg.readBool(s, QStringLiteral("CopyFiles"), false);
    return o;
}

int readFormatIndexForRun(const core::IniFile& cfg) {
    // Same key and default as in readModeForWindow(), so a run and the window agree on the format
    // when nothing is stored.
    return cfg.readInteger(kBatchSection, QStringLiteral("ImageFormat_Save"), kDefaultFormatIndex);
}

void writeConverterSettings(core::IniFile& cfg, const ResizeOptions& resize,
                            const WatermarkSettings& watermark, int anchor) {
    const QString& b = kBatchSection;
    // An invalid mode leaves the stored one alone: with 3 in the file and mode 0 passed in, 3
    // remains, while the sizes below are still written.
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

    // The anchor goes on unchecked here; its 0 to 4 limit is left to the watermark unit.
    writeWatermarkSettings(cfg, watermark, anchor);
}

void writeOrganizeSettings(core::IniFile& cfg, const OrganizeSettings& organize) {
    const QString& o = kOrganizeSection;
    cfg.writeString(o, QStringLiteral("InputPath"), organize.inputPath);
    cfg.writeBool(o, QStringLiteral("IncludeSubDirs"), organize.includeSubDirs);
    cfg.writeBool(o, QStringLiteral("CopyFiles"), organize.copyFiles);
}

} // namespace lumeno::batch
