#include "EmfRenderer.h"

#include "DecodeError.h"
#include "GdiCanvas.h"
#include "PictureLimits.h"
#include "imaging/codecs/ByteCursor.h"
#include "imaging/codecs/DibReader.h"

#include <cmath>
#include <cstring>
#include <optional>

namespace lumeno::imaging {

namespace {

constexpr const char* kFormat = "EMF";
constexpr int kMaxRecords = 1'000'000;

qint32 s32(const uchar* p) {
    return static_cast<qint32>(quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) |
                               (quint32(p[3]) << 24));
}
quint32 u32(const uchar* p) {
    return static_cast<quint32>(s32(p));
}
qint16 s16(const uchar* p) {
    return static_cast<qint16>(p[0] | (p[1] << 8));
}
float f32(const uchar* p) {
    const quint32 v = u32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return std::isfinite(f) ? f : 0.0f;
}

struct Header {
    QRectF frameDevice; // the frame in device pixels
};

Header readHeader(const QByteArray& data) {
    codecs::ByteCursor in(data, kFormat);
    if (in.le32() != 1) {
        throw DecodeError(QStringLiteral("EMF: not an enhanced metafile."));
    }
    const quint32 size = in.le32();
    const unsigned char* p = in.take(80);
    if (size < 88 || std::memcmp(p + 32, " EMF", 4) != 0) {
        throw DecodeError(QStringLiteral("EMF: not an enhanced metafile."));
    }
    // p points at offset 8: bounds 8–23, frame 24–39, device 72–79, millimetres 80–87.
    const QRectF bounds(QPointF(s32(p), s32(p + 4)), QPointF(s32(p + 8) + 1.0, s32(p + 12) + 1.0));
    const QRectF frame(QPointF(s32(p + 16), s32(p + 20)), QPointF(s32(p + 24), s32(p + 28)));
    const double deviceX = s32(p + 64), deviceY = s32(p + 68);
    const double mmX = s32(p + 72), mmY = s32(p + 76);
    Header h;
    if (deviceX > 0 && deviceY > 0 && mmX > 0 && mmY > 0 && frame.width() > 0 && frame.height() > 0) {
        const double sx = deviceX / (mmX * 100.0), sy = deviceY / (mmY * 100.0);
        h.frameDevice = QRectF(QPointF(frame.left() * sx, frame.top() * sy),
                               QPointF(frame.right() * sx, frame.bottom() * sy));
    } else {
        h.frameDevice = bounds;
    }
    return h;
}

QPolygonF points32(const uchar* p, quint32 count) {
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(count));
    for (quint32 i = 0; i < count; ++i) {
        points << QPointF(s32(p + i * 8), s32(p + i * 8 + 4));
    }
    return points;
}

QPolygonF points16(const uchar* p, quint32 count) {
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(count));
    for (quint32 i = 0; i < count; ++i) {
        points << QPointF(s16(p + i * 4), s16(p + i * 4 + 2));
    }
    return points;
}

QRectF rectl(const uchar* p) {
    return QRectF(QPointF(s32(p), s32(p + 4)), QPointF(s32(p + 8), s32(p + 12)));
}

// A bitmap a record carries: its header and colour table at offInfo (infoBytes long), its pixels
// at offBits (bitsBytes long), both inside the record.
struct RecordBitmap {
    QImage image;          // null when absent or damaged: the record then draws no bitmap
    bool bottomUp = false; // DIB source rectangles count rows from the bottom then
    int height = 0;
};

RecordBitmap recordBitmap(GdiCanvas& canvas, const uchar* record, quint32 size, const uchar* fields,
                          quint32 usage, bool alpha = false, int startScan = -1, int scans = 0) {
    // offBmiSrc, cbBmiSrc, offBitsSrc, cbBitsSrc in that order at `fields`.
    const quint32 offInfo = u32(fields), infoBytes = u32(fields + 4), offBits = u32(fields + 8),
                  bitsBytes = u32(fields + 12);
    RecordBitmap bitmap;
    if (infoBytes == 0 || offInfo > size || infoBytes > size - offInfo || offBits > size ||
        bitsBytes > size - offBits) {
        return bitmap;
    }
    QByteArray info(reinterpret_cast<const char*>(record + offInfo), static_cast<qsizetype>(infoBytes));
    const auto layout = codecs::readDibLayout(info);
    if (!layout || !canvas.spendDecode(static_cast<qint64>(layout->width) * layout->height)) {
        return bitmap;
    }
    bitmap.bottomUp = !layout->topDown;
    bitmap.height = layout->height;
    if (startScan >= 0 && (startScan != 0 || scans < layout->height) && layout->headerBytes > 12 &&
        layout->compression != 1 && layout->compression != 2) {
        // SetDIBitsToDevice may carry only some scan lines: the pixels are a band of the bitmap.
        if (scans <= 0 || scans > layout->height) {
            return bitmap;
        }
        const qint32 rows = layout->topDown ? -scans : scans;
        for (int i = 0; i < 4; ++i) {
            info[8 + i] = static_cast<char>((static_cast<quint32>(rows) >> (8 * i)) & 0xFF);
        }
    }
    try {
        bitmap.image =
            codecs::decodeDib(info, QByteArrayView(record + offBits, bitsBytes), kFormat,
                              usage == 1 ? codecs::DibColours::PaletteIndices : codecs::DibColours::Rgb,
                              alpha ? codecs::DibAlpha::Premultiplied : codecs::DibAlpha::None);
    } catch (const DecodeError&) {
        bitmap.image = QImage();
    }
    return bitmap;
}

// Where a source rectangle of a DIB record lies in the decoded picture: bottom-up bitmaps
// count the source's rows from their bottom.
QRectF dibSource(const RecordBitmap& bitmap, double x, double y, double width, double height) {
    if (bitmap.bottomUp) {
        y = bitmap.height - y - height;
    }
    return QRectF(x, y, width, height);
}

// The source rectangle of a blit through the source device's transform (usually identity).
QRectF blitSource(const uchar* xform, double x, double y, double width, double height) {
    const QTransform t(f32(xform), f32(xform + 4), f32(xform + 8), f32(xform + 12), f32(xform + 16),
                       f32(xform + 20));
    const QRectF r(x, y, width, height);
    if (!t.isInvertible() || t.isRotating() || std::abs(t.m11()) > 1e4 || std::abs(t.m22()) > 1e4) {
        return r;
    }
    const QPointF a = t.map(r.topLeft()), b = t.map(r.bottomRight());
    return QRectF(a, b);
}

// Nothing when the region claims more rectangles than it holds.
std::optional<std::vector<QRectF>> regionRects(const uchar* data, quint32 bytes) {
    // RGNDATAHEADER (32 bytes: size, type, count, region size, bounds), then the rectangles.
    std::vector<QRectF> rects;
    if (bytes < 32) {
        return std::nullopt;
    }
    const quint32 count = u32(data + 8);
    if (count > (bytes - 32) / 16) {
        return std::nullopt;
    }
    rects.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        rects.push_back(rectl(data + 32 + i * 16));
    }
    return rects;
}

void play(const QByteArray& data, GdiCanvas& canvas) {
    codecs::ByteCursor in(data, kFormat);
    for (int n = 0; n < kMaxRecords && in.remaining() >= 8; ++n) {
        const qsizetype start = in.pos();
        const quint32 type = in.le32();
        const quint32 size = in.le32();
        if (size < 8 || size % 4 != 0 || size - 8 > static_cast<quint64>(in.remaining())) {
            break; // a record that does not fit ends the metafile
        }
        const uchar* record = reinterpret_cast<const uchar*>(data.constData() + start);
        in.skip(size - 8);
        auto has = [size](quint64 bytes) { return size >= bytes; };
        const uchar* p = record + 8;
        switch (type) {
        case 14: // EOF
            return;
        case 9:
            if (has(16))
                canvas.setWindowExt(s32(p), s32(p + 4));
            break;
        case 10:
            if (has(16))
                canvas.setWindowOrg(s32(p), s32(p + 4));
            break;
        case 11:
            if (has(16))
                canvas.setViewportExt(s32(p), s32(p + 4));
            break;
        case 12:
            if (has(16))
                canvas.setViewportOrg(s32(p), s32(p + 4));
            break;
        case 17:
            if (has(12))
                canvas.setMapMode(s32(p));
            break;
        case 18:
            if (has(12))
                canvas.setBkMode(s32(p));
            break;
        case 19:
            if (has(12))
                canvas.setPolyFillMode(s32(p));
            break;
        case 22:
            if (has(12))
                canvas.setTextAlign(u32(p));
            break;
        case 24:
            if (has(12))
                canvas.setTextColour(u32(p));
            break;
        case 25:
            if (has(12))
                canvas.setBkColour(u32(p));
            break;
        case 27:
            if (has(16))
                canvas.moveTo(QPointF(s32(p), s32(p + 4)));
            break;
        case 54:
            if (has(16))
                canvas.lineTo(QPointF(s32(p), s32(p + 4)));
            break;
        case 33:
            canvas.saveDc();
            break;
        case 34:
            if (has(12))
                canvas.restoreDc(s32(p));
            break;
        case 35:
            if (has(32))
                canvas.setWorldTransform(
                    QTransform(f32(p), f32(p + 4), f32(p + 8), f32(p + 12), f32(p + 16), f32(p + 20)));
            break;
        case 36:
            if (has(36))
                canvas.modifyWorldTransform(
                    QTransform(f32(p), f32(p + 4), f32(p + 8), f32(p + 12), f32(p + 16), f32(p + 20)),
                    s32(p + 24));
            break;
        case 38: // CREATEPEN
            if (has(28))
                canvas.createObjectAt(u32(p), GdiCanvas::makePen(u32(p + 4), s32(p + 8), u32(p + 16)));
            break;
        case 95: // EXTCREATEPEN
            if (has(44))
                canvas.createObjectAt(u32(p), GdiCanvas::makePen(u32(p + 20), u32(p + 24), u32(p + 32)));
            break;
        case 39: // CREATEBRUSHINDIRECT
            if (has(24))
                canvas.createObjectAt(u32(p), GdiCanvas::makeBrush(u32(p + 4), u32(p + 8), u32(p + 12)));
            break;
        case 82: { // EXTCREATEFONTINDIRECTW
            if (!has(12 + 92))
                break;
            const uchar* f = p + 4;
            QString face;
            for (int i = 0; i < 32; ++i) {
                const char16_t c = static_cast<char16_t>(f[28 + i * 2] | (f[29 + i * 2] << 8));
                if (c == 0)
                    break;
                face.append(QChar(c));
            }
            canvas.createObjectAt(u32(p), GdiCanvas::makeFont(s32(f), s32(f + 8), s32(f + 16), f[20] != 0,
                                                              f[21] != 0, f[22] != 0, face));
            break;
        }
        case 37:
            if (has(12))
                canvas.selectObject(u32(p));
            break;
        case 40:
            if (has(12))
                canvas.deleteObject(u32(p));
            break;
        case 42:
            if (has(24))
                canvas.ellipse(rectl(p));
            break;
        case 43:
            if (has(24))
                canvas.rectangle(rectl(p));
            break;
        case 44:
            if (has(32))
                canvas.roundRect(rectl(p), s32(p + 16), s32(p + 20));
            break;
        case 45:
        case 46:
        case 47: // ARC, CHORD, PIE
            if (has(40))
                canvas.arc(rectl(p), QPointF(s32(p + 16), s32(p + 20)), QPointF(s32(p + 24), s32(p + 28)),
                           type == 45   ? 0
                           : type == 46 ? 1
                                        : 2);
            break;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 85:
        case 86:
        case 87:
        case 88:
        case 89: {
            if (!has(28))
                break;
            const quint32 count = u32(p + 16);
            const bool small = type >= 85;
            if (count > (size - 28) / (small ? 4 : 8))
                break;
            const QPolygonF points = small ? points16(p + 20, count) : points32(p + 20, count);
            switch (small ? type - 83 : type) {
            case 2:
                canvas.polyBezier(points, false);
                break;
            case 3:
                canvas.polygon(points);
                break;
            case 4:
                canvas.polyline(points);
                break;
            case 5:
                canvas.polyBezier(points, true);
                break;
            case 6:
                canvas.polylineTo(points);
                break;
            default:
                break;
            }
            break;
        }
        case 7:
        case 8:
        case 90:
        case 91: { // POLYPOLYLINE, POLYPOLYGON (and 16-bit)
            if (!has(32))
                break;
            const quint32 polygons = u32(p + 16);
            const quint32 total = u32(p + 20);
            const bool small = type >= 90;
            const quint64 needed = 32 + quint64(polygons) * 4 + quint64(total) * (small ? 4 : 8);
            if (!has(needed))
                break;
            const uchar* counts = p + 24;
            const uchar* pts = counts + polygons * 4;
            std::vector<QPolygonF> list;
            quint64 used = 0;
            for (quint32 k = 0; k < polygons; ++k) {
                const quint32 count = u32(counts + k * 4);
                if (used + count > total)
                    break;
                list.push_back(small ? points16(pts + used * 4, count) : points32(pts + used * 8, count));
                used += count;
            }
            if (type == 8 || type == 91) {
                canvas.polyPolygon(list);
            } else {
                for (const QPolygonF& line : list)
                    canvas.polyline(line);
            }
            break;
        }
        case 84: { // EXTTEXTOUTW
            if (!has(76))
                break;
            const QPointF reference(s32(p + 28), s32(p + 32));
            const quint32 chars = u32(p + 36);
            const quint32 offset = u32(p + 40);
            const quint32 options = u32(p + 44);
            const QRectF rect = rectl(p + 48);
            if (chars == 0 || offset > size || chars > (size - offset) / 2)
                break;
            QString text;
            for (quint32 i = 0; i < chars; ++i) {
                text.append(
                    QChar(static_cast<char16_t>(record[offset + i * 2] | (record[offset + i * 2 + 1] << 8))));
            }
            canvas.text(reference, text, (options & 0x2) ? &rect : nullptr);
            break;
        }
        case 21:
            if (has(12))
                canvas.setStretchBltMode(s32(p));
            break;
        case 76: { // BITBLT
            if (!has(100))
                break;
            const QRectF dest(s32(p + 16), s32(p + 20), s32(p + 24), s32(p + 28));
            const RecordBitmap bitmap = recordBitmap(canvas, record, size, record + 84, u32(record + 80));
            canvas.bitBlt(
                bitmap.image,
                blitSource(record + 52, s32(record + 44), s32(record + 48), dest.width(), dest.height()),
                dest, u32(record + 40));
            break;
        }
        case 77: { // STRETCHBLT
            if (!has(108))
                break;
            const QRectF dest(s32(p + 16), s32(p + 20), s32(p + 24), s32(p + 28));
            const RecordBitmap bitmap = recordBitmap(canvas, record, size, record + 84, u32(record + 80));
            canvas.bitBlt(bitmap.image,
                          blitSource(record + 52, s32(record + 44), s32(record + 48), s32(record + 100),
                                     s32(record + 104)),
                          dest, u32(record + 40));
            break;
        }
        case 114:
        case 116: { // ALPHABLEND, TRANSPARENTBLT
            if (!has(108))
                break;
            const QRectF dest(s32(p + 16), s32(p + 20), s32(p + 24), s32(p + 28));
            const quint32 blend = u32(record + 40);
            const bool sourceAlpha = type == 114 && ((blend >> 24) & 1) != 0;
            RecordBitmap bitmap =
                recordBitmap(canvas, record, size, record + 84, u32(record + 80), sourceAlpha);
            const QRectF source = blitSource(record + 52, s32(record + 44), s32(record + 48),
                                             s32(record + 100), s32(record + 104));
            if (type == 114) {
                canvas.alphaBlend(bitmap.image, source, dest, static_cast<int>((blend >> 16) & 0xFF));
            } else if (!bitmap.image.isNull()) {
                // The colour named in place of a raster operation is left out.
                const QRgb transparent = GdiCanvas::colour(blend).rgb();
                for (int y = 0; y < bitmap.image.height(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(bitmap.image.scanLine(y));
                    for (int x = 0; x < bitmap.image.width(); ++x) {
                        if (line[x] == transparent)
                            line[x] = 0;
                    }
                }
                canvas.alphaBlend(bitmap.image, source, dest, 255);
            }
            break;
        }
        case 81: { // STRETCHDIBITS
            if (!has(80))
                break;
            const RecordBitmap bitmap = recordBitmap(canvas, record, size, record + 48, u32(record + 64));
            const QRectF dest(s32(p + 16), s32(p + 20), s32(record + 72), s32(record + 76));
            canvas.bitBlt(bitmap.image, dibSource(bitmap, s32(p + 24), s32(p + 28), s32(p + 32), s32(p + 36)),
                          dest, u32(record + 68));
            break;
        }
        case 80: { // SETDIBITSTODEVICE
            if (!has(76))
                break;
            const qint32 startScan = s32(record + 68), scans = s32(record + 72);
            if (startScan < 0 || scans <= 0)
                break;
            RecordBitmap bitmap =
                recordBitmap(canvas, record, size, record + 48, u32(record + 64), false, startScan, scans);
            if (bitmap.image.isNull())
                break;
            // The pixels hold scan lines startScan … startScan + scans − 1 of the whole bitmap.
            double ySource = s32(p + 28);
            const double height = s32(p + 36);
            if (bitmap.bottomUp) {
                ySource = bitmap.image.height() - (ySource - startScan) - height;
            } else {
                ySource -= startScan;
            }
            canvas.setDibitsToDevice(bitmap.image, QRectF(s32(p + 24), ySource, s32(p + 32), height),
                                     QPointF(s32(p + 16), s32(p + 20)));
            break;
        }
        case 29:
            if (has(24))
                canvas.excludeClipRect(rectl(p));
            break;
        case 30:
            if (has(24))
                canvas.intersectClipRect(rectl(p));
            break;
        case 26:
            if (has(16))
                canvas.offsetClip(QPointF(s32(p), s32(p + 4)));
            break;
        case 67:
            if (has(12))
                canvas.selectClipPath(s32(p));
            break;
        case 75: { // EXTSELECTCLIPRGN
            if (!has(16))
                break;
            const quint32 bytes = u32(p);
            if (bytes > size - 16)
                break;
            if (bytes == 0) {
                // No region: only RGN_COPY means something, removing the clip.
                if (s32(p + 4) == 5)
                    canvas.resetClip();
                break;
            }
            if (const auto rects = regionRects(p + 8, bytes))
                canvas.selectClipRects(*rects, s32(p + 4));
            break;
        }
        case 59:
            canvas.beginPath();
            break;
        case 60:
            canvas.endPath();
            break;
        case 61:
            canvas.closeFigure();
            break;
        case 62:
            canvas.fillPath(false, true);
            break;
        case 63:
            canvas.fillPath(true, true);
            break;
        case 64:
            canvas.fillPath(true, false);
            break;
        default:
            break; // palettes, comments and the rarer records draw nothing
        }
    }
}

} // namespace

bool looksLikeEmf(const QByteArray& head) {
    return head.size() >= 44 && head[0] == 1 && head[1] == 0 && head[2] == 0 && head[3] == 0 &&
           std::memcmp(head.constData() + 40, " EMF", 4) == 0;
}

QSize emfSize(const QByteArray& data) {
    const QRectF frame = readHeader(data).frameDevice;
    return QSize(checkedSide(frame.width(), kFormat), checkedSide(frame.height(), kFormat));
}

QImage renderEmf(const QByteArray& data) {
    const Header header = readHeader(data);
    const QSize size = emfSize(data);
    if (size.width() <= 0 || size.height() <= 0) {
        throw DecodeError(QStringLiteral("EMF: the metafile has no size."));
    }
    QImage picture = allocatePicture(size.width(), size.height(), kFormat);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    GdiCanvas canvas(&painter);
    canvas.setDeviceOffset(header.frameDevice.topLeft());
    play(data, canvas);
    painter.end();
    return picture;
}

} // namespace lumeno::imaging
