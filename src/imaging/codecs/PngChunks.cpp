/*
 * Splits a PNG-family stream into its chunks and builds single chunks for writing. Reading takes
 * the length, type and payload of each chunk and steps over the CRC without comparing it; writing
 * appends the same parts to the caller's buffer and computes the CRC. The big-endian helpers serve
 * both directions, and deflatedRows makes compressed pixel rows of the kind a chunk can carry.
 */
#include "PngChunks.h"

#include "core/UserError.h"

#include <QCoreApplication>
#include <zlib.h>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::PngChunks)
};

} // namespace

std::uint32_t readBigEndian32(const char* p) {
    // Through unsigned char, because a plain char may be signed and a byte of 0x80 or more would
    // then smear sign bits over the higher bytes. The caller must have four readable bytes at p.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (std::uint32_t(u[0]) << 24) | (std::uint32_t(u[1]) << 16) | (std::uint32_t(u[2]) << 8) | u[3];
}

void appendBigEndian32(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value >> 24));
    out.append(static_cast<char>(value >> 16));
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value));
}

std::vector<PngChunk> readPngChunks(const QByteArray& stream) {
    std::vector<PngChunk> chunks;
    qsizetype pos = 8;
    // The smallest chunk takes 12 bytes: four each for length, type and CRC, around an empty
    // payload.
    while (pos + 12 <= stream.size()) {
        const std::uint32_t length = readBigEndian32(stream.constData() + pos);
        // Subtracting from the size, instead of adding length to pos, keeps a huge length from
        // overflowing; the loop condition has already made the difference zero or more.
        if (length > static_cast<std::uint32_t>(stream.size() - pos - 12)) {
            break;
        }
        PngChunk chunk;
        chunk.type = stream.mid(pos + 4, 4);
        chunk.data = stream.mid(pos + 8, static_cast<qsizetype>(length));
        chunks.push_back(std::move(chunk));
        pos += 12 + static_cast<qsizetype>(length);
    }
    return chunks;
}

void appendPngChunk(QByteArray& out, const char* type, const QByteArray& data) {
    appendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the payload but not the length, so the sum starts behind the
    // length just written.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.constData() + start),
                            static_cast<uInt>(out.size() - start));
    appendBigEndian32(out, static_cast<std::uint32_t>(crc));
}

QByteArray deflatedRows(const QImage& picture, int channels) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray raw;
    raw.reserve(static_cast<qsizetype>(source.height()) * (1 + source.width() * channels));
    for (int y = 0; y < source.height(); ++y) {
        raw.append('\0');
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = line[x];
            if (channels == 1) {
                raw.append(static_cast<char>(qAlpha(c)));
                continue;
            }
            raw.append(static_cast<char>(qRed(c)));
            raw.append(static_cast<char>(qGreen(c)));
            raw.append(static_cast<char>(qBlue(c)));
            if (channels == 4) {
                raw.append(static_cast<char>(qAlpha(c)));
            }
        }
    }
    // On entry to compress2 size is the room in the buffer, on return the bytes used, to which the
    // buffer is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(raw.constData()), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw core::UserError(Texts::tr("The picture data could not be compressed."));
    }
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

} // namespace lumeno::imaging::codecs
