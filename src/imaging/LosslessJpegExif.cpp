// The EXIF side of a lossless JPEG transform: orientation 1, pixel dimensions and the thumbnail.
#include "LosslessJpeg.h"
#include "imaging/FileSegments.h"
#include "imaging/TurboJpegHandles.h"

#include <QtEndian>
#include <cstring>
#include <memory>
#include <turbojpeg.h>

namespace lumeno::imaging {

namespace {

constexpr quint16 kOrientationTag = 0x0112;
constexpr quint16 kExifPointerTag = 0x8769;
constexpr quint16 kPixelWidthTag = 0xA002;
constexpr quint16 kPixelHeightTag = 0xA003;
constexpr quint16 kThumbnailOffsetTag = 0x0201;
constexpr quint16 kThumbnailLengthTag = 0x0202;
constexpr quint16 kShort = 3;
constexpr quint16 kLong = 4;
// A JPEG segment's 16-bit length includes its own two bytes, which leaves 65535 - 2 for the
// payload.
constexpr qsizetype kMaxSegmentPayload = 65533;

// A TIFF-structured EXIF block, edited where it lies.
class TiffBlock {
public:
    // The byte order must be known before `u16` can check the number 42, so `little_` is set
    // first. Eight bytes is the TIFF header: byte order, 42 and the offset of the first directory.
    explicit TiffBlock(QByteArray data) : data_(std::move(data)) {
        little_ = data_.startsWith("II");
        valid_ = data_.size() >= 8 && (little_ || data_.startsWith("MM")) && u16(2) == 42;
    }
    bool valid() const { return valid_; }
    // Gives callers the bytes to truncate or extend. Positions in this class are offsets from the
    // block's start, so they survive a reallocation, unlike pointers.
    QByteArray& data() { return data_; }

    // A position outside the block reads as 0 instead of failing, so a damaged offset ends up as
    // an empty directory or a missing link.
    quint32 u16(qsizetype at) const {
        if (at < 0 || at + 2 > data_.size()) {
            return 0;
        }
        const auto* p = reinterpret_cast<const uchar*>(data_.constData() + at);
        return little_ ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    }
    quint32 u32(qsizetype at) const {
        if (at < 0 || at + 4 > data_.size()) {
            return 0;
        }
        const auto* p = reinterpret_cast<const uchar*>(data_.constData() + at);
        return little_ ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    }
    // Unlike the reads, the writes do not check the range: `at` must come from `entry` or from a
    // position already read successfully. The non-const data() detaches a shared array first, so
    // other holders of the bytes keep theirs.
    void put16(qsizetype at, quint16 value) {
        auto* p = reinterpret_cast<uchar*>(data_.data() + at);
        little_ ? qToLittleEndian(value, p) : qToBigEndian(value, p);
    }
    void put32(qsizetype at, quint32 value) {
        auto* p = reinterpret_cast<uchar*>(data_.data() + at);
        little_ ? qToLittleEndian(value, p) : qToBigEndian(value, p);
    }

    // The entry of `tag` in the directory at `ifd`; -1 when absent or the directory is damaged.
    qsizetype entry(qsizetype ifd, quint16 tag) const {
        // Directories cannot start inside the 8-byte header. This also turns away 0 (no next
        // directory) and -1 (no EXIF directory), so callers may pass those results on unchecked.
        if (ifd < 8 || ifd + 2 > data_.size()) {
            return -1;
        }
        const quint32 count = u16(ifd);
        for (quint32 i = 0; i < count; ++i) {
            const qsizetype at = ifd + 2 + 12 * qsizetype(i);
            // The count comes from the file and can be as high as 65535; the search stops at the
            // first entry that would run past the block.
            if (at + 12 > data_.size()) {
                return -1;
            }
            if (u16(at) == tag) {
                return at;
            }
        }
        return -1;
    }
    // The link to the next directory follows the last 12-byte entry: with the directory at 8 and
    // 10 entries it lies at 8 + 2 + 120 = 130. The result is 0 when there is none or it cannot be
    // read.
    qsizetype nextDirectory(qsizetype ifd) const {
        if (ifd < 8 || ifd + 2 > data_.size()) {
            return 0;
        }
        return u32(ifd + 2 + 12 * qsizetype(u16(ifd)));
    }
    // A one-value SHORT or LONG entry's value, and setting it (the type stays).
    quint32 value(qsizetype at) const { return u16(at + 2) == kShort ? u16(at + 8) : u32(at + 8); }
    // Accepts the -1 of a failed `entry` lookup, so a tag the file lacks is skipped and never
    // added. Entries with a count other than 1 or a type other than SHORT or LONG stay as they
    // are, and so does a SHORT too narrow for the value.
    void setValue(qsizetype at, quint32 value) {
        if (at < 0 || u32(at + 4) != 1) {
            return;
        }
        // A SHORT fills the first two of the field's four bytes in either byte order, so it is
        // written as 16 bits; a big-endian 32-bit write of 1 would put zeros there.
        if (u16(at + 2) == kShort && value <= 0xFFFF) {
            put16(at + 8, quint16(value));
        } else if (u16(at + 2) == kLong) {
            put32(at + 8, value);
        }
    }

private:
    QByteArray data_;
    bool little_ = false;
    bool valid_ = false;
};

// Takes ownership of a TurboJPEG buffer, copies it and frees it on return; a null buffer gives an
// empty array.
QByteArray ownedBytes(unsigned char* buffer, unsigned long size) {
    const TurboBuffer owned(buffer);
    return buffer ? QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size)) : QByteArray();
}

// The thumbnail turned in the DCT domain when that loses nothing; empty otherwise.
QByteArray transformThumbnailLosslessly(const QByteArray& thumbnail, LosslessTransform transform) {
    // Indexed by the enumerator's number, so the order here has to follow the values of
    // LosslessTransform.
    static constexpr TJXOP kOperations[] = {TJXOP_NONE,       TJXOP_HFLIP, TJXOP_VFLIP,  TJXOP_TRANSPOSE,
                                            TJXOP_TRANSVERSE, TJXOP_ROT90, TJXOP_ROT180, TJXOP_ROT270};
    const TurboHandle handle(tjInitTransform());
    tjtransform operation{};
    operation.op = kOperations[int(transform)];
    // PERFECT makes TurboJPEG refuse when partial edge blocks would have to move, instead of
    // trimming them. The empty result then sends the caller to `remakeThumbnail`.
    operation.options = TJXOPT_PERFECT;
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const bool ok =
        handle &&
        tjTransform(handle.get(), reinterpret_cast<const unsigned char*>(thumbnail.constData()),
                    static_cast<unsigned long>(thumbnail.size()), 1, &output, &size, &operation, 0) == 0;
    // Runs before `ok` is looked at, so a buffer left by a failed call is freed too.
    QByteArray result = ownedBytes(output, size);
    return ok ? result : QByteArray();
}

// The thumbnail decoded, turned, cut and encoded again: small enough that the re-encode does not
// matter, and it follows any crop.
QByteArray remakeThumbnail(const QByteArray& thumbnail, LosslessTransform transform,
                           const std::optional<QRectF>& crop, int quality) {
    const TurboHandle decoder(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    const auto* source = reinterpret_cast<const unsigned char*>(thumbnail.constData());
    const auto sourceSize = static_cast<unsigned long>(thumbnail.size());
    // The 4096-pixel limit bounds the memory a header can ask for: at most 4096 * 4096 * 4 bytes,
    // 64 MiB.
    if (!decoder ||
        tjDecompressHeader3(decoder.get(), source, sourceSize, &width, &height, &subsampling, &colourspace) !=
            0 ||
        width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        return {};
    }
    // RGBX8888 has the same byte order in memory as TJPF_RGBX, so TurboJPEG decodes straight into
    // the image, using the image's own line length.
    QImage pixels(width, height, QImage::Format_RGBX8888);
    if (tjDecompress2(decoder.get(), source, sourceSize, pixels.bits(), width, int(pixels.bytesPerLine()),
                      height, TJPF_RGBX, 0) != 0) {
        return {};
    }
    // Turned before it is cut, because the crop is given in shares of the transformed picture.
    pixels = applyTransform(pixels, transform);
    if (crop) {
        // A crop from 0.25 with width 0.5 takes columns 40 to 119 of a 160-pixel thumbnail. Very
        // small shares still give one pixel. Rounding both numbers can overshoot: at 161 pixels, a
        // start and width of 0.5 each round to 81, and the intersection cuts the extra column.
        const QRect area(qRound(crop->left() * pixels.width()), qRound(crop->top() * pixels.height()),
                         std::max(1, qRound(crop->width() * pixels.width())),
                         std::max(1, qRound(crop->height() * pixels.height())));
        pixels = pixels.copy(area.intersected(pixels.rect()));
    }
    // The encoder is told TJPF_RGBX, so the pixels are brought back to that layout whatever the
    // steps above returned.
    pixels = pixels.convertToFormat(QImage::Format_RGBX8888);
    const TurboHandle encoder(tjInitCompress());
    unsigned char* output = nullptr;
    unsigned long size = 0;
    const bool ok =
        encoder && tjCompress2(encoder.get(), pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()),
                               pixels.height(), TJPF_RGBX, &output, &size, TJSAMP_420, quality, 0) == 0;
    QByteArray result = ownedBytes(output, size);
    return ok ? result : QByteArray();
}

// Puts `thumbnail` in place of the old one (at `offset`, `length` bytes) of the directory at
// `ifd1`: over the old bytes when they end the block, as they usually do, else after it.
void replaceThumbnail(TiffBlock& tiff, qsizetype ifd1, quint32 offset, quint32 length,
                      const QByteArray& thumbnail) {
    QByteArray& data = tiff.data();
    quint32 at = offset;
    // With the old thumbnail at offset 1000, 5000 bytes long, in a block of 6000, the block is cut
    // to 1000 and the offset stays. Otherwise the old bytes remain unused where they are, since
    // moving what follows them would break the offsets stored in the block.
    if (qsizetype(offset) + qsizetype(length) == data.size()) {
        data.truncate(offset);
    } else {
        // TIFF data starts at even offsets, so a block of 6001 bytes gets one padding byte and the
        // thumbnail starts at 6002.
        if (data.size() % 2 != 0) {
            data.append('\0');
        }
        at = quint32(data.size());
    }
    data.append(thumbnail);
    tiff.setValue(tiff.entry(ifd1, kThumbnailOffsetTag), at);
    tiff.setValue(tiff.entry(ifd1, kThumbnailLengthTag), quint32(thumbnail.size()));
}

// `room` is the number of bytes the block may still grow within its segment. A file without a
// second directory needs no test of its own: its link reads 0, both lookups give -1 and the
// function returns.
void editThumbnail(TiffBlock& tiff, qsizetype ifd0, LosslessTransform transform,
                   const std::optional<QRectF>& crop, int quality, qsizetype room) {
    const qsizetype ifd1 = tiff.nextDirectory(ifd0);
    const qsizetype offsetEntry = tiff.entry(ifd1, kThumbnailOffsetTag);
    const qsizetype lengthEntry = tiff.entry(ifd1, kThumbnailLengthTag);
    if (offsetEntry < 0 || lengthEntry < 0) {
        return;
    }
    // Done before the early return below, so the thumbnail's orientation becomes 1 even when its
    // pixels stay untouched.
    tiff.setValue(tiff.entry(ifd1, kOrientationTag), 1);
    const quint32 offset = tiff.value(offsetEntry);
    const quint32 length = tiff.value(lengthEntry);
    // The sum is taken in qsizetype, so two large 32-bit values from the file do not wrap round
    // where it is 64 bits wide. Without a turn or a crop the thumbnail already matches the
    // picture.
    if (offset < 8 || qsizetype(offset) + qsizetype(length) > tiff.data().size() ||
        (transform == LosslessTransform::None && !crop)) {
        return;
    }
    const QByteArray old = tiff.data().mid(offset, length);
    // A crop goes straight to the re-encode, which can cut at any pixel; the lossless way has no
    // crop.
    QByteArray turned = crop ? QByteArray() : transformThumbnailLosslessly(old, transform);
    if (turned.isEmpty()) {
        turned = remakeThumbnail(old, transform, crop, quality);
    }
    // With an old thumbnail of 5000 bytes and 1000 bytes of room, a new one above 6000 is made
    // again at quality 60, from the old bytes and not from the first attempt.
    if (!turned.isEmpty() && turned.size() > qsizetype(length) + room) {
        turned = remakeThumbnail(old, transform, crop, 60);
    }
    if (turned.isEmpty() || turned.size() > qsizetype(length) + room) {
        // A thumbnail that cannot be turned is dropped rather than left showing the old way up.
        tiff.put32(ifd0 + 2 + 12 * qsizetype(tiff.u16(ifd0)), 0);
        return;
    }
    replaceThumbnail(tiff, ifd1, offset, length, turned);
}

// The XMP packet's tiff:Orientation (attribute or element) set to 1 where it lies: one digit for
// another, so no length changes. Programs that read the XMP's orientation would turn the picture
// again otherwise.
void uprightXmp(QByteArray& file) {
    // The length is given explicitly so that the signature's closing zero byte takes part in the
    // comparison.
    static const QByteArray kXmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);
    // Positions are gathered first and the bytes edited afterwards, because writing may detach the
    // array while the walk still reads it. The offsets stay right as no edit changes a length.
    std::vector<std::pair<qsizetype, qsizetype>> packets;
    walkJpegSegments(file, [&](const char* type, qsizetype at, qsizetype length) {
        if (uchar(*type) == 0xE1 && length > kXmpSignature.size() &&
            std::memcmp(file.constData() + at, kXmpSignature.constData(), size_t(kXmpSignature.size())) ==
                0) {
            packets.emplace_back(at, length);
        }
        return true;
    });
    for (const auto& [at, length] : packets) {
        for (const QByteArray& lead : {QByteArray("tiff:Orientation=\""), QByteArray("tiff:Orientation='"),
                                       QByteArray("<tiff:Orientation>")}) {
            // The bound keeps the digit inside this packet, so a match further on in the file is
            // left alone.
            for (qsizetype found = file.indexOf(lead, at); found >= 0 && found + lead.size() < at + length;
                 found = file.indexOf(lead, found + 1)) {
                char& digit = file[found + lead.size()];
                // Anything but 2 to 8 is left as it is, including a 1 that is already right.
                if (digit >= '2' && digit <= '8') {
                    digit = '1';
                }
            }
        }
    }
}

} // namespace

// Expects bytes whose pixels are already transformed, since it takes the new dimensions from their
// header. The first EXIF segment is copied out, edited and written back between the unchanged
// bytes around it.
QByteArray withUprightExif(const QByteArray& file, LosslessTransform transform,
                           const std::optional<QRectF>& thumbnailCrop) {
    qsizetype payloadAt = -1;
    qsizetype payloadLength = 0;
    walkJpegSegments(file, [&](const char* type, qsizetype at, qsizetype length) {
        // APP1 also carries XMP, so the signature decides. The 14 bytes are the 6 of the signature
        // and the 8 of the TIFF header.
        if (uchar(*type) == 0xE1 && length >= 14 && std::memcmp(file.constData() + at, "Exif\0\0", 6) == 0) {
            payloadAt = at;
            payloadLength = length;
            return false;
        }
        return true;
    });
    if (payloadAt < 0) {
        QByteArray out = file;
        uprightXmp(out);
        return out;
    }
    TiffBlock tiff(file.mid(payloadAt + 6, payloadLength - 6));
    // A block that is not valid TIFF is kept byte for byte; the XMP is still corrected.
    if (!tiff.valid()) {
        QByteArray out = file;
        uprightXmp(out);
        return out;
    }
    const qsizetype ifd0 = tiff.u32(4);
    tiff.setValue(tiff.entry(ifd0, kOrientationTag), 1);

    const TurboHandle handle(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    // If the header cannot be read, the EXIF dimensions keep their old values and the rest of the
    // edit goes on.
    if (handle && tjDecompressHeader3(handle.get(), reinterpret_cast<const unsigned char*>(file.constData()),
                                      static_cast<unsigned long>(file.size()), &width, &height, &subsampling,
                                      &colourspace) == 0) {
        const qsizetype exifIfd = [&] {
            const qsizetype pointer = tiff.entry(ifd0, kExifPointerTag);
            return pointer < 0 ? qsizetype(-1) : qsizetype(tiff.value(pointer));
        }();
        tiff.setValue(tiff.entry(exifIfd, kPixelWidthTag), quint32(width));
        tiff.setValue(tiff.entry(exifIfd, kPixelHeightTag), quint32(height));
    }
    // A missing table gives an estimate of 0, so the floor of 75 also serves as the default.
    const int quality = std::max(estimateJpegQuality(file), 75);
    // A block of 10000 bytes leaves 65533 - 6 - 10000 = 55527 bytes to grow.
    editThumbnail(tiff, ifd0, transform, thumbnailCrop, quality, kMaxSegmentPayload - 6 - tiff.data().size());

    const QByteArray& block = tiff.data();
    // The length field counts itself, the signature and the block, and is written high byte first:
    // 10000 bytes give 10008, stored as 27 18 in hexadecimal.
    const qsizetype segmentLength = 2 + 6 + block.size();
    QByteArray out;
    out.reserve(file.size() + block.size());
    // Stops two bytes before the payload: the APP1 marker is kept and the old length field left
    // out.
    out.append(file.constData(), payloadAt - 2);
    out.append(char(segmentLength >> 8));
    out.append(char(segmentLength & 0xFF));
    out.append("Exif\0\0", 6);
    out.append(block);
    out.append(file.constData() + payloadAt + payloadLength, file.size() - payloadAt - payloadLength);
    // Runs on the assembled bytes, because a block of a new size moves the XMP packets behind it.
    uprightXmp(out);
    return out;
}

} // namespace lumeno::imaging
