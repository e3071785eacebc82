/*
 * Takes the first still image out of an MNG stream and writes a picture as a one-frame MNG.
 * Decoding walks the chunk list, remembers a global palette, and passes the chunks of the first
 * PNG or JNG image to that format's decoder. Encoding puts the chunks made by jngChunks between an
 * MHDR and a MEND chunk.
 */
#include "MngCodec.h"

#include "JngCodec.h"
#include "PngChunks.h"
#include "PngCodec.h"
#include "core/AtomicFile.h"
#include "imaging/DecodeError.h"

#include <QCoreApplication>
#include <cstring>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::MngCodec)
};

const char kMngSignature[] = "\x8AMNG\r\n\x1A\n";

} // namespace

bool looksLikeMng(const QByteArray& head) {
    return head.size() >= 8 && std::memcmp(head.constData(), kMngSignature, 8) == 0;
}

QImage decodeMng(const QByteArray& data) {
    if (!looksLikeMng(data)) {
        throw DecodeError(Texts::tr("MNG: not an MNG file."));
    }
    const std::vector<PngChunk> chunks = readPngChunks(data);
    if (chunks.empty() || chunks.front().type != "MHDR") {
        throw DecodeError(Texts::tr("MNG: the header chunk is missing."));
    }
    QByteArray globalPalette;
    for (size_t i = 1; i < chunks.size(); ++i) {
        const QByteArray& type = chunks[i].type;
        if (type == "PLTE") {
            // The last PLTE before the image counts, because the scan returns at the first image.
            globalPalette = chunks[i].data; // a global palette empty PLTE chunks refer to
        } else if (type == "IHDR" || type == "JHDR") {
            // The image is the half-open range from i to end. Without an IEND it runs to the last
            // chunk.
            size_t end = i;
            while (end < chunks.size() && chunks[end].type != "IEND") {
                ++end;
            }
            if (type == "JHDR") {
                return decodeJngChunks(std::vector<PngChunk>(chunks.begin() + static_cast<long>(i),
                                                             chunks.begin() + static_cast<long>(end)));
            }
            // PNG chunks inside an MNG carry no signature of their own, so one is put in front to
            // make a file decodePng accepts.
            QByteArray png("\x89PNG\r\n\x1A\n", 8);
            for (size_t k = i; k < end; ++k) {
                const QByteArray& body =
                    chunks[k].type == "PLTE" && chunks[k].data.isEmpty() ? globalPalette : chunks[k].data;
                appendPngChunk(png, chunks[k].type.constData(), body);
            }
            // The loop stopped before IEND, so it is added here in both cases, found or not.
            appendPngChunk(png, "IEND", QByteArray());
            return decodePng(png);
        } else if (type == "MEND") {
            break;
        }
    }
    throw DecodeError(Texts::tr("MNG: the file holds no image."));
}

QByteArray encodeMngBytes(const QImage& picture, const MngOptions& options) {
    JngOptions jng;
    jng.quality = options.quality;
    jng.progressive = options.progressive;
    const QByteArray image = jngChunks(picture, jng);
    QByteArray out(kMngSignature, 8);
    QByteArray header;
    // MHDR is seven big-endian 32-bit numbers in this fixed order, 28 bytes in all.
    appendBigEndian32(header, static_cast<quint32>(picture.width()));
    appendBigEndian32(header, static_cast<quint32>(picture.height()));
    appendBigEndian32(header, 1);          // ticks per second
    appendBigEndian32(header, 1);          // layers
    appendBigEndian32(header, 1);          // frames
    appendBigEndian32(header, 0);          // play time
    appendBigEndian32(header, 1 | 8 | 16); // profile valid, transparency possible, JNG present
    appendPngChunk(out, "MHDR", header);
    out += image;
    appendPngChunk(out, "MEND", QByteArray());
    return out;
}

void encodeMng(const QImage& picture, const QString& path, const MngOptions& options) {
    core::writeFileAtomically(path, encodeMngBytes(picture, options));
}

} // namespace lumeno::imaging::codecs
