#pragma once

#include "JpegIndex.h"

#include <cstdint>
#include <vector>

namespace lumeno::imaging {

// The bits of a JPEG scan read through pread from a file: byte stuffing undone, a marker (or the
// end of the range) ends the data and is followed by zero bits, which `overrun` tells apart
// from real ones. The one decoder of blocks for the index and for decoding parts.
class JpegEntropyReader {
public:
    // Reads the bytes [begin, end) of the file `descriptor` in pieces of `chunk` bytes.
    JpegEntropyReader(int descriptor, std::uint64_t begin, std::uint64_t end, std::size_t chunk);

    // Goes on from a checkpoint (a place within the range).
    void restore(const JpegCheckpoint& checkpoint);
    // Where the next bit is, for a checkpoint.
    void save(JpegCheckpoint& checkpoint) const;
    // Whether bits past the end of the data were used: the data ended early.
    bool overrun() const { return count_ < padBits_; }
    // Passes the restart marker that must stand here (RST0 + `number` % 8) and starts afresh.
    bool restart(int number);
    // Whether a read of the file failed.
    bool failed() const { return readFailed_; }

    // One block: the DC difference added to `predictor`, the AC codes followed (and, with
    // `Keep`, the coefficients put into `block` in natural order). False on a code not in its
    // table or values out of an 8-bit picture's range.
    template <bool Keep>
    bool block(const HuffmanDecoder& dc, const HuffmanDecoder& ac, int& predictor, std::int16_t* block);

private:
    void fill();
    void pad(std::uint64_t at);
    bool refill();
    int decode(const HuffmanDecoder& table);
    unsigned take(int bits) {
        count_ -= bits;
        return unsigned(acc_ >> count_) & ((1U << bits) - 1);
    }

    int descriptor_;
    std::uint64_t limit_;
    std::uint64_t next_; // the next file byte to read into the buffer
    std::size_t chunk_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t bufferStart_ = 0; // the file offset of buffer_[0]
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::uint64_t acc_ = 0;
    int count_ = 0;   // bits not yet used, the lowest of acc_
    int padBits_ = 0; // the lowest of those that are padding after the data
    bool stopped_ = false;
    bool readFailed_ = false;
    std::uint32_t loaded_ = 0;
    std::uint64_t ring_[8] = {}; // file offsets of the last bytes loaded
};

// The zig-zag order of the coefficients as coded, as indexes of the natural order.
inline constexpr std::uint8_t kZigZag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

inline int JpegEntropyReader::decode(const HuffmanDecoder& table) {
    const unsigned peek =
        unsigned(acc_ >> (count_ - HuffmanDecoder::kLookupBits)) & ((1U << HuffmanDecoder::kLookupBits) - 1);
    const std::uint16_t entry = table.lookup[peek];
    if (entry != 0) {
        count_ -= entry >> 8;
        return entry & 0xFF;
    }
    for (int length = HuffmanDecoder::kLookupBits + 1; length <= 16; ++length) {
        const auto code = std::int32_t((acc_ >> (count_ - length)) & ((1U << length) - 1));
        if (code <= table.maxCode[std::size_t(length)]) {
            count_ -= length;
            return table.values[std::size_t((code + table.valueOffset[std::size_t(length)]) & 0xFF)];
        }
    }
    return -1;
}

template <bool Keep>
bool JpegEntropyReader::block(const HuffmanDecoder& dc, const HuffmanDecoder& ac, int& predictor,
                              std::int16_t* block) {
    const auto extend = [](unsigned value, int size) {
        return value < (1U << (size - 1)) ? int(value) - (1 << size) + 1 : int(value);
    };
    if (count_ < 32) {
        fill();
    }
    const int size = decode(dc);
    if (size < 0 || size > 11) {
        return false;
    }
    if (size != 0) {
        predictor += extend(take(size), size);
    }
    if (predictor < -1024 || predictor > 1023) {
        return false;
    }
    if constexpr (Keep) {
        block[0] = std::int16_t(predictor);
    }
    for (int k = 1; k < 64;) {
        if (count_ < 32) {
            fill();
        }
        const int symbol = decode(ac);
        if (symbol < 0) {
            return false;
        }
        const int run = symbol >> 4;
        const int bits = symbol & 15;
        if (bits != 0) {
            k += run;
            if (k > 63 || bits > 10) {
                return false;
            }
            const unsigned value = take(bits);
            if constexpr (Keep) {
                block[kZigZag[k]] = std::int16_t(extend(value, bits));
            }
            ++k;
        } else if (run == 15) {
            k += 16;
        } else {
            break;
        }
    }
    return true;
}

} // namespace lumeno::imaging
