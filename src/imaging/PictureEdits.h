#pragma once

#include "imaging/PictureTransform.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <span>
#include <vector>

namespace lumeno::imaging {

// One edit of the image view, in the order the user made it. Coordinates are those of the picture
// as it is just before this edit (as shown: the EXIF orientation already applied).
struct PictureEdit {
    enum class Kind {
        RotateRight,      // clockwise by 90°
        RotateLeft,       // counter-clockwise by 90°
        MirrorHorizontal, // left and right exchanged
        MirrorVertical,   // top and bottom exchanged
        Crop,             // `area` kept, the rest cut away
        Resize,           // resampled to `size` with the batch's Lanczos resampler
    };
    Kind kind = Kind::RotateRight;
    QRect area; // Crop only
    QSize size; // Resize only

    static PictureEdit rotateRight() { return {Kind::RotateRight, {}, {}}; }
    static PictureEdit rotateLeft() { return {Kind::RotateLeft, {}, {}}; }
    static PictureEdit mirrorHorizontal() { return {Kind::MirrorHorizontal, {}, {}}; }
    static PictureEdit mirrorVertical() { return {Kind::MirrorVertical, {}, {}}; }
    static PictureEdit crop(const QRect& area) { return {Kind::Crop, area, {}}; }
    static PictureEdit resize(const QSize& size) { return {Kind::Resize, {}, size}; }
    // The view's existing transform commands as edits.
    static PictureEdit fromViewTransform(ViewTransform transform);

    bool isTurnOrMirror() const { return kind != Kind::Crop && kind != Kind::Resize; }
    bool operator==(const PictureEdit&) const = default;
};

using PictureEdits = std::vector<PictureEdit>;

// The size of a picture of `size` after the edit / all edits. A crop is clipped to the picture.
QSize editedSize(QSize size, const PictureEdit& edit);
QSize editedSize(QSize size, std::span<const PictureEdit> edits);

// The edit applied to a picture: what the view shows after it. A crop is clipped to the picture
// (an empty intersection leaves the picture as it is); a resize to an empty size does nothing.
// Throws core::UserError when the resize's memory cannot be had.
QImage applyEdit(const QImage& picture, const PictureEdit& edit);
QImage applyEdits(QImage picture, std::span<const PictureEdit> edits);

// The eight ways a picture can lie, as DCT-domain transforms name them (the same group as the
// EXIF orientations).
enum class LosslessTransform {
    None,
    MirrorHorizontal,
    MirrorVertical,
    Transpose,  // across the top-left to bottom-right diagonal
    Transverse, // across the top-right to bottom-left diagonal
    Rotate90,   // clockwise
    Rotate180,
    Rotate270, // clockwise (90° counter-clockwise)
};

// The transform that turns a picture stored with EXIF orientation 1–8 upright (None for others).
LosslessTransform transformForOrientation(int exifOrientation);
// `first`, then `second`.
LosslessTransform combine(LosslessTransform first, LosslessTransform second);
// The size of a picture of `size` after the transform.
QSize transformedSize(QSize size, LosslessTransform transform);
// `area` of a picture of `size` where the transformed picture has it.
QRect transformedArea(const QRect& area, QSize size, LosslessTransform transform);
// The transform applied to pixels.
QImage applyTransform(const QImage& picture, LosslessTransform transform);

// The view's edits as one transform of the stored picture followed by one crop, the way a lossless
// JPEG transform does them.
struct LosslessPlan {
    LosslessTransform transform = LosslessTransform::None;
    // In the transformed picture's coordinates; none keeps the whole transformed picture.
    std::optional<QRect> crop;

    bool isIdentity() const { return transform == LosslessTransform::None && !crop; }
    bool operator==(const LosslessPlan&) const = default;
};

// The plan for `edits` made on a picture shown upright from a file stored at `storedSize` with
// `exifOrientation` (the file's own turn comes first, so the result is upright with orientation
// 1). None when a resize is among the edits. Crops are clipped to the picture.
std::optional<LosslessPlan> losslessPlan(std::span<const PictureEdit> edits, QSize storedSize,
                                         int exifOrientation = 1);

} // namespace lumeno::imaging
