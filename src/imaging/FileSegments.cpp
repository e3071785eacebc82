/*
 * Steps through JPEG, PNG and RIFF data by their length fields, handing the visitor positions
 * instead of copies. Each walker checks that a piece lies wholly inside the data before reporting
 * it, so the reported payload range can be read.
 */
#include "FileSegments.h"

#include <cstring>

namespace lumeno::imaging {

// The casts come first because a byte promoted to int could overflow into the sign bit when
// shifted by 24.
quint32 bigEndian32(const uchar* p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

quint32 littleEndian32(const uchar* p) {
    return (quint32(p[3]) << 24) | (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | p[0];
}

void walkJpegSegments(const QByteArray& data, const SegmentVisitor& visit) {
    const uchar* d = bytesOf(data);
    qsizetype pos = 2;
    while (pos + 4 <= data.size() && d[pos] == 0xFF) {
        const uchar marker = d[pos + 1];
        if (marker == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        // Start of scan or end of image: the compressed data after a scan header has no segment
        // lengths to follow.
        if (marker == 0xDA || marker == 0xD9) {
            break;
        }
        const int length = (d[pos + 2] << 8) | d[pos + 3]; // with its own two bytes
        if (length < 2 || pos + 2 + length > data.size()) {
            break;
        }
        // A length field of 16 means 14 payload bytes at pos + 4, with the next marker at pos +
        // 18.
        if (!visit(reinterpret_cast<const char*>(d + pos + 1), pos + 4, length - 2)) {
            break;
        }
        pos += 2 + length;
    }
}

void walkPngChunks(const QByteArray& data, const SegmentVisitor& visit) {
    const uchar* d = bytesOf(data);
    qsizetype pos = 8;
    // Twelve bytes frame each payload: length, type and the trailing checksum, which is not
    // verified.
    while (pos + 12 <= data.size()) {
        const quint32 length = bigEndian32(d + pos);
        if (length > 0x7FFFFFFF || pos + 12 + qsizetype(length) > data.size()) {
            break;
        }
        const char* type = reinterpret_cast<const char*>(d + pos + 4);
        if (std::memcmp(type, "IEND", 4) == 0 || !visit(type, pos + 8, length)) {
            break;
        }
        pos += 12 + qsizetype(length);
    }
}

void walkRiffChunks(const QByteArray& data, const SegmentVisitor& visit) {
    const uchar* d = bytesOf(data);
    qsizetype pos = 12;
    while (pos + 8 <= data.size()) {
        const quint32 length = littleEndian32(d + pos + 4);
        if (length > 0x7FFFFFFF || pos + 8 + qsizetype(length) > data.size()) {
            break;
        }
        if (!visit(reinterpret_cast<const char*>(d + pos), pos + 8, length)) {
            break;
        }
        // A 5-byte payload advances 14 bytes, while the visitor was given length 5, without the
        // padding.
        pos += 8 + qsizetype(length) + (length & 1); // chunks are padded to even sizes
    }
}

} // namespace lumeno::imaging
