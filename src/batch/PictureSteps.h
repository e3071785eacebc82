#pragma once

#include "BatchSettings.h"
#include "imaging/DecodeFidelity.h"
#include "imaging/FormatRegistry.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace lumeno::batch {

// How files the raster readers do not take are read. The batch window reads them as the
// explorer preview shows them; the command line as the viewer opens them.
struct SourceReading {
    bool cameraRaw = false;     // camera RAW through LibRaw (by extension, before the raster readers)
    bool vectorOwnSize = false; // SVG on transparent at its own size, or at vectorSize when valid
    QSize vectorSize;
    // Profile and orientation: the process-wide choice; the profile is left unconverted when the
    // run keeps the source's.
    imaging::DecodeFidelity fidelity = imaging::decodeFidelity();
};

// One entry decoded for its resize: a JPEG is reduced in the DCT as far as the target allows.
struct DecodedEntry {
    QImage picture; // Format_ARGB32, at least the target size where the file allows
    QSize fullSize; // the size stored in the file, turned upright as the picture is
    QSize target;   // the resize rule's size from the full size (may hold a 0)
    // Set when the colours are still the file's: the profile to convert them to sRGB with once
    // the picture has its new size (a reduced JPEG is converted after the resize, on far fewer
    // pixels). Empty when the picture is sRGB already or the run keeps the source's profile.
    QByteArray pendingProfile;
};

// Decodes `fileName` once for the resize choice: by content with the raster readers, and when
// none takes it by the registry's family for its extension (vector, fallback library). Throws
// DecodeError for a folder, a missing or unreadable file and a file no reader takes.
DecodedEntry decodeForResize(const QString& fileName, const ResizeOptions& resize,
                             const imaging::FormatRegistry& registry, const SourceReading& reading = {});

// The picture at exactly `size` with the best-quality filter; unchanged when it already has it.
// `threads` 0 uses every core.
QImage resampleTo(const QImage& picture, QSize size, int threads);

// The decoded entry at its target size in sRGB: resampled, then its pending profile applied.
QImage resizedInSrgb(DecodedEntry& decoded, int threads);

// The picture of a file at full size (the picture watermark), read as above. Throws DecodeError.
QImage decodeWholeFile(const QString& fileName, const imaging::FormatRegistry& registry,
                       const SourceReading& reading = {});

} // namespace lumeno::batch
