#pragma once

#include <QString>

namespace lumeno::core {
class IniFile;
}

namespace lumeno::view {

// The image view's stored settings, section [ImageView] of the settings file:
// "SlideShow_Interval_ms" (integer, default 4000), "Preload_Memory_MB" (integer, default 512:
// what the decoded neighbours of the shown picture may hold), "Wrap" (boolean, default 0:
// stepping past the last picture goes to the first and back), "MemoryBudget_MB" (integer,
// default 1024: a picture whose full decode would take more is drawn from tiles).
struct ViewerSettings {
    int slideShowIntervalMs = 4000;
    int preloadMemoryMb = 512;
    bool wrap = false;
    int memoryBudgetMb = 1024;

    // Read from `cfgFile`; values out of their range give their default.
    static ViewerSettings load(const QString& cfgFile);
    static ViewerSettings read(const core::IniFile& ini);
    // Written through at once, atomically; throws UserError.
    void save(const QString& cfgFile) const;
    // Into a settings file the caller saves, beside its other keys.
    void write(core::IniFile& ini) const;

    qint64 preloadBudgetBytes() const { return qint64(preloadMemoryMb) << 20; }
    qint64 memoryBudgetBytes() const { return qint64(memoryBudgetMb) << 20; }
};

} // namespace lumeno::view
