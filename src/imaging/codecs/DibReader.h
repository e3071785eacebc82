#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <optional>

namespace lumeno::imaging::codecs {

// What a device-independent bitmap's header (BITMAPCOREHEADER, BITMAPINFOHEADER or a later
// version) says about the bitmap, with the colour table's and the pixels' byte counts worked out.
struct DibLayout {
    qint64 headerBytes = 0; // the header, with the three colour masks that follow a 40-byte one
    qint64 tableBytes = 0;  // the colour table after it
    int width = 0;
    int height = 0;       // rows, positive
    bool topDown = false; // a negative height in the header: the first row is the top one
    int bitCount = 0;
    quint32 compression = 0; // 0 BI_RGB, 1 BI_RLE8, 2 BI_RLE4, 3 BI_BITFIELDS
    qint64 stride = 0;       // bytes per row of uncompressed pixels
    qint64 bitsBytes = 0;    // bytes the pixels need (the header's image size when compressed)

    qint64 infoBytes() const { return headerBytes + tableBytes; }
};

// How the colour table of a bitmap in a metafile is to be read: RGB quads, or 16-bit indices
// into the metafile's logical palette (DIB_PAL_COLORS).
enum class DibColours { Rgb, PaletteIndices };

// Reads the header at the start of `info`; nothing when it is not a header a bitmap can have
// (unknown size, bit count or compression, no pixels, more pixels than the picture budget) or
// when `info` cannot hold the header and its colour table.
std::optional<DibLayout> readDibLayout(QByteArrayView info, DibColours colours = DibColours::Rgb);

// The fourth byte of 32-bit pixels without bit fields: padding (BitBlt), premultiplied alpha
// (AlphaBlend's source) or straight alpha (icons and cursors).
enum class DibAlpha { None, Premultiplied, Straight };

// Decodes a bitmap from its header and colour table (`info`) and its pixel bits. The result is
// Format_ARGB32, or Format_ARGB32_Premultiplied for premultiplied alpha. Throws DecodeError
// naming `format` when the header is not a bitmap's or the bits are fewer than the header needs.
QImage decodeDib(QByteArrayView info, QByteArrayView bits, const char* format,
                 DibColours colours = DibColours::Rgb, DibAlpha alpha = DibAlpha::None);

} // namespace lumeno::imaging::codecs
