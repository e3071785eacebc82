#include "ExifOrientation.h"

#include <QTransform>
#include <cstring>

namespace lumeno::imaging {

namespace {

const uchar* bytes(const QByteArray& data) {
    return reinterpret_cast<const uchar*>(data.constData());
}

quint32 be32(const uchar* p) {
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

quint32 le32(const uchar* p) {
    return (quint32(p[3]) << 24) | (quint32(p[2]) << 16) | (quint32(p[1]) << 8) | p[0];
}

// The EXIF block of a JPEG: the APP1 segment that starts with "Exif\0\0", before the scan.
QByteArray jpegExif(const QByteArray& data) {
    const uchar* d = bytes(data);
    qsizetype pos = 2;
    while (pos + 4 <= data.size() && d[pos] == 0xFF) {
        const uchar marker = d[pos + 1];
        if (marker == 0xFF) {
            ++pos;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) {
            break;
        }
        const int length = (d[pos + 2] << 8) | d[pos + 3];
        if (length < 2 || pos + 2 + length > data.size()) {
            break;
        }
        if (marker == 0xE1 && length >= 8 && std::memcmp(d + pos + 4, "Exif\0\0", 6) == 0) {
            return data.mid(pos + 10, length - 8);
        }
        pos += 2 + length;
    }
    return {};
}

QByteArray pngExif(const QByteArray& data) {
    const uchar* d = bytes(data);
    qsizetype pos = 8;
    while (pos + 12 <= data.size()) {
        const quint32 length = be32(d + pos);
        if (length > 0x7FFFFFFF || pos + 12 + qsizetype(length) > data.size()) {
            break;
        }
        if (std::memcmp(d + pos + 4, "eXIf", 4) == 0) {
            return data.mid(pos + 8, length);
        }
        if (std::memcmp(d + pos + 4, "IEND", 4) == 0) {
            break;
        }
        pos += 12 + qsizetype(length);
    }
    return {};
}

QByteArray webpExif(const QByteArray& data) {
    const uchar* d = bytes(data);
    qsizetype pos = 12;
    while (pos + 8 <= data.size()) {
        const quint32 length = le32(d + pos + 4);
        if (length > 0x7FFFFFFF || pos + 8 + qsizetype(length) > data.size()) {
            break;
        }
        if (std::memcmp(d + pos, "EXIF", 4) == 0) {
            QByteArray exif = data.mid(pos + 8, length);
            // Some writers keep the JPEG segment's "Exif\0\0" in front.
            return exif.startsWith(QByteArray("Exif\0\0", 6)) ? exif.mid(6) : exif;
        }
        pos += 8 + qsizetype(length) + (length & 1);
    }
    return {};
}

} // namespace

int orientationInExif(const QByteArray& tiff) {
    if (tiff.size() < 8) {
        return 1;
    }
    const uchar* d = bytes(tiff);
    const bool little = d[0] == 'I' && d[1] == 'I';
    if (!little && !(d[0] == 'M' && d[1] == 'M')) {
        return 1;
    }
    auto u16 = [&](qsizetype at) -> quint32 {
        return little ? quint32(d[at] | (d[at + 1] << 8)) : quint32((d[at] << 8) | d[at + 1]);
    };
    const qsizetype ifd = little ? le32(d + 4) : be32(d + 4);
    if (u16(2) != 42 || ifd < 8 || ifd + 2 > tiff.size()) {
        return 1;
    }
    const quint32 count = u16(ifd);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = ifd + 2 + 12 * qsizetype(i);
        if (entry + 12 > tiff.size()) {
            break;
        }
        if (u16(entry) == 0x0112 && u16(entry + 2) == 3) {
            const quint32 value = u16(entry + 8);
            return value >= 1 && value <= 8 ? int(value) : 1;
        }
    }
    return 1;
}

int exifOrientation(const QByteArray& fileData) {
    if (fileData.size() < 12) {
        return 1;
    }
    const uchar* d = bytes(fileData);
    if (d[0] == 0xFF && d[1] == 0xD8) {
        return orientationInExif(jpegExif(fileData));
    }
    if (fileData.startsWith("\x89PNG\r\n\x1a\n")) {
        return orientationInExif(pngExif(fileData));
    }
    if (fileData.startsWith("RIFF") && fileData.mid(8, 4) == "WEBP") {
        return orientationInExif(webpExif(fileData));
    }
    if (fileData.startsWith(QByteArray("II*\0", 4)) || fileData.startsWith(QByteArray("MM\0*", 4))) {
        return orientationInExif(fileData);
    }
    return 1;
}

bool orientationSwapsAxes(int orientation) {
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
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7:
        return stored.transformed(QTransform().rotate(270)).mirrored(true, false);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}

} // namespace lumeno::imaging
