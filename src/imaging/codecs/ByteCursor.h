/*
 * Reads numbers and byte ranges from a file in memory while moving a position forward, and offers
 * matching helpers that append little-endian numbers and pixels when writing. Each read first
 * checks the bytes left and then moves, so a failed read throws with the position unchanged.
 * Decoders can therefore parse in file order without length checks of their own.
 */
#pragma once

#include "imaging/DecodeError.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace lumeno::imaging::codecs {

// Bounds-checked reading of a file held in memory: every read past the end throws DecodeError
// naming the format, so a truncated or hostile file never reads outside its bytes.
class ByteCursor {
public:
    // Keeps a reference to the array and the bare format pointer, so both must outlive the cursor;
    // a temporary array must not be passed.
    ByteCursor(const QByteArray& data, const char* format) : data_(data), format_(format) {}

    qsizetype pos() const { return pos_; }
    qsizetype size() const { return data_.size(); }
    qsizetype remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    const char* format() const { return format_; }

    void seek(std::int64_t pos) {
        // The position just past the last byte is allowed: it means the end, and the next read of
        // a byte throws.
        if (pos < 0 || pos > data_.size()) {
            truncated();
        }
        pos_ = static_cast<qsizetype>(pos);
    }
    // A negative count moves back, within the same limits as `seek`.
    void skip(std::int64_t count) { seek(static_cast<std::int64_t>(pos_) + count); }

    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(data_[pos_++]);
    }
    std::uint16_t le16() {
        need(2);
        // The low byte comes first: the bytes 34 12 (hex) give 0x1234.
        const std::uint16_t v = static_cast<std::uint16_t>(at(0) | (at(1) << 8));
        pos_ += 2;
        return v;
    }
    std::uint32_t le32() {
        need(4);
        const std::uint32_t v = std::uint32_t(at(0)) | (std::uint32_t(at(1)) << 8) |
                                (std::uint32_t(at(2)) << 16) | (std::uint32_t(at(3)) << 24);
        pos_ += 4;
        return v;
    }
    std::uint16_t be16() {
        need(2);
        const std::uint16_t v = static_cast<std::uint16_t>((at(0) << 8) | at(1));
        pos_ += 2;
        return v;
    }
    std::uint32_t be32() {
        need(4);
        const std::uint32_t v = (std::uint32_t(at(0)) << 24) | (std::uint32_t(at(1)) << 16) |
                                (std::uint32_t(at(2)) << 8) | std::uint32_t(at(3));
        pos_ += 4;
        return v;
    }
    // A pointer to the next `count` bytes, which the cursor steps over.
    const unsigned char* take(std::int64_t count) {
        // `need` tests the upper bound alone, so a negative count would pass it and move the
        // position backwards.
        if (count < 0) {
            truncated();
        }
        need(count);
        // Points into the array itself; nothing is copied, and the pointer holds only as long as
        // the array is neither changed nor destroyed.
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData() + pos_);
        pos_ += static_cast<qsizetype>(count);
        return p;
    }
    // Unlike `take`, returns a copy that may outlive the file's data.
    QByteArray bytes(std::int64_t count) {
        const unsigned char* p = take(count);
        return QByteArray(reinterpret_cast<const char*>(p), static_cast<qsizetype>(count));
    }

    [[noreturn]] void truncated() const {
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::ByteCursor",
                                                      "%1: the file is truncated or damaged.")
                              .arg(QLatin1String(format_)));
    }

private:
    void need(std::int64_t count) const {
        // Compares with what is left instead of adding to the position, as that sum could overflow
        // for a huge count.
        if (count > static_cast<std::int64_t>(data_.size() - pos_)) {
            truncated();
        }
    }
    // Has no check of its own, so `need` must come first. Going through unsigned char keeps bytes
    // above 0x7F from being sign-extended into the higher bits.
    unsigned at(int i) const { return static_cast<unsigned char>(data_[pos_ + i]); }

    const QByteArray& data_;
    const char* format_;
    qsizetype pos_ = 0;
};

// Writes the low 16 bits and silently drops higher ones.
inline void appendLe16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

inline void appendLe32(QByteArray& out, std::uint32_t v) {
    appendLe16(out, v & 0xFFFF);
    appendLe16(out, v >> 16);
}

// Appends `width` ARGB32 pixels as bitmaps and Targa files store them: blue, green, red, and
// alpha after them where `alpha`.
inline void appendBgrPixels(QByteArray& out, const QRgb* line, int width, bool alpha) {
    for (int x = 0; x < width; ++x) {
        out.append(static_cast<char>(qBlue(line[x])));
        out.append(static_cast<char>(qGreen(line[x])));
        out.append(static_cast<char>(qRed(line[x])));
        if (alpha) {
            out.append(static_cast<char>(qAlpha(line[x])));
        }
    }
}

} // namespace lumeno::imaging::codecs
