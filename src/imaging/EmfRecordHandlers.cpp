/*
 * Turns EMF records into calls on a GdiCanvas. A lookup by record type yields a plain function
 * that compares the record's size with the bytes its fixed fields need, reads those fields and
 * passes them on; a record that is too short draws nothing. The functions keep no state of their
 * own: selected objects, current point, clip and open path belong to the canvas, so records must
 * be played in file order. Parts of variable length, such as points, text, regions and bitmaps,
 * are measured against the record's size as well before they are read.
 */
#include "EmfRecordHandlers.h"

#include "EmfBitmaps.h"
#include "EmfRecord.h"
#include "GdiCanvas.h"
#include "MetafileFields.h"

#include <array>
#include <optional>
#include <vector>

namespace lumeno::imaging {

namespace {

using le::f32;
using le::s16;
using le::s32;
using le::u32;

// ---- Fields ----

QPointF pointl(const uchar* p) {
    return QPointF(s32(p), s32(p + 4));
}

// The four numbers are two corners, left, top, right and bottom, not a corner and a size: 10, 20,
// 110, 70 gives a rectangle 100 wide and 50 high. Corners stored in reverse give a negative width
// or height, which is passed on as it is.
QRectF rectl(const uchar* p) {
    return QRectF(QPointF(s32(p), s32(p + 4)), QPointF(s32(p + 8), s32(p + 12)));
}

// Reads M11, M12, M21, M22, Dx and Dy. Both GDI and QTransform multiply row vectors, so the values
// go over in the same order, without transposing.
QTransform xform(const uchar* p) {
    return QTransform(f32(p), f32(p + 4), f32(p + 8), f32(p + 12), f32(p + 16), f32(p + 20));
}

// 32-bit points, or 16-bit ones in the …16 records.
QPolygonF points(const uchar* p, quint32 count, bool small) {
    QPolygonF points;
    // The count is not checked here: polyPoints and polyPolyPoints compare it with the record's
    // size first, which also bounds this allocation.
    points.reserve(static_cast<qsizetype>(count));
    for (quint32 i = 0; i < count; ++i) {
        // Widened so that the byte offset is not computed in 32 bits. Point 3 starts 12 bytes in
        // when small, 24 otherwise.
        const std::size_t at = i;
        points << (small ? QPointF(s16(p + at * 4), s16(p + at * 4 + 2))
                         : QPointF(s32(p + at * 8), s32(p + at * 8 + 4)));
    }
    return points;
}

// UTF-16 text of `chars` characters at `p`.
QString utf16Text(const uchar* p, quint32 chars) {
    QString text;
    for (quint32 i = 0; i < chars; ++i) {
        const std::size_t at = std::size_t{i} * 2;
        // The low byte comes first whatever the host's byte order. Surrogate pairs need no care,
        // since QString holds UTF-16 too.
        text.append(QChar(static_cast<char16_t>(p[at] | (p[at + 1] << 8))));
    }
    return text;
}

// ---- Mapping and state ----

void setWindowExt(const EmfRecordView& r, GdiCanvas& canvas) {
    // has() counts the whole record while params() starts 8 bytes into it, so two 4-byte fields
    // need 8 + 8 = 16. The sizes in the other handlers come from the same sum.
    if (r.has(16)) {
        canvas.setWindowExt(s32(r.params()), s32(r.params() + 4));
    }
}

void setWindowOrg(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(16)) {
        canvas.setWindowOrg(s32(r.params()), s32(r.params() + 4));
    }
}

void setViewportExt(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(16)) {
        canvas.setViewportExt(s32(r.params()), s32(r.params() + 4));
    }
}

void setViewportOrg(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(16)) {
        canvas.setViewportOrg(s32(r.params()), s32(r.params() + 4));
    }
}

void setMapMode(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.setMapMode(static_cast<MapMode>(s32(r.params())));
    }
}

// Six floats after the 8 leading bytes: 8 + 24 = 32.
void setWorldTransform(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(32)) {
        canvas.setWorldTransform(xform(r.params()));
    }
}

// The mode follows the six floats, at 24 of the fields, which makes this record 4 bytes longer
// than the one for setWorldTransform.
void modifyWorldTransform(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(36)) {
        canvas.modifyWorldTransform(xform(r.params()), static_cast<WorldTransformMode>(s32(r.params() + 24)));
    }
}

void setBkMode(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.setBkMode(static_cast<BackgroundMode>(s32(r.params())));
    }
}

void setPolyFillMode(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.setPolyFillMode(static_cast<PolyFillMode>(s32(r.params())));
    }
}

void setStretchBltMode(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.setStretchBltMode(static_cast<StretchMode>(s32(r.params())));
    }
}

void setTextAlign(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.setTextAlign(u32(r.params()));
    }
}

// The colour stays a raw GDI COLORREF here, with red in the lowest byte; it is not in QRgb order.
void setTextColour(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.setTextColour(u32(r.params()));
    }
}

void setBkColour(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.setBkColour(u32(r.params()));
    }
}

// The record carries no fields to check; the unnamed parameter is there so that the function fits
// EmfHandler.
void saveDc(const EmfRecordView&, GdiCanvas& canvas) {
    canvas.saveDc();
}

// The level is signed: in GDI a negative one counts back from the latest save, so −1 names the
// state saved last.
void restoreDc(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.restoreDc(s32(r.params()));
    }
}

// ---- Objects ----

void createPen(const EmfRecordView& r, GdiCanvas& canvas) {
    const uchar* p = r.params();
    if (r.has(28)) {
        // The file picks the slot in the object table itself, and later select and delete records
        // refer to it by that number. The width is a POINT of which only x, at 8, is read; that is
        // why the colour follows at 16 rather than 12.
        canvas.createObjectAt(u32(p), makePen(u32(p + 4), s32(p + 8), u32(p + 16)));
    }
}

void extCreatePen(const EmfRecordView& r, GdiCanvas& canvas) {
    const uchar* p = r.params();
    if (r.has(44)) {
        // Four bitmap fields lie between the slot and the pen, so the style starts at 20, with the
        // width at 24 and the colour at 32. The brush style at 28 is not read.
        canvas.createObjectAt(u32(p), makePen(u32(p + 20), u32(p + 24), u32(p + 32)));
    }
}

void createBrushIndirect(const EmfRecordView& r, GdiCanvas& canvas) {
    const uchar* p = r.params();
    if (r.has(24)) {
        // Slot, style, colour and hatch, in that order.
        canvas.createObjectAt(u32(p), makeBrush(u32(p + 4), u32(p + 8), u32(p + 12)));
    }
}

// The LOGFONTW after the slot: height, width, escapement, orientation, weight, italic,
// underline, strike-out, …, the face name (32 UTF-16 characters) at 28.
void extCreateFontIndirectW(const EmfRecordView& r, GdiCanvas& canvas) {
    // 8 leading bytes and the 4-byte slot, then the LOGFONTW of 28 + 32 × 2 = 92 bytes.
    if (!r.has(12 + 92)) {
        return;
    }
    const uchar* f = r.params() + 4;
    QString face;
    // A name that fills all 32 characters has no terminator, so the loop bound ends it; a shorter
    // one stops at its first zero, and what follows in the field is ignored.
    for (int i = 0; i < 32; ++i) {
        const char16_t c = static_cast<char16_t>(f[28 + i * 2] | (f[29 + i * 2] << 8));
        if (c == 0) {
            break;
        }
        face.append(QChar(c));
    }
    // The width at 4 and the orientation at 12 are passed over: only height, escapement, weight,
    // the three style bytes and the face reach makeFont.
    canvas.createObjectAt(
        u32(r.params()), makeFont(s32(f), s32(f + 8), s32(f + 16), f[20] != 0, f[21] != 0, f[22] != 0, face));
}

void selectObject(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        // Read unsigned, because EMF numbers the stock objects from 0x80000000 up, beside the
        // slots the file fills itself.
        canvas.selectObject(u32(r.params()));
    }
}

void deleteObject(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.deleteObject(u32(r.params()));
    }
}

// ---- Lines and shapes ----

void moveTo(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(16)) {
        canvas.moveTo(pointl(r.params()));
    }
}

void lineTo(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(16)) {
        canvas.lineTo(pointl(r.params()));
    }
}

void ellipse(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(24)) {
        canvas.ellipse(rectl(r.params()));
    }
}

void rectangle(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(24)) {
        canvas.rectangle(rectl(r.params()));
    }
}

// The box is followed by the width and height of the corner ellipse.
void roundRect(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(32)) {
        canvas.roundRect(rectl(r.params()), s32(r.params() + 16), s32(r.params() + 20));
    }
}

// ARC, CHORD and PIE: the box, then the start and end points.
template <ArcKind Kind> void arc(const EmfRecordView& r, GdiCanvas& canvas) {
    // 8 + 16 for the box + 8 for each of the two points = 40. The kind is a template argument so
    // that one body gives three functions of the plain EmfHandler type.
    if (r.has(40)) {
        canvas.arc(rectl(r.params()), pointl(r.params() + 16), pointl(r.params() + 24), Kind);
    }
}

// The points of POLYGON and its kin: bounds, count, points. Nothing when they do not fit.
template <bool Small> std::optional<QPolygonF> polyPoints(const EmfRecordView& r) {
    if (!r.has(28)) {
        return std::nullopt;
    }
    const quint32 count = u32(r.params() + 16);
    // Dividing the room left avoids a product that could wrap in 32 bits; the subtraction cannot
    // go below zero after the check for 28. A 60-byte record has room for (60 − 28) / 8 = 4 wide
    // points or 8 small ones.
    if (count > (r.size - 28) / (Small ? 4 : 8)) {
        return std::nullopt;
    }
    return points(r.params() + 20, count, Small);
}

template <bool Small> void polyBezier(const EmfRecordView& r, GdiCanvas& canvas) {
    if (const auto points = polyPoints<Small>(r)) {
        canvas.polyBezier(*points, false);
    }
}

// Differs from polyBezier only in the flag: in GDI the …To form starts its first curve at the
// current point instead of at the first point given.
template <bool Small> void polyBezierTo(const EmfRecordView& r, GdiCanvas& canvas) {
    if (const auto points = polyPoints<Small>(r)) {
        canvas.polyBezier(*points, true);
    }
}

template <bool Small> void polygon(const EmfRecordView& r, GdiCanvas& canvas) {
    if (const auto points = polyPoints<Small>(r)) {
        canvas.polygon(*points);
    }
}

template <bool Small> void polyline(const EmfRecordView& r, GdiCanvas& canvas) {
    if (const auto points = polyPoints<Small>(r)) {
        canvas.polyline(*points);
    }
}

template <bool Small> void polylineTo(const EmfRecordView& r, GdiCanvas& canvas) {
    if (const auto points = polyPoints<Small>(r)) {
        canvas.polylineTo(*points);
    }
}

// POLYPOLYGON and POLYPOLYLINE: bounds, figure count, point count, the figures' counts, the
// points. Figures past the points given are left out; nothing when the record is too short.
template <bool Small> std::optional<std::vector<QPolygonF>> polyPolyPoints(const EmfRecordView& r) {
    if (!r.has(32)) {
        return std::nullopt;
    }
    const uchar* p = r.params();
    const quint32 figures = u32(p + 16);
    const quint32 total = u32(p + 20);
    // Summed in 64 bits, as both counts come from the file and could wrap a 32-bit sum into one
    // that seems to fit. Two figures with 7 small points need 32 + 8 + 28 = 68 bytes.
    if (!r.has(32 + quint64(figures) * 4 + quint64(total) * (Small ? 4 : 8))) {
        return std::nullopt;
    }
    const uchar* counts = p + 24;
    const uchar* pts = counts + std::size_t{figures} * 4;
    std::vector<QPolygonF> list;
    // Points handed out so far, which is also the index of the next figure's first point. Being 64
    // bits wide, the sum with the next count cannot wrap.
    quint64 used = 0;
    for (quint32 k = 0; k < figures; ++k) {
        const quint32 count = u32(counts + std::size_t{k} * 4);
        // The size check covered only the total, so each figure's own count is held against it.
        // With a total of 7 and counts 3, 5, 2, the first figure is kept and the loop ends at 3 +
        // 5 = 8; the third is not tried, as its start depends on the second.
        if (used + count > total) {
            break;
        }
        list.push_back(points(pts + used * (Small ? 4 : 8), count, Small));
        used += count;
    }
    return list;
}

// The figures go over in one call, not one by one, so that the fill mode can work across them and
// an inner figure can become a hole.
template <bool Small> void polyPolygon(const EmfRecordView& r, GdiCanvas& canvas) {
    if (const auto list = polyPolyPoints<Small>(r)) {
        canvas.polyPolygon(*list);
    }
}

template <bool Small> void polyPolyline(const EmfRecordView& r, GdiCanvas& canvas) {
    if (const auto list = polyPolyPoints<Small>(r)) {
        for (const QPolygonF& line : *list) {
            // Open lines have no common fill, so each figure can be drawn by itself.
            canvas.polyline(line);
        }
    }
}

// ---- Text ----

constexpr quint32 kEtoOpaque = 0x2; // ETO_OPAQUE: the rectangle is filled first

// Bounds, graphics mode, scales, then the EMRTEXT: reference, character count, the string's
// offset in the record, options, rectangle.
void extTextOutW(const EmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(76)) {
        return;
    }
    const uchar* p = r.params();
    const QPointF reference = pointl(p + 28);
    const quint32 chars = u32(p + 36);
    const quint32 offset = u32(p + 40);
    const quint32 options = u32(p + 44);
    const QRectF rect = rectl(p + 48);
    // The offset is tested before the subtraction, which would wrap otherwise. In a 100-byte
    // record with the string at 76 there is room for (100 − 76) / 2 = 12 characters.
    if (chars == 0 || offset > r.size || chars > (r.size - offset) / 2) {
        return;
    }
    // The string's offset counts from the start of the record, hence bytes and not params(). The
    // rectangle is handed over only when it is to be filled; the pointer is to a local and is good
    // for this call alone.
    canvas.text(reference, utf16Text(r.bytes + offset, chars), (options & kEtoOpaque) ? &rect : nullptr);
}

// ---- Bitmaps ----

// The blits share their start: bounds, destination (x, y, width, height), raster operation or
// blend, source corner, source transform, background, colour usage, bitmap fields; the
// stretching ones add the source's size at 100.
QRectF blitDest(const EmfRecordView& r) {
    // Callers must have checked the record's size; none of the three blit helpers does it. The
    // rectangle is a corner and a size here, unlike the two corners rectl reads.
    const uchar* p = r.params();
    return QRectF(s32(p + 16), s32(p + 20), s32(p + 24), s32(p + 28));
}

QRectF stretchSource(const EmfRecordView& r) {
    // Offsets in the blit code count from the record's start: source corner at 44, transform at
    // 52, source size at 100. The size ends at 108, so the caller must have checked for that many
    // bytes.
    const uchar* b = r.bytes;
    return emfBlitSource(b + 52, s32(b + 44), s32(b + 48), s32(b + 100), s32(b + 104));
}

// The four bitmap fields fill 84 to 99, with the colour usage just before them at 80.
EmfRecordBitmap blitBitmap(const EmfRecordView& r, GdiCanvas& canvas, bool alpha = false) {
    return emfRecordBitmap(canvas, r.bytes, r.size, r.bytes + 84, u32(r.bytes + 80), alpha);
}

void bitBlt(const EmfRecordView& r, GdiCanvas& canvas) {
    // This record ends with the bitmap fields, at 100, and has no source size to read.
    if (!r.has(100)) {
        return;
    }
    const QRectF dest = blitDest(r);
    const EmfRecordBitmap bitmap = blitBitmap(r, canvas);
    const uchar* b = r.bytes;
    // Nothing is stretched, so the source takes the destination's size. A null image is passed on
    // too, since raster operations such as PATCOPY paint without a source.
    canvas.bitBlt(bitmap.image, emfBlitSource(b + 52, s32(b + 44), s32(b + 48), dest.width(), dest.height()),
                  dest, u32(b + 40));
}

void stretchBlt(const EmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(108)) {
        return;
    }
    const EmfRecordBitmap bitmap = blitBitmap(r, canvas);
    canvas.bitBlt(bitmap.image, stretchSource(r), blitDest(r), u32(r.bytes + 40));
}

// The BLENDFUNCTION in place of the raster operation: constant alpha in bits 16–23,
// AC_SRC_ALPHA in bit 24.
void alphaBlend(const EmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(108)) {
        return;
    }
    const quint32 blend = u32(r.bytes + 40);
    // The flag must be known before decoding, as it decides how the pixels' fourth byte is read. A
    // blend of 0x01800000 sets it and gives a constant alpha of 0x80 = 128.
    const EmfRecordBitmap bitmap = blitBitmap(r, canvas, ((blend >> 24) & 1) != 0);
    canvas.alphaBlend(bitmap.image, stretchSource(r), blitDest(r), static_cast<int>((blend >> 16) & 0xFF));
}

// The colour named in place of a raster operation is left out.
void transparentBlt(const EmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(108)) {
        return;
    }
    // Not const, unlike in the other blits: the pixels are changed below.
    EmfRecordBitmap bitmap = blitBitmap(r, canvas);
    if (bitmap.image.isNull()) {
        return;
    }
    // rgb() has an alpha of 255, and the comparison below covers all 32 bits, so a pixel must be
    // opaque as well as of this colour to match.
    const QRgb transparent = gdiColour(u32(r.bytes + 40)).rgb();
    for (int y = 0; y < bitmap.image.height(); ++y) {
        // Treating a line as QRgb values relies on emfRecordBitmap giving an image with 32 bits
        // per pixel.
        auto* line = reinterpret_cast<QRgb*>(bitmap.image.scanLine(y));
        for (int x = 0; x < bitmap.image.width(); ++x) {
            if (line[x] == transparent) {
                // Zero is full transparency, in premultiplied form as well.
                line[x] = 0;
            }
        }
    }
    // The constant alpha of 255 leaves the pixels' own alpha to decide what shows.
    canvas.alphaBlend(bitmap.image, stretchSource(r), blitDest(r), 255);
}

// Bounds, destination corner, source rectangle, bitmap fields, usage, raster operation,
// destination size.
void stretchDiBits(const EmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(80)) {
        return;
    }
    const uchar* p = r.params();
    const EmfRecordBitmap bitmap = emfRecordBitmap(canvas, r.bytes, r.size, r.bytes + 48, u32(r.bytes + 64));
    const QRectF dest(s32(p + 16), s32(p + 20), s32(r.bytes + 72), s32(r.bytes + 76));
    // The source goes through emfDibSource because its rows count from the bottom in a bottom-up
    // bitmap. Usage and raster operation lie between the bitmap fields and the destination's size,
    // so that size is read from 72 and 76.
    canvas.bitBlt(bitmap.image, emfDibSource(bitmap, s32(p + 24), s32(p + 28), s32(p + 32), s32(p + 36)),
                  dest, u32(r.bytes + 68));
}

// Bounds, destination corner, source rectangle, bitmap fields, usage, first scan line, scan
// lines.
void setDiBitsToDevice(const EmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(76)) {
        return;
    }
    const uchar* p = r.params();
    const qint32 startScan = s32(r.bytes + 68), scans = s32(r.bytes + 72);
    // A negative start would read as no band to emfRecordBitmap, whose default is −1, so it must
    // not get that far.
    if (startScan < 0 || scans <= 0) {
        return;
    }
    const EmfRecordBitmap bitmap =
        emfRecordBitmap(canvas, r.bytes, r.size, r.bytes + 48, u32(r.bytes + 64), false, startScan, scans);
    if (bitmap.image.isNull()) {
        return;
    }
    // The pixels hold scan lines startScan … startScan + scans − 1 of the whole bitmap.
    double ySource = s32(p + 28);
    // The source's y counts in the whole bitmap but the image holds just the band, so startScan
    // has to come off first.
    const double height = s32(p + 36);
    if (bitmap.bottomUp) {
        ySource = bitmap.image.height() - (ySource - startScan) - height;
    } else {
        ySource -= startScan;
    }
    // Only a destination corner is passed, as the record has no destination size: the pixels are
    // not scaled.
    canvas.setDibitsToDevice(bitmap.image, QRectF(s32(p + 24), ySource, s32(p + 32), height), pointl(p + 16));
}

// ---- Clipping ----

void excludeClipRect(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(24)) {
        canvas.excludeClipRect(rectl(r.params()));
    }
}

void intersectClipRect(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(24)) {
        canvas.intersectClipRect(rectl(r.params()));
    }
}

void offsetClipRgn(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(16)) {
        canvas.offsetClip(pointl(r.params()));
    }
}

void selectClipPath(const EmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        canvas.selectClipPath(static_cast<ClipCombine>(s32(r.params())));
    }
}

// Nothing when the region claims more rectangles than it holds.
std::optional<std::vector<QRectF>> regionRects(const uchar* data, quint32 bytes) {
    // RGNDATAHEADER (32 bytes: size, type, count, region size, bounds), then the rectangles.
    std::vector<QRectF> rects;
    if (bytes < 32) {
        return std::nullopt;
    }
    const quint32 count = u32(data + 8);
    // The same division as in polyPoints: a region of 64 bytes can hold (64 − 32) / 16 = 2
    // rectangles. A count of zero passes and gives an empty list, which is not the same as
    // nullopt: the caller still applies it.
    if (count > (bytes - 32) / 16) {
        return std::nullopt;
    }
    rects.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        rects.push_back(rectl(data + 32 + std::size_t{i} * 16));
    }
    return rects;
}

// The region's size, the mode, the region.
void extSelectClipRgn(const EmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(16)) {
        return;
    }
    const uchar* p = r.params();
    const quint32 bytes = u32(p);
    // has(16) came first, so the subtraction cannot wrap. Past this point, regionRects may read up
    // to `bytes` bytes from p + 8.
    if (bytes > r.size - 16) {
        return;
    }
    const auto mode = static_cast<ClipCombine>(s32(p + 4));
    if (bytes == 0) {
        // No region: only RGN_COPY means something, removing the clip.
        if (mode == ClipCombine::Copy) {
            canvas.resetClip();
        }
        return;
    }
    // A damaged region leaves the clip as it was.
    if (const auto rects = regionRects(p + 8, bytes)) {
        canvas.selectClipRects(*rects, mode);
    }
}

// ---- Paths ----

void beginPath(const EmfRecordView&, GdiCanvas& canvas) {
    canvas.beginPath();
}

void endPath(const EmfRecordView&, GdiCanvas& canvas) {
    canvas.endPath();
}

void closeFigure(const EmfRecordView&, GdiCanvas& canvas) {
    canvas.closeFigure();
}

// The first flag of the canvas's fillPath strokes the outline and the second fills the inside; the
// three handlers here differ in nothing else.
void fillPath(const EmfRecordView&, GdiCanvas& canvas) {
    canvas.fillPath(false, true);
}

void strokeAndFillPath(const EmfRecordView&, GdiCanvas& canvas) {
    canvas.fillPath(true, true);
}

void strokePath(const EmfRecordView&, GdiCanvas& canvas) {
    canvas.fillPath(true, false);
}

// ---- The table ----

struct Entry {
    EmfRecord type;
    EmfHandler handler;
};

// To support another record, add its pair here. The order does not matter, but a type listed twice
// would keep the later handler.
constexpr Entry kEntries[] = {
    {EmfRecord::SetWindowExtEx, setWindowExt},
    {EmfRecord::SetWindowOrgEx, setWindowOrg},
    {EmfRecord::SetViewportExtEx, setViewportExt},
    {EmfRecord::SetViewportOrgEx, setViewportOrg},
    {EmfRecord::SetMapMode, setMapMode},
    {EmfRecord::SetWorldTransform, setWorldTransform},
    {EmfRecord::ModifyWorldTransform, modifyWorldTransform},
    {EmfRecord::SetBkMode, setBkMode},
    {EmfRecord::SetPolyFillMode, setPolyFillMode},
    {EmfRecord::SetStretchBltMode, setStretchBltMode},
    {EmfRecord::SetTextAlign, setTextAlign},
    {EmfRecord::SetTextColor, setTextColour},
    {EmfRecord::SetBkColor, setBkColour},
    {EmfRecord::SaveDc, saveDc},
    {EmfRecord::RestoreDc, restoreDc},
    {EmfRecord::CreatePen, createPen},
    {EmfRecord::ExtCreatePen, extCreatePen},
    {EmfRecord::CreateBrushIndirect, createBrushIndirect},
    {EmfRecord::ExtCreateFontIndirectW, extCreateFontIndirectW},
    {EmfRecord::SelectObject, selectObject},
    {EmfRecord::DeleteObject, deleteObject},
    {EmfRecord::MoveToEx, moveTo},
    {EmfRecord::LineTo, lineTo},
    {EmfRecord::Ellipse, ellipse},
    {EmfRecord::Rectangle, rectangle},
    {EmfRecord::RoundRect, roundRect},
    {EmfRecord::Arc, arc<ArcKind::Arc>},
    {EmfRecord::Chord, arc<ArcKind::Chord>},
    {EmfRecord::Pie, arc<ArcKind::Pie>},
    {EmfRecord::PolyBezier, polyBezier<false>},
    {EmfRecord::PolyBezier16, polyBezier<true>},
    {EmfRecord::PolyBezierTo, polyBezierTo<false>},
    {EmfRecord::PolyBezierTo16, polyBezierTo<true>},
    {EmfRecord::Polygon, polygon<false>},
    {EmfRecord::Polygon16, polygon<true>},
    {EmfRecord::Polyline, polyline<false>},
    {EmfRecord::Polyline16, polyline<true>},
    {EmfRecord::PolylineTo, polylineTo<false>},
    {EmfRecord::PolylineTo16, polylineTo<true>},
    {EmfRecord::PolyPolygon, polyPolygon<false>},
    {EmfRecord::PolyPolygon16, polyPolygon<true>},
    {EmfRecord::PolyPolyline, polyPolyline<false>},
    {EmfRecord::PolyPolyline16, polyPolyline<true>},
    {EmfRecord::ExtTextOutW, extTextOutW},
    {EmfRecord::BitBlt, bitBlt},
    {EmfRecord::StretchBlt, stretchBlt},
    {EmfRecord::AlphaBlend, alphaBlend},
    {EmfRecord::TransparentBlt, transparentBlt},
    {EmfRecord::StretchDiBits, stretchDiBits},
    {EmfRecord::SetDiBitsToDevice, setDiBitsToDevice},
    {EmfRecord::ExcludeClipRect, excludeClipRect},
    {EmfRecord::IntersectClipRect, intersectClipRect},
    {EmfRecord::OffsetClipRgn, offsetClipRgn},
    {EmfRecord::SelectClipPath, selectClipPath},
    {EmfRecord::ExtSelectClipRgn, extSelectClipRgn},
    {EmfRecord::BeginPath, beginPath},
    {EmfRecord::EndPath, endPath},
    {EmfRecord::CloseFigure, closeFigure},
    {EmfRecord::FillPath, fillPath},
    {EmfRecord::StrokeAndFillPath, strokeAndFillPath},
    {EmfRecord::StrokePath, strokePath},
};

// Record types are small numbers: the handlers sit at their type.
constexpr quint32 kTableSize = 128;

constexpr std::array<EmfHandler, kTableSize> makeTable() {
    // The braces set every slot to null, which is how types without an entry come to have no
    // handler.
    std::array<EmfHandler, kTableSize> table{};
    for (const Entry& entry : kEntries) {
        // This runs at compile time for kTable, so an entry with a type of 128 or more fails the
        // build instead of writing past the array.
        table[static_cast<quint32>(entry.type)] = entry.handler;
    }
    return table;
}

constexpr std::array<EmfHandler, kTableSize> kTable = makeTable();

} // namespace

// The type comes straight from the file, so it is checked before it serves as an index. Callers
// must test the result for null.
EmfHandler emfHandler(quint32 type) {
    return type < kTableSize ? kTable[type] : nullptr;
}

} // namespace lumeno::imaging
