/*
 * Finds the picture sizes that HEVC and AV1 parameter sets declare inside a HEIF file, without
 * decoding any picture. The search descends through the boxes meta, iprp and ipco, then hands each
 * hvcC or av1C property to the parser for its codec, which reads the header fields bit by bit up
 * to the width and height. Box positions are absolute offsets into the same file bytes, so nested
 * boxes are walked without copying their contents. Missing boxes and unreadable headers add no
 * size, and sizes already collected are kept.
 */
#include "HeifCodedSizes.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace lumeno::imaging::codecs {

namespace {

struct Box {
    QByteArray type;
    qsizetype body = 0; // offset of the contents
    qsizetype end = 0;
};

// Does no bounds check: the caller must have made sure that four bytes exist at `at`.
std::uint32_t be32(const QByteArray& d, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData() + at);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The boxes between `from` and `to`; stops at the first one that does not fit.
QList<Box> boxesIn(const QByteArray& d, qsizetype from, qsizetype to) {
    QList<Box> boxes;
    qsizetype at = from;
    while (at + 8 <= to) {
        std::uint64_t size = be32(d, at);
        qsizetype header = 8;
        // Size 1 means that a 64-bit size follows the type, making the header 16 bytes; size 0
        // means that the box runs to the end of its parent.
        if (size == 1) {
            if (at + 16 > to) {
                break;
            }
            size = (std::uint64_t{be32(d, at + 8)} << 32) | be32(d, at + 12);
            header = 16;
        } else if (size == 0) {
            size = static_cast<std::uint64_t>(to - at);
        }
        // Every accepted box is at least as long as its header, so the walk always moves forward.
        // Comparing as unsigned 64-bit, before the cast, keeps a huge size from turning negative.
        if (size < static_cast<std::uint64_t>(header) || size > static_cast<std::uint64_t>(to - at)) {
            break;
        }
        boxes.append({d.mid(at + 4, 4), at + header, at + static_cast<qsizetype>(size)});
        at += static_cast<qsizetype>(size);
    }
    return boxes;
}

// Returns the first box of that type; `skip` steps over fields that stand before the child boxes.
std::optional<Box> child(const QByteArray& d, const Box& parent, const char* type, qsizetype skip = 0) {
    for (const Box& b : boxesIn(d, parent.body + skip, parent.end)) {
        if (b.type == type) {
            return b;
        }
    }
    return std::nullopt;
}

// Reads bits most significant first; past the end it reads zeros and says so.
class BitReader {
public:
    explicit BitReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    bool overrun() const { return overrun_; }
    std::uint32_t bits(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            value <<= 1;
            if (position_ >= bytes_.size() * 8) {
                overrun_ = true;
                continue;
            }
            value |= (static_cast<unsigned char>(bytes_[position_ / 8]) >> (7 - position_ % 8)) & 1u;
            ++position_;
        }
        return value;
    }
    void skip(int count) { bits(count); }
    // Exp-Golomb, as HEVC codes most header numbers.
    std::uint32_t ue() {
        // Counts the leading zeros, then reads as many bits after the 1: 00101 has two zeros,
        // giving 3 + 1 = 4. The limit of 31 keeps the shift and the sum within 32 bits, and the
        // overrun test ends the loop when the data runs out.
        int zeros = 0;
        while (bits(1) == 0) {
            if (++zeros > 31 || overrun_) {
                overrun_ = true;
                return 0;
            }
        }
        return ((1u << zeros) - 1u) + bits(zeros);
    }

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
    bool overrun_ = false;
};

// The NAL unit's payload without its emulation prevention bytes (00 00 03).
QByteArray rbsp(const QByteArray& nal) {
    QByteArray out;
    out.reserve(nal.size());
    int zeros = 0;
    for (const char c : nal) {
        if (zeros >= 2 && c == 3) {
            // The count starts afresh after a dropped byte, so 00 00 03 00 00 03 loses both of its
            // 03 bytes.
            zeros = 0;
            continue;
        }
        zeros = c == 0 ? zeros + 1 : 0;
        out.append(c);
    }
    return out;
}

std::optional<QSize> hevcSpsSize(const QByteArray& nal) {
    // The type is the six bits below the top bit of the first byte, and 33 is a sequence parameter
    // set: 0x42 >> 1 = 33. The NAL header is two bytes long.
    if (nal.size() < 3 || ((static_cast<unsigned char>(nal[0]) >> 1) & 0x3F) != 33) {
        return std::nullopt;
    }
    BitReader r(rbsp(nal.mid(2)));
    r.skip(4); // sps_video_parameter_set_id
    const int subLayers = static_cast<int>(r.bits(3));
    r.skip(1);
    r.skip(96); // general profile, tier and level
    // Three bits give at most 7 sub-layers, so eight places suffice. The flags of all sub-layers
    // precede their data and must be remembered until then.
    bool profilePresent[8] = {};
    bool levelPresent[8] = {};
    for (int i = 0; i < subLayers; ++i) {
        profilePresent[i] = r.bits(1) != 0;
        levelPresent[i] = r.bits(1) != 0;
    }
    if (subLayers > 0) {
        // Flags and padding together fill 16 bits: 2 sub-layers use 4 bits and leave 12 to skip.
        r.skip(2 * (8 - subLayers));
    }
    for (int i = 0; i < subLayers; ++i) {
        r.skip(profilePresent[i] ? 88 : 0);
        r.skip(levelPresent[i] ? 8 : 0);
    }
    r.ue(); // sps_seq_parameter_set_id
    if (r.ue() == 3) {
        r.skip(1); // separate_colour_plane_flag
    }
    const std::uint32_t width = r.ue();
    const std::uint32_t height = r.ue();
    // One check at the end is enough, because reads past the end give zeros and the flag stays
    // set.
    if (r.overrun()) {
        return std::nullopt;
    }
    // Clamped so that a value beyond the range of int cannot become a negative side.
    return QSize(static_cast<int>(std::min<std::uint32_t>(width, INT32_MAX)),
                 static_cast<int>(std::min<std::uint32_t>(height, INT32_MAX)));
}

void addHevcSizes(const QByteArray& d, const Box& hvcC, QList<QSize>& sizes) {
    // The number of arrays follows 22 bytes of fixed configuration fields.
    qsizetype at = hvcC.body + 22;
    if (at >= hvcC.end) {
        return;
    }
    const int arrays = static_cast<unsigned char>(d[at++]);
    for (int a = 0; a < arrays && at + 3 <= hvcC.end; ++a) {
        // The array's own type byte is passed over, since hevcSpsSize checks the type in each NAL
        // unit.
        at += 1;
        const int count = (static_cast<unsigned char>(d[at]) << 8) | static_cast<unsigned char>(d[at + 1]);
        at += 2;
        for (int n = 0; n < count && at + 2 <= hvcC.end; ++n) {
            const qsizetype length =
                (static_cast<unsigned char>(d[at]) << 8) | static_cast<unsigned char>(d[at + 1]);
            at += 2;
            if (at + length > hvcC.end) {
                return;
            }
            if (const std::optional<QSize> size = hevcSpsSize(d.mid(at, length))) {
                sizes.append(*size);
            }
            at += length;
        }
    }
}

// An AV1 sequence header OBU's largest frame size; timing information, rare in still pictures,
// is not followed.
std::optional<QSize> av1SequenceSize(const QByteArray& obus) {
    qsizetype at = 0;
    while (at < obus.size()) {
        const auto header = static_cast<unsigned char>(obus[at]);
        const int type = (header >> 3) & 15;
        const bool extension = header & 4;
        const bool hasSize = header & 2;
        at += 1 + (extension ? 1 : 0);
        std::uint64_t size = static_cast<std::uint64_t>(obus.size() - at);
        if (hasSize) {
            size = 0;
            // The size is stored in groups of seven bits, lowest first, with the top bit set while
            // more follow: 0x96 0x01 is 22 + 128 = 150.
            for (int i = 0; i < 8 && at < obus.size(); ++i) {
                const auto byte = static_cast<unsigned char>(obus[at++]);
                size |= std::uint64_t{byte & 0x7Fu} << (7 * i);
                if (!(byte & 0x80)) {
                    break;
                }
            }
        }
        if (size > static_cast<std::uint64_t>(obus.size() - at)) {
            return std::nullopt;
        }
        if (type == 1) {
            BitReader r(obus.mid(at, static_cast<qsizetype>(size)));
            r.skip(3); // seq_profile
            r.skip(1); // still_picture
            if (r.bits(1)) {
                r.skip(5); // reduced header: seq_level_idx
            } else {
                if (r.bits(1)) {
                    return std::nullopt; // timing_info_present_flag
                }
                const bool displayDelay = r.bits(1) != 0;
                const int points = static_cast<int>(r.bits(5)) + 1;
                for (int i = 0; i < points; ++i) {
                    r.skip(12);
                    // Levels above 7 carry an extra tier bit; missing it would shift every later
                    // field.
                    if (r.bits(5) > 7) {
                        r.skip(1);
                    }
                    if (displayDelay && r.bits(1)) {
                        r.skip(4);
                    }
                }
            }
            // Both field lengths come before both values, and all four are stored less one: a
            // length field of 10 means 11 bits, and a value of 1919 means 1920 pixels.
            const int widthBits = static_cast<int>(r.bits(4)) + 1;
            const int heightBits = static_cast<int>(r.bits(4)) + 1;
            const std::uint32_t width = r.bits(widthBits) + 1;
            const std::uint32_t height = r.bits(heightBits) + 1;
            if (r.overrun()) {
                return std::nullopt;
            }
            return QSize(static_cast<int>(std::min<std::uint32_t>(width, INT32_MAX)),
                         static_cast<int>(std::min<std::uint32_t>(height, INT32_MAX)));
        }
        at += static_cast<qsizetype>(size);
    }
    return std::nullopt;
}

} // namespace

QList<QSize> heifCodedSizes(const QByteArray& file) {
    QList<QSize> sizes;
    // Treats the whole file as a box without a header, so that `child` can search the top level
    // too.
    const Box whole{QByteArray(), 0, file.size()};
    const std::optional<Box> meta = child(file, whole, "meta");
    if (!meta) {
        return sizes;
    }
    // meta is a full box: version and flags come first.
    const std::optional<Box> iprp = child(file, *meta, "iprp", 4);
    const std::optional<Box> ipco = iprp ? child(file, *iprp, "ipco") : std::nullopt;
    if (!ipco) {
        return sizes;
    }
    for (const Box& property : boxesIn(file, ipco->body, ipco->end)) {
        if (property.type == "hvcC") {
            addHevcSizes(file, property, sizes);
        } else if (property.type == "av1C" && property.end - property.body > 4) {
            // The header units start after the four fixed bytes of av1C.
            if (const std::optional<QSize> size =
                    av1SequenceSize(file.mid(property.body + 4, property.end - property.body - 4))) {
                sizes.append(*size);
            }
        }
    }
    return sizes;
}

} // namespace lumeno::imaging::codecs
