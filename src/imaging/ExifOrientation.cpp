/*
 * Finds the EXIF orientation of a picture file and turns decoded images upright by it. The file's
 * first bytes pick the container, a walk over its segments or chunks cuts out the EXIF block, and
 * a small TIFF reader looks up the orientation in it. Anything absent, damaged or out of range
 * comes out as 1, meaning the picture is stored upright, so callers need no error path.
 */
#include "ExifOrientation.h"

#include "FileSegments.h"

#include <QTransform>
#include <cstring>

namespace lumeno::imaging {

namespace {

// The EXIF block of a JPEG: the APP1 segment that starts with "Exif\0\0", before the scan.
QByteArray jpegExif(const QByteArray& data) {
    QByteArray exif;
    walkJpegSegments(data, [&](const char* type, qsizetype at, qsizetype length) {
        // Other data, XMP for one, also uses APP1, so the marker alone is not enough. The length
        // is tested first to keep memcmp inside the segment.
        if (uchar(*type) == 0xE1 && length >= 6 && std::memcmp(data.constData() + at, "Exif\0\0", 6) == 0) {
            // The prefix is cut off because offsets within the block count from the TIFF header
            // after it.
            exif = data.mid(at + 6, length - 6);
            return false;
        }
        return true;
    });
    return exif;
}

QByteArray pngExif(const QByteArray& data) {
    QByteArray exif;
    walkPngChunks(data, [&](const char* type, qsizetype at, qsizetype length) {
        if (std::memcmp(type, "eXIf", 4) == 0) {
            exif = data.mid(at, length);
            return false;
        }
        return true;
    });
    return exif;
}

QByteArray webpExif(const QByteArray& data) {
    QByteArray exif;
    walkRiffChunks(data, [&](const char* type, qsizetype at, qsizetype length) {
        if (std::memcmp(type, "EXIF", 4) == 0) {
            exif = data.mid(at, length);
            // Some writers keep the JPEG segment's "Exif\0\0" in front.
            if (exif.startsWith(QByteArray("Exif\0\0", 6))) {
                exif = exif.mid(6);
            }
            return false;
        }
        return true;
    });
    return exif;
}

} // namespace

int orientationInExif(const QByteArray& tiff) {
    if (tiff.size() < 8) {
        return 1;
    }
    const uchar* d = bytesOf(tiff);
    const bool little = d[0] == 'I' && d[1] == 'I';
    if (!little && !(d[0] == 'M' && d[1] == 'M')) {
        return 1;
    }
    auto u16 = [&](qsizetype at) -> quint32 {
        return little ? quint32(d[at] | (d[at + 1] << 8)) : quint32((d[at] << 8) | d[at + 1]);
    };
    // The directory's offset comes from the file: it must lie past the 8-byte header and leave
    // room for the 2-byte entry count.
    const qsizetype ifd = little ? littleEndian32(d + 4) : bigEndian32(d + 4);
    if (u16(2) != 42 || ifd < 8 || ifd + 2 > tiff.size()) {
        return 1;
    }
    const quint32 count = u16(ifd);
    for (quint32 i = 0; i < count; ++i) {
        // Entries take 12 bytes each after the count: with the directory at 8, the second one
        // starts at 8 + 2 + 12 = 22.
        const qsizetype entry = ifd + 2 + 12 * qsizetype(i);
        if (entry + 12 > tiff.size()) {
            break;
        }
        // Tag 0x0112 is the orientation and type 3 a 16-bit number. Such a value sits in the first
        // two bytes of the value field in both byte orders, so u16 can read it at 8.
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3) {
            const quint32 value = u16(entry + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

int exifOrientation(const QByteArray& fileData) {
    // Leaves room for the longest test below, RIFF with WEBP at 8 to 11.
    if (fileData.size() < 12) {
        return 1;
    }
    const uchar* d = bytesOf(fileData);
    if (d[0] == 0xFF && d[1] == 0xD8) {
        return orientationInExif(jpegExif(fileData));
    }
    if (fileData.startsWith("\x89PNG\r\n\x1a\n")) {
        return orientationInExif(pngExif(fileData));
    }
    if (fileData.startsWith("RIFF") && fileData.mid(8, 4) == "WEBP") {
        return orientationInExif(webpExif(fileData));
    }
    // A TIFF file is itself the structure the reader expects, so it goes in whole.
    if (fileData.startsWith(QByteArray("II*\0", 4)) || fileData.startsWith(QByteArray("MM\0*", 4))) {
        return orientationInExif(fileData);
    }
    return 1;
}

bool orientationSwapsAxes(int orientation) {
    // These four include a quarter turn: a stored 4000 × 3000 picture with orientation 6 is 3000 ×
    // 4000 upright.
    return orientation >= 5 && orientation <= 8;
}

QSize uprightSize(QSize stored, int orientation) {
    return orientationSwapsAxes(orientation) ? stored.transposed() : stored;
}

QImage applyOrientation(const QImage& stored, int orientation) {
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        // Turning clockwise first and mirroring after swaps x and y, which is orientation 5. The
        // reverse order would give 7 instead, so the two steps must not trade places.
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7:
        return stored.transformed(QTransform().rotate(270)).mirrored(true, false);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    // 1 and unknown values return the picture unchanged.
    default:
        return stored;
    }
}

} // namespace lumeno::imaging
