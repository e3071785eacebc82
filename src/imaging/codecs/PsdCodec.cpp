/*
 * Decodes the merged image of a Photoshop document in one forward pass over the header, the colour
 * data, the skipped resource and layer sections and the channel planes. Each plane used is written
 * into its own part of an ARGB picture, so the pixels are finished only by a second pass, which
 * looks up the palette, spreads grey over three channels and takes out the matte. Sizes are
 * compared with the remaining data before the picture is allocated. A cancelled decode leaves by
 * an exception, as a damaged file does.
 */
#include "PsdCodec.h"

#include "ByteCursor.h"
#include "imaging/DecodeCancel.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::PsdCodec)
};

constexpr const char* kFormat = "PSD";

// The rows between two checks of the decode's cancellation flag.
constexpr quint32 kBandRows = 64;

// The values are those of the header's mode field, which is compared with them directly, so they
// must not be renumbered.
enum Mode { kBitmap = 0, kGrey = 1, kIndexed = 2, kRgb = 3, kCmyk = 4, kMultichannel = 7, kDuotone = 8 };

[[noreturn]] void unsupported(const QString& what) {
    throw DecodeError(Texts::tr("PSD: %1 is not something this reader knows.").arg(what));
}

// PackBits: a signed count n ≥ 0 copies n + 1 bytes, n < 0 repeats the next byte 1 − n times.
void unpackBits(const unsigned char* in, qint64 inSize, unsigned char* out, qint64 outSize) {
    // In hex, 02 41 42 43 FE 44 unpacks to 41 42 43 44 44 44: the count 2 copies three bytes, and
    // FE is -2, which repeats the next byte three times. A count of -128 matches neither branch
    // and gives no output.
    qint64 i = 0, o = 0;
    while (o < outSize && i < inSize) {
        const int byte = in[i++];
        const int n = byte < 128 ? byte : byte - 256; // the count is a signed byte
        if (n >= 0) {
            // Cut to what the row and the input still hold. i moves on by the full n + 1 all the
            // same and may pass inSize, which ends the loop.
            const qint64 count = std::min<qint64>({n + 1, outSize - o, inSize - i});
            std::copy(in + i, in + i + count, out + o);
            i += n + 1;
            o += count;
        } else if (n != -128) {
            if (i >= inSize) {
                break;
            }
            const qint64 count = std::min<qint64>(1 - n, outSize - o);
            std::fill(out + o, out + o + count, in[i++]);
            o += count;
        }
    }
    std::fill(out + o, out + outSize, 0); // a short row ends in zeros
}

} // namespace

bool looksLikePsd(const QByteArray& head) {
    return head.size() >= 6 && head.startsWith("8BPS") && head[4] == 0 && (head[5] == 1 || head[5] == 2);
}

QImage decodePsd(const QByteArray& data) {
    ByteCursor in(data, kFormat);
    if (in.be32() != 0x38425053) { // "8BPS"
        throw DecodeError(Texts::tr("PSD: not a Photoshop document."));
    }
    const int version = in.be16();
    if (version != 1 && version != 2) {
        unsupported(Texts::tr("version %1").arg(version));
    }
    // The large variant has an eight-byte length for the layer section and four-byte counts for
    // the packed rows, where the plain one has four and two.
    const bool large = version == 2;
    in.skip(6);
    const int channels = in.be16();
    const quint32 height = in.be32();
    const quint32 width = in.be32();
    const int depth = in.be16();
    const int mode = in.be16();
    if (channels < 1 || channels > 56) {
        unsupported(Texts::tr("%1 channels").arg(channels));
    }
    if (width == 0 || height == 0 || width > 300000 || height > 300000) {
        throw DecodeError(Texts::tr("PSD: the picture has no size or an impossible one."));
    }
    // One bit per pixel is taken for bitmaps only, and 32-bit samples are refused here.
    if (!(depth == 8 || depth == 16 || (depth == 1 && mode == kBitmap))) {
        unsupported(Texts::tr("a depth of %1 bits").arg(depth));
    }
    if (mode != kBitmap && mode != kGrey && mode != kIndexed && mode != kRgb && mode != kCmyk &&
        mode != kMultichannel && mode != kDuotone) {
        unsupported(Texts::tr("colour mode %1").arg(mode));
    }
    // Grey, indexed, bitmap, duotone and multichannel pictures are all read from their first plane
    // alone.
    const int colourChannels = (mode == kRgb) ? 3 : (mode == kCmyk) ? 4 : 1;
    if (channels < colourChannels) {
        throw DecodeError(Texts::tr("PSD: the colour mode needs more channels than the file has."));
    }

    // Read in every mode, since the section has to be passed anyway. An indexed picture needs its
    // first 768 bytes: 256 reds, then 256 greens, then 256 blues.
    const quint32 colourDataLength = in.be32();
    const QByteArray colourData = in.bytes(colourDataLength);
    if (mode == kIndexed && colourData.size() < 768) {
        throw DecodeError(Texts::tr("PSD: the indexed picture has no palette."));
    }
    in.skip(in.be32()); // image resources
    const qint64 layerLength = large ? (static_cast<qint64>(in.be32()) << 32 | in.be32()) : in.be32();
    // An eight-byte length with its top bit set comes out negative, and no document can be that
    // long.
    if (layerLength < 0) {
        in.truncated();
    }
    in.skip(layerLength);

    const int compression = in.be16();
    // 0 is raw and 1 is PackBits; the ZIP variants 2 and 3 end here.
    if (compression != 0 && compression != 1) {
        unsupported(Texts::tr("compression %1").arg(compression));
    }
    // The first plane after the colours is alpha, and later ones are ignored: an RGB file with
    // five channels gives used = 4. In a multichannel file the further planes are more inks, so
    // none of them is taken for alpha.
    const bool alpha = channels > colourChannels && mode != kMultichannel;
    const int used = colourChannels + (alpha ? 1 : 0);
    // One-bit rows are padded to whole bytes: 10 pixels take 2.
    const qint64 rowBytes =
        depth == 1 ? (static_cast<qint64>(width) + 7) / 8 : static_cast<qint64>(width) * depth / 8;
    const qint64 rows = static_cast<qint64>(channels) * height;
    checkPictureSize(width, height, kFormat);
    std::vector<qint64> packedLength;
    if (compression == 1) {
        // The row counts of all channels stand together before the first packed row, so they are
        // all read even though only the used planes get unpacked.
        const int countBytes = large ? 4 : 2;
        requireBytes(in.remaining(), rows * countBytes, kFormat);
        packedLength.resize(static_cast<size_t>(rows));
        qint64 total = 0;
        for (qint64 r = 0; r < rows; ++r) {
            packedLength[static_cast<size_t>(r)] = large ? in.be32() : in.be16();
            total += packedLength[static_cast<size_t>(r)];
        }
        requireBytes(in.remaining(), total, kFormat);
        // PackBits expands at most 128 times, so the rows must be within reach of their data.
        requireBytes(total * 128 + rows, rows * rowBytes / 2, kFormat);
    } else {
        // Raw planes behind the used ones are not read, so they may be missing.
        requireBytes(in.remaining(), rowBytes * used * height, kFormat);
    }
    QImage picture = allocatePicture(width, height, kFormat);
    // Alpha keeps this 255 when the file has no alpha plane.
    picture.fill(qRgba(0, 0, 0, 255));

    std::vector<unsigned char> row(static_cast<size_t>(rowBytes));
    // Planes follow one another in the file and the cursor only moves forward, so the channel loop
    // has to stay outside the row loop.
    for (int c = 0; c < used; ++c) {
        for (quint32 y = 0; y < height; ++y) {
            // A decode no longer wanted stops between bands of a channel's rows.
            if (y % kBandRows == 0 && decodeCancelledAfter(static_cast<long long>(c) * height + y)) {
                throw DecodeCancelled();
            }
            if (compression == 1) {
                // Counts are indexed plane by plane: row 5 of channel 1 in a picture 100 rows high
                // is entry 105.
                const qint64 length = packedLength[static_cast<size_t>(static_cast<qint64>(c) * height + y)];
                unpackBits(in.take(length), length, row.data(), rowBytes);
            } else {
                const unsigned char* p = in.take(rowBytes);
                std::copy(p, p + rowBytes, row.begin());
            }
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(static_cast<int>(y)));
            for (quint32 x = 0; x < width; ++x) {
                uchar v;
                if (depth == 1) {
                    v = (row[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255; // 1 is black
                } else if (depth == 16) {
                    v = row[static_cast<size_t>(x) * 2]; // the high byte
                } else {
                    v = row[x];
                }
                // Assemble in ARGB: channel 0..2 into R, G, B (or C, M, Y with K later), the
                // extra one into alpha; palette and grey are resolved after all channels.
                QRgb& px = line[x];
                // The plane after the colours goes to alpha whatever its number: in a grey file
                // that is plane 1, which would otherwise land in green. In CMYK, plane 3 is K and
                // shares the default branch with alpha.
                const int target = (c == colourChannels) ? 3 : c;
                switch (target) {
                case 0:
                    px = qRgba(v, qGreen(px), qBlue(px), qAlpha(px));
                    break;
                case 1:
                    px = qRgba(qRed(px), v, qBlue(px), qAlpha(px));
                    break;
                case 2:
                    px = qRgba(qRed(px), qGreen(px), v, qAlpha(px));
                    break;
                default:
                    // K is multiplied into the other inks, which works because C, M and Y come
                    // before it in the file: a stored C of 200 with a K of 128 gives a red of 200
                    // * 128 / 255 = 100.
                    if (mode == kCmyk && c == 3) {
                        // K: CMYK values are stored inverted (0 is full ink).
                        px = qRgba(qRed(px) * v / 255, qGreen(px) * v / 255, qBlue(px) * v / 255, qAlpha(px));
                    } else {
                        px = qRgba(qRed(px), qGreen(px), qBlue(px), v);
                    }
                    break;
                }
            }
        }
    }
    const auto* palette = reinterpret_cast<const uchar*>(colourData.constData());
    for (quint32 y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(static_cast<int>(y)));
        for (quint32 x = 0; x < width; ++x) {
            QRgb& px = line[x];
            int r = qRed(px), g = qGreen(px), b = qBlue(px);
            const int a = qAlpha(px);
            if (mode == kIndexed) {
                // r is overwritten first, so green and blue take the index from px, which still
                // holds it.
                r = palette[r];
                g = palette[256 + qRed(px)];
                b = palette[512 + qRed(px)];
            } else if (colourChannels == 1) {
                g = b = r;
            }
            if (alpha && a < 255) {
                // The composite is matted with white; take the matte out.
                auto unmatte = [a](int v) {
                    // A stored value is colour * a / 255 plus white * (255 - a) / 255, solved here
                    // for the colour: 200 at alpha 128 gives (51000 - 32385) / 128 = 145. Alpha 0
                    // keeps nothing of the colour and would divide by zero; the clamp catches
                    // values that do not fit the matte.
                    return a == 0 ? 0 : std::clamp((v * 255 - (255 - a) * 255) / a, 0, 255);
                };
                r = unmatte(r);
                g = unmatte(g);
                b = unmatte(b);
            }
            px = qRgba(r, g, b, a);
        }
    }
    return picture;
}

} // namespace lumeno::imaging::codecs
