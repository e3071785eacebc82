/*
 * Reads the two kinds of bitmap a WMF record can end with, packed DIBs and the older
 * device-dependent ones, into QImages through the DIB codec. Both readers charge the canvas for
 * width times height pixels before decoding, and both turn a refusal, damaged input or a
 * DecodeError into a null image instead of an exception.
 */
#include "WmfBitmaps.h"

#include "DecodeError.h"
#include "GdiCanvas.h"
#include "MetafileFields.h"
#include "imaging/codecs/ByteCursor.h"
#include "imaging/codecs/DibReader.h"

#include <algorithm>
#include <cstring>

namespace lumeno::imaging {

namespace {

constexpr const char* kFormat = "WMF";
constexpr quint16 kDibPaletteColours = 1; // DIB_PAL_COLORS

codecs::DibColours dibColours(quint16 usage) {
    return usage == kDibPaletteColours ? codecs::DibColours::PaletteIndices : codecs::DibColours::Rgb;
}

// The header of a top-down DIB of `bits` a pixel; monochrome ones get black and white.
QByteArray topDownInfo(int width, int height, int bits) {
    QByteArray info;
    // The negative height marks the rows as top first. These 12 bytes, the two 16-bit fields and
    // the six zeros make up the 40 bytes given as the header size.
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
    return info;
}

} // namespace

WmfPackedBitmap wmfPackedDib(GdiCanvas& canvas, const uchar* p, qint64 bytes, quint16 usage) {
    WmfPackedBitmap bitmap;
    const QByteArrayView all(p, bytes);
    const auto layout = codecs::readDibLayout(all, dibColours(usage));
    if (!layout || !canvas.spendDecode(static_cast<qint64>(layout->width) * layout->height)) {
        return bitmap;
    }
    bitmap.bottomUp = !layout->topDown;
    try {
        bitmap.image = codecs::decodeDib(all.first(layout->infoBytes()), all.sliced(layout->infoBytes()),
                                         kFormat, dibColours(usage));
    } catch (const DecodeError&) {
        bitmap.image = QImage();
    }
    return bitmap;
}

QImage wmfBitmap16(GdiCanvas& canvas, const uchar* p, qint64 bytes) {
    if (bytes < 10) {
        return QImage();
    }
    // type, width, height, bytes a row, planes, bits a pixel, the rows.
    const int width = le::s16(p + 2), height = le::s16(p + 4), widthBytes = le::s16(p + 6);
    const int planes = p[8], bits = p[9];
    // The row length must cover the pixels, and the rows must lie within the bytes after the
    // 10-byte header. The canvas is charged last, so a bitmap that fails an earlier test costs
    // nothing.
    if (width <= 0 || height <= 0 || planes != 1 || (bits != 1 && bits != 24 && bits != 32) ||
        static_cast<qint64>(widthBytes) * 8 < static_cast<qint64>(width) * bits ||
        static_cast<qint64>(widthBytes) * height > bytes - 10 ||
        !canvas.spendDecode(static_cast<qint64>(width) * height)) {
        return QImage();
    }
    // Rewritten as a top-down DIB with rows padded to 32 bits.
    const qint64 stride = (static_cast<qint64>(width) * bits + 31) / 32 * 4;
    const QByteArray info = topDownInfo(width, height, bits);
    QByteArray pixels(static_cast<qsizetype>(stride * height), '\0');
    // Three 24-bit pixels have a 10-byte source row but a 12-byte DIB row, so 10 bytes are copied
    // and 2 stay zero; a longer source row is cut at the stride.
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

} // namespace lumeno::imaging
