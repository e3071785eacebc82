#include "EmbeddedProfile.h"

#include "ColourConversion.h"

#include <QMap>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace lumeno::imaging {

namespace {

quint32 be32(const uchar* p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

quint32 le32(const uchar* p) {
    return (quint32(p[3]) << 24) | (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | p[0];
}

const uchar* bytes(const QByteArray& data) {
    return reinterpret_cast<const uchar*>(data.constData());
}

// APP2 "ICC_PROFILE" segments, joined in their sequence order; the markers before the scan only.
QByteArray jpegProfile(const QByteArray& data) {
    const uchar* d = bytes(data);
    const qsizetype size = data.size();
    QMap<int, QByteArray> chunks;
    qsizetype pos = 2;
    while (pos + 4 <= size && d[pos] == 0xFF) {
        const uchar marker = d[pos + 1];
        if (marker == 0xFF) {
            ++pos; // fill byte
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) {
            break;
        }
        const int length = (d[pos + 2] << 8) | d[pos + 3];
        if (length < 2 || pos + 2 + length > size) {
            break;
        }
        if (marker == 0xE2 && length >= 16 && std::memcmp(d + pos + 4, "ICC_PROFILE\0", 12) == 0) {
            chunks.insert(d[pos + 16], data.mid(pos + 18, length - 16));
        }
        pos += 2 + length;
    }
    QByteArray profile;
    for (const QByteArray& chunk : chunks) {
        profile += chunk;
    }
    return profile;
}

QByteArray inflated(const QByteArray& compressed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return {};
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    QByteArray out;
    char buffer[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
        if (out.size() > (64 << 20)) {
            status = Z_DATA_ERROR; // no profile is that large
        }
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

QByteArray pngProfile(const QByteArray& data) {
    const uchar* d = bytes(data);
    qsizetype pos = 8;
    QByteArray chromaticities;
    while (pos + 12 <= data.size()) {
        const quint32 length = be32(d + pos);
        if (length > 0x7FFFFFFF || pos + 12 + qsizetype(length) > data.size()) {
            break;
        }
        const uchar* type = d + pos + 4;
        const QByteArray body = data.mid(pos + 8, length);
        if (std::memcmp(type, "iCCP", 4) == 0) {
            const qsizetype nameEnd = body.indexOf('\0');
            // Name, its terminator, the compression method (0: zlib), the compressed profile.
            return nameEnd > 0 && nameEnd + 2 <= body.size() ? inflated(body.mid(nameEnd + 2)) : QByteArray();
        }
        if (std::memcmp(type, "sRGB", 4) == 0) {
            return {};
        }
        if (std::memcmp(type, "cHRM", 4) == 0 && length == 32) {
            chromaticities = body;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            break;
        }
        pos += 12 + qsizetype(length);
    }
    if (chromaticities.isEmpty()) {
        return {};
    }
    double xy[8];
    for (int i = 0; i < 8; ++i) {
        xy[i] = be32(bytes(chromaticities) + 4 * i) / 100000.0;
    }
    // Chromaticities of sRGB need no conversion.
    constexpr double kSrgb[8] = {0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06};
    bool srgb = true;
    for (int i = 0; i < 8; ++i) {
        srgb = srgb && std::abs(xy[i] - kSrgb[i]) < 0.0015;
    }
    return srgb ? QByteArray() : profileFromChromaticities(xy);
}

QByteArray webpProfile(const QByteArray& data) {
    const uchar* d = bytes(data);
    qsizetype pos = 12;
    while (pos + 8 <= data.size()) {
        const quint32 length = le32(d + pos + 4);
        if (length > 0x7FFFFFFF || pos + 8 + qsizetype(length) > data.size()) {
            break;
        }
        if (std::memcmp(d + pos, "ICCP", 4) == 0) {
            return data.mid(pos + 8, length);
        }
        pos += 8 + qsizetype(length) + (length & 1);
    }
    return {};
}

QByteArray tiffProfile(const QByteArray& data) {
    const uchar* d = bytes(data);
    const bool little = d[0] == 'I';
    auto u16 = [&](qsizetype at) -> quint32 {
        return little ? quint32(d[at] | (d[at + 1] << 8)) : quint32((d[at] << 8) | d[at + 1]);
    };
    auto u32 = [&](qsizetype at) { return little ? le32(d + at) : be32(d + at); };
    const qsizetype ifd = u32(4);
    if (u16(2) != 42 || ifd + 2 > data.size()) {
        return {}; // BigTIFF and damaged headers: no profile
    }
    const quint32 count = u16(ifd);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = ifd + 2 + 12 * qsizetype(i);
        if (entry + 12 > data.size()) {
            break;
        }
        if (u16(entry) == 34675) {
            const qsizetype length = u32(entry + 4);
            const qsizetype offset = length <= 4 ? entry + 8 : qsizetype(u32(entry + 8));
            return offset + length <= data.size() ? data.mid(offset, length) : QByteArray();
        }
    }
    return {};
}

} // namespace

QByteArray embeddedIccProfile(const QByteArray& fileData) {
    const QByteArray head = fileData.left(16);
    if (head.size() < 12) {
        return {};
    }
    const uchar* d = bytes(fileData);
    if (d[0] == 0xFF && d[1] == 0xD8) {
        return jpegProfile(fileData);
    }
    if (head.startsWith("\x89PNG\r\n\x1a\n")) {
        return pngProfile(fileData);
    }
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") {
        return webpProfile(fileData);
    }
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4))) {
        return tiffProfile(fileData);
    }
    return {};
}

} // namespace lumeno::imaging
