/*
 * Carries EXIF, XMP, IPTC and the colour profile from a source picture to a written one, each as
 * plain bytes. readPictureMetadata extracts the blocks, metadataForOutput corrects what no longer
 * holds for the written pixels, and writeMetadataInto (a file) or withMetadata (bytes in memory)
 * stores the result through storeInto. The profile takes its own path: storeInto gives it to a
 * TIFF, while withIccProfile splices it into JPEG, PNG and WebP bytes by hand. Unreadable metadata
 * is dropped without an error, but an exiv2 error while storing becomes a UserError. Each entry
 * point that uses exiv2 runs initialiseExiv2 first.
 */
#include "PictureMetadata.h"

#include "ColourConversion.h"
#include "core/UserError.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <exiv2/exiv2.hpp>
#include <mutex>
#include <zlib.h>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::PictureMetadata)
};

// The XMP toolkit must be set up once before threads use it.
void initialiseExiv2() {
    static std::once_flag once;
    // Callers that arrive during the first call block until it has finished, so none goes on with
    // a half-built toolkit.
    std::call_once(once, [] { Exiv2::XmpParser::initialize(); });
}

// Copies the bytes, so the result outlives the blob; an empty blob gives a null array, which
// isEmpty() reports as empty.
QByteArray fromBlob(const Exiv2::Blob& blob) {
    return blob.empty()
               ? QByteArray()
               : QByteArray(reinterpret_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.size()));
}

QByteArray fromBuf(const Exiv2::DataBuf& buf) {
    return buf.size_ > 0
               ? QByteArray(reinterpret_cast<const char*>(buf.pData_), static_cast<qsizetype>(buf.size_))
               : QByteArray();
}

// Borrows the array's own memory: the pointer holds only while that array lives unchanged.
const Exiv2::byte* raw(const QByteArray& bytes) {
    return reinterpret_cast<const Exiv2::byte*>(bytes.constData());
}

QByteArray encodedExif(const Exiv2::ExifData& exif, Exiv2::ByteOrder order) {
    Exiv2::Blob blob;
    Exiv2::ExifParser::encode(blob, order, exif);
    return fromBlob(blob);
}

// XMP's own orientation and size, changed in the packet's text: parsing and serialising it
// again would reorder and reformat what the source wrote.
QByteArray uprightXmp(const QByteArray& packet, QSize size) {
    if (packet.isEmpty()) {
        return packet;
    }
    // Only values already in the packet are replaced; a property it lacks is not added. The
    // prefixes are matched literally as tiff and exif.
    QString text = QString::fromUtf8(packet);
    auto set = [&](const QString& name, int value) {
        const QString v = QString::number(value);
        // XMP may write a property as an attribute or as an element, so both forms are tried:
        // tiff:Orientation="6" becomes tiff:Orientation="1". In the replacement the value's digits
        // follow \1 directly, which stays unambiguous because Qt reads a two-digit group number
        // only when the pattern has that many groups, and this one has two.
        text.replace(QRegularExpression(QStringLiteral("(%1=\")[^\"]*(\")").arg(name)),
                     QStringLiteral("\\1%1\\2").arg(v));
        text.replace(QRegularExpression(QStringLiteral("(<%1>)[^<]*(</%1>)").arg(name)),
                     QStringLiteral("\\1%1\\2").arg(v));
    };
    set(QStringLiteral("tiff:Orientation"), 1);
    set(QStringLiteral("exif:PixelXDimension"), size.width());
    set(QStringLiteral("exif:PixelYDimension"), size.height());
    return text.toUtf8();
}

} // namespace

PictureMetadata readPictureMetadata(const QString& fileName) {
    initialiseExiv2();
    PictureMetadata metadata;
    try {
        auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(fileName).constData()));
        if (image.get() == nullptr) {
            return metadata;
        }
        image->readMetadata();
        if (!image->exifData().empty()) {
            // Encoding needs a definite byte order; little-endian stands in when the image reports
            // none.
            const Exiv2::ByteOrder order =
                image->byteOrder() == Exiv2::invalidByteOrder ? Exiv2::littleEndian : image->byteOrder();
            metadata.exif = encodedExif(image->exifData(), order);
        }
        metadata.xmp = QByteArray::fromStdString(image->xmpPacket());
        if (!image->iptcData().empty()) {
            metadata.iptc = fromBuf(Exiv2::IptcParser::encode(image->iptcData()));
        }
        if (image->iccProfileDefined()) {
            metadata.iccProfile = fromBuf(*image->iccProfile());
        }
    } catch (const std::exception&) {
        // Blocks already gathered are given up too, so a caller gets either the full reading or
        // nothing.
        return {}; // no readable metadata: the output goes without
    }
    return metadata;
}

PictureMetadata metadataForOutput(const PictureMetadata& source, QSize writtenSize, bool keepSourceProfile) {
    initialiseExiv2();
    PictureMetadata out;
    out.iptc = source.iptc;
    out.xmp = uprightXmp(source.xmp, writtenSize);
    if (!source.iccProfile.isEmpty()) {
        const QByteArray space = profileColourSpace(source.iccProfile);
        // ICC colour space signatures are four characters long, hence the space that pads "RGB ".
        // Any other space, such as CMYK, gets the sRGB profile even with keepSourceProfile set. A
        // source without a profile leaves the output without one.
        const bool fits = space == "RGB " || space == "GRAY";
        out.iccProfile = keepSourceProfile && fits ? source.iccProfile : srgbProfile();
    }
    if (source.exif.isEmpty()) {
        return out;
    }
    try {
        Exiv2::ExifData exif;
        const Exiv2::ByteOrder order =
            Exiv2::ExifParser::decode(exif, raw(source.exif), static_cast<uint32_t>(source.exif.size()));
        // The thumbnail still shows the source as it was, before any turning or resizing of the
        // written picture.
        Exiv2::ExifThumb(exif).erase();
        // The written file describes its own picture: no size, strips or tiles of the source's.
        for (const char* key :
             {"Exif.Image.ImageWidth", "Exif.Image.ImageLength", "Exif.Image.StripOffsets",
              "Exif.Image.StripByteCounts", "Exif.Image.RowsPerStrip", "Exif.Image.TileOffsets",
              "Exif.Image.TileByteCounts", "Exif.Image.Compression", "Exif.Image.PhotometricInterpretation",
              "Exif.Image.BitsPerSample", "Exif.Image.SamplesPerPixel", "Exif.Image.PlanarConfiguration",
              "Exif.Image.InterColorProfile"}) {
            // Each key is looked up afresh because an erase invalidates iterators, and a key the
            // source lacks must not reach erase() as end().
            const auto it = exif.findKey(Exiv2::ExifKey(key));
            if (it != exif.end()) {
                exif.erase(it);
            }
        }
        // Indexing creates a missing tag, so these three are present in the output even when the
        // source had none. The casts choose the stored EXIF type: 16-bit for the orientation,
        // 32-bit for the dimensions.
        exif["Exif.Image.Orientation"] = uint16_t(1);
        exif["Exif.Photo.PixelXDimension"] = uint32_t(writtenSize.width());
        exif["Exif.Photo.PixelYDimension"] = uint32_t(writtenSize.height());
        out.exif = encodedExif(exif, order == Exiv2::invalidByteOrder ? Exiv2::littleEndian : order);
    } catch (const std::exception&) {
        out.exif.clear(); // a damaged block is dropped rather than copied
    }
    return out;
}

bool exiv2WritesFormat(const QString& writerName) {
    // The comparison is exact and case-sensitive: "jpeg", "tiff" or "JPG" gives false.
    return writerName == QLatin1String("jpg") || writerName == QLatin1String("png") ||
           writerName == QLatin1String("tif") || writerName == QLatin1String("webp");
}

namespace {

// Merges the blocks into an opened image and writes it once at the end. An empty block leaves what
// the image already holds of that kind. Errors from exiv2 pass through to the caller, which turns
// them into a UserError.
void storeInto(Exiv2::Image& image, const PictureMetadata& metadata) {
    // The writer's own structure (a TIFF's size and strips) stays; what the source said is added.
    image.readMetadata();
    if (!metadata.exif.isEmpty()) {
        Exiv2::ExifData exif;
        Exiv2::ExifParser::decode(exif, raw(metadata.exif), static_cast<uint32_t>(metadata.exif.size()));
        // The merge starts from the image's own tags, and the source's value wins where both have
        // a key. That is why metadataForOutput strips the structural tags beforehand: a source's
        // StripOffsets copied here would replace the writer's and point at the wrong data.
        Exiv2::ExifData merged = image.exifData();
        for (const Exiv2::Exifdatum& datum : exif) {
            merged[datum.key()] = datum.value();
        }
        image.setExifData(merged);
    }
    // A TIFF keeps its profile as a tag of its first directory (34675), which exiv2 writes from
    // the image's profile; writers that cannot store one (the toolkit's) get it here.
    if (!metadata.iccProfile.isEmpty() && image.mimeType() == "image/tiff") {
        Exiv2::DataBuf profile(raw(metadata.iccProfile), static_cast<long>(metadata.iccProfile.size()));
        image.setIccProfile(profile, false);
    }
    if (!metadata.xmp.isEmpty() && image.supportsMetadata(Exiv2::mdXmp)) {
        image.setXmpPacket(metadata.xmp.toStdString());
        // Makes exiv2 write the packet text as it stands instead of serialising its parsed
        // properties, which keeps the source's formatting that uprightXmp took care to preserve.
        image.writeXmpFromPacket(true);
    }
    if (!metadata.iptc.isEmpty() && image.supportsMetadata(Exiv2::mdIptc)) {
        Exiv2::IptcData iptc;
        // A nonzero result means the datasets could not be parsed; the image then keeps the IPTC
        // it had, and the other blocks are still stored.
        if (Exiv2::IptcParser::decode(iptc, raw(metadata.iptc),
                                      static_cast<uint32_t>(metadata.iptc.size())) == 0) {
            image.setIptcData(iptc);
        }
    }
    // The setters above change only the object in memory; this call rewrites the file or buffer.
    image.writeMetadata();
}

// Most significant byte first, as PNG stores its numbers: 13 becomes 00 00 00 0D.
void appendBe32(QByteArray& out, quint32 v) {
    out += char(v >> 24);
    out += char((v >> 16) & 0xFF);
    out += char((v >> 8) & 0xFF);
    out += char(v & 0xFF);
}

// Least significant byte first, as RIFF stores its sizes: 13 becomes 0D 00 00 00.
void appendLe32(QByteArray& out, quint32 v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
    out += char((v >> 16) & 0xFF);
    out += char(v >> 24);
}

// APP2 "ICC_PROFILE" segments (at most 65519 profile bytes each) after the JFIF/EXIF segments.
QByteArray jpegWithProfile(const QByteArray& file, const QByteArray& icc) {
    const int perSegment = 65519;
    // Rounds up: a profile of 70000 bytes needs two segments, one of 65519 bytes and one of 4481.
    const int count = static_cast<int>((icc.size() + perSegment - 1) / perSegment);
    // The segment number and the count are one byte each, so a larger profile cannot be expressed
    // and the file is returned without it.
    if (count > 255) {
        return file;
    }
    QByteArray segments;
    for (int i = 0; i < count; ++i) {
        const QByteArray part = icc.mid(qsizetype(i) * perSegment, perSegment);
        // The length field counts itself (2 bytes), the identifier with its NUL (12), the number
        // and count (2) and the data. A full segment gives 2 + 14 + 65519 = 65535, the most that
        // 16 bits hold.
        const int length = 2 + 14 + static_cast<int>(part.size());
        segments += "\xFF\xE2";
        segments += char(length >> 8);
        segments += char(length & 0xFF);
        // The explicit length keeps the NUL that ends the identifier. Segment numbers start at 1,
        // not 0.
        segments += QByteArray("ICC_PROFILE\0", 12);
        segments += char(i + 1);
        segments += char(count);
        segments += part;
    }
    // After SOI and every APPn segment that precedes.
    qsizetype pos = 2;
    const auto* d = reinterpret_cast<const uchar*>(file.constData());
    while (pos + 4 <= file.size() && d[pos] == 0xFF && d[pos + 1] >= 0xE0 && d[pos + 1] <= 0xEF) {
        // A segment's length includes its two length bytes but not the two marker bytes, hence the
        // extra 2.
        pos += 2 + ((d[pos + 2] << 8) | d[pos + 3]);
    }
    return file.left(pos) + segments + file.mid(pos);
}

// An iCCP chunk after IHDR.
QByteArray pngWithProfile(const QByteArray& file, const QByteArray& icc) {
    // In: the room available, here zlib's worst case. Out: the bytes really used, to which the
    // buffer is cut below.
    uLongf size = compressBound(static_cast<uLong>(icc.size()));
    QByteArray packed(static_cast<qsizetype>(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(icc.constData()), static_cast<uLong>(icc.size()),
                  9) != Z_OK) {
        return file;
    }
    packed.truncate(static_cast<qsizetype>(size));
    // The profile's name with its NUL (12 bytes), then the compression method 0, then the zlib
    // stream. The explicit 13 keeps both zero bytes.
    const QByteArray body = QByteArray("ICC Profile\0\0", 13) + packed;
    QByteArray chunk;
    appendBe32(chunk, static_cast<quint32>(body.size()));
    const QByteArray typed = QByteArray("iCCP") + body;
    chunk += typed;
    // A PNG checksum covers the chunk's type and data but not its length, so the two are joined
    // first.
    appendBe32(chunk, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                                 static_cast<uInt>(typed.size()))));
    // Signature (8), length and type of IHDR (8), its data (13) and its checksum (4): the new
    // chunk starts at byte 33, ahead of the palette and pixel data as PNG requires.
    constexpr qsizetype kAfterHeader = 8 + 8 + 13 + 4;
    return file.left(kAfterHeader) + chunk + file.mid(kAfterHeader);
}

// An ICCP chunk after VP8X (flag set), and the XMP packet when the file has none; a simple
// file gets a VP8X chunk first.
QByteArray webpWithProfile(QByteArray file, const QByteArray& icc, const QByteArray& xmp) {
    if (file.size() < 30 || file.mid(12, 4) != "VP8X") {
        return file; // exiv2 adds VP8X whenever it writes EXIF; without it the file stays simple
    }
    auto chunk = [](const char* type, const QByteArray& body) {
        QByteArray c(type, 4);
        // The size field gives the body without padding, while the chunk itself is filled up to an
        // even length: a body of 3145 bytes records 3145 and takes 8 + 3145 + 1 = 3154.
        appendLe32(c, static_cast<quint32>(body.size()));
        c += body;
        if (body.size() & 1) {
            c += '\0';
        }
        return c;
    };
    // The VP8X flags follow the RIFF header (12 bytes) and the chunk's own header (8). The
    // reference points into the array's memory, so it must not be used after the insert below,
    // which may move that memory.
    char& flags = file[20];
    QByteArray tail;
    if (!xmp.isEmpty() && !file.contains("XMP ")) {
        flags = char(flags | 0x04);
        tail = chunk("XMP ", xmp);
    }
    if (!file.contains("ICCP")) {
        flags = char(flags | 0x20);
        // The VP8X body is 10 bytes long and ends at offset 30; the format wants the profile
        // directly after it, before any image data.
        file.insert(30, chunk("ICCP", icc));
    }
    file += tail;
    QByteArray riffSize;
    // The RIFF size leaves out the first 8 bytes and must be set last, when both chunks are in
    // place.
    appendLe32(riffSize, static_cast<quint32>(file.size() - 8));
    file.replace(4, 4, riffSize);
    return file;
}

// Being noreturn lets callers use the image straight after their null check, and lets withMetadata
// end in its catch block without returning a value.
[[noreturn]] void cannotWrite(const QString& what, const char* why) {
    throw core::UserError(
        Texts::tr("The metadata cannot be written into %1: %2").arg(what, QString::fromUtf8(why)));
}

} // namespace

void writeMetadataInto(const QString& fileName, const PictureMetadata& metadata) {
    if (metadata.isEmpty()) {
        return;
    }
    initialiseExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(fileName).constData()));
        if (image.get() == nullptr) {
            cannotWrite(QStringLiteral("\"%1\"").arg(fileName), "unknown format");
        }
        storeInto(*image, metadata);
    } catch (const Exiv2::Error& error) {
        cannotWrite(QStringLiteral("\"%1\"").arg(fileName), error.what());
    }
}

QByteArray withIccProfile(const QByteArray& file, const PictureMetadata& metadata) {
    // The length check covers the bytes read below to tell the formats apart. Anything but JPEG,
    // PNG and WebP, a TIFF included, comes back unchanged.
    if (metadata.iccProfile.isEmpty() || file.size() < 16) {
        return file;
    }
    if (file.startsWith("\xFF\xD8")) {
        return jpegWithProfile(file, metadata.iccProfile);
    }
    if (file.startsWith("\x89PNG\r\n\x1a\n")) {
        return pngWithProfile(file, metadata.iccProfile);
    }
    if (file.startsWith("RIFF") && file.mid(8, 4) == "WEBP") {
        return webpWithProfile(file, metadata.iccProfile, metadata.xmp);
    }
    return file;
}

QByteArray withMetadata(const QByteArray& file, const PictureMetadata& metadata) {
    if (metadata.isEmpty()) {
        return file;
    }
    initialiseExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(raw(file), static_cast<long>(file.size()));
        if (image.get() == nullptr) {
            cannotWrite(Texts::tr("the picture"), "unknown format");
        }
        storeInto(*image, metadata);
        // The image was opened on memory, so its rewritten bytes are read back through its io
        // object. fromBuf copies them before the buffer goes.
        Exiv2::BasicIo& io = image->io();
        io.open();
        const Exiv2::DataBuf all = io.read(static_cast<long>(io.size()));
        io.close();
        return withIccProfile(fromBuf(all), metadata);
    } catch (const Exiv2::Error& error) {
        cannotWrite(Texts::tr("the picture"), error.what());
    }
}

} // namespace lumeno::imaging
