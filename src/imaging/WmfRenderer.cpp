#include "WmfRenderer.h"

#include "DecodeError.h"
#include "GdiCanvas.h"
#include "PictureLimits.h"
#include "imaging/codecs/ByteCursor.h"
#include "imaging/codecs/DibReader.h"

#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumeno::imaging {

namespace {

constexpr const char* kFormat = "WMF";
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kMaxRecords = 1'000'000;

struct Header {
    bool placeable = false;
    QRectF box;      // logical units of the placeable header
    double inch = 0; // logical units per inch
    qsizetype records = 0;
};

Header readHeader(codecs::ByteCursor& in) {
    Header h;
    if (in.le32() == kPlaceableKey) {
        h.placeable = true;
        in.le16();
        const qint16 left = static_cast<qint16>(in.le16());
        const qint16 top = static_cast<qint16>(in.le16());
        const qint16 right = static_cast<qint16>(in.le16());
        const qint16 bottom = static_cast<qint16>(in.le16());
        h.box = QRectF(QPointF(left, top), QPointF(right, bottom));
        h.inch = in.le16();
        in.skip(6);
    } else {
        in.seek(0);
    }
    const quint16 type = in.le16();
    const quint16 headerWords = in.le16();
    if ((type != 1 && type != 2) || headerWords != 9) {
        throw DecodeError(QStringLiteral("WMF: not a Windows metafile."));
    }
    in.skip(18 - 4);
    h.records = in.pos();
    return h;
}

qint16 s16(const uchar* p) {
    return static_cast<qint16>(p[0] | (p[1] << 8));
}
quint16 u16(const uchar* p) {
    return static_cast<quint16>(p[0] | (p[1] << 8));
}
quint32 u32(const uchar* p) {
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

QString ansiText(const uchar* p, int count) {
    // The font's code page is not known here; Windows-1252 is what most metafiles carry.
    QStringDecoder decode("Windows-1252");
    const QString text = decode(QByteArrayView(reinterpret_cast<const char*>(p), count));
    return decode.hasError() ? QString::fromLatin1(reinterpret_cast<const char*>(p), count) : text;
}

// A packed bitmap (header, colour table, pixels) ending the record; null when it is damaged.
struct PackedBitmap {
    QImage image;
    bool bottomUp = false;
};

PackedBitmap packedDib(GdiCanvas& canvas, const uchar* p, qint64 bytes, quint16 usage = 0) {
    PackedBitmap bitmap;
    const QByteArrayView all(p, bytes);
    const auto layout =
        codecs::readDibLayout(all, usage == 1 ? codecs::DibColours::PaletteIndices : codecs::DibColours::Rgb);
    if (!layout || !canvas.spendDecode(static_cast<qint64>(layout->width) * layout->height)) {
        return bitmap;
    }
    bitmap.bottomUp = !layout->topDown;
    try {
        bitmap.image =
            codecs::decodeDib(all.first(layout->infoBytes()), all.sliced(layout->infoBytes()), kFormat,
                              usage == 1 ? codecs::DibColours::PaletteIndices : codecs::DibColours::Rgb);
    } catch (const DecodeError&) {
        bitmap.image = QImage();
    }
    return bitmap;
}

// The device-dependent bitmap of the oldest blits (BITMAP16): rows top first, each a whole
// number of 16-bit words. Monochrome and true-colour ones have colours of their own.
QImage bitmap16(GdiCanvas& canvas, const uchar* p, qint64 bytes) {
    if (bytes < 10) {
        return QImage();
    }
    const int width = s16(p + 2), height = s16(p + 4), widthBytes = s16(p + 6);
    const int planes = p[8], bits = p[9];
    if (width <= 0 || height <= 0 || planes != 1 || (bits != 1 && bits != 24 && bits != 32) ||
        static_cast<qint64>(widthBytes) * 8 < static_cast<qint64>(width) * bits ||
        static_cast<qint64>(widthBytes) * height > bytes - 10 ||
        !canvas.spendDecode(static_cast<qint64>(width) * height)) {
        return QImage();
    }
    // Rewritten as a top-down DIB with rows padded to 32 bits.
    const qint64 stride = (static_cast<qint64>(width) * bits + 31) / 32 * 4;
    QByteArray info;
    for (quint32 v : {40u, static_cast<quint32>(width), static_cast<quint32>(-height)}) {
        codecs::appendLe32(info, v);
    }
    codecs::appendLe16(info, 1);
    codecs::appendLe16(info, static_cast<quint32>(bits));
    for (int i = 0; i < 6; ++i) {
        codecs::appendLe32(info, 0);
    }
    if (bits == 1) {
        codecs::appendLe32(info, 0x000000);
        codecs::appendLe32(info, 0xFFFFFF);
    }
    QByteArray pixels(static_cast<qsizetype>(stride * height), '\0');
    const qint64 used = std::min<qint64>(stride, widthBytes);
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + stride * y, p + 10 + static_cast<qint64>(widthBytes) * y,
                    static_cast<size_t>(used));
    }
    try {
        return codecs::decodeDib(info, pixels, kFormat);
    } catch (const DecodeError&) {
        return QImage();
    }
}

// A region object (META_CREATEREGION): its scans' rectangles, in logical units.
GdiCanvas::Object regionObject(const uchar* p, qint64 bytes) {
    GdiCanvas::Object object;
    object.kind = GdiCanvas::ObjectKind::Region;
    // nextInChain, type, count (8 bytes), region size, scan count, longest scan, bounds, scans.
    if (bytes < 22) {
        return object;
    }
    const int scans = u16(p + 10);
    if (scans == 0) {
        object.region.push_back(QRectF(QPointF(s16(p + 14), s16(p + 16)), QPointF(s16(p + 18), s16(p + 20))));
        return object;
    }
    qint64 offset = 22;
    for (int i = 0; i < scans && offset + 6 <= bytes; ++i) {
        const int count = u16(p + offset);
        const int top = s16(p + offset + 2), bottom = s16(p + offset + 4);
        const qint64 pairs = count / 2;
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

// Plays the records onto `canvas`. The window of the page maps onto `page` (device pixels).
void play(const QByteArray& data, const Header& header, GdiCanvas& canvas) {
    codecs::ByteCursor in(data, kFormat);
    in.seek(header.records);
    for (int n = 0; n < kMaxRecords && in.remaining() >= 6; ++n) {
        const quint32 words = in.le32();
        const quint16 function = in.le16();
        if (words < 3 || static_cast<qint64>(words) * 2 - 6 > in.remaining()) {
            break; // a record that does not fit ends the metafile
        }
        const qint64 size = static_cast<qint64>(words) * 2 - 6;
        const uchar* p = in.take(size);
        auto has = [size](qint64 bytes) { return size >= bytes; };
        switch (function) {
        case 0x0000: // EOF
            return;
        case 0x0103:
            break; // SetMapMode: the window always maps onto the page
        case 0x020B:
            if (has(4))
                canvas.setWindowOrg(s16(p + 2), s16(p));
            break;
        case 0x020C:
            if (has(4))
                canvas.setWindowExt(s16(p + 2), s16(p));
            break;
        case 0x0201:
            if (has(4))
                canvas.setBkColour(u32(p));
            break;
        case 0x0102:
            if (has(2))
                canvas.setBkMode(u16(p));
            break;
        case 0x0106:
            if (has(2))
                canvas.setPolyFillMode(u16(p));
            break;
        case 0x0209:
            if (has(4))
                canvas.setTextColour(u32(p));
            break;
        case 0x012E:
            if (has(2))
                canvas.setTextAlign(u16(p));
            break;
        case 0x001E:
            canvas.saveDc();
            break;
        case 0x0127:
            if (has(2))
                canvas.restoreDc(s16(p));
            break;
        case 0x02FA: // CreatePenIndirect
            if (has(10))
                canvas.createObject(GdiCanvas::makePen(u16(p), s16(p + 2), u32(p + 6)));
            else
                canvas.createObject({});
            break;
        case 0x02FC: // CreateBrushIndirect
            if (has(8))
                canvas.createObject(GdiCanvas::makeBrush(u16(p), u32(p + 2), u16(p + 6)));
            else
                canvas.createObject({});
            break;
        case 0x02FB: { // CreateFontIndirect
            if (!has(18)) {
                canvas.createObject({});
                break;
            }
            int faceLength = 0;
            while (18 + faceLength < size && faceLength < 32 && p[18 + faceLength]) {
                ++faceLength;
            }
            canvas.createObject(
                GdiCanvas::makeFont(s16(p), s16(p + 4), s16(p + 8), p[10] != 0, p[11] != 0, p[12] != 0,
                                    QString::fromLatin1(reinterpret_cast<const char*>(p + 18), faceLength)));
            break;
        }
        case 0x00F7:
        case 0x01F9:
        case 0x0142: // palette, pattern brushes
            canvas.createObject({});
            break;
        case 0x06FF:
            canvas.createObject(regionObject(p, size));
            break;
        case 0x012C:
            if (has(2))
                canvas.selectClipRegionObject(u16(p));
            break;
        case 0x0416:
        case 0x0415: // IntersectClipRect, ExcludeClipRect: bottom, right, top, left
            if (has(8)) {
                const QRectF r(QPointF(s16(p + 6), s16(p + 4)), QPointF(s16(p + 2), s16(p)));
                if (function == 0x0416)
                    canvas.intersectClipRect(r);
                else
                    canvas.excludeClipRect(r);
            }
            break;
        case 0x0220:
            if (has(4))
                canvas.offsetClip(QPointF(s16(p + 2), s16(p)));
            break;
        case 0x0107:
            if (has(2))
                canvas.setStretchBltMode(u16(p));
            break;
        case 0x061D: // PatBlt: rop, height, width, y, x
            if (has(12))
                canvas.patBlt(QRectF(s16(p + 10), s16(p + 8), s16(p + 6), s16(p + 4)), u32(p));
            break;
        case 0x0940:
        case 0x0922: { // DIBBITBLT, BITBLT: rop, ySrc, xSrc, [reserved], height, width, yDest, xDest, bitmap
            const bool withBitmap = size != (function >> 8) * 2;
            const qint64 fixed = withBitmap ? 16 : 18;
            if (!has(fixed))
                break;
            const qint64 d = withBitmap ? 8 : 10; // where the extents start
            const QRectF dest(s16(p + d + 6), s16(p + d + 4), s16(p + d + 2), s16(p + d));
            const QRectF source(s16(p + 6), s16(p + 4), dest.width(), dest.height());
            const QImage image = !withBitmap          ? QImage()
                                 : function == 0x0940 ? packedDib(canvas, p + fixed, size - fixed).image
                                                      : bitmap16(canvas, p + fixed, size - fixed);
            canvas.bitBlt(image, source, dest, u32(p));
            break;
        }
        case 0x0B41:
        case 0x0B23: { // DIBSTRETCHBLT, STRETCHBLT: rop, srcH, srcW, ySrc, xSrc, [reserved], dest, bitmap
            const bool withBitmap = size != (function >> 8) * 2;
            const qint64 fixed = withBitmap ? 20 : 22;
            if (!has(fixed))
                break;
            const qint64 d = withBitmap ? 12 : 14;
            const QRectF dest(s16(p + d + 6), s16(p + d + 4), s16(p + d + 2), s16(p + d));
            const QRectF source(s16(p + 10), s16(p + 8), s16(p + 6), s16(p + 4));
            const QImage image = !withBitmap          ? QImage()
                                 : function == 0x0B41 ? packedDib(canvas, p + fixed, size - fixed).image
                                                      : bitmap16(canvas, p + fixed, size - fixed);
            canvas.bitBlt(image, source, dest, u32(p));
            break;
        }
        case 0x0F43: { // STRETCHDIB: rop, usage, srcH, srcW, ySrc, xSrc, destH, destW, yDest, xDest, DIB
            if (!has(22))
                break;
            const PackedBitmap bitmap = packedDib(canvas, p + 22, size - 22, u16(p + 4));
            if (bitmap.image.isNull())
                break;
            const double srcHeight = s16(p + 6), ySrc = s16(p + 10);
            // Bottom-up DIBs count source rows from their bottom.
            const QRectF source(s16(p + 12),
                                bitmap.bottomUp ? bitmap.image.height() - ySrc - srcHeight : ySrc, s16(p + 8),
                                srcHeight);
            const QRectF dest(s16(p + 20), s16(p + 18), s16(p + 16), s16(p + 14));
            canvas.bitBlt(bitmap.image, source, dest, u32(p));
            break;
        }
        case 0x0D33: { // SETDIBTODEV: usage, scans, startScan, yDib, xDib, height, width, yDest, xDest, DIB
            if (!has(18))
                break;
            const int scans = u16(p + 2), startScan = u16(p + 4);
            const PackedBitmap bitmap = packedDib(canvas, p + 18, size - 18, u16(p));
            if (bitmap.image.isNull() || startScan != 0 || scans < bitmap.image.height())
                break; // bands: rare, left out
            const double height = s16(p + 10), yDib = s16(p + 6);
            const QRectF source(s16(p + 8), bitmap.bottomUp ? bitmap.image.height() - yDib - height : yDib,
                                s16(p + 12), height);
            canvas.setDibitsToDevice(bitmap.image, source, QPointF(s16(p + 16), s16(p + 14)));
            break;
        }
        case 0x012D:
            if (has(2))
                canvas.selectObject(u16(p));
            break;
        case 0x01F0:
            if (has(2))
                canvas.deleteObject(u16(p));
            break;
        case 0x0214:
            if (has(4))
                canvas.moveTo(QPointF(s16(p + 2), s16(p)));
            break;
        case 0x0213:
            if (has(4))
                canvas.lineTo(QPointF(s16(p + 2), s16(p)));
            break;
        case 0x041B: // Rectangle: bottom, right, top, left
            if (has(8))
                canvas.rectangle(QRectF(QPointF(s16(p + 6), s16(p + 4)), QPointF(s16(p + 2), s16(p))));
            break;
        case 0x0418:
            if (has(8))
                canvas.ellipse(QRectF(QPointF(s16(p + 6), s16(p + 4)), QPointF(s16(p + 2), s16(p))));
            break;
        case 0x061C: // RoundRect: height, width, bottom, right, top, left
            if (has(12))
                canvas.roundRect(QRectF(QPointF(s16(p + 10), s16(p + 8)), QPointF(s16(p + 6), s16(p + 4))),
                                 s16(p + 2), s16(p));
            break;
        case 0x0817:
        case 0x0830:
        case 0x081A: // Arc, Chord, Pie
            if (has(16)) {
                const QRectF r(QPointF(s16(p + 14), s16(p + 12)), QPointF(s16(p + 10), s16(p + 8)));
                canvas.arc(r, QPointF(s16(p + 6), s16(p + 4)), QPointF(s16(p + 2), s16(p)),
                           function == 0x0817   ? 0
                           : function == 0x0830 ? 1
                                                : 2);
            }
            break;
        case 0x0324:
        case 0x0325: { // Polygon, Polyline
            if (!has(2))
                break;
            const int count = s16(p);
            if (count < 0 || !has(2 + static_cast<qint64>(count) * 4))
                break;
            QPolygonF points;
            for (int i = 0; i < count; ++i) {
                points << QPointF(s16(p + 2 + i * 4), s16(p + 4 + i * 4));
            }
            if (function == 0x0324)
                canvas.polygon(points);
            else
                canvas.polyline(points);
            break;
        }
        case 0x0538: { // PolyPolygon
            if (!has(2))
                break;
            const int polygons = u16(p);
            if (!has(2 + static_cast<qint64>(polygons) * 2))
                break;
            qint64 offset = 2 + static_cast<qint64>(polygons) * 2;
            std::vector<QPolygonF> list;
            for (int k = 0; k < polygons; ++k) {
                const int count = u16(p + 2 + k * 2);
                if (!has(offset + static_cast<qint64>(count) * 4))
                    break;
                QPolygonF points;
                for (int i = 0; i < count; ++i, offset += 4) {
                    points << QPointF(s16(p + offset), s16(p + offset + 2));
                }
                list.push_back(points);
            }
            canvas.polyPolygon(list);
            break;
        }
        case 0x0521: { // TextOut: count, string (even length), y, x
            if (!has(2))
                break;
            const int count = s16(p);
            const qint64 padded = (static_cast<qint64>(count) + 1) & ~1;
            if (count <= 0 || !has(2 + padded + 4))
                break;
            canvas.text(QPointF(s16(p + 2 + padded + 2), s16(p + 2 + padded)), ansiText(p + 2, count),
                        nullptr);
            break;
        }
        case 0x0A32: { // ExtTextOut: y, x, count, options, [rect], string
            if (!has(8))
                break;
            const int count = s16(p + 4);
            const quint16 options = u16(p + 6);
            qint64 offset = 8;
            QRectF rect;
            const bool withRect = (options & 0x0006) != 0;
            if (withRect) {
                if (!has(16))
                    break;
                rect = QRectF(QPointF(s16(p + 8), s16(p + 10)), QPointF(s16(p + 12), s16(p + 14)));
                offset = 16;
            }
            if (count <= 0 || !has(offset + count))
                break;
            canvas.text(QPointF(s16(p + 2), s16(p)), ansiText(p + offset, count),
                        withRect && (options & 0x0002) ? &rect : nullptr);
            break;
        }
        default:
            break; // records without a picture of their own (escapes, palettes) are skipped
        }
    }
}

} // namespace

bool looksLikeWmf(const QByteArray& head) {
    if (head.size() < 4) {
        return false;
    }
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    return u32(p) == kPlaceableKey || ((u16(p) == 1 || u16(p) == 2) && u16(p + 2) == 9);
}

QSize wmfPageSize(const QByteArray& data) {
    codecs::ByteCursor in(data, kFormat);
    const Header header = readHeader(in);
    if (header.placeable && header.inch > 0) {
        return QSize(checkedSide(std::abs(header.box.width()) * 96.0 / header.inch, kFormat),
                     checkedSide(std::abs(header.box.height()) * 96.0 / header.inch, kFormat));
    }
    // The window extent, or the drawing's own extent measured at one pixel per unit.
    GdiCanvas measure(nullptr);
    measure.setMapMode(1);
    play(data, header, measure);
    if (const auto extent = measure.windowExtent()) {
        return QSize(checkedSide(std::trunc(std::abs(extent->x())), kFormat),
                     checkedSide(std::trunc(std::abs(extent->y())), kFormat));
    }
    const QRectF bounds = measure.bounds();
    if (!bounds.isValid()) {
        return QSize(0, 0);
    }
    return QSize(checkedSide(bounds.right(), kFormat), checkedSide(bounds.bottom(), kFormat));
}

QImage renderWmf(const QByteArray& data) {
    codecs::ByteCursor in(data, kFormat);
    const Header header = readHeader(in);
    const QSize size = wmfPageSize(data);
    if (size.width() <= 0 || size.height() <= 0) {
        return QImage();
    }
    QImage picture = allocatePicture(size.width(), size.height(), kFormat);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    GdiCanvas canvas(&painter);
    canvas.setMapMode(8);
    canvas.setViewportOrg(0, 0);
    canvas.setViewportExt(size.width(), size.height());
    if (header.placeable) {
        canvas.setWindowOrg(header.box.left(), header.box.top());
        canvas.setWindowExt(header.box.width(), header.box.height());
    } else {
        // Records set the window; until then one unit is one pixel.
        canvas.setWindowOrg(0, 0);
        canvas.setWindowExt(size.width(), size.height());
    }
    play(data, header, canvas);
    painter.end();
    return picture;
}

} // namespace lumeno::imaging
