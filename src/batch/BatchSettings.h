#pragma once

#include "WatermarkSettings.h"
#include "core/IniFile.h"

#include <QString>

namespace lumeno::batch {

// Settings of the batch window in the main settings file. The [Watermark] section has a unit of
// its own (WatermarkSettings), read alike by the window and every run.

inline const QString kBatchSection = QStringLiteral("BatchConverter");

// Whether converted files keep the source's EXIF, XMP, IPTC and colour profile (on by default;
// the command line's --strip drops them), and whether the profile stays the source's with its
// pixels unconverted instead of becoming sRGB.
inline const QString kKeepMetadataKey = QStringLiteral("Batch_KeepMetadata");
inline const QString kKeepSourceProfileKey = QStringLiteral("Batch_KeepSourceProfile");
// Whether a conversion run goes on past a picture it cannot read (logged as an error) instead of
// ending there; off by default.
inline const QString kSkipUnreadableKey = QStringLiteral("Batch_SkipUnreadable");
// Whether a JPEG converted to JPEG without a resize or watermark is turned upright by its EXIF
// orientation in the DCT domain (no re-encode; orientation 1, the thumbnail turned, all other
// metadata kept) instead of being decoded and encoded again; off by default.
inline const QString kTurnUprightLosslesslyKey = QStringLiteral("Batch_TurnUprightLosslessly");
inline const QString kOrganizeSection = QStringLiteral("BatchConverter_Organize");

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

// The keys of [BatchConverter] other than the resize ones, window defaults.
struct BatchModeSettings {
    int batchMode = 1;
    int renameMode = 50;
    int renameScheme = 0;
    QString customCommand = QStringLiteral(" ");
    int numericStart = 0;
    int numericIncrement = 1;
    int formatIndex = 1;
    bool skipUnreadable = false;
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
// `picturesFolder` (with its trailing separator) is the input folder's default.
OrganizeSettings readOrganizeForWindow(const core::IniFile& cfg, const QString& picturesFolder);

int readFormatIndexForRun(const core::IniFile& cfg);

// The converter settings OK: the resize keys (mode only when 1–4), then the watermark keys
// (the anchor only when `anchor` is 0–4). Changes memory; the caller saves.
void writeConverterSettings(core::IniFile& cfg, const ResizeOptions& resize,
                            const WatermarkSettings& watermark, int anchor);

void writeOrganizeSettings(core::IniFile& cfg, const OrganizeSettings& organize);

} // namespace lumeno::batch
