/*
 * Extracts the bitmap stored in an EMF record, decodes it to a QImage, and works out which part of
 * it a drawing record refers to. emfRecordBitmap also reports the bitmap's height and row order,
 * which emfDibSource needs to flip coordinates counted from the bottom.
 */
#include "EmfBitmaps.h"

#include "DecodeError.h"
#include "GdiCanvas.h"
#include "MetafileFields.h"
#include "imaging/codecs/DibReader.h"

#include <QTransform>
#include <cmath>

namespace lumeno::imaging {

namespace {

constexpr const char* kFormat = "EMF";
constexpr quint32 kDibPaletteColours = 1; // DIB_PAL_COLORS
// Compressed bitmaps (BI_RLE8, BI_RLE4) cannot be cut into bands.
constexpr int kRle8 = 1, kRle4 = 2;

// Writes the band's height over the header's, keeping the bitmap's row order.
void setBandHeight(QByteArray& info, int scans, bool topDown) {
    // A negative height marks a top-down bitmap, so 16 such rows are written as -16, in
    // little-endian order at byte 8 of the header.
    const qint32 rows = topDown ? -scans : scans;
    for (int i = 0; i < 4; ++i) {
        info[8 + i] = static_cast<char>((static_cast<quint32>(rows) >> (8 * i)) & 0xFF);
    }
}

} // namespace

EmfRecordBitmap emfRecordBitmap(GdiCanvas& canvas, const uchar* record, quint32 size, const uchar* fields,
                                quint32 usage, bool alpha, int startScan, int scans) {
    const quint32 offInfo = le::u32(fields), infoBytes = le::u32(fields + 4), offBits = le::u32(fields + 8),
                  bitsBytes = le::u32(fields + 12);
    EmfRecordBitmap bitmap;
    // Each size is compared with what remains after its offset, since adding the two could wrap
    // around in 32 bits.
    if (infoBytes == 0 || offInfo > size || infoBytes > size - offInfo || offBits > size ||
        bitsBytes > size - offBits) {
        return bitmap;
    }
    QByteArray info(reinterpret_cast<const char*>(record + offInfo), static_cast<qsizetype>(infoBytes));
    const auto layout = codecs::readDibLayout(info);
    // The canvas is charged for the full width times height before decoding; if it refuses, the
    // image stays null.
    if (!layout || !canvas.spendDecode(static_cast<qint64>(layout->width) * layout->height)) {
        return bitmap;
    }
    bitmap.bottomUp = !layout->topDown;
    bitmap.height = layout->height;
    // A negative startScan turns band handling off. 12-byte headers are excluded because their
    // height is a 16-bit field at another position.
    if (startScan >= 0 && (startScan != 0 || scans < layout->height) && layout->headerBytes > 12 &&
        layout->compression != kRle8 && layout->compression != kRle4) {
        // SetDIBitsToDevice may carry only some scan lines: the pixels are a band of the bitmap.
        if (scans <= 0 || scans > layout->height) {
            return bitmap;
        }
        setBandHeight(info, scans, layout->topDown);
    }
    try {
        bitmap.image = codecs::decodeDib(info, QByteArrayView(record + offBits, bitsBytes), kFormat,
                                         usage == kDibPaletteColours ? codecs::DibColours::PaletteIndices
                                                                     : codecs::DibColours::Rgb,
                                         alpha ? codecs::DibAlpha::Premultiplied : codecs::DibAlpha::None);
    } catch (const DecodeError&) {
        // A bitmap that cannot be decoded becomes a null image, with its height and row order
        // still filled in.
        bitmap.image = QImage();
    }
    return bitmap;
}

QRectF emfDibSource(const EmfRecordBitmap& bitmap, double x, double y, double width, double height) {
    if (bitmap.bottomUp) {
        // With height 100, a 20-row source at y 10 from the bottom starts at row 70 from the top.
        y = bitmap.height - y - height;
    }
    return QRectF(x, y, width, height);
}

QRectF emfBlitSource(const uchar* xform, double x, double y, double width, double height) {
    const QTransform t(le::f32(xform), le::f32(xform + 4), le::f32(xform + 8), le::f32(xform + 12),
                       le::f32(xform + 16), le::f32(xform + 20));
    const QRectF r(x, y, width, height);
    // Two mapped corners describe the result only without rotation; such transforms, and
    // non-invertible or extreme ones, leave the rectangle unmapped.
    if (!t.isInvertible() || t.isRotating() || std::abs(t.m11()) > 1e4 || std::abs(t.m22()) > 1e4) {
        return r;
    }
    const QPointF a = t.map(r.topLeft()), b = t.map(r.bottomRight());
    // Built from the corners as mapped, so a mirroring transform gives a negative width or height:
    // x scaled by -1 turns 0 to 10 into width -10.
    return QRectF(a, b);
}

} // namespace lumeno::imaging
