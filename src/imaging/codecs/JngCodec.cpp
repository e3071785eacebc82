/*
 * Reads and writes JNG pictures as lists of PNG-style chunks and leaves the compressed data to the
 * JPEG and PNG codecs. Decoding gathers the chunk data by type, decodes the JPEG colour and merges
 * in an alpha picture of the same size when the header announces one. Encoding decides once
 * whether the picture has transparency and lets that govern the header and the alpha chunks alike.
 * The chunk-list functions work without the signature; the whole-file functions check or prepend
 * it and delegate to them.
 */
#include "JngCodec.h"

#include "JpegCodec.h"
#include "PngChunks.h"
#include "PngCodec.h"
#include "Transparency.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"
#include "imaging/DecodeError.h"

#include <QCoreApplication>
#include <cstring>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::JngCodec)
};

// The array has nine bytes with its terminator, so its users pass the length 8 explicitly.
const char kJngSignature[] = "\x8BJNG\r\n\x1A\n";

[[noreturn]] void damaged(const QString& why) {
    throw DecodeError(Texts::tr("JNG: %1").arg(why));
}

} // namespace

bool looksLikeJng(const QByteArray& head) {
    return head.size() >= 8 && std::memcmp(head.constData(), kJngSignature, 8) == 0;
}

// Fields are read from the header up to index 15, which is why a JHDR shorter than 16 bytes is
// refused first.
QImage decodeJngChunks(const std::vector<PngChunk>& chunks) {
    if (chunks.empty() || chunks.front().type != "JHDR" || chunks.front().data.size() < 16) {
        damaged(Texts::tr("the header chunk is missing."));
    }
    const QByteArray& header = chunks.front().data;
    const quint32 width = readBigEndian32(header.constData());
    const quint32 height = readBigEndian32(header.constData() + 4);
    const int colourType = static_cast<uchar>(header[8]);
    const int alphaDepth = static_cast<uchar>(header[12]);
    const int alphaCompression = static_cast<uchar>(header[13]);
    const int alphaFilter = static_cast<uchar>(header[14]);
    const int alphaInterlace = static_cast<uchar>(header[15]);
    QByteArray jdat, idat, jdaa;
    bool separated = false;
    // Chunks of one type are pieces of a single stream and are joined in file order. JDAT after
    // JSEP is ignored, so JDAT a, JSEP, JDAT b leaves only a, while alpha chunks are still taken.
    for (const PngChunk& chunk : chunks) {
        if (chunk.type == "JSEP") {
            separated = true; // a second (12-bit) JPEG follows; the first serves
        } else if (chunk.type == "JDAT" && !separated) {
            jdat += chunk.data;
        } else if (chunk.type == "IDAT") {
            idat += chunk.data;
        } else if (chunk.type == "JDAA") {
            jdaa += chunk.data;
        } else if (chunk.type == "IEND") {
            break;
        }
    }
    if (jdat.isEmpty()) {
        damaged(Texts::tr("there is no JPEG data."));
    }
    QImage picture = decodeJpeg(jdat);
    // The sizes have to agree because the header's width and height also describe the alpha PNG
    // built below.
    if (picture.width() != static_cast<int>(width) || picture.height() != static_cast<int>(height)) {
        damaged(Texts::tr("the JPEG data's size differs from the header's."));
    }
    const bool hasAlpha = colourType == 12 || colourType == 14;
    if (!hasAlpha) {
        return picture;
    }
    QImage alpha;
    if (alphaCompression == 0 && !idat.isEmpty()) {
        // The alpha samples are a grey PNG image of the same size.
        QByteArray png("\x89PNG\r\n\x1A\n", 8);
        // IDAT holds bare PNG sample data without size or depth, so an IHDR is rebuilt from the
        // JHDR fields to let decodePng interpret it. A 640 × 480 JNG with 4-bit alpha gets an IHDR
        // of 640, 480 and depth 4.
        QByteArray ihdr;
        appendBigEndian32(ihdr, width);
        appendBigEndian32(ihdr, height);
        ihdr.append(static_cast<char>(alphaDepth));
        ihdr.append('\0'); // grey
        ihdr.append('\0');
        ihdr.append(static_cast<char>(alphaFilter));
        ihdr.append(static_cast<char>(alphaInterlace));
        appendPngChunk(png, "IHDR", ihdr);
        appendPngChunk(png, "IDAT", idat);
        appendPngChunk(png, "IEND", QByteArray());
        alpha = decodePng(png);
    } else if (alphaCompression == 8 && !jdaa.isEmpty()) {
        alpha = decodeJpeg(jdaa);
    } else {
        return picture; // alpha announced but absent: opaque
    }
    // The merge loop indexes both pictures with the same x and y, so a smaller alpha would be read
    // past its end.
    if (alpha.size() != picture.size()) {
        damaged(Texts::tr("the alpha channel's size differs from the picture's."));
    }
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Red, green and blue are equal in a grey picture, so green serves as the alpha
            // sample: colour (200, 100, 50) with grey 128 stays (200, 100, 50) and gets alpha 128.
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qGreen(a[x]));
        }
    }
    return picture;
}

QImage decodeJng(const QByteArray& data) {
    if (!looksLikeJng(data)) {
        damaged(Texts::tr("not a JNG file."));
    }
    return decodeJngChunks(readPngChunks(data));
}

QByteArray jngChunks(const QImage& picture, const JngOptions& options) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) {
        throw core::UserError(Texts::tr("JNG: the picture is empty."));
    }
    const bool alpha = anyTransparent(source);
    JpegOptions jpeg;
    jpeg.quality = options.quality;
    jpeg.progressive = options.progressive;
    const QByteArray jpegBytes = encodeJpegBytes(source, jpeg);

    QByteArray out;
    QByteArray header;
    appendBigEndian32(header, static_cast<quint32>(source.width()));
    appendBigEndian32(header, static_cast<quint32>(source.height()));
    header.append(static_cast<char>(alpha ? 14 : 10)); // colour with or without alpha
    header.append('\x08');                             // 8-bit samples
    header.append('\x08');                             // Huffman-coded baseline JPEG
    header.append(static_cast<char>(options.progressive ? 8 : 0));
    header.append(static_cast<char>(alpha ? 8 : 0)); // alpha sample depth
    header.append('\0');                             // alpha: PNG deflate
    header.append('\0');
    header.append('\0');
    appendPngChunk(out, "JHDR", header);
    // Pieces of at most 1 MiB: 2.5 MiB of JPEG data becomes three JDAT chunks of 1, 1 and 0.5 MiB,
    // which decodeJngChunks joins again.
    constexpr qsizetype kChunk = 1 << 20;
    for (qsizetype pos = 0; pos < jpegBytes.size(); pos += kChunk) {
        appendPngChunk(out, "JDAT", jpegBytes.mid(pos, kChunk));
    }
    if (alpha) {
        // Colour type 14 and alpha depth 8 in the header promise this data; all of them hang on
        // the same flag, so header and chunks agree.
        const QByteArray packed = deflatedRows(source, 1);
        for (qsizetype pos = 0; pos < packed.size(); pos += kChunk) {
            appendPngChunk(out, "IDAT", packed.mid(pos, kChunk));
        }
    }
    appendPngChunk(out, "IEND", QByteArray());
    return out;
}

QByteArray encodeJngBytes(const QImage& picture, const JngOptions& options) {
    return QByteArray(kJngSignature, 8) + jngChunks(picture, options);
}

void encodeJng(const QImage& picture, const QString& path, const JngOptions& options) {
    core::writeFileAtomically(path, encodeJngBytes(picture, options));
}

} // namespace lumeno::imaging::codecs
