/*
 * Reads DirectDraw surfaces, both block-compressed and plain, and writes uncompressed 32-bit ones.
 * The decoder reads the fixed 128-byte header, checks the size, and then picks a path by the pixel
 * format flags: a four-character code leads to the block decoder, anything else to a loop that
 * pulls channels out of each pixel by bit masks. Both paths compare the bytes left with the size
 * they need before they allocate the picture. The encoder builds the same header in memory, with
 * masks that the mask path reads back, and the finished bytes are written atomically.
 */
#include "DdsCodec.h"

#include "ByteCursor.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <bit>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::DdsCodec)
};

constexpr const char* kFormat = "DDS";
constexpr quint32 kAlphaPixels = 0x1, kAlphaOnly = 0x2, kFourCC = 0x4, kRgb = 0x40, kLuminance = 0x20000;

constexpr quint32 fourCC(const char (&s)[5]) {
    // Puts the first character in the lowest byte, so the result equals what a little-endian read
    // of the same four bytes gives.
    return quint32(uchar(s[0])) | (quint32(uchar(s[1])) << 8) | (quint32(uchar(s[2])) << 16) |
           (quint32(uchar(s[3])) << 24);
}

// One channel described by a bit mask, widened to 8 bits.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    quint32 max = 0;

    explicit Channel(quint32 m) : mask(m) {
        if (mask) {
            // For the mask 0x07E0 the shift is 5 and the largest value 63. A zero mask leaves
            // `max` at 0, which is why `take` has to return early for it.
            shift = std::countr_zero(mask);
            max = mask >> shift;
        }
    }
    uchar take(quint32 pixel, uchar absent) const {
        if (!mask) {
            return absent;
        }
        const quint32 v = (pixel & mask) >> shift;
        // Scales to 0-255, rounding to nearest: a 6-bit value of 32 gives (32 * 255 + 31) / 63 =
        // 130. The product is 64-bit because a mask may be up to 32 bits wide.
        return static_cast<uchar>((static_cast<quint64>(v) * 255 + max / 2) / max);
    }
};

QRgb from565(quint16 c) {
    const int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    // Adding half the divisor rounds to nearest, so 31 and 63 map exactly to 255.
    return qRgb((r * 255 + 15) / 31, (g * 255 + 31) / 63, (b * 255 + 15) / 31);
}

// Weighted average, cut down to whole numbers; the result is opaque whatever the inputs' alpha.
// Weights 2 and 1 on channel values 255 and 0 give 170.
QRgb mix(QRgb a, QRgb b, int wa, int wb) {
    const int sum = wa + wb;
    return qRgb((qRed(a) * wa + qRed(b) * wb) / sum, (qGreen(a) * wa + qGreen(b) * wb) / sum,
                (qBlue(a) * wa + qBlue(b) * wb) / sum);
}

// The 16 colours of a BC1 block; `fourColours` is forced for BC2 and BC3.
void colourBlock(const uchar* p, bool fourColours, QRgb out[16]) {
    const quint16 c0 = static_cast<quint16>(p[0] | (p[1] << 8));
    const quint16 c1 = static_cast<quint16>(p[2] | (p[3] << 8));
    QRgb palette[4];
    palette[0] = from565(c0);
    palette[1] = from565(c1);
    // In BC1 the order of the two stored colours selects the mode: equal or ascending values mean
    // three colours and a transparent fourth entry. BC2 and BC3 keep alpha elsewhere, so the order
    // means nothing there.
    if (fourColours || c0 > c1) {
        palette[2] = mix(palette[0], palette[1], 2, 1);
        palette[3] = mix(palette[0], palette[1], 1, 2);
    } else {
        palette[2] = mix(palette[0], palette[1], 1, 1);
        palette[3] = qRgba(0, 0, 0, 0);
    }
    const quint32 bits = quint32(p[4]) | (quint32(p[5]) << 8) | (quint32(p[6]) << 16) | (quint32(p[7]) << 24);
    for (int i = 0; i < 16; ++i) {
        // Two bits per texel, lowest first, row by row: texel 5 uses bits 10 and 11.
        out[i] = palette[(bits >> (2 * i)) & 3];
    }
}

QImage decodeBlocks(ByteCursor& in, int width, int height, int kind) {
    // Partial blocks at the right and bottom edges are stored whole. A 5 by 5 picture has 2 * 2 =
    // 4 blocks, which is 32 bytes for kind 1 and 64 for the others.
    const qint64 blocksX = (static_cast<qint64>(width) + 3) / 4;
    const qint64 blocksY = (static_cast<qint64>(height) + 3) / 4;
    const int blockBytes = kind == 1 ? 8 : 16;
    requireBytes(in.remaining(), blocksX * blocksY * blockBytes, kFormat);
    QImage picture = allocatePicture(width, height, kFormat);
    for (qint64 by = 0; by < blocksY; ++by) {
        for (qint64 bx = 0; bx < blocksX; ++bx) {
            const uchar* p = in.take(blockBytes);
            QRgb texels[16];
            uchar alpha[16];
            if (kind == 1) {
                colourBlock(p, false, texels);
                for (int i = 0; i < 16; ++i) {
                    // BC1 has no alpha block; the transparent palette entry is its one source of
                    // alpha.
                    alpha[i] = static_cast<uchar>(qAlpha(texels[i]));
                }
            } else if (kind == 2) {
                for (int i = 0; i < 16; ++i) {
                    // Four bits per texel, the low half of each byte first. Multiplying by 17
                    // spreads 0-15 over 0-255: 8 becomes 136 and 15 becomes 255.
                    const int nibble = (p[i / 2] >> ((i % 2) * 4)) & 15;
                    alpha[i] = static_cast<uchar>(nibble * 17);
                }
                colourBlock(p + 8, true, texels);
            } else {
                const int a0 = p[0], a1 = p[1];
                int levels[8] = {a0, a1};
                // The order of the two end values selects the mode, as with the colours.
                // Descending ends get six steps between them: 255 and 0 give 218 for level 2 and
                // 36 for level 7. Otherwise there are four steps, and levels 6 and 7 are fixed at
                // 0 and 255.
                if (a0 > a1) {
                    for (int i = 1; i <= 6; ++i) {
                        levels[i + 1] = ((7 - i) * a0 + i * a1) / 7;
                    }
                } else {
                    for (int i = 1; i <= 4; ++i) {
                        levels[i + 1] = ((5 - i) * a0 + i * a1) / 5;
                    }
                    levels[6] = 0;
                    levels[7] = 255;
                }
                // The six index bytes form one 48-bit number with three bits per texel, so an
                // index may straddle two bytes: texel 2 uses bits 6 to 8.
                quint64 bits = 0;
                for (int i = 0; i < 6; ++i) {
                    bits |= quint64(p[2 + i]) << (8 * i);
                }
                for (int i = 0; i < 16; ++i) {
                    alpha[i] = static_cast<uchar>(levels[(bits >> (3 * i)) & 7]);
                }
                colourBlock(p + 8, true, texels);
            }
            for (int ty = 0; ty < 4; ++ty) {
                const qint64 y = by * 4 + ty;
                // Texels beyond the picture's edge are padding. Rows can stop here, as those after
                // it lie outside as well.
                if (y >= height) {
                    break;
                }
                auto* line = reinterpret_cast<QRgb*>(picture.scanLine(static_cast<int>(y)));
                for (int tx = 0; tx < 4; ++tx) {
                    const qint64 x = bx * 4 + tx;
                    if (x < width) {
                        const QRgb c = texels[ty * 4 + tx];
                        // Takes the colour from the palette but the alpha from the separate array,
                        // because the palette's own alpha is not the real one for BC2 and BC3.
                        line[x] = qRgba(qRed(c), qGreen(c), qBlue(c), alpha[ty * 4 + tx]);
                    }
                }
            }
        }
    }
    return picture;
}

} // namespace

bool looksLikeDds(const QByteArray& head) {
    return head.size() >= 8 && head.startsWith("DDS ") && static_cast<uchar>(head[4]) == 124 &&
           head[5] == 0 && head[6] == 0 && head[7] == 0;
}

QImage decodeDds(const QByteArray& data) {
    ByteCursor in(data, kFormat);
    // The two reads run left to right: first the signature, then the header's size field, which is
    // 124.
    if (in.le32() != fourCC("DDS ") || in.le32() != 124) {
        throw DecodeError(Texts::tr("DDS: not a DirectDraw surface."));
    }
    in.le32(); // flags
    const quint32 height = in.le32();
    const quint32 width = in.le32();
    in.skip(4 + 4 + 4 + 44); // pitch, depth, mip count, reserved
    in.le32();               // pixel format size
    const quint32 pfFlags = in.le32();
    const quint32 code = in.le32();
    const quint32 bitCount = in.le32();
    // The order of the declarators is the order in the file, so they must not be rearranged.
    const quint32 rMask = in.le32(), gMask = in.le32(), bMask = in.le32(), aMask = in.le32();
    // The pixels start after the 4-byte signature and the 124-byte header; this passes over the
    // capability fields.
    in.seek(128);
    // The upper bound makes the casts to int further down exact.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        throw DecodeError(Texts::tr("DDS: the surface has no size."));
    }
    checkPictureSize(width, height, kFormat);
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    if (pfFlags & kFourCC) {
        if (code == fourCC("DXT1")) {
            return decodeBlocks(in, w, h, 1);
        }
        if (code == fourCC("DXT2") || code == fourCC("DXT3")) {
            return decodeBlocks(in, w, h, 2);
        }
        if (code == fourCC("DXT4") || code == fourCC("DXT5")) {
            return decodeBlocks(in, w, h, 3);
        }
        throw DecodeError(
            Texts::tr("DDS: the compression \"%1\" is not one this reader knows.")
                .arg(QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char*>(&code), 4))));
    }
    // Pixels of whole bytes, up to four, are what the loop below can put together in a 32-bit
    // value.
    if (!(pfFlags & (kRgb | kLuminance | kAlphaOnly)) ||
        (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)) {
        throw DecodeError(
            Texts::tr("DDS: a %1-bit surface of this kind is not one this reader knows.").arg(bitCount));
    }
    const int bytes = static_cast<int>(bitCount / 8);
    requireBytes(in.remaining(), static_cast<qint64>(w) * h * bytes, kFormat);
    QImage picture = allocatePicture(w, h, kFormat);
    const Channel red(rMask), green(gMask), blue(bMask);
    // The alpha mask counts only when a flag says the surface has alpha. Otherwise the mask is
    // taken as 0 and every pixel comes out opaque.
    const Channel alpha((pfFlags & (kAlphaPixels | kAlphaOnly)) ? aMask : 0);
    const bool luminance = (pfFlags & kLuminance) != 0;
    // Holds when alpha is the surface's sole content; its pixels then become black with varying
    // opacity.
    const bool alphaOnly = (pfFlags & kAlphaOnly) && !(pfFlags & (kRgb | kLuminance));
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const uchar* p = in.take(static_cast<qint64>(w) * bytes);
        for (int x = 0; x < w; ++x, p += bytes) {
            quint32 v = 0;
            for (int i = 0; i < bytes; ++i) {
                // Assembled byte by byte, lowest first, which also works for 3-byte pixels and
                // needs no alignment.
                v |= quint32(p[i]) << (8 * i);
            }
            const uchar a = alpha.take(v, 255);
            if (alphaOnly) {
                line[x] = qRgba(0, 0, 0, a);
            } else if (luminance) {
                // A luminance surface describes its grey value in the red mask.
                const uchar l = red.take(v, 0);
                line[x] = qRgba(l, l, l, a);
            } else {
                line[x] = qRgba(red.take(v, 0), green.take(v, 0), blue.take(v, 0), a);
            }
        }
    }
    return picture;
}

QByteArray encodeDdsBytes(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) {
        throw core::UserError(Texts::tr("DDS: the picture is empty."));
    }
    QByteArray out("DDS ");
    appendLe32(out, 124);
    appendLe32(out, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000); // caps, height, width, pitch, pixel format
    appendLe32(out, static_cast<quint32>(source.height()));
    appendLe32(out, static_cast<quint32>(source.width()));
    // The pitch is the length of one row in bytes, without padding: a width of 3 gives 12.
    appendLe32(out, static_cast<quint32>(source.width()) * 4);
    appendLe32(out, 0);
    appendLe32(out, 0);
    out.append(QByteArray(44, '\0'));
    appendLe32(out, 32);
    // States direct colour with alpha; the bit count and the four masks after it have to agree
    // with the byte order of the rows appended below.
    appendLe32(out, kRgb | kAlphaPixels);
    appendLe32(out, 0);
    appendLe32(out, 32);
    appendLe32(out, 0x00FF0000);
    appendLe32(out, 0x0000FF00);
    appendLe32(out, 0x000000FF);
    appendLe32(out, 0xFF000000);
    appendLe32(out, 0x1000); // texture
    // The remaining capability fields and the reserved word, which bring the header to 128 bytes.
    out.append(QByteArray(16, '\0'));
    // Format_ARGB32 rows are B, G, R, A in memory: exactly A8R8G8B8 little-endian.
    for (int y = 0; y < source.height(); ++y) {
        // Appends just the pixels of the row, so the file's rows follow one another without gaps.
        out.append(reinterpret_cast<const char*>(source.constScanLine(y)),
                   static_cast<qsizetype>(source.width()) * 4);
    }
    return out;
}

void encodeDds(const QImage& picture, const QString& path) {
    // The bytes are complete before the file is touched, so an empty picture throws without
    // writing anything.
    core::writeFileAtomically(path, encodeDdsBytes(picture));
}

} // namespace lumeno::imaging::codecs
