#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <vector>

namespace lumeno::imaging::codecs {

// One chunk of a PNG-family stream (PNG, APNG, MNG, JNG): type and payload, CRC already checked
// or ignored by the caller's choice.
struct PngChunk {
    QByteArray type; // four letters
    QByteArray data;
};

// Splits the chunks after an 8-byte signature. Stops at the end of the data or at the first chunk
// that does not fit (a truncated file gives the chunks before it).
std::vector<PngChunk> readPngChunks(const QByteArray& stream);

// Big-endian helpers shared by the PNG-family codecs.
std::uint32_t readBigEndian32(const char* p);
void appendBigEndian32(QByteArray& out, std::uint32_t value);

// A chunk with its length and CRC, as it goes into a file.
void appendPngChunk(QByteArray& out, const char* type, const QByteArray& data);

// zlib data of `picture`'s rows, each behind filter byte 0: `channels` 1 takes the alpha of
// every pixel (JNG's alpha channel), 3 takes R, G, B and 4 takes R, G, B, A.
QByteArray deflatedRows(const QImage& picture, int channels);

} // namespace lumeno::imaging::codecs
