/*
 * Reads Targa data from memory and writes pictures as uncompressed true colour. Decoding checks
 * the header, turns a colour map into ARGB entries if there is one, and sends raw pixels and
 * run-length packets alike through one converter and one placing step, which follows the stored
 * origin. Raw data is measured as a whole before the picture is allocated, packets one by one as
 * they are reached. Encoding builds the complete file in memory before anything goes to disk.
 */
#include "TgaCodec.h"

#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <vector>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::TgaCodec)
};

[[noreturn]] void damaged(const QString& why) {
    throw DecodeError(Texts::tr("TGA: %1").arg(why));
}

quint16 le16(const uchar* p) {
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

// One stored pixel of `bytes` bytes as ARGB.
QRgb pixelValue(const uchar* p, int bytes, bool grey, bool useAlpha) {
    switch (bytes) {
    case 1:
        return qRgb(p[0], p[0], p[0]);
    // Two bytes are either grey with an alpha byte, or five bits each of red, green and blue under
    // a top bit that can serve as alpha.
    case 2: {
        const quint16 v = le16(p);
        if (grey) {
            return qRgba(p[0], p[0], p[0], useAlpha ? p[1] : 255);
        }
        // Scaling by 255 / 31 reaches the full range: 31 becomes 255 and 16 becomes 131.
        const int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
        return qRgba(r * 255 / 31, g * 255 / 31, b * 255 / 31, useAlpha ? ((v & 0x8000) ? 255 : 0) : 255);
    }
    case 3:
        return qRgb(p[2], p[1], p[0]);
    default:
        return qRgba(p[2], p[1], p[0], useAlpha ? p[3] : 255);
    }
}

} // namespace

QImage decodeTga(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    if (size < 18) {
        damaged(Texts::tr("the header is incomplete."));
    }
    const int idLength = bytes[0];
    const int mapType = bytes[1];
    const int type = bytes[2];
    const int mapFirst = le16(bytes + 3);
    const int mapLength = le16(bytes + 5);
    const int mapBits = bytes[7];
    const int width = le16(bytes + 12);
    const int height = le16(bytes + 14);
    const int bits = bytes[16];
    const int descriptor = bytes[17];
    const int alphaBits = descriptor & 0x0F;
    const bool rightToLeft = descriptor & 0x10;
    const bool topDown = descriptor & 0x20;

    // Bit 3 of the type marks run-length encoding and the rest names the kind of picture: type 10
    // is true colour (2) with packets.
    const int baseType = type & ~8;
    const bool rle = type & 8;
    if (baseType != 1 && baseType != 2 && baseType != 3) {
        damaged(Texts::tr("unsupported picture type."));
    }
    const bool colourMapped = baseType == 1;
    const bool grey = baseType == 3;
    // Colour-mapped pixels must be 8-bit indexes and need a map in the file.
    if ((colourMapped && (bits != 8 || mapType != 1)) || (grey && bits != 8 && bits != 16) ||
        (baseType == 2 && bits != 15 && bits != 16 && bits != 24 && bits != 32)) {
        damaged(Texts::tr("unsupported pixel depth."));
    }
    checkPictureSize(width, height, "TGA");

    qsizetype pos = 18 + idLength;
    std::vector<QRgb> palette;
    // A true-colour or grey file may carry a map too. It is read all the same, because pos has to
    // move past it to the pixels.
    if (mapType == 1) {
        const int entryBytes = (mapBits + 7) / 8;
        if (entryBytes < 2 || entryBytes > 4) {
            damaged(Texts::tr("unsupported colour map."));
        }
        requireBytes(size - pos, static_cast<std::int64_t>(mapLength) * entryBytes, "TGA");
        // Entries below mapFirst stay black, so a pixel's index needs no offset: a mapFirst of 16
        // with 16 entries gives a palette of 32, filled from 16 on.
        palette.resize(static_cast<std::size_t>(mapFirst) + mapLength, qRgb(0, 0, 0));
        for (int i = 0; i < mapLength; ++i) {
            palette[static_cast<std::size_t>(mapFirst) + i] = pixelValue(
                bytes + pos + static_cast<qsizetype>(i) * entryBytes, entryBytes, false, entryBytes == 4);
        }
        pos += static_cast<qsizetype>(mapLength) * entryBytes;
    }

    // Rounded up, so that 15-bit pixels take two bytes.
    const int pixelBytes = (bits + 7) / 8;
    const std::int64_t pixelCount = static_cast<std::int64_t>(width) * height;
    // Raw data must be all there; RLE data is at least one byte per packet of up to 128 pixels.
    requireBytes(size - pos, rle ? (pixelCount + 127) / 128 : pixelCount * pixelBytes, "TGA");

    // Attribute bits say whether the fourth byte is alpha; files that set none are opaque.
    const bool useAlpha = (bits == 32 && alphaBits > 0) || (bits == 16 && (grey || alphaBits > 0));
    // An index past the end of the palette gives black instead of reading outside it.
    auto decodeOne = [&](const uchar* p) -> QRgb {
        if (colourMapped) {
            return p[0] < palette.size() ? palette[p[0]] : qRgb(0, 0, 0);
        }
        return pixelValue(p, pixelBytes, grey, useAlpha);
    };

    QImage picture = allocatePicture(width, height, "TGA");
    std::int64_t written = 0;
    auto put = [&](QRgb value) {
        const int x0 = static_cast<int>(written % width);
        const int y0 = static_cast<int>(written / width);
        const int x = rightToLeft ? width - 1 - x0 : x0;
        const int y = topDown ? y0 : height - 1 - y0;
        reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = value;
        ++written;
    };

    if (!rle) {
        for (std::int64_t i = 0; i < pixelCount; ++i) {
            put(decodeOne(bytes + pos + i * pixelBytes));
        }
        return picture;
    }
    while (written < pixelCount) {
        if (pos >= size) {
            damaged(Texts::tr("the compressed data ends early."));
        }
        const int header = bytes[pos++];
        // The low seven bits hold the count less one: 0x83 repeats the next pixel four times, 0x03
        // is followed by four pixels of its own.
        const int count = (header & 0x7F) + 1;
        if (header & 0x80) {
            requireBytes(size - pos, pixelBytes, "TGA");
            const QRgb value = decodeOne(bytes + pos);
            pos += pixelBytes;
            // A packet may run on into the next row, since put works out the row for each pixel.
            // What goes beyond the last pixel of the picture is dropped.
            for (int i = 0; i < count && written < pixelCount; ++i) {
                put(value);
            }
        } else {
            // The whole packet has to be there, even the part that would fall behind the last
            // pixel.
            requireBytes(size - pos, static_cast<std::int64_t>(count) * pixelBytes, "TGA");
            for (int i = 0; i < count && written < pixelCount; ++i) {
                put(decodeOne(bytes + pos));
                pos += pixelBytes;
            }
        }
    }
    return picture;
}

} // namespace lumeno::imaging::codecs

#include "ByteCursor.h"
#include "Transparency.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"

namespace lumeno::imaging::codecs {

QByteArray encodeTgaBytes(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // The header has 16 bits each for width and height.
    if (source.isNull() || source.width() > 65535 || source.height() > 65535) {
        throw core::UserError(Texts::tr("TGA: the picture is empty or larger than Targa allows."));
    }
    const bool alpha = anyTransparent(source);
    // Header bytes not set below stay zero, which means no ID text, no colour map and an origin of
    // 0, 0.
    QByteArray out(18, '\0');
    out[2] = 2; // uncompressed true colour
    out[12] = static_cast<char>(source.width() & 0xFF);
    out[13] = static_cast<char>(source.width() >> 8);
    out[14] = static_cast<char>(source.height() & 0xFF);
    out[15] = static_cast<char>(source.height() >> 8);
    out[16] = static_cast<char>(alpha ? 32 : 24);
    out[17] = static_cast<char>(0x20 | (alpha ? 8 : 0)); // top-left origin, alpha bits
    // The last 26 bytes are the footer: 8 zeros, 17 characters of signature and a closing zero.
    out.reserve(18 + static_cast<qsizetype>(source.width()) * source.height() * (alpha ? 4 : 3) + 26);
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        appendBgrPixels(out, line, source.width(), alpha);
    }
    // TGA 2.0 footer without extension or developer areas.
    out.append(QByteArray(8, '\0'));
    out.append("TRUEVISION-XFILE.", 17);
    out.append('\0');
    return out;
}

void encodeTga(const QImage& picture, const QString& path) {
    // The bytes are complete before the writer is called, so a picture that cannot be encoded
    // throws without touching the path.
    core::writeFileAtomically(path, encodeTgaBytes(picture));
}

} // namespace lumeno::imaging::codecs
