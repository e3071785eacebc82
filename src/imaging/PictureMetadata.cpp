#include "PictureMetadata.h"

#include "ColourConversion.h"
#include "core/UserError.h"

#include <QFile>
#include <QRegularExpression>
#include <exiv2/exiv2.hpp>
#include <mutex>

namespace lumeno::imaging {

namespace {

// The XMP toolkit must be set up once before threads use it.
void initialiseExiv2() {
    static std::once_flag once;
    std::call_once(once, [] { Exiv2::XmpParser::initialize(); });
}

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
    QString text = QString::fromUtf8(packet);
    auto set = [&](const QString& name, int value) {
        const QString v = QString::number(value);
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
        Exiv2::ExifThumb(exif).erase();
        // The written file describes its own picture: no size, strips or tiles of the source's.
        for (const char* key :
             {"Exif.Image.ImageWidth", "Exif.Image.ImageLength", "Exif.Image.StripOffsets",
              "Exif.Image.StripByteCounts", "Exif.Image.RowsPerStrip", "Exif.Image.TileOffsets",
              "Exif.Image.TileByteCounts", "Exif.Image.Compression", "Exif.Image.PhotometricInterpretation",
              "Exif.Image.BitsPerSample", "Exif.Image.SamplesPerPixel", "Exif.Image.PlanarConfiguration",
              "Exif.Image.InterColorProfile"}) {
            const auto it = exif.findKey(Exiv2::ExifKey(key));
            if (it != exif.end()) {
                exif.erase(it);
            }
        }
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
    return writerName == QLatin1String("jpg") || writerName == QLatin1String("png") ||
           writerName == QLatin1String("tif") || writerName == QLatin1String("webp");
}

namespace {

void storeInto(Exiv2::Image& image, const PictureMetadata& metadata) {
    // The writer's own structure (a TIFF's size and strips) stays; what the source said is added.
    image.readMetadata();
    if (!metadata.exif.isEmpty()) {
        Exiv2::ExifData exif;
        Exiv2::ExifParser::decode(exif, raw(metadata.exif), static_cast<uint32_t>(metadata.exif.size()));
        Exiv2::ExifData merged = image.exifData();
        for (const Exiv2::Exifdatum& datum : exif) {
            merged[datum.key()] = datum.value();
        }
        image.setExifData(merged);
    }
    if (!metadata.xmp.isEmpty() && image.supportsMetadata(Exiv2::mdXmp)) {
        image.setXmpPacket(metadata.xmp.toStdString());
        image.writeXmpFromPacket(true);
    }
    if (!metadata.iptc.isEmpty() && image.supportsMetadata(Exiv2::mdIptc)) {
        Exiv2::IptcData iptc;
        if (Exiv2::IptcParser::decode(iptc, raw(metadata.iptc),
                                      static_cast<uint32_t>(metadata.iptc.size())) == 0) {
            image.setIptcData(iptc);
        }
    }
    if (!metadata.iccProfile.isEmpty() && image.supportsMetadata(Exiv2::mdIccProfile)) {
        Exiv2::DataBuf icc(raw(metadata.iccProfile), static_cast<long>(metadata.iccProfile.size()));
        image.setIccProfile(icc, true);
    }
    image.writeMetadata();
}

[[noreturn]] void cannotWrite(const QString& what, const char* why) {
    throw core::UserError(
        QStringLiteral("The metadata cannot be written into %1: %2").arg(what, QString::fromUtf8(why)));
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

QByteArray withMetadata(const QByteArray& file, const PictureMetadata& metadata) {
    if (metadata.isEmpty()) {
        return file;
    }
    initialiseExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(raw(file), static_cast<long>(file.size()));
        if (image.get() == nullptr) {
            cannotWrite(QStringLiteral("the picture"), "unknown format");
        }
        storeInto(*image, metadata);
        Exiv2::BasicIo& io = image->io();
        io.open();
        const Exiv2::DataBuf all = io.read(static_cast<long>(io.size()));
        io.close();
        return fromBuf(all);
    } catch (const Exiv2::Error& error) {
        cannotWrite(QStringLiteral("the picture"), error.what());
    }
}

} // namespace lumeno::imaging
