#pragma once

#include "PictureMetadata.h"
#include "core/IniFile.h"

#include <QImage>
#include <QString>
#include <optional>

namespace lumeno::imaging {

// One entry of the batch output format list (the index is ImageFormat_Save).
struct BatchFormat {
    const char* caption;   // the list's caption
    const char* name;      // the command line's name: the extension without its point
    const char* extension; // with its point
};

// JPEG XL was added last, at 14, so the indices stored before keep their formats.
inline constexpr int kBatchFormatCount = 15;

// The entry for an index 0–14; nullptr when out of range.
const BatchFormat* batchFormat(int index);

// The index for a name ("jpg"), an extension (".jpg") or a number ("1"); -1 when unknown.
int batchFormatIndex(const QString& nameOrIndex);

// The command line's formats: the batch table by name or index, and the writers that only
// save-as has ("gif", and "pnm", the Netpbm pixmap whose depth the writer chooses). nullptr
// when unknown.
const BatchFormat* commandLineFormat(const QString& nameOrIndex);

// The options of the formats that have some, each key with the encoder's own default.
struct FormatOptions {
    int jpegQuality = 100;
    bool jpegGrayScale = false;
    bool jpegProgressive = false;
    int webpQuality = 100;
    bool webpLossless = false;
    bool pnmBinary = true;
    int jngQuality = 90;
    bool jngProgressive = false;
    int mngQuality = 90;
    bool mngProgressive = false;
    int jxlQuality = 90;
    bool jxlLossless = false;
};

FormatOptions readFormatOptions(const core::IniFile& cfg);

// The chosen format's quality replaced (JPEG, WebP, JNG, MNG, JPEG XL; others have none).
void overrideQuality(FormatOptions& options, int formatIndex, int quality);

// Writes `picture` to `path` with the encoder of the batch index and the options, atomically:
// a failed write leaves any previous file as it was. The metadata goes into the formats that
// carry it (JPEG, PNG, TIFF and WebP through exiv2, AVIF through libavif); the others are
// written without. Throws UserError when the index is out of range, the format cannot be
// written or the write fails.
void encodeBatchFormat(int formatIndex, const QImage& picture, const QString& path,
                       const FormatOptions& options, const PictureMetadata& metadata = {});

// The same by the writer's name: the batch names, and the save-as-only "gif" and "pnm" (the
// Netpbm depth chosen by the writer).
void encodeByName(const QString& name, const QImage& picture, const QString& path,
                  const FormatOptions& options, const PictureMetadata& metadata = {});

// True when the writer of that name stores metadata.
bool formatKeepsMetadata(const QString& name);

} // namespace lumeno::imaging
