/*
 * Reads PCX pictures into QImages and writes QImages back as PCX. looksLikePcx judges a file by
 * its header, while decodePcx reads the header itself, checks the layout against the data, and
 * then rebuilds the picture row by row. For each row it first fills a buffer with the planes one
 * after another, then turns that buffer into colours directly or through a palette. encodePcxBytes
 * goes the other way for one fixed layout, and encodePcx puts its result in a file. Reading faults
 * raise DecodeError, and a picture that cannot be written raises UserError.
 */
#include "PcxCodec.h"

#include "ByteCursor.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <vector>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::PcxCodec)
};

constexpr const char* kFormat = "PCX";

} // namespace

bool looksLikePcx(const QByteArray& head) {
    // A head shorter than the 128-byte header is turned down before any byte of it is indexed.
    if (head.size() < 128 || static_cast<uchar>(head[0]) != 0x0A) {
        return false;
    }
    const int version = static_cast<uchar>(head[1]);
    const int encoding = static_cast<uchar>(head[2]);
    const int bits = static_cast<uchar>(head[3]);
    return (version == 0 || version == 2 || version == 3 || version == 4 || version == 5) && encoding <= 1 &&
           (bits == 1 || bits == 2 || bits == 4 || bits == 8);
}

QImage decodePcx(const QByteArray& data) {
    ByteCursor in(data, kFormat);
    if (in.u8() != 0x0A) {
        throw DecodeError(Texts::tr("PCX: not a PCX file."));
    }
    // The version is not checked here, so this reader also takes versions that looksLikePcx turns
    // down.
    in.u8(); // version
    const int encoding = in.u8();
    const int bits = in.u8();
    const int xmin = in.le16(), ymin = in.le16(), xmax = in.le16(), ymax = in.le16();
    in.skip(4); // resolution
    const unsigned char* egaPalette = in.take(48);
    in.u8();
    const int planes = in.u8();
    const int bytesPerLine = in.le16();
    in.seek(128);
    // Both corners belong to the picture: xmin 0 and xmax 639 make a width of 640.
    const int width = xmax - xmin + 1;
    const int height = ymax - ymin + 1;
    if (width <= 0 || height <= 0) {
        throw DecodeError(Texts::tr("PCX: the picture has no size."));
    }
    // The pixel loop relies on this list: palette layouts give an index of at most 8 bits, and
    // 8-bit layouts with three or four planes hold direct colour.
    const bool known = (bits == 1 && (planes == 1 || planes == 4)) || (bits == 2 && planes == 1) ||
                       (bits == 4 && planes == 1) ||
                       (bits == 8 && (planes == 1 || planes == 3 || planes == 4));
    if (!known || encoding > 1) {
        throw DecodeError(
            Texts::tr("PCX: %1 bits in %2 planes is not a layout this reader knows.").arg(bits).arg(planes));
    }
    // Keeps the pixel loop inside a plane's line. At 1 bit, a width of 10 needs 2 bytes, as 1 * 8
    // is less than 10.
    if (static_cast<qint64>(bytesPerLine) * 8 < static_cast<qint64>(width) * bits) {
        throw DecodeError(Texts::tr("PCX: the line length does not hold the picture's width."));
    }
    const qint64 lineBytes = static_cast<qint64>(bytesPerLine) * planes;
    // A run-length byte pair holds at most 63 bytes; raw data needs every byte.
    requireBytes(in.remaining() * (encoding ? 63 : 1), lineBytes * height, kFormat);
    QImage picture = allocatePicture(width, height, kFormat);

    // The 256-colour palette follows the data behind the marker 12.
    QRgb palette[256];
    // The grey ramp stays in use for an 8-bit single plane without a palette at the end.
    for (int i = 0; i < 256; ++i) {
        palette[i] = qRgb(i, i, i);
    }
    // The palette takes 1 marker byte and 256 * 3 colour bytes, 769 in all; the added 128 keeps
    // the marker from being looked for inside the header.
    if (bits == 8 && planes == 1 && data.size() >= 769 + 128 &&
        static_cast<uchar>(data[data.size() - 769]) == 0x0C) {
        const auto* p = reinterpret_cast<const uchar*>(data.constData() + data.size() - 768);
        for (int i = 0; i < 256; ++i) {
            const uchar* c = p + static_cast<qsizetype>(i) * 3;
            palette[i] = qRgb(c[0], c[1], c[2]);
        }
    } else if (bits * planes <= 4) {
        for (int i = 0; i < 16; ++i) {
            const uchar* c = egaPalette + static_cast<qsizetype>(i) * 3;
            palette[i] = qRgb(c[0], c[1], c[2]);
        }
        // Two-colour pictures ignore the header's palette: 0 is black and 1 is white.
        if (bits == 1 && planes == 1) {
            palette[0] = qRgb(0, 0, 0);
            palette[1] = qRgb(255, 255, 255);
        }
    }

    std::vector<uchar> line(static_cast<size_t>(lineBytes));
    // The run state lives outside the row loop, so a run may continue into the next plane or row.
    int runLeft = 0;
    uchar runValue = 0;
    for (int y = 0; y < height; ++y) {
        for (qint64 i = 0; i < lineBytes; ++i) {
            if (encoding == 0) {
                line[static_cast<size_t>(i)] = in.u8();
                continue;
            }
            if (runLeft == 0) {
                const uchar b = in.u8();
                // Two set top bits mark a count in the low six: C5 20 stands for five bytes of 20.
                // Any other byte stands for itself once.
                if ((b & 0xC0) == 0xC0) {
                    runLeft = b & 0x3F;
                    runValue = in.u8();
                } else {
                    runLeft = 1;
                    runValue = b;
                }
                if (runLeft == 0) {
                    // Cancels the loop's own step, so the same position is filled by the next run.
                    --i; // an empty run writes nothing
                    continue;
                }
            }
            line[static_cast<size_t>(i)] = runValue;
            --runLeft;
        }
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bits == 8 && planes >= 3) {
                // The planes of a row lie bytesPerLine apart: red, green, blue, then alpha if
                // there is a fourth.
                const uchar r = line[static_cast<size_t>(x)];
                const uchar g = line[static_cast<size_t>(bytesPerLine) + static_cast<size_t>(x)];
                const uchar b = line[2 * static_cast<size_t>(bytesPerLine) + static_cast<size_t>(x)];
                const uchar a =
                    planes == 4 ? line[3 * static_cast<size_t>(bytesPerLine) + static_cast<size_t>(x)] : 255;
                out[x] = qRgba(r, g, b, a);
                continue;
            }
            int index = 0;
            for (int p = 0; p < planes; ++p) {
                const qint64 bit = static_cast<qint64>(x) * bits;
                const uchar byte = line[static_cast<size_t>(static_cast<qint64>(p) * bytesPerLine + bit / 8)];
                // The leftmost pixel sits in the highest bits, and plane 0 gives the lowest bits
                // of the index. At 1 bit, x = 10 is in byte 1 with shift 5; bits 1, 0, 1, 0 from
                // planes 0 to 3 give index 5.
                const int shift = 8 - bits - static_cast<int>(bit % 8);
                index |= ((byte >> shift) & ((1 << bits) - 1)) << (p * bits);
            }
            out[x] = palette[index & 0xFF];
        }
    }
    return picture;
}

QByteArray encodePcxBytes(const QImage& picture) {
    // ARGB32 is not premultiplied, so a half transparent red is written as full red. A null
    // picture stays null and is caught below.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull() || source.width() > 65535 || source.height() > 65535) {
        throw core::UserError(Texts::tr("PCX: the picture is empty or larger than PCX allows."));
    }
    const int width = source.width();
    const int bytesPerLine = (width + 1) & ~1; // even, as the format asks
    QByteArray out;
    // The fields follow in the order decodePcx reads them; adding or dropping one shifts the rest.
    out.append('\x0A');
    out.append('\x05');
    out.append('\x01');
    out.append('\x08');
    appendLe16(out, 0);
    appendLe16(out, 0);
    // The last column and row are stored, not the size, since the corners are inclusive.
    appendLe16(out, static_cast<quint32>(width - 1));
    appendLe16(out, static_cast<quint32>(source.height() - 1));
    appendLe16(out, 72);
    appendLe16(out, 72);
    out.append(QByteArray(48, '\0'));
    out.append('\0');
    out.append('\x03');
    appendLe16(out, static_cast<quint32>(bytesPerLine));
    appendLe16(out, 1); // colour palette interpretation
    // Fills the header up to the fixed 128 bytes where the pixel data starts; 70 are written by
    // now, so 58 zeros follow.
    out.append(QByteArray(128 - out.size(), '\0'));

    std::vector<uchar> plane(static_cast<size_t>(bytesPerLine));
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int p = 0; p < 3; ++p) {
            for (int x = 0; x < bytesPerLine; ++x) {
                // The padding byte of an odd width repeats the last pixel, which lengthens a run
                // instead of breaking it.
                const QRgb c = line[x < width ? x : width - 1];
                plane[static_cast<size_t>(x)] = static_cast<uchar>(p == 0   ? qRed(c)
                                                                   : p == 1 ? qGreen(c)
                                                                            : qBlue(c));
            }
            // Runs stay inside one plane line, which every reader accepts.
            for (int x = 0; x < bytesPerLine;) {
                const uchar v = plane[static_cast<size_t>(x)];
                int run = 1;
                while (x + run < bytesPerLine && run < 63 &&
                       plane[static_cast<size_t>(x) + static_cast<size_t>(run)] == v) {
                    ++run;
                }
                // A lone byte of C0 or above also needs a count, or it would be read as one. FF
                // becomes C1 FF, a single 20 stays 20, and 100 bytes of 20 become FF 20 E5 20.
                if (run > 1 || (v & 0xC0) == 0xC0) {
                    out.append(static_cast<char>(0xC0 | run));
                }
                out.append(static_cast<char>(v));
                x += run;
            }
        }
    }
    return out;
}

void encodePcx(const QImage& picture, const QString& path) {
    // The bytes are complete before writing starts, so an encoding error leaves the file
    // untouched.
    core::writeFileAtomically(path, encodePcxBytes(picture));
}

} // namespace lumeno::imaging::codecs
