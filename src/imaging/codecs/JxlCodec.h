#pragma once

#include "ProfiledPicture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumeno::imaging::codecs {

bool looksLikeJxl(const QByteArray& head);

// The first frame of a JPEG XL file (codestream or container) as straight 8-bit BGRA, turned by
// the codestream's orientation (libjxl applies it; an EXIF orientation inside the file must not
// be applied again), with the ICC profile of the decoded pixels: empty when they are sRGB.
// Throws DecodeError.
ProfiledPicture decodeJxl(const QByteArray& data);

struct JxlOptions {
    int quality = 90;      // 1–100, the scale of cjxl's --quality; 90 is its visual default
    bool lossless = false; // every pixel kept exactly; the quality is then not used
};

// What a converted picture carries on. All optional: empty bytes are left out.
struct JxlMetadata {
    QByteArray exif;       // a TIFF-structured EXIF block, with or without JPEG's "Exif\0\0" prefix
    QByteArray xmp;        // the XMP packet
    QByteArray iccProfile; // the profile the pixels are in; none: sRGB
};

// The picture encoded as a JPEG XL file (alpha kept when not opaque); with metadata the file is
// a container with "Exif" and "xml " boxes. Throws UserError.
QByteArray encodeJxlBytes(const QImage& picture, const JxlOptions& options, const JxlMetadata& metadata = {});

// The same written to `path` atomically.
void encodeJxl(const QImage& picture, const QString& path, const JxlOptions& options,
               const JxlMetadata& metadata = {});

} // namespace lumeno::imaging::codecs
