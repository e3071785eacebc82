#pragma once

#include "FormatOptions.h"
#include "PictureMetadata.h"
#include "core/IniFile.h"
#include "imaging/codecs/Writers.h"

#include <QImage>
#include <QString>
#include <span>

namespace lumeno::imaging {

// One stored option of a format: a key of the format's settings section and the field of
// FormatOptions it fills. A number is always the format's quality level; the others are switches.
struct FormatOption {
    const char* key = nullptr;
    int FormatOptions::*quality = nullptr;
    bool FormatOptions::*flag = nullptr;
};

// One output format: where the batch list, the save dialog and the command line show it, where
// its options are stored and which writer writes it. The batch list, save-as, the command line
// and the option dialogs all read this one table.
struct OutputFormat {
    const char* name;           // the command line's name: the extension without its point ("jpg")
    const char* extension;      // with its point, lower case
    int batchIndex;             // its place in the batch list (ImageFormat_Save); -1: save-as only
    const char* batchCaption;   // the batch list's caption; nullptr when absent
    int saveAsIndex;            // its 1-based place in the save dialog's filters; 0 when absent
    const char* saveAsFilter;   // the filter's name (its pattern is "*" and the extension)
    const char* toolkitWriter;  // save-as writes it with the toolkit's writer of this name where
                                // the toolkit has one; nullptr: with `write`
    const char* optionsSection; // the settings section of its options (and its option dialog);
                                // nullptr when it has none
    std::span<const FormatOption> options;
    codecs::Writer write;

    // The option the command line's --quality replaces; nullptr when the format has none.
    const FormatOption* qualityOption() const;
};

// JPEG XL was added last, at 14, so the indices stored before keep their formats.
inline constexpr int kBatchFormatCount = 15;

// Batch formats in batch order (0–14), then the save-as-only ones (GIF; PPM of the depth the
// writer chooses, named "pnm").
std::span<const OutputFormat> outputFormats();

// The batch list's entry for an index 0–14; nullptr when out of range.
const OutputFormat* batchFormat(int index);

// The batch index for a name ("jpg", also "jpeg" and "tiff"), an extension (".jpg") or a number
// ("1"), case-insensitive; -1 when unknown.
int batchFormatIndex(const QString& nameOrIndex);

// The command line's formats: a batch format by name or index (as batchFormatIndex), or a
// save-as-only one by its name ("gif", "pnm"). nullptr when unknown.
const OutputFormat* findOutputFormat(const QString& nameOrIndex);

// The save dialog's entry for a 1-based filter index; nullptr when out of range.
const OutputFormat* saveAsFormat(int filterIndex);

// `name` as a file of `format`: the format's extension is added, or it replaces the extension of
// another output format ("beach.webp" as JPEG is "beach.jpg"). An extension the format answers to
// stays as typed ("beach.JPEG" as JPEG), and any other dot stays part of the name ("beach 2023.06"
// as PNG is "beach 2023.06.png"). Only the last part of a path is looked at; empty stays empty.
QString fileNameForFormat(const QString& name, const OutputFormat& format);

// Every format's options from their settings sections, each missing key with the encoder's
// default.
FormatOptions readFormatOptions(const core::IniFile& cfg);

// The format's quality replaced; formats without one are left as they are.
void overrideQuality(FormatOptions& options, const OutputFormat& format, int quality);

// Writes `picture` to `path` with the format's writer and the options, atomically: a failed
// write leaves any previous file as it was. The metadata goes into the formats that carry it
// (JPEG, PNG, TIFF and WebP through exiv2, AVIF and JPEG XL through their libraries); the
// others are written without. Throws UserError when there is no picture or the write fails.
void encodeOutputFormat(const OutputFormat& format, const QImage& picture, const QString& path,
                        const FormatOptions& options, const PictureMetadata& metadata = {});

// The same for a format found by findOutputFormat; throws UserError for an unknown name too.
void encodeByName(const QString& name, const QImage& picture, const QString& path,
                  const FormatOptions& options, const PictureMetadata& metadata = {});

} // namespace lumeno::imaging
