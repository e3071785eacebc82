/*
 * Applies turns, mirrors, crops and resizes to pictures, predicts the resulting sizes, and folds a
 * list of edits into one transform and one crop. Turns and mirrors become a LosslessTransform,
 * whose matrix drives the size, area and combining arithmetic, while applyTransform moves the
 * pixels with QImage's own operations; the two must agree for each transform. editedSize and
 * applyEdit share clippedCrop and the same fallbacks, so predictions follow the pixels. Edits are
 * taken strictly in list order, since the coordinates of each refer to the result of the one
 * before.
 */
#include "PictureEdits.h"

#include "imaging/Resampler.h"

#include <array>

namespace lumeno::imaging {

namespace {

// A transform as the matrix it applies to a point's offset from the centre: x' = a·x + b·y,
// y' = c·x + d·y (y pointing down).
struct Matrix {
    // In the table below, each row and column of a matrix has one entry of 1 or -1 and one 0, so
    // products stay exact and within the same eight.
    int a, b, c, d;
    bool operator==(const Matrix&) const = default;
};

// Offsets from the centre need no translation. Rotate90 sends the offset (1, 0) to (0, 1): what
// lay to the right ends at the bottom, which is clockwise with y pointing down.
constexpr std::array<std::pair<LosslessTransform, Matrix>, 8> kMatrices{{
    {LosslessTransform::None, {1, 0, 0, 1}},
    {LosslessTransform::MirrorHorizontal, {-1, 0, 0, 1}},
    {LosslessTransform::MirrorVertical, {1, 0, 0, -1}},
    {LosslessTransform::Transpose, {0, 1, 1, 0}},
    {LosslessTransform::Transverse, {0, -1, -1, 0}},
    {LosslessTransform::Rotate90, {0, -1, 1, 0}},
    {LosslessTransform::Rotate180, {-1, 0, 0, -1}},
    {LosslessTransform::Rotate270, {0, 1, -1, 0}},
}};

Matrix matrixOf(LosslessTransform transform) {
    for (const auto& [t, m] : kMatrices) {
        if (t == transform) {
            return m;
        }
    }
    return {1, 0, 0, 1};
}

LosslessTransform transformOf(const Matrix& m) {
    for (const auto& [t, matrix] : kMatrices) {
        if (matrix == m) {
            return t;
        }
    }
    // combine does not get here, because the product of two matrices from the table is itself in
    // the table.
    return LosslessTransform::None;
}

bool swapsAxes(LosslessTransform transform) {
    // a is 0 in the four matrices that take x' from y: both diagonals and both quarter turns.
    return matrixOf(transform).a == 0;
}

LosslessTransform transformOfEdit(PictureEdit::Kind kind) {
    switch (kind) {
    case PictureEdit::Kind::RotateRight:
        return LosslessTransform::Rotate90;
    case PictureEdit::Kind::RotateLeft:
        return LosslessTransform::Rotate270;
    case PictureEdit::Kind::MirrorHorizontal:
        return LosslessTransform::MirrorHorizontal;
    case PictureEdit::Kind::MirrorVertical:
        return LosslessTransform::MirrorVertical;
    // Crop and Resize end here as None, which would leave them without effect, so callers handle
    // those two kinds first.
    default:
        return LosslessTransform::None;
    }
}

QRect clippedCrop(const QRect& area, QSize size) {
    // normalized() turns round an area with negative width or height before it is cut. In a 100×60
    // picture, an area of 50×100 at (-10, 20) becomes 40×40 at (0, 20); one wholly outside becomes
    // empty, which the callers treat as no crop.
    return area.normalized().intersected(QRect(QPoint(0, 0), size));
}

} // namespace

PictureEdit PictureEdit::fromViewTransform(ViewTransform transform) {
    switch (transform) {
    case ViewTransform::RotateLeft:
        return rotateLeft();
    case ViewTransform::Mirror:
        return mirrorHorizontal();
    case ViewTransform::Flip:
        return mirrorVertical();
    case ViewTransform::RotateRight:
        break;
    }
    return rotateRight();
}

LosslessTransform transformForOrientation(int exifOrientation) {
    // Orientations 5 to 8 exchange width and height, so their transforms are the four that swap
    // the axes.
    switch (exifOrientation) {
    case 2:
        return LosslessTransform::MirrorHorizontal;
    case 3:
        return LosslessTransform::Rotate180;
    case 4:
        return LosslessTransform::MirrorVertical;
    case 5:
        return LosslessTransform::Transpose;
    case 6:
        return LosslessTransform::Rotate90;
    case 7:
        return LosslessTransform::Transverse;
    case 8:
        return LosslessTransform::Rotate270;
    default:
        return LosslessTransform::None;
    }
}

LosslessTransform combine(LosslessTransform first, LosslessTransform second) {
    const Matrix f = matrixOf(first);
    const Matrix s = matrixOf(second);
    // The product is second times first, and the order matters: MirrorHorizontal then Rotate90
    // gives {0, -1, -1, 0}, which is Transverse, while the reverse gives {0, 1, 1, 0}, which is
    // Transpose.
    return transformOf(
        {s.a * f.a + s.b * f.c, s.a * f.b + s.b * f.d, s.c * f.a + s.d * f.c, s.c * f.b + s.d * f.d});
}

QSize transformedSize(QSize size, LosslessTransform transform) {
    return swapsAxes(transform) ? size.transposed() : size;
}

QRect transformedArea(const QRect& area, QSize size, LosslessTransform transform) {
    // Corners as pixel edges (0…width), mapped about the centre and moved back into the
    // transformed picture's frame.
    const Matrix m = matrixOf(transform);
    const QSize out = transformedSize(size, transform);
    const auto map = [&](int x, int y) {
        // Doubled offsets keep the centre a whole number for odd sides. Adding the output side
        // then makes each sum even, so the halving loses nothing.
        const int cx = 2 * x - size.width();
        const int cy = 2 * y - size.height();
        return QPoint((m.a * cx + m.b * cy + out.width()) / 2, (m.c * cx + m.d * cy + out.height()) / 2);
    };
    const QPoint p = map(area.left(), area.top());
    // The far edge is left() + width(); QRect's right() lies one pixel short of it.
    const QPoint q = map(area.left() + area.width(), area.top() + area.height());
    // A transform can exchange the corners, hence min and abs. For Rotate90 of a 100×60 picture,
    // an area of 20×15 at (10, 5) maps to the corners (55, 10) and (40, 30), giving 15×20 at (40,
    // 10).
    return QRect(QPoint(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                 QSize(std::abs(q.x() - p.x()), std::abs(q.y() - p.y())));
}

QImage applyTransform(const QImage& picture, LosslessTransform transform) {
    switch (transform) {
    case LosslessTransform::None:
        return picture;
    case LosslessTransform::MirrorHorizontal:
        return picture.mirrored(true, false);
    case LosslessTransform::MirrorVertical:
        return picture.mirrored(false, true);
    case LosslessTransform::Rotate180:
        return picture.mirrored(true, true);
    case LosslessTransform::Transpose:
        // transformed() shifts its result back to the origin, so the translation can stay 0 here
        // and in the cases below.
        return picture.transformed(QTransform(0, 1, 1, 0, 0, 0));
    case LosslessTransform::Transverse:
        return picture.transformed(QTransform(0, -1, -1, 0, 0, 0));
    case LosslessTransform::Rotate90:
        return picture.transformed(QTransform().rotate(90));
    case LosslessTransform::Rotate270:
        return picture.transformed(QTransform().rotate(270));
    }
    return picture;
}

QSize editedSize(QSize size, const PictureEdit& edit) {
    switch (edit.kind) {
    case PictureEdit::Kind::Crop: {
        const QRect kept = clippedCrop(edit.area, size);
        return kept.isEmpty() ? size : kept.size();
    }
    case PictureEdit::Kind::Resize:
        return edit.size.isEmpty() ? size : edit.size;
    default:
        return transformedSize(size, transformOfEdit(edit.kind));
    }
}

QSize editedSize(QSize size, std::span<const PictureEdit> edits) {
    for (const PictureEdit& edit : edits) {
        size = editedSize(size, edit);
    }
    return size;
}

QImage applyEdit(const QImage& picture, const PictureEdit& edit) {
    if (picture.isNull()) {
        return picture;
    }
    switch (edit.kind) {
    case PictureEdit::Kind::Crop: {
        const QRect kept = clippedCrop(edit.area, picture.size());
        return kept.isEmpty() ? picture : picture.copy(kept);
    }
    case PictureEdit::Kind::Resize:
        return edit.size.isEmpty() ? picture
                                   : resampleLanczos3(picture, edit.size.width(), edit.size.height());
    default:
        return applyTransform(picture, transformOfEdit(edit.kind));
    }
}

QImage applyEdits(QImage picture, std::span<const PictureEdit> edits) {
    for (const PictureEdit& edit : edits) {
        picture = applyEdit(picture, edit);
    }
    return picture;
}

std::optional<LosslessPlan> losslessPlan(std::span<const PictureEdit> edits, QSize storedSize,
                                         int exifOrientation) {
    // The picture so far is `transform` of the stored one, cut to `kept` (in the transformed
    // picture's frame, of size `frame`).
    LosslessTransform transform = transformForOrientation(exifOrientation);
    // The edits were made on the upright picture, so the frame starts from its size: a file stored
    // at 100×60 with orientation 6 starts with Rotate90 and a 60×100 frame.
    QSize frame = transformedSize(storedSize, transform);
    QRect kept(QPoint(0, 0), frame);
    for (const PictureEdit& edit : edits) {
        if (edit.kind == PictureEdit::Kind::Resize) {
            // Resampling computes new pixels, which no transform and crop can express, so one
            // resize anywhere in the list rules out the whole plan.
            return std::nullopt;
        }
        if (edit.kind == PictureEdit::Kind::Crop) {
            // The area is relative to what earlier crops left, so it is clipped to that size and
            // then moved by its corner: with `kept` at (10, 10), a crop at (5, 5) lands at (15,
            // 15).
            const QRect area = clippedCrop(edit.area, kept.size());
            if (!area.isEmpty()) {
                kept = area.translated(kept.topLeft());
            }
            continue;
        }
        const LosslessTransform step = transformOfEdit(edit.kind);
        // `kept` must be mapped while `frame` still has its size from before the step. In a 60×100
        // frame, 30×40 kept at (10, 20) becomes 40×30 at (20, 20) after RotateLeft, and the frame
        // becomes 100×60.
        kept = transformedArea(kept, frame, step);
        frame = transformedSize(frame, step);
        transform = combine(transform, step);
    }
    LosslessPlan plan;
    plan.transform = transform;
    // Crops that cut nothing away leave `kept` equal to the frame, so edits that cancel out give
    // an identity plan.
    if (kept != QRect(QPoint(0, 0), frame)) {
        plan.crop = kept;
    }
    return plan;
}

} // namespace lumeno::imaging
