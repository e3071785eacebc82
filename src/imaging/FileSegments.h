#pragma once

#include <QByteArray>
#include <functional>

namespace lumeno::imaging {

// Walkers over the containers of the common picture files, for readers that want one piece of
// metadata without decoding. Each calls `visit` with the piece's type and where its payload lies
// in `data`, in file order, until `visit` returns false or the next piece does not fit.
using SegmentVisitor = std::function<bool(const char* type, qsizetype at, qsizetype length)>;

// JPEG marker segments before the scan; `type` points at the marker byte (0xE1 for APP1 …).
void walkJpegSegments(const QByteArray& data, const SegmentVisitor& visit);
// PNG chunks after the signature, up to IEND; `type` is the four-letter chunk type.
void walkPngChunks(const QByteArray& data, const SegmentVisitor& visit);
// RIFF chunks after the 12-byte file header (WebP); `type` is the four-letter chunk id.
void walkRiffChunks(const QByteArray& data, const SegmentVisitor& visit);

quint32 bigEndian32(const uchar* p);
quint32 littleEndian32(const uchar* p);
inline const uchar* bytesOf(const QByteArray& data) {
    return reinterpret_cast<const uchar*>(data.constData());
}

} // namespace lumeno::imaging
