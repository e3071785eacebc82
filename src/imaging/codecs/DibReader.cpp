/*
 * Turns a bitmap held in memory, with its header and colour table in one view and its pixel bits
 * in another, into a QImage. readDibLayout validates the header and derives byte counts without
 * touching the pixels; decodeDib relies on those counts for its reads. From there 32-bit pixels
 * with a meaningful fourth byte are converted directly, while other bitmaps are repacked as a
 * small BMP file in memory and passed to Qt. Both functions must get the same DibColours value,
 * because it decides the size of a colour table entry.
 */
#include "DibReader.h"

#include "ByteCursor.h"
#include "QtReaderCodec.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>

namespace lumeno::imaging::codecs {

namespace {

quint16 u16(const uchar* p) {
    // Little-endian, put together byte by byte, so neither the alignment of p nor the host's byte
    // order matters: 0x28, 0x01 gives 0x0128.
    return static_cast<quint16>(p[0] | (p[1] << 8));
}
quint32 u32(const uchar* p) {
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

const uchar* bytesOf(QByteArrayView view) {
    return reinterpret_cast<const uchar*>(view.data());
}

// The fixed offsets used later depend on this list: a header is either the 12-byte form or at
// least 40 bytes long.
bool knownHeaderSize(quint32 size) {
    switch (size) {
    case 12:  // BITMAPCOREHEADER
    case 40:  // BITMAPINFOHEADER
    case 52:  // with RGB masks
    case 56:  // with RGBA masks
    case 64:  // OS/2 2.x
    case 108: // BITMAPV4HEADER
    case 124: // BITMAPV5HEADER
        return true;
    default:
        return false;
    }
}

// 32-bit pixels whose fourth byte is alpha; Qt's reader would drop it.
QImage decodeWithAlpha(const DibLayout& layout, const uchar* bits, bool premultiplied) {
    checkPictureSize(layout.width, layout.height, "DIB");
    QImage image(layout.width, layout.height,
                 premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    if (image.isNull()) {
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::DibReader",
                                                      "DIB: not enough memory for the bitmap."));
    }
    for (int y = 0; y < layout.height; ++y) {
        // Rows are stored bottom first unless topDown is set: with a height of 3, output row 0
        // comes from stored row 2.
        const uchar* row = bits + layout.stride * (layout.topDown ? y : layout.height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.width; ++x) {
            const uchar* px = row + static_cast<qsizetype>(x) * 4;
            const int a = px[3];
            // A premultiplied colour brighter than its alpha is damaged; keep it a valid pixel.
            out[x] = premultiplied
                         ? qRgba(std::min<int>(px[2], a), std::min<int>(px[1], a), std::min<int>(px[0], a), a)
                         : qRgba(px[2], px[1], px[0], a);
        }
    }
    return image;
}

} // namespace

std::optional<DibLayout> readDibLayout(QByteArrayView info, DibColours colours) {
    // Twelve bytes is the shortest accepted header, so the size field can be read after this test.
    if (info.size() < 12) {
        return std::nullopt;
    }
    const uchar* p = bytesOf(info);
    const quint32 headerSize = u32(p);
    // From here on the whole header lies inside info, including the colour count, which ends at
    // byte 36 of the longer forms.
    if (!knownHeaderSize(headerSize) || info.size() < static_cast<qsizetype>(headerSize)) {
        return std::nullopt;
    }
    DibLayout layout;
    layout.headerBytes = headerSize;
    qint64 width, height;
    quint32 colourCount = 0;
    if (headerSize == 12) {
        // The 12-byte form has unsigned 16-bit sizes and no compression field, so such a bitmap is
        // never top-down and its compression stays 0.
        width = u16(p + 4);
        height = u16(p + 6);
        layout.bitCount = u16(p + 10);
    } else {
        // The casts to qint32 keep the sign, which for the height carries the row order.
        width = static_cast<qint32>(u32(p + 4));
        height = static_cast<qint32>(u32(p + 8));
        layout.bitCount = u16(p + 14);
        layout.compression = u32(p + 16);
        colourCount = u32(p + 32);
    }
    layout.topDown = height < 0;
    // The height is already 64 bits wide, so even -2147483648 has a positive counterpart here.
    height = std::abs(height);
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    switch (layout.compression) {
    case 0:
        break;
    case 1:
        if (layout.bitCount != 8 || layout.topDown) {
            return std::nullopt;
        }
        break;
    case 2:
        if (layout.bitCount != 4 || layout.topDown) {
            return std::nullopt;
        }
        break;
    case 3:
        // Value 3 means bit masks only outside the 64-byte OS/2 header, where the same number
        // stands for another compression.
        if ((layout.bitCount != 16 && layout.bitCount != 32) || headerSize == 64) {
            return std::nullopt;
        }
        break;
    default:
        return std::nullopt; // JPEG and PNG inside a bitmap are for printers
    }
    // The side limits are tested before the product, which therefore stays within 10^12 and cannot
    // overflow 64 bits.
    if (width <= 0 || height <= 0 || width > 1'000'000 || height > 1'000'000 ||
        width * height > pixelBudget()) {
        return std::nullopt;
    }
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    // A 40-byte header with bit fields is followed by its three masks.
    if (headerSize == 40 && layout.compression == 3) {
        // Counting the masks here, 40 becoming 52, makes the length test below cover the twelve
        // bytes that decodeDib reads at offset 40.
        layout.headerBytes += 12;
    }
    if (layout.bitCount <= 8) {
        // A colour count of 0 means a full table, 16 entries for 4 bits. A count above the full
        // table is accepted up to 256, and decodeDib ignores the surplus.
        const quint32 full = 1u << layout.bitCount;
        const quint32 count = colourCount == 0 ? full : colourCount;
        if (count > 256) {
            return std::nullopt;
        }
        const int entry = colours == DibColours::PaletteIndices ? 2 : headerSize == 12 ? 3 : 4;
        layout.tableBytes = static_cast<qint64>(count) * entry;
    }
    if (info.size() < layout.infoBytes()) {
        return std::nullopt;
    }
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 is 4, so the stride is 16 for 15 bytes of colour.
    layout.stride = (width * layout.bitCount + 31) / 32 * 4;
    if (layout.compression == 1 || layout.compression == 2) {
        // The length of run-length data cannot be computed from the dimensions. The header's
        // figure is taken as it is, and 0 makes decodeDib use all the bits it was given.
        layout.bitsBytes = headerSize == 12 ? 0 : u32(p + 20);
    } else {
        layout.bitsBytes = layout.stride * height;
    }
    return layout;
}

QImage decodeDib(QByteArrayView info, QByteArrayView bits, const char* format, DibColours colours,
                 DibAlpha alpha) {
    const std::optional<DibLayout> found = readDibLayout(info, colours);
    if (!found) {
        throw DecodeError(
            QCoreApplication::translate("lumeno::imaging::DibReader", "%1: the bitmap header is damaged.")
                .arg(QLatin1String(format)));
    }
    const DibLayout& layout = *found;
    const bool compressed = layout.compression == 1 || layout.compression == 2;
    if (!compressed) {
        requireBytes(bits.size(), layout.bitsBytes, format);
    }
    // Pixels with bit fields do not take this path even at 32 bits, since their channels may lie
    // in another order than blue, green, red, alpha.
    if (alpha != DibAlpha::None && layout.bitCount == 32 && layout.compression == 0) {
        return decodeWithAlpha(layout, bytesOf(bits), alpha == DibAlpha::Premultiplied);
    }

    // Everything else is handed to Qt's bitmap reader as one canonical bitmap file: a
    // 40-byte header, the masks, a full colour table of RGB quads, the pixels.
    const uchar* p = bytesOf(info);
    QByteArray table;
    if (layout.bitCount <= 8) {
        const int full = 1 << layout.bitCount;
        const int entry = colours == DibColours::PaletteIndices ? 2 : layout.headerBytes == 12 ? 3 : 4;
        const int count = static_cast<int>(layout.tableBytes / entry);
        const uchar* t = p + layout.headerBytes;
        // The table is always written at full length so that every possible pixel value has an
        // entry: a 4-bit bitmap with 3 colours gets 16 quads, 13 of them black.
        for (int i = 0; i < full; ++i) {
            quint32 quad = 0; // entries the table lacks are black
            if (i < count) {
                if (colours == DibColours::PaletteIndices) {
                    // The logical palette is not kept: show the index as a grey level.
                    const quint32 grey = u16(t + static_cast<qsizetype>(i) * 2) & 0xFF;
                    quad = grey | (grey << 8) | (grey << 16);
                } else {
                    const uchar* e = t + static_cast<qsizetype>(i) * entry;
                    // Three- and four-byte entries both begin with blue, green and red; the fourth
                    // byte of the quad is left 0.
                    quad = quint32(e[0]) | (quint32(e[1]) << 8) | (quint32(e[2]) << 16);
                }
            }
            appendLe32(table, quad);
        }
    }
    QByteArray masks;
    if (layout.compression == 3) {
        // The masks follow a 40-byte header or sit inside the longer ones, at the same place.
        const uchar* m = p + 40;
        appendLe32(masks, u32(m));
        appendLe32(masks, u32(m + 4));
        appendLe32(masks, u32(m + 8));
    }
    // Compressed data is cut to what is really there: a header claiming 500 bytes over 300
    // supplied gives 300.
    const qint64 pixelBytes =
        compressed ? (layout.bitsBytes > 0 ? std::min<qint64>(layout.bitsBytes, bits.size()) : bits.size())
                   : layout.bitsBytes;
    // The pixels start after the 14-byte file header, the 40-byte info header, the masks and the
    // table; an 8-bit bitmap gives 54 + 1024 = 1078.
    const quint32 offset = 14 + 40 + static_cast<quint32>(masks.size() + table.size());
    QByteArray file;
    file.reserve(static_cast<qsizetype>(offset + pixelBytes));
    file.append("BM", 2);
    appendLe32(file, static_cast<quint32>(offset + pixelBytes));
    appendLe32(file, 0);
    appendLe32(file, offset);
    appendLe32(file, 40);
    appendLe32(file, static_cast<quint32>(layout.width));
    // The negative height is restored so that Qt sees the original row order; the pixel rows
    // themselves are copied unchanged.
    appendLe32(file, static_cast<quint32>(layout.topDown ? -layout.height : layout.height));
    appendLe16(file, 1);
    appendLe16(file, static_cast<quint32>(layout.bitCount));
    appendLe32(file, layout.compression);
    appendLe32(file, static_cast<quint32>(pixelBytes));
    appendLe32(file, 0);
    appendLe32(file, 0);
    // This must match the padded table written below, not the count in the source header.
    appendLe32(file, layout.bitCount <= 8 ? static_cast<quint32>(1u << layout.bitCount) : 0);
    appendLe32(file, 0);
    file += masks;
    file += table;
    file.append(bits.data(), static_cast<qsizetype>(pixelBytes));
    return decodeWithQt(file, "bmp");
}

} // namespace lumeno::imaging::codecs
