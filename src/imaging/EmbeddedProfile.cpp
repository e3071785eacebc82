/*
 * Recognises a file by its leading bytes and pulls the ICC profile out of that format's own
 * container structure. JPEG, PNG and WebP go through the shared segment walkers, whose callbacks
 * return false to stop early, while TIFF's directory is read directly. A PNG may instead yield a
 * profile built from its chromaticities. Failures come back as an empty array, the same as having
 * no profile.
 */
#include "EmbeddedProfile.h"

#include "ColourConversion.h"
#include "FileSegments.h"

#include <QMap>
#include <cmath>
#include <cstring>
#include <zlib.h>

namespace lumeno::imaging {

namespace {

// APP2 "ICC_PROFILE" segments, joined in their sequence order; the markers before the scan only.
QByteArray jpegProfile(const QByteArray& data) {
    // Keyed by sequence number, so iteration joins the pieces in order even if the file stores
    // piece 2 before piece 1. A repeated number replaces the earlier piece.
    QMap<int, QByteArray> chunks;
    walkJpegSegments(data, [&](const char* type, qsizetype at, qsizetype length) {
        // The 14 bytes are the 12-byte identifier with its terminating zero, the sequence number
        // and the piece count; the count is not checked.
        if (uchar(*type) == 0xE2 && length >= 14 &&
            std::memcmp(data.constData() + at, "ICC_PROFILE\0", 12) == 0) {
            chunks.insert(uchar(data[at + 12]), data.mid(at + 14, length - 14));
        }
        return true;
    });
    QByteArray profile;
    for (const QByteArray& chunk : chunks) {
        profile += chunk;
    }
    return profile;
}

// Unpacks a zlib stream through a fixed buffer, appending what each round produced. Truncated
// input ends the loop with a status other than Z_STREAM_END, so a partial profile is dropped
// rather than returned.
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
        // The size is tested after every 16 KiB round, so output passes 64 MiB by at most one
        // buffer before the error status ends the loop and empties the result.
        if (out.size() > (64 << 20)) {
            status = Z_DATA_ERROR; // no profile is that large
        }
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

QByteArray pngProfile(const QByteArray& data) {
    QByteArray profile;
    bool tagged = false; // an iCCP or sRGB chunk settles it
    QByteArray chromaticities;
    walkPngChunks(data, [&](const char* type, qsizetype at, qsizetype length) {
        const QByteArray body = data.mid(at, length);
        if (std::memcmp(type, "iCCP", 4) == 0) {
            const qsizetype nameEnd = body.indexOf('\0');
            // Name, its terminator, the compression method (0: zlib), the compressed profile.
            profile =
                nameEnd > 0 && nameEnd + 2 <= body.size() ? inflated(body.mid(nameEnd + 2)) : QByteArray();
            // Set even when the profile could not be unpacked, so a damaged iCCP yields no profile
            // instead of falling back to cHRM.
            tagged = true;
            return false;
        }
        if (std::memcmp(type, "sRGB", 4) == 0) {
            tagged = true;
            return false;
        }
        // The chunk is remembered but the walk goes on, because an iCCP or sRGB chunk that follows
        // takes precedence. Its length is eight 4-byte numbers.
        if (std::memcmp(type, "cHRM", 4) == 0 && length == 32) {
            chromaticities = body;
        }
        return std::memcmp(type, "IDAT", 4) != 0;
    });
    if (tagged) {
        return profile;
    }
    if (chromaticities.isEmpty()) {
        return {};
    }
    double xy[8];
    for (int i = 0; i < 8; ++i) {
        // PNG stores each coordinate multiplied by 100000, so 31270 becomes 0.3127.
        xy[i] = bigEndian32(bytesOf(chromaticities) + 4 * i) / 100000.0;
    }
    // Chromaticities of sRGB need no conversion.
    constexpr double kSrgb[8] = {0.3127, 0.329, 0.64, 0.33, 0.3, 0.6, 0.15, 0.06};
    bool srgb = true;
    for (int i = 0; i < 8; ++i) {
        // All eight values must be close: a white x of 0.3135 still passes, while a red x of 0.68
        // against 0.64 makes the picture need a profile.
        srgb = srgb && std::abs(xy[i] - kSrgb[i]) < 0.0015;
    }
    return srgb ? QByteArray() : profileFromChromaticities(xy);
}

QByteArray webpProfile(const QByteArray& data) {
    QByteArray profile;
    walkRiffChunks(data, [&](const char* type, qsizetype at, qsizetype length) {
        if (std::memcmp(type, "ICCP", 4) == 0) {
            profile = data.mid(at, length);
            return false;
        }
        return true;
    });
    return profile;
}

// Looks through the first image directory for the profile tag. The caller's 12-byte minimum covers
// the header reads; the lambdas check no bounds, so each later read needs a size test before it.
QByteArray tiffProfile(const QByteArray& data) {
    const uchar* d = bytesOf(data);
    const bool little = d[0] == 'I';
    auto u16 = [&](qsizetype at) -> quint32 {
        return little ? quint32(d[at] | (d[at + 1] << 8)) : quint32((d[at] << 8) | d[at + 1]);
    };
    auto u32 = [&](qsizetype at) { return little ? littleEndian32(d + at) : bigEndian32(d + at); };
    const qsizetype ifd = u32(4);
    if (u16(2) != 42 || ifd + 2 > data.size()) {
        return {}; // BigTIFF and damaged headers: no profile
    }
    const quint32 count = u16(ifd);
    for (quint32 i = 0; i < count; ++i) {
        // Entries are 12 bytes each and follow the 2-byte count, so entry 2 starts 26 bytes into
        // the directory.
        const qsizetype entry = ifd + 2 + 12 * qsizetype(i);
        if (entry + 12 > data.size()) {
            break;
        }
        if (u16(entry) == 34675) {
            const qsizetype length = u32(entry + 4);
            // TIFF keeps a value of four bytes or fewer inside the entry itself; a longer one is
            // reached through the offset stored there.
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
    const uchar* d = bytesOf(fileData);
    if (d[0] == 0xFF && d[1] == 0xD8) {
        return jpegProfile(fileData);
    }
    if (head.startsWith("\x89PNG\r\n\x1a\n")) {
        return pngProfile(fileData);
    }
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") {
        return webpProfile(fileData);
    }
    // The explicit length of 4 is needed because the signatures contain a zero byte.
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4))) {
        return tiffProfile(fileData);
    }
    return {};
}

} // namespace lumeno::imaging
