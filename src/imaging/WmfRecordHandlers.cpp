/*
 * Finds the handler for a WMF record function, which decodes the record's parameters and plays
 * them on a GdiCanvas. Handlers that read fields check the record's length first and skip a record
 * that is too short; drawing state and objects live in the canvas, none here. The object records
 * differ: a short one still calls createObject, because later records name objects by slot number
 * and a missing one would shift them. wmfHandler looks the function up in a table built at compile
 * time and indexed by the function's low byte.
 */
#include "WmfRecordHandlers.h"

#include "GdiCanvas.h"
#include "MetafileFields.h"
#include "WmfBitmaps.h"
#include "WmfRecord.h"

#include <QStringDecoder>
#include <array>
#include <optional>
#include <vector>

namespace lumeno::imaging {

namespace {

using le::s16;
using le::u16;
using le::u32;

// ---- Fields: WMF records list their parameters last first ----

// y, x
QPointF point(const uchar* p) {
    // The words 10, 20 give the point (20, 10).
    return QPointF(s16(p + 2), s16(p));
}

// bottom, right, top, left
QRectF box(const uchar* p) {
    // The words 40, 30, 20, 10 give the corners (10, 20) and (30, 40). The corners are not sorted,
    // so a swapped pair reaches the canvas as a negative width or height.
    return QRectF(QPointF(s16(p + 6), s16(p + 4)), QPointF(s16(p + 2), s16(p)));
}

QString ansiText(const uchar* p, int count) {
    // The font's code page is not known here; Windows-1252 is what most metafiles carry.
    QStringDecoder decode("Windows-1252");
    const QString text = decode(QByteArrayView(reinterpret_cast<const char*>(p), count));
    // Latin-1 has a character for every byte value, so the fallback keeps the text at its full
    // length.
    return decode.hasError() ? QString::fromLatin1(reinterpret_cast<const char*>(p), count) : text;
}

// ---- Mapping and state ----

void setWindowOrg(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(4)) {
        canvas.setWindowOrg(s16(r.params + 2), s16(r.params));
    }
}

void setWindowExt(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(4)) {
        canvas.setWindowExt(s16(r.params + 2), s16(r.params));
    }
}

void setBkColour(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(4)) {
        // The colour is passed on as the record's 32 bits, unconverted.
        canvas.setBkColour(u32(r.params));
    }
}

void setBkMode(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(2)) {
        canvas.setBkMode(static_cast<BackgroundMode>(u16(r.params)));
    }
}

void setPolyFillMode(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(2)) {
        canvas.setPolyFillMode(static_cast<PolyFillMode>(u16(r.params)));
    }
}

void setStretchBltMode(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(2)) {
        canvas.setStretchBltMode(static_cast<StretchMode>(u16(r.params)));
    }
}

void setTextColour(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(4)) {
        canvas.setTextColour(u32(r.params));
    }
}

void setTextAlign(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(2)) {
        canvas.setTextAlign(u16(r.params));
    }
}

void saveDc(const WmfRecordView&, GdiCanvas& canvas) {
    canvas.saveDc();
}

void restoreDc(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(2)) {
        // Read as signed, since a negative number counts back from the latest saved state and a
        // positive one names a state.
        canvas.restoreDc(s16(r.params));
    }
}

// ---- Objects: a damaged one still takes its slot ----

// style, width (x, y), colour
void createPenIndirect(const WmfRecordView& r, GdiCanvas& canvas) {
    const uchar* p = r.params;
    // Only the x of the width is used. Its y at offset 4 is skipped, which is why the colour
    // starts at 6 and the record needs 10 bytes.
    canvas.createObject(r.has(10) ? makePen(u16(p), s16(p + 2), u32(p + 6)) : GdiObject{});
}

// style, colour, hatch
void createBrushIndirect(const WmfRecordView& r, GdiCanvas& canvas) {
    const uchar* p = r.params;
    canvas.createObject(r.has(8) ? makeBrush(u16(p), u32(p + 2), u16(p + 6)) : GdiObject{});
}

// height, width, escapement, orientation, weight, italic, underline, strike-out, …, the face
// name at 18.
void createFontIndirect(const WmfRecordView& r, GdiCanvas& canvas) {
    // The face name is not part of the required 18 bytes, so a record that ends right there still
    // gives a font, with an empty name.
    if (!r.has(18)) {
        canvas.createObject({});
        return;
    }
    const uchar* p = r.params;
    int faceLength = 0;
    // The length test comes first so that the byte is read only inside the record. The name ends
    // at a zero, at 32 characters or at the record's end, whichever comes first, so it needs no
    // terminator.
    while (18 + faceLength < r.size && faceLength < 32 && p[18 + faceLength]) {
        ++faceLength;
    }
    // The width at offset 2 and the orientation at 6 are left out; height, escapement and weight
    // are taken from 0, 4 and 8.
    canvas.createObject(makeFont(s16(p), s16(p + 4), s16(p + 8), p[10] != 0, p[11] != 0, p[12] != 0,
                                 QString::fromLatin1(reinterpret_cast<const char*>(p + 18), faceLength)));
}

// Palettes and pattern brushes draw nothing here but take a slot.
void createPlaceholder(const WmfRecordView&, GdiCanvas& canvas) {
    canvas.createObject({});
}

// A region object (META_CREATEREGION): its scans' rectangles, in logical units.
GdiObject regionObject(const uchar* p, qint64 bytes) {
    GdiObject object;
    object.kind = GdiObjectKind::Region;
    // nextInChain, type, count (8 bytes), region size, scan count, longest scan, bounds, scans.
    if (bytes < 22) {
        // Too short for the fixed header: the object is still a region, with no rectangles.
        return object;
    }
    const int scans = u16(p + 10);
    // Without scans the bounds stand for the whole region. They are stored left, top, right,
    // bottom, unlike the fields box() reads.
    if (scans == 0) {
        object.region.push_back(QRectF(QPointF(s16(p + 14), s16(p + 16)), QPointF(s16(p + 18), s16(p + 20))));
        return object;
    }
    qint64 offset = 22;
    // The loop needs the 6 bytes of a scan's count, top and bottom to be present before it reads
    // them.
    for (int i = 0; i < scans && offset + 6 <= bytes; ++i) {
        // The count is of x values, two to a rectangle, and a further word follows them. A count
        // of 4 gives two rectangles and a scan of 6 + 8 + 2 = 16 bytes.
        const int count = u16(p + offset);
        const int top = s16(p + offset + 2), bottom = s16(p + offset + 4);
        const qint64 pairs = count / 2;
        // A scan that runs past the end stops the reading, but the rectangles gathered so far are
        // kept.
        if (offset + 6 + pairs * 4 + 2 > bytes) {
            break;
        }
        for (qint64 k = 0; k < pairs; ++k) {
            const int left = s16(p + offset + 6 + k * 4), right = s16(p + offset + 8 + k * 4);
            object.region.push_back(QRectF(QPointF(left, top), QPointF(right, bottom)));
        }
        offset += 6 + pairs * 4 + 2;
    }
    return object;
}

void createRegion(const WmfRecordView& r, GdiCanvas& canvas) {
    // No length test here: regionObject takes the size and copes with a short record itself, so
    // the slot is filled either way.
    canvas.createObject(regionObject(r.params, r.size));
}

void selectObject(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(2)) {
        canvas.selectObject(u16(r.params));
    }
}

void deleteObject(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(2)) {
        canvas.deleteObject(u16(r.params));
    }
}

// ---- Clipping ----

void selectClipRegion(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(2)) {
        canvas.selectClipRegionObject(u16(r.params));
    }
}

void intersectClipRect(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(8)) {
        canvas.intersectClipRect(box(r.params));
    }
}

void excludeClipRect(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(8)) {
        canvas.excludeClipRect(box(r.params));
    }
}

void offsetClipRgn(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(4)) {
        canvas.offsetClip(point(r.params));
    }
}

// ---- Bitmaps ----

// rop, height, width, y, x
void patBlt(const WmfRecordView& r, GdiCanvas& canvas) {
    const uchar* p = r.params;
    if (r.has(12)) {
        canvas.patBlt(QRectF(s16(p + 10), s16(p + 8), s16(p + 6), s16(p + 4)), u32(p));
    }
}

// The blits come with a bitmap or, at their usual size, without one (and a reserved word).
bool carriesBitmap(const WmfRecordView& r) {
    // The high byte stands for the number of parameter words in the form without a bitmap. For
    // BitBlt, 0x0922, that is 9 words, so exactly 18 bytes mean no bitmap and another size means
    // one.
    return r.size != static_cast<qint64>(r.function >> 8) * 2;
}

// The destination at `p`: height, width, y, x.
QRectF blitDest(const uchar* p) {
    return QRectF(s16(p + 6), s16(p + 4), s16(p + 2), s16(p));
}

QImage packedDibImage(GdiCanvas& canvas, const uchar* p, qint64 bytes) {
    // Adapts the DIB reader to the signature the blit templates take. The usage keeps its default
    // of 0, RGB colours, and the bottomUp flag is not passed on.
    return wmfPackedDib(canvas, p, bytes).image;
}

// BITBLT and DIBBITBLT: rop, ySrc, xSrc, [reserved], destination, bitmap.
template <QImage (*ReadBitmap)(GdiCanvas&, const uchar*, qint64)>
void bitBlt(const WmfRecordView& r, GdiCanvas& canvas) {
    const bool withBitmap = carriesBitmap(r);
    // The operation takes 4 bytes, the source corner 4 and the destination 8, which makes 16; the
    // reserved word of the form without a bitmap makes it 18. The destination comes last in both,
    // so fixed - 8 finds it.
    const qint64 fixed = withBitmap ? 16 : 18;
    if (!r.has(fixed)) {
        return;
    }
    const uchar* p = r.params;
    const QRectF dest = blitDest(p + fixed - 8);
    // The record holds no source size, because this blit does not stretch; the destination's size
    // serves for both.
    const QRectF source(s16(p + 6), s16(p + 4), dest.width(), dest.height());
    // The image is null when the record has none and also when reading it failed. The canvas gets
    // the call in both cases, along with the raster operation.
    const QImage image = withBitmap ? ReadBitmap(canvas, p + fixed, r.size - fixed) : QImage();
    canvas.bitBlt(image, source, dest, u32(p));
}

// STRETCHBLT and DIBSTRETCHBLT: rop, srcH, srcW, ySrc, xSrc, [reserved], destination, bitmap.
template <QImage (*ReadBitmap)(GdiCanvas&, const uchar*, qint64)>
void stretchBlt(const WmfRecordView& r, GdiCanvas& canvas) {
    const bool withBitmap = carriesBitmap(r);
    // As in bitBlt, with 4 more bytes for the source's height and width.
    const qint64 fixed = withBitmap ? 20 : 22;
    if (!r.has(fixed)) {
        return;
    }
    const uchar* p = r.params;
    const QRectF dest = blitDest(p + fixed - 8);
    const QRectF source(s16(p + 10), s16(p + 8), s16(p + 6), s16(p + 4));
    const QImage image = withBitmap ? ReadBitmap(canvas, p + fixed, r.size - fixed) : QImage();
    canvas.bitBlt(image, source, dest, u32(p));
}

// rop, usage, srcH, srcW, ySrc, xSrc, destH, destW, yDest, xDest, DIB
void stretchDib(const WmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(22)) {
        return;
    }
    const uchar* p = r.params;
    const WmfPackedBitmap bitmap = wmfPackedDib(canvas, p + 22, r.size - 22, u16(p + 4));
    // Unlike the blits above, this record draws nothing without an image.
    if (bitmap.image.isNull()) {
        return;
    }
    // In a bottom-up DIB of 100 rows, ySrc 10 and height 20 become a source that starts 100 - 10 -
    // 20 = 70 rows from the top.
    const double srcHeight = s16(p + 6), ySrc = s16(p + 10);
    // Bottom-up DIBs count source rows from their bottom.
    const QRectF source(s16(p + 12), bitmap.bottomUp ? bitmap.image.height() - ySrc - srcHeight : ySrc,
                        s16(p + 8), srcHeight);
    canvas.bitBlt(bitmap.image, source, blitDest(p + 14), u32(p));
}

// usage, scans, startScan, yDib, xDib, height, width, yDest, xDest, DIB
void setDibToDev(const WmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(18)) {
        return;
    }
    const uchar* p = r.params;
    const int scans = u16(p + 2), startScan = u16(p + 4);
    const WmfPackedBitmap bitmap = wmfPackedDib(canvas, p + 18, r.size - 18, u16(p));
    // A record is drawn only if it carries the whole picture: 50 scans of a 100-row image are
    // skipped. The image height is known only after decoding, so a skipped band has already been
    // charged to the canvas.
    if (bitmap.image.isNull() || startScan != 0 || scans < bitmap.image.height()) {
        return; // bands: rare, left out
    }
    const double height = s16(p + 10), yDib = s16(p + 6);
    const QRectF source(s16(p + 8), bitmap.bottomUp ? bitmap.image.height() - yDib - height : yDib,
                        s16(p + 12), height);
    // Width and height in the record measure the source, so just a corner is passed for the
    // destination.
    canvas.setDibitsToDevice(bitmap.image, source, point(p + 14));
}

// ---- Lines and shapes ----

void moveTo(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(4)) {
        canvas.moveTo(point(r.params));
    }
}

void lineTo(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(4)) {
        canvas.lineTo(point(r.params));
    }
}

void rectangle(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(8)) {
        canvas.rectangle(box(r.params));
    }
}

void ellipse(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(8)) {
        canvas.ellipse(box(r.params));
    }
}

// corner height, corner width, box
void roundRect(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(12)) {
        // The record has the corner height first, but the canvas takes the width first.
        canvas.roundRect(box(r.params + 4), s16(r.params + 2), s16(r.params));
    }
}

// end point, start point, box
template <ArcKind Kind> void arc(const WmfRecordView& r, GdiCanvas& canvas) {
    if (r.has(16)) {
        // The record stores the end point before the start point, and the canvas takes them the
        // other way round. Swapping them would draw the rest of the outline instead.
        canvas.arc(box(r.params + 8), point(r.params + 4), point(r.params), Kind);
    }
}

// count, points (x, y); nothing when they do not fit.
std::optional<QPolygonF> polyPoints(const WmfRecordView& r) {
    if (!r.has(2)) {
        return std::nullopt;
    }
    const int count = s16(r.params);
    // Three points need 2 + 3 × 4 = 14 bytes. A count of zero passes and returns an empty polygon,
    // not nullopt, so the canvas is still called.
    if (count < 0 || !r.has(2 + static_cast<qint64>(count) * 4)) {
        return std::nullopt;
    }
    QPolygonF points;
    for (int i = 0; i < count; ++i) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(i) * 4;
        points << QPointF(s16(r.params + 2 + at), s16(r.params + 4 + at));
    }
    return points;
}

void polygon(const WmfRecordView& r, GdiCanvas& canvas) {
    if (const auto points = polyPoints(r)) {
        canvas.polygon(*points);
    }
}

void polyline(const WmfRecordView& r, GdiCanvas& canvas) {
    if (const auto points = polyPoints(r)) {
        canvas.polyline(*points);
    }
}

// polygon count, their point counts, the points; polygons past the record are left out.
void polyPolygon(const WmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(2)) {
        return;
    }
    const uchar* p = r.params;
    const int polygons = u16(p);
    // The whole list of counts must fit before one is read; otherwise nothing is drawn.
    if (!r.has(2 + static_cast<qint64>(polygons) * 2)) {
        return;
    }
    // The points start after the counts. Two polygons of 3 and 4 points have theirs at 6 and 18,
    // and the record ends at 34.
    qint64 offset = 2 + static_cast<qint64>(polygons) * 2;
    std::vector<QPolygonF> list;
    for (int k = 0; k < polygons; ++k) {
        const int count = u16(p + 2 + static_cast<std::ptrdiff_t>(k) * 2);
        // The points lie back to back, so once a polygon runs past the end, the later ones would
        // start beyond it too. Those before it are still drawn.
        if (!r.has(offset + static_cast<qint64>(count) * 4)) {
            break;
        }
        QPolygonF points;
        for (int i = 0; i < count; ++i, offset += 4) {
            points << QPointF(s16(p + offset), s16(p + offset + 2));
        }
        list.push_back(points);
    }
    // One call for the whole list lets the canvas see the outlines together, as a hole inside a
    // shape needs.
    canvas.polyPolygon(list);
}

// ---- Text ----

constexpr quint16 kEtoOpaque = 0x0002;  // ETO_OPAQUE: the rectangle is filled first
constexpr quint16 kEtoClipped = 0x0004; // ETO_CLIPPED: the record carries the rectangle too

// count, string (even length), y, x
void textOut(const WmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(2)) {
        return;
    }
    const int count = s16(r.params);
    // Rounds up to an even length, 5 to 6 while 6 stays 6, because y and x follow on a word
    // boundary. With 5 characters they are at 8 and 10.
    const qint64 padded = (static_cast<qint64>(count) + 1) & ~1;
    if (count <= 0 || !r.has(2 + padded + 4)) {
        return;
    }
    // The text is cut at count, so the padding byte does not become a character.
    canvas.text(point(r.params + 2 + padded), ansiText(r.params + 2, count), nullptr);
}

// y, x, count, options, [rectangle], string
void extTextOut(const WmfRecordView& r, GdiCanvas& canvas) {
    if (!r.has(8)) {
        return;
    }
    const uchar* p = r.params;
    const int count = s16(p + 4);
    const quint16 options = u16(p + 6);
    qint64 offset = 8;
    QRectF rect;
    // Either flag means that 8 bytes of rectangle precede the string, so both must be tested to
    // find where the text starts.
    const bool withRect = (options & (kEtoOpaque | kEtoClipped)) != 0;
    if (withRect) {
        if (!r.has(16)) {
            return;
        }
        // This rectangle is stored left, top, right, bottom, so box() would read it the wrong way
        // round.
        rect = QRectF(QPointF(s16(p + 8), s16(p + 10)), QPointF(s16(p + 12), s16(p + 14)));
        offset = 16;
    }
    // Bytes after the string, such as character spacings, are not read.
    if (count <= 0 || !r.has(offset + count)) {
        return;
    }
    // The rectangle is handed over only for the opaque flag. It is a local variable, so the
    // pointer is good only during this call.
    canvas.text(point(p), ansiText(p + offset, count), withRect && (options & kEtoOpaque) ? &rect : nullptr);
}

// ---- The table ----

struct Entry {
    // Kept beside the handler so that wmfHandler can compare the full function number, not just
    // the low byte.
    WmfRecord function{};
    // Null marks a free slot, which makeTable uses to notice a clash.
    WmfHandler handler = nullptr;
};

// The order is free, since makeTable places the entries by number, but two of them must not share
// a low byte.
constexpr Entry kEntries[] = {
    {WmfRecord::SetWindowOrg, setWindowOrg},
    {WmfRecord::SetWindowExt, setWindowExt},
    {WmfRecord::SetBkColor, setBkColour},
    {WmfRecord::SetBkMode, setBkMode},
    {WmfRecord::SetPolyFillMode, setPolyFillMode},
    {WmfRecord::SetStretchBltMode, setStretchBltMode},
    {WmfRecord::SetTextColor, setTextColour},
    {WmfRecord::SetTextAlign, setTextAlign},
    {WmfRecord::SaveDc, saveDc},
    {WmfRecord::RestoreDc, restoreDc},
    {WmfRecord::CreatePenIndirect, createPenIndirect},
    {WmfRecord::CreateBrushIndirect, createBrushIndirect},
    {WmfRecord::CreateFontIndirect, createFontIndirect},
    {WmfRecord::CreatePalette, createPlaceholder},
    {WmfRecord::CreatePatternBrush, createPlaceholder},
    {WmfRecord::DibCreatePatternBrush, createPlaceholder},
    {WmfRecord::CreateRegion, createRegion},
    {WmfRecord::SelectObject, selectObject},
    {WmfRecord::DeleteObject, deleteObject},
    {WmfRecord::SelectClipRegion, selectClipRegion},
    {WmfRecord::IntersectClipRect, intersectClipRect},
    {WmfRecord::ExcludeClipRect, excludeClipRect},
    {WmfRecord::OffsetClipRgn, offsetClipRgn},
    {WmfRecord::PatBlt, patBlt},
    {WmfRecord::BitBlt, bitBlt<wmfBitmap16>},
    {WmfRecord::DibBitBlt, bitBlt<packedDibImage>},
    {WmfRecord::StretchBlt, stretchBlt<wmfBitmap16>},
    {WmfRecord::DibStretchBlt, stretchBlt<packedDibImage>},
    {WmfRecord::StretchDib, stretchDib},
    {WmfRecord::SetDibToDev, setDibToDev},
    {WmfRecord::MoveTo, moveTo},
    {WmfRecord::LineTo, lineTo},
    {WmfRecord::Rectangle, rectangle},
    {WmfRecord::Ellipse, ellipse},
    {WmfRecord::RoundRect, roundRect},
    {WmfRecord::Arc, arc<ArcKind::Arc>},
    {WmfRecord::Chord, arc<ArcKind::Chord>},
    {WmfRecord::Pie, arc<ArcKind::Pie>},
    {WmfRecord::Polygon, polygon},
    {WmfRecord::Polyline, polyline},
    {WmfRecord::PolyPolygon, polyPolygon},
    {WmfRecord::TextOut, textOut},
    {WmfRecord::ExtTextOut, extTextOut},
};

// The handlers sit at the low byte of their function, which tells the functions apart.
constexpr std::array<Entry, 256> makeTable() {
    std::array<Entry, 256> table{};
    for (const Entry& entry : kEntries) {
        // SetWindowOrg, 0x020B, goes to slot 0x0B; the mask keeps the index within the 256 slots.
        Entry& slot = table[static_cast<quint16>(entry.function) & 0xFF];
        if (slot.handler) {
            throw "two record functions share a low byte"; // stops the compilation
        }
        slot = entry;
    }
    return table;
}

// It must stay constexpr: that forces makeTable to run during compilation, where reaching its
// throw is an error instead of an exception at start-up.
constexpr std::array<Entry, 256> kTable = makeTable();

} // namespace

WmfHandler wmfHandler(quint16 function) {
    const Entry& entry = kTable[function & 0xFF];
    // A number such as 0x0A1B lands in the slot of Rectangle, 0x041B, and is turned away by the
    // comparison. Function 0 matches the empty slot 0, whose handler is null, so callers must
    // expect null for it as well as for numbers not in the table.
    return static_cast<quint16>(entry.function) == function ? entry.handler : nullptr;
}

} // namespace lumeno::imaging
