#pragma once

#include "imaging/PictureEdits.h"

#include <QByteArray>
#include <QRect>
#include <QSize>

namespace lumeno::imaging {

// What a JPEG file's lossless transforms depend on, read from its headers.
struct JpegLayout {
    QSize size;              // as stored (before its EXIF orientation)
    QSize mcu;               // the minimum coded unit: 8×8 for grey and 4:4:4, 16×16 for 4:2:0, …
    int exifOrientation = 1; // 1–8
    int quality = 0;         // estimated from the quantisation tables, 1–100 (0: not the usual tables)
};

// Throws DecodeError when the bytes are not a JPEG TurboJPEG can transform.
JpegLayout readJpegLayout(const QByteArray& file);

// The libjpeg quality (1–100) whose scaled standard tables come nearest to the file's
// quantisation tables, for a re-encode that keeps the photo's quality; 0 when the file has no
// tables or they are not the standard ones scaled (then callers pick their own default).
int estimateJpegQuality(const QByteArray& file);

// What a plan does to a particular file. A DCT transform moves whole blocks: when the picture's
// width or height is not a multiple of the MCU and the transform would bring that partial edge
// block to the left or the top, the edge is trimmed (at most MCU − 1 pixels); crops start on MCU
// boundaries, so their left and top edges move outward to the boundary before them.
struct LosslessCheck {
    // The part of the transformed picture (its coordinates, as the view shows it) the file keeps:
    // the snapped crop, less any trimmed edge.
    QRect kept;
    // The pixels of the asked-for area (the plan's crop, or the whole transformed picture) the
    // trim loses: left/top columns and rows. Zero means the save is exactly what is shown (or, for
    // a crop, a little more at its left and top edges, from the MCU snap).
    int trimmedColumns = 0;
    int trimmedRows = 0;
    bool perfect() const { return trimmedColumns == 0 && trimmedRows == 0; }
    // `kept` grew beyond the asked-for crop by snapping to MCU boundaries.
    bool cropSnapped = false;
};

LosslessCheck checkLosslessPlan(const JpegLayout& layout, const LosslessPlan& plan);

// The file transformed in the DCT domain (no re-encode): TurboJPEG's transform with the edge
// trimmed as checkLosslessPlan says (callers ask first when it is not perfect) and the crop at
// `kept`. Every marker is copied (APP segments, ICC profile, XMP, comments); the EXIF
// orientation (and an XMP tiff:Orientation) is set to 1 and the EXIF thumbnail is transformed and
// cropped the same way. The EXIF pixel dimensions follow the new size. Throws DecodeError for a file
// TurboJPEG cannot read, core::UserError when the transform fails.
QByteArray transformJpegLosslessly(const QByteArray& file, const LosslessPlan& plan);

// The EXIF block's orientation set to 1 and its thumbnail (if any) transformed by `transform`
// and cropped to `thumbnailCrop` given as fractions of the transformed picture (none: whole),
// in a JPEG file's bytes; the rest of the file unchanged. Used after the DCT transform.
QByteArray withUprightExif(const QByteArray& file, LosslessTransform transform,
                           const std::optional<QRectF>& thumbnailCrop);

} // namespace lumeno::imaging
