#include "AnimatedCursor.h"

#include "DecodeError.h"
#include "FileBytes.h"
#include "PictureLimits.h"
#include "imaging/codecs/ByteCursor.h"
#include "imaging/codecs/DibReader.h"
#include "imaging/codecs/QtReaderCodec.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::AnimatedCursor)
};

constexpr const char* kFormat = "ANI";
constexpr int kMaxFrames = 4096;

// What the "anih" chunk says about frames that are not icon files.
struct RawFrameFormat {
    qint64 width = 0, height = 0, bitCount = 0;
};

bool allTransparent(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                return false;
            }
        }
    }
    return true;
}

// A bitmap whose 32-bit pixels may carry alpha: cursors do, unless every alpha byte is zero,
// which is how plain 32-bit colour is written.
QImage dibWithAlpha(QByteArrayView info, QByteArrayView bits) {
    QImage image =
        codecs::decodeDib(info, bits, kFormat, codecs::DibColours::Rgb, codecs::DibAlpha::Straight);
    if (allTransparent(image)) {
        image = codecs::decodeDib(info, bits, kFormat);
    }
    return image;
}

// A frame stored as a bitmap the way an icon file stores its images (colour rows and an AND
// mask under one header of doubled height): read through an icon directory made for it.
QImage iconDib(const QByteArray& dib, const codecs::DibLayout& layout) {
    const qint64 rows = layout.height / 2;
    const qint64 maskBytes = (static_cast<qint64>(layout.width) + 31) / 32 * 4 * rows;
    const qint64 whole = layout.infoBytes() + layout.stride * rows + maskBytes;
    requireBytes(dib.size(), layout.infoBytes() + layout.stride * rows, kFormat);
    QByteArray file;
    codecs::appendLe16(file, 0);
    codecs::appendLe16(file, 1); // an icon
    codecs::appendLe16(file, 1);
    file.append(static_cast<char>(layout.width >= 256 ? 0 : layout.width));
    file.append(static_cast<char>(rows >= 256 ? 0 : rows));
    file.append(static_cast<char>(layout.bitCount < 8 ? 1 << layout.bitCount : 0));
    file.append('\0');
    codecs::appendLe16(file, 1);
    codecs::appendLe16(file, static_cast<quint32>(layout.bitCount));
    codecs::appendLe32(file, static_cast<quint32>(whole));
    codecs::appendLe32(file, 22);
    file += dib.left(static_cast<qsizetype>(whole));
    // A missing mask hides nothing.
    file.append(QByteArray(static_cast<qsizetype>(22 + whole - file.size()), '\0'));
    return codecs::decodeWithQt(file, "ico");
}

// A frame of a cursor whose header does not promise icon files: a bitmap (with or without the
// icon's mask), else bare pixels of the header's size and depth, bottom row first.
QImage rawFrame(const QByteArray& chunk, const RawFrameFormat& format) {
    if (const auto layout = codecs::readDibLayout(chunk)) {
        const qint64 info = layout->infoBytes();
        const qint64 half = layout->height / 2;
        const qint64 maskBytes = (static_cast<qint64>(layout->width) + 31) / 32 * 4 * half;
        const bool holdsMask = info + layout->stride * half + maskBytes <= chunk.size();
        const bool doubled =
            layout->height % 2 == 0 && !layout->topDown && layout->compression == 0 &&
            (format.height * 2 == layout->height || (format.height != layout->height && holdsMask));
        if (doubled) {
            return iconDib(chunk, *layout);
        }
        return dibWithAlpha(QByteArrayView(chunk).first(info), QByteArrayView(chunk).sliced(info));
    }
    checkPictureSize(format.width, format.height, kFormat);
    switch (format.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        throw DecodeError(Texts::tr("ANI: a frame has pixels of an unknown depth."));
    }
    // Rows padded to 32 bits as in a bitmap; if the chunk is too short for that, packed rows.
    const qint64 stride = (format.width * format.bitCount + 31) / 32 * 4;
    const qint64 packed = (format.width * format.bitCount + 7) / 8;
    QByteArray pixels;
    if (stride * format.height <= chunk.size()) {
        pixels = chunk.left(static_cast<qsizetype>(stride * format.height));
    } else if (packed * format.height <= chunk.size()) {
        pixels = QByteArray(static_cast<qsizetype>(stride * format.height), '\0');
        for (qint64 y = 0; y < format.height; ++y) {
            std::copy_n(chunk.constData() + packed * y, packed, pixels.data() + stride * y);
        }
    } else {
        throw DecodeError(Texts::tr("ANI: a frame holds fewer pixels than the header says."));
    }
    QByteArray info;
    for (qint64 v : {qint64(40), format.width, format.height}) {
        codecs::appendLe32(info, static_cast<quint32>(v));
    }
    codecs::appendLe16(info, 1);
    codecs::appendLe16(info, static_cast<quint32>(format.bitCount));
    for (int i = 0; i < 6; ++i) {
        codecs::appendLe32(info, 0);
    }
    if (format.bitCount <= 8) {
        // No colour table comes with bare pixels: grey levels from black to white.
        const int colours = 1 << format.bitCount;
        for (int i = 0; i < colours; ++i) {
            const quint32 grey = static_cast<quint32>(i * 255 / (colours - 1));
            codecs::appendLe32(info, grey | (grey << 8) | (grey << 16));
        }
    }
    return dibWithAlpha(info, pixels);
}

} // namespace

AnimatedCursor AnimatedCursor::fromBytes(const QByteArray& data) {
    codecs::ByteCursor in(data, kFormat);
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "ACON") {
        throw DecodeError(Texts::tr("ANI: not an animated cursor."));
    }
    in.seek(12);
    AnimatedCursor cursor;
    bool iconFrames = true;
    RawFrameFormat raw;
    // Walks the chunks of the RIFF form and of its LIST "fram".
    qsizetype end = data.size();
    while (in.pos() + 8 <= end) {
        const QByteArray id = in.bytes(4);
        const quint32 size = in.le32();
        const qsizetype bodyStart = in.pos();
        if (id == "LIST" && size >= 4 && in.remaining() >= 4 && data.mid(bodyStart, 4) == "fram") {
            // Step into the frame list; a truncated list still gives its whole frames.
            in.skip(4);
            end =
                static_cast<qsizetype>(std::min<qint64>(data.size(), static_cast<qint64>(bodyStart) + size));
            continue;
        }
        if (size > static_cast<quint64>(in.remaining())) {
            break; // a truncated last chunk ends the file
        }
        const qsizetype next = in.pos() + static_cast<qsizetype>(size) + (size & 1);
        if (id == "anih" && size >= 36) {
            in.skip(4 + 4 + 4); // size, frames, steps
            raw.width = in.le32();
            raw.height = in.le32();
            raw.bitCount = in.le32();
            in.skip(4); // planes
            cursor.displayRate_ = static_cast<int>(in.le32());
            iconFrames = (in.le32() & 1) != 0;
        } else if (id == "icon") {
            const QByteArray icon = in.bytes(size);
            if (iconFrames) {
                // Type 2 in the icon directory is a cursor, 1 an icon.
                const bool isCursor = icon.size() >= 4 && icon[2] == 2;
                cursor.frames_.push_back(codecs::decodeWithQt(icon, isCursor ? "cur" : "ico"));
            } else {
                cursor.frames_.push_back(rawFrame(icon, raw).convertToFormat(QImage::Format_ARGB32));
            }
            if (cursor.frames_.size() > kMaxFrames) {
                throw DecodeError(Texts::tr("ANI: too many frames."));
            }
        }
        if (next > data.size()) {
            break;
        }
        in.seek(next);
    }
    if (cursor.frames_.empty()) {
        throw DecodeError(Texts::tr("ANI: the file holds no frames."));
    }
    return cursor;
}

AnimatedCursor AnimatedCursor::fromFile(const QString& fileName) {
    return fromBytes(readFileBytes(fileName));
}

void AnimatedCursorPlayer::show(const QString& fileName, AnimatedCursor cursor) {
    fileName_ = fileName;
    cursor_ = std::move(cursor);
    rereadDue_ = false;
}

void AnimatedCursorPlayer::reread(std::optional<AnimatedCursor> cursor) {
    cursor_ = std::move(cursor);
    rereadDue_ = false;
}

std::optional<QImage> AnimatedCursorPlayer::step() {
    if (cursor_ && counter_ < cursor_->frameCount() - 1) {
        return cursor_->frame(counter_++);
    }
    // Free the cursor and have the remembered file read again; this tick shows nothing. A file
    // gone or changed into something else leaves the player empty until a later cycle reads it.
    cursor_.reset();
    rereadDue_ = true;
    counter_ = 0;
    return std::nullopt;
}

} // namespace lumeno::imaging
