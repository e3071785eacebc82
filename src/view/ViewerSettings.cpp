/*
 * Reads and writes the image view's settings in one section of the settings file. Reading checks
 * each number against its own range and writing stores the values as they are, so a number out of
 * range is caught at the next read and not when saved.
 */
#include "ViewerSettings.h"

#include "core/IniFile.h"

namespace lumeno::view {

namespace {

const QString kSection = QStringLiteral("ImageView");
const QString kInterval = QStringLiteral("SlideShow_Interval_ms");
const QString kPreload = QStringLiteral("Preload_Memory_MB");
const QString kWrap = QStringLiteral("Wrap");
const QString kMemoryBudget = QStringLiteral("MemoryBudget_MB");

} // namespace

ViewerSettings ViewerSettings::load(const QString& cfgFile) {
    // An empty path gives the defaults without opening a file.
    return cfgFile.isEmpty() ? ViewerSettings() : read(core::IniFile(cfgFile));
}

ViewerSettings ViewerSettings::read(const core::IniFile& ini) {
    const ViewerSettings defaults;
    ViewerSettings settings;
    settings.slideShowIntervalMs = ini.readInteger(kSection, kInterval, defaults.slideShowIntervalMs);
    // From a tenth of a second to an hour. A value outside is replaced by the default, not moved
    // to the nearest limit: 50 becomes 4000, not 100.
    if (settings.slideShowIntervalMs < 100 || settings.slideShowIntervalMs > 3600000) {
        settings.slideShowIntervalMs = defaults.slideShowIntervalMs;
    }
    settings.preloadMemoryMb = ini.readInteger(kSection, kPreload, defaults.preloadMemoryMb);
    // Zero is within the range here, unlike for the memory budget below.
    if (settings.preloadMemoryMb < 0 || settings.preloadMemoryMb > 65536) {
        settings.preloadMemoryMb = defaults.preloadMemoryMb;
    }
    settings.wrap = ini.readBool(kSection, kWrap, defaults.wrap);
    settings.memoryBudgetMb = ini.readInteger(kSection, kMemoryBudget, defaults.memoryBudgetMb);
    if (settings.memoryBudgetMb < 16 || settings.memoryBudgetMb > 1048576) {
        settings.memoryBudgetMb = defaults.memoryBudgetMb;
    }
    return settings;
}

void ViewerSettings::save(const QString& cfgFile) const {
    core::IniFile ini(cfgFile);
    write(ini);
    ini.save();
}

void ViewerSettings::write(core::IniFile& ini) const {
    ini.writeInteger(kSection, kInterval, slideShowIntervalMs);
    ini.writeInteger(kSection, kPreload, preloadMemoryMb);
    ini.writeBool(kSection, kWrap, wrap);
    ini.writeInteger(kSection, kMemoryBudget, memoryBudgetMb);
}

} // namespace lumeno::view
