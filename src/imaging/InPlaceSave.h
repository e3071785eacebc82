#pragma once

#include "imaging/LosslessJpeg.h"
#include "imaging/OutputFormats.h"
#include "imaging/PictureEdits.h"

#include <QImage>
#include <QString>
#include <optional>

namespace lumeno::imaging {

// Whether a save in place keeps the replaced file in the desktop's trash: [Settings]
// KeepReplacedOriginals, on by default, so a wrong save can always be undone from the trash.
inline const char* const kKeepReplacedOriginalsSection = "Settings";
inline const char* const kKeepReplacedOriginalsKey = "KeepReplacedOriginals";
bool keepsReplacedOriginals(const QString& cfgFile);

// How the view's edits would be written back into the shown file.
enum class InPlaceRoute {
    LosslessJpeg,     // DCT-domain transform; `lossless` says whether the edge is trimmed
    ReencodeJpeg,     // a resize is among the edits: re-encoded at the stored quality
    ReencodeLossless, // PNG, TIFF, lossless WebP, BMP, …: decoded pixels written without loss
    ReencodeLossy,    // a lossy format other than JPEG: ask before re-encoding
    Unsupported,      // no writer for this file's format: only save-as can keep the edits
};

struct InPlacePlan {
    InPlaceRoute route = InPlaceRoute::Unsupported;
    const OutputFormat* format = nullptr; // the writer a re-encode uses (nullptr: Unsupported)
    JpegLayout jpeg;                      // for JPEG files
    std::optional<LosslessPlan> plan;     // for LosslessJpeg
    LosslessCheck lossless;               // for LosslessJpeg

    // The view asks (through core::Dialogs) before saving: for a lossy re-encode, and for a
    // lossless JPEG transform that trims edge pixels (then it offers trimming or re-encoding at
    // `jpeg.quality` instead).
    bool needsQuestion() const {
        return route == InPlaceRoute::ReencodeLossy ||
               (route == InPlaceRoute::LosslessJpeg && !lossless.perfect());
    }
};

// The edits are those the view made on the picture as it showed it: turned upright by its EXIF
// orientation unless [Picture] AutoOrient is off (imaging::decodeFidelity()); the saved file has
// orientation 1 either way, so other programs show what the view showed.
// Reads the file's format (by content) and decides. Throws core::UserError when the file cannot
// be read. Reads headers only; cheap enough for the user-interface thread on local files, but the
// view runs it with the save on its worker.
InPlacePlan planInPlaceSave(const QString& path, std::span<const PictureEdit> edits);

// What the user chose where the plan asked.
enum class InPlaceChoice {
    AsPlanned,   // the plan's route (a lossless JPEG transform trims the edge it named)
    ReencodeJpeg // for a JPEG: re-encode the shown picture at the stored quality instead
};

struct InPlaceRequest {
    QString path;
    PictureEdits edits;
    // The edited picture as the view shows it (the decoded file with `edits` applied); what a
    // re-encode writes. Unused for a lossless JPEG transform.
    QImage shown;
    InPlaceChoice choice = InPlaceChoice::AsPlanned;
    bool keepReplacedOriginal = true;
    FormatOptions options; // the format's stored options (quality of lossy formats, …)
};

struct InPlaceResult {
    QString trashedInfo; // the replaced original's .trashinfo; empty when no copy was kept
    QSize savedSize;     // the picture's size in the file now
    bool reencoded = false;
};

// Writes the edits back into `request.path`: the new contents to a temporary file in the same
// folder (flushed), the original put in the trash (unless not kept) while it stays at its path,
// then the new file renamed over it. At every instant the path holds the original or the new
// file whole; a crash leaves at most a temporary file beside it and a trash entry. A folder that
// cannot be written gives a core::UserError saying so and changes nothing. Throws core::UserError.
InPlaceResult saveInPlace(const InPlaceRequest& request);

// A JPEG shown upright by its EXIF orientation made upright in the file: the DCT transform of its
// orientation, orientation 1, thumbnail turned. Nothing to do (returns false) when it is already
// upright. With `allowTrim` false a picture whose edge would be trimmed is left as it is and
// reported by a core::UserError naming the pixels; with true the edge is trimmed.
bool makeUprightLosslessly(const QString& path, bool keepReplacedOriginal, bool allowTrim = false);

} // namespace lumeno::imaging
