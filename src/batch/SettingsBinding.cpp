/*
 * Keeps the batch window's controls and the settings file in step. load() fills the pages from the
 * file, and the signals connected in the constructor write changes back. The mode, format, skip
 * and rename choices are written one key at a time as they are made; the converter and organise
 * pages are saved when OK is pressed, apart from the font, which is saved when chosen. loading_
 * separates the two directions: while it is set, the single-key writes do nothing. The path is
 * asked from settingsFile_() anew for each read or write.
 */
#include "SettingsBinding.h"

#include "BatchSettings.h"
#include "ConverterPage.h"
#include "OrganizePage.h"
#include "RenamePage.h"
#include "SidePanel.h"
#include "core/ErrorReport.h"
#include "core/IniFile.h"

namespace lumeno::batch {

SettingsBinding::SettingsBinding(Controls controls, std::function<QString()> settingsFile)
    : controls_(controls), settingsFile_(std::move(settingsFile)) {
    connect(controls_.side, &SidePanel::modeChosen, this,
            [this](int tag) { writeInteger(QStringLiteral("BatchMode"), tag); });
    connect(controls_.side, &SidePanel::outputFormatChanged, this,
            [this](int index) { writeInteger(QStringLiteral("ImageFormat_Save"), index); });
    connect(controls_.side, &SidePanel::skipUnreadableChanged, this, [this](bool skip) {
        // The same guard as in writeInteger(), repeated here because this value is written as a
        // bool.
        if (!loading_) {
            core::reportFailures(
                [&] { core::IniWriteBool(kBatchSection, kSkipUnreadableKey, skip, settingsFile_()); });
        }
    });
    connect(controls_.rename, &RenamePage::methodChosen, this,
            [this](int tag) { writeInteger(QStringLiteral("Batch_Rename_Mode"), tag); });
    connect(controls_.rename, &RenamePage::schemeChanged, this,
            [this](int index) { writeInteger(QStringLiteral("Batch_Rename_Scheme"), index); });
    connect(controls_.rename, &RenamePage::numericStartChanged, this,
            [this](int start) { writeInteger(QStringLiteral("Batch_Rename_Numeric_Start"), start); });
    connect(controls_.rename, &RenamePage::numericIncrementChanged, this, [this](int increment) {
        writeInteger(QStringLiteral("Batch_Rename_Numeric_Increment"), increment);
    });
    connect(controls_.rename, &RenamePage::customCommandEdited, this, [this](const QString& command) {
        writeString(QStringLiteral("Batch_Rename_CustomET_Command"), command);
    });
    // A settings file that cannot be written is reported; the window goes on with its controls.
    connect(controls_.converter, &ConverterPage::okPressed, this,
            [this] { core::reportFailures([this] { saveConverterSettings(); }); });
    // Saves the font settings alone, so other edits on the page still wait for OK.
    connect(controls_.converter, &ConverterPage::fontChosen, this, [this](const TextWatermark& font) {
        core::reportFailures([this, &font] {
            core::IniFile cfg(settingsFile_());
            writeFontSettings(cfg, font);
            cfg.save();
        });
    });
    connect(controls_.organize, &OrganizePage::okPressed, this,
            [this] { core::reportFailures([this] { saveOrganizeSettings(); }); });
}

void SettingsBinding::writeInteger(const QString& key, int value) {
    if (!loading_) {
        core::reportFailures([&] { core::IniWriteInteger(kBatchSection, key, value, settingsFile_()); });
    }
}

void SettingsBinding::writeString(const QString& key, const QString& value) {
    if (!loading_) {
        core::reportFailures([&] { core::IniWriteString(kBatchSection, key, value, settingsFile_()); });
    }
}

void SettingsBinding::load(const QString& picturesFolder) {
    const core::IniFile cfg(settingsFile_());
    const BatchModeSettings mode = readModeForWindow(cfg);
    // Set before the first setter: setScheme(3) on a box at 0 emits schemeChanged(3), which would
    // otherwise write the value just read back to the file.
    loading_ = true;
    controls_.side->setMode(mode.batchMode);
    controls_.rename->setMethod(mode.renameMode);
    controls_.rename->setScheme(mode.renameScheme);
    controls_.rename->setCustomCommand(mode.customCommand);
    controls_.rename->setNumericIncrement(mode.numericIncrement);
    controls_.rename->setNumericStart(mode.numericStart);
    controls_.converter->setResize(readResizeForWindow(cfg));
    // Without its key in the file, metadata is kept; the lossless turn below is off by default.
    controls_.converter->setKeepMetadata(cfg.readBool(kBatchSection, kKeepMetadataKey, true));
    controls_.converter->setTurnUprightLosslessly(
        cfg.readBool(kBatchSection, kTurnUprightLosslesslyKey, false));
    controls_.side->setOutputFormat(mode.formatIndex);
    controls_.side->setSkipUnreadable(mode.skipUnreadable);
    controls_.organize->setSettings(readOrganizeForWindow(cfg, picturesFolder));
    // From here on changes in the controls are written again, so a setter added below this line
    // could write to the file during loading.
    loading_ = false;
}

// load() does not read the watermark settings, so the page needs this call as well to show the
// stored ones.
void SettingsBinding::loadWatermark() {
    controls_.converter->showWatermark(readWatermarkSettings(core::IniFile(settingsFile_())));
}

// The changes gather in one IniFile and go out with a single save(). The file is read anew first,
// so keys that other controls have written since load() are kept.
void SettingsBinding::saveConverterSettings() {
    core::IniFile cfg(settingsFile_());
    writeConverterSettings(cfg, controls_.converter->resize(), controls_.converter->watermark(),
                           controls_.converter->anchor());
    cfg.writeBool(kBatchSection, kKeepMetadataKey, controls_.converter->keepMetadata());
    cfg.writeBool(kBatchSection, kTurnUprightLosslesslyKey, controls_.converter->turnUprightLosslessly());
    cfg.save();
}

void SettingsBinding::saveOrganizeSettings() {
    core::IniFile cfg(settingsFile_());
    writeOrganizeSettings(cfg, controls_.organize->settings());
    cfg.save();
}

} // namespace lumeno::batch
