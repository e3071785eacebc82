#pragma once

#include "JngCodec.h"
#include "JpegCodec.h"
#include "JxlCodec.h"
#include "MngCodec.h"
#include "WebpCodec.h"

#include <QImage>
#include <QString>
#include <span>

namespace lumeno::imaging::codecs {

// The options of every writer that has some. Default-constructed values are the encoders' own
// defaults (those used when a settings key is missing).
struct WriteOptions {
    JpegOptions jpeg;      // [Format_JPEG] Compression_Level 100, GrayScale, Progressive
    WebpOptions webp;      // [Format_WEBP] Quality 100, Lossless
    bool pnmBinary = true; // [Format_PNM] Binary
    JngOptions jng;        // [Format_JNG] Compression_Level 90, Progressive
    MngOptions mng;        // [Format_MNG] Compression_Level 90, Progressive
    JxlOptions jxl;        // [Format_JXL] Quality 90, Lossless

    // Reads the option sections of the settings file, each key with its encoder default.
    static WriteOptions fromSettings(const QString& settingsFile);
};

// One output format of the batch converter and/or the save-as command.
struct OutputFormat {
    const char* name;           // short name used by the command line ("jpg")
    const char* extension;      // with point, lower case (".jpg")
    int batchIndex;             // position in the batch list (ImageFormat_Save), -1 when absent
    const char* batchCaption;   // the batch list's caption, nullptr when absent
    int saveAsIndex;            // 1-based filter index of the save dialog, 0 when absent
    const char* saveAsFilter;   // the save dialog's filter name, nullptr when absent
    const char* optionsSection; // settings section of its options, nullptr when it has none
};

// Batch formats in batch order (0–14), then the save-as-only ones (GIF; PPM with the depth
// chosen by the writer, named "pnm").
std::span<const OutputFormat> outputFormats();

// By name ("jpg", also "jpeg", "tiff") or extension (".jpg"), case-insensitive; nullptr when
// unknown.
const OutputFormat* findOutputFormat(const QString& nameOrExtension);

// The batch table's entry for an ImageFormat_Save index; nullptr when out of range.
const OutputFormat* batchOutputFormat(int index);

// The save dialog's entry for a 1-based filter index; nullptr when out of range.
const OutputFormat* saveAsOutputFormat(int filterIndex);

// Writes `picture` to `path` with the named format's writer and options, atomically (a failed
// write leaves any previous file untouched). Throws UserError for an unknown name or a failed
// write.
void encodeByFormat(const QString& name, const QImage& picture, const QString& path,
                    const WriteOptions& options);

} // namespace lumeno::imaging::codecs
