#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

namespace lumeno::imaging {

// The metadata a written picture carries over from its source, as plain bytes any writer can
// store: exiv2 puts it into JPEG, PNG, TIFF and WebP files; the AVIF (and JPEG XL) writers hand
// it to their encoder library, which exiv2 0.27 cannot write.
struct PictureMetadata {
    QByteArray exif;       // TIFF-structured ("II*\0…" or "MM\0*…"), as after a JPEG's "Exif\0\0"
    QByteArray xmp;        // the XMP packet, UTF-8
    QByteArray iptc;       // IPTC-IIM datasets
    QByteArray iccProfile; // the colour profile of the written pixels

    bool isEmpty() const { return exif.isEmpty() && xmp.isEmpty() && iptc.isEmpty() && iccProfile.isEmpty(); }
};

// Everything exiv2 finds in the file; empty when it has none or cannot be read.
PictureMetadata readPictureMetadata(const QString& fileName);

// The source's metadata made true of a written picture of `writtenSize`: orientation 1 (the
// pixels are written upright), the EXIF pixel dimensions, no stale EXIF thumbnail. The profile
// becomes sRGB's when the source had one (its pixels were converted), or stays the source's
// when `keepSourceProfile` (the pixels were not converted; a CMYK profile, never fitting RGB
// pixels, still becomes sRGB's).
PictureMetadata metadataForOutput(const PictureMetadata& source, QSize writtenSize, bool keepSourceProfile);

// True for the output formats (by writer name: "jpg", "png", "tif", "webp") exiv2 writes.
bool exiv2WritesFormat(const QString& writerName);

// Stores the EXIF, XMP and IPTC in a JPEG, PNG, TIFF or WebP file, rewriting it where it is:
// callers do this on their temporary file before it replaces the target. The profile is not
// written here (exiv2 0.27 does not): see withIccProfile, and the TIFF writer stores its own.
// Throws UserError.
void writeMetadataInto(const QString& fileName, const PictureMetadata& metadata);

// The profile added to a JPEG, PNG or WebP file that exiv2 0.27 wrote the rest into (it reads
// profiles but does not write them there); WebP also gets its XMP packet this way.
QByteArray withIccProfile(const QByteArray& file, const PictureMetadata& metadata);

// The same for a whole file in memory: the file with the metadata stored. Throws UserError.
QByteArray withMetadata(const QByteArray& file, const PictureMetadata& metadata);

} // namespace lumeno::imaging
