/*
 * Builds an index of a baseline JPEG so that parts of it can be decoded without starting from the
 * top. JpegIndex::build() opens the file, has readHeader() take the tables and geometry from
 * libjpeg, then has follow() walk the whole scan once, noting at regular MCU columns the bit
 * position and DC predictors. checkpoint() and byteAfter() later turn an MCU position into the
 * place to start reading and a bound on where to stop. The file descriptor stays open as long as
 * the index lives.
 */
#include "JpegIndex.h"

#include "JpegEntropyReader.h"
#include "JpegErrorJump.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <fcntl.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumeno::imaging {

namespace {

// The canonical codes of a DHT table; false for a table that cannot be (too many codes).
bool deriveDecoder(const JHUFF_TBL& table, HuffmanDecoder& decoder) {
    int codes[257];
    int sizes[257];
    int count = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < table.bits[length]; ++i) {
            if (count >= 256) {
                return false;
            }
            sizes[count++] = length;
        }
    }
    int code = 0;
    int index = 0;
    for (int length = 1; length <= 16; ++length) {
        while (index < count && sizes[index] == length) {
            codes[index++] = code++;
        }
        // `code` is now one past the last code of this length, so it may equal but not exceed
        // 2^length. Three codes of length 1 would bring it to 3, over the limit of 2, and the
        // table is refused.
        if (code > (1 << length)) {
            return false;
        }
        code <<= 1;
    }
    index = 0;
    // A maximum of -1 makes decode() pass over lengths that have no codes, since no code read is
    // that small.
    for (int length = 1; length <= 17; ++length) {
        decoder.maxCode[std::size_t(length)] = -1;
        decoder.valueOffset[std::size_t(length)] = 0;
    }
    for (int length = 1; length <= 16; ++length) {
        if (table.bits[length] != 0) {
            // The offset turns a code into its place in `values`. With two codes of length 2 (0
            // and 1) and one of length 3, the latter is code 4 at index 2: the offset is -2, and 4
            // - 2 finds values[2].
            decoder.valueOffset[std::size_t(length)] = index - codes[index];
            index += table.bits[length];
            decoder.maxCode[std::size_t(length)] = codes[index - 1];
        }
    }
    for (int i = 0; i < count; ++i) {
        decoder.values[std::size_t(i)] = table.huffval[i];
        // A short code fills every entry that begins with its bits, so one peek finds it whatever
        // follows. The length sits in the high byte and is at least 1, so a filled entry is never
        // 0, which decode() takes to mean a longer code.
        if (sizes[i] <= HuffmanDecoder::kLookupBits) {
            const int shift = HuffmanDecoder::kLookupBits - sizes[i];
            for (int fill = 0; fill < (1 << shift); ++fill) {
                decoder.lookup[std::size_t((codes[i] << shift) | fill)] =
                    std::uint16_t((sizes[i] << 8) | table.huffval[i]);
            }
        }
    }
    return true;
}

// Only plain data lives in this frame, so the longjmp of an error leaves nothing to destroy.
struct HeaderFacts {
    bool indexable = false;
    std::uint64_t scanStart = 0;
};

} // namespace

// Reads the header with libjpeg (every marker up to the scan), then follows the scan.
class JpegIndexBuilder {
public:
    static bool readHeader(JpegIndex& index, std::FILE* file);
    static bool follow(JpegIndex& index, const std::atomic<bool>& stop);
};

// Fills in everything but the checkpoints, and returns false for a JPEG that the index does not
// cover. The index may then be half filled, and build() drops it.
bool JpegIndexBuilder::readHeader(JpegIndex& index, std::FILE* file) {
    jpeg_decompress_struct info{};
    JpegErrorJump error{};
    info.err = jumpOnJpegError(error);
    // An error in the libjpeg calls below comes back here, where the decompressor still has to be
    // destroyed.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    bool fits = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    // Only a single sequential Huffman scan holding all components at 8 bits passes: follow()
    // reads each block whole, in one go, which progressive or separate scans do not allow.
    fits = fits && !info.progressive_mode && !info.arith_code && info.data_precision == 8 &&
           ((info.num_components == 3 && info.jpeg_color_space == JCS_YCbCr) ||
            (info.num_components == 1 && info.jpeg_color_space == JCS_GRAYSCALE)) &&
           info.comps_in_scan == info.num_components && info.Ss == 0 && info.Se == 63 && info.Ah == 0 &&
           info.Al == 0;
    if (fits) {
        int maxH = 1;
        int maxV = 1;
        for (int c = 0; c < info.num_components; ++c) {
            maxH = std::max(maxH, info.comp_info[c].h_samp_factor);
            maxV = std::max(maxV, info.comp_info[c].v_samp_factor);
        }
        index.maxHorizontal_ = maxH;
        index.maxVertical_ = maxV;
        for (int c = 0; c < info.num_components && fits; ++c) {
            const jpeg_component_info& frame = info.comp_info[c];
            // The scan takes the components in the frame's order, each with its tables.
            fits = info.cur_comp_info[c] == &info.comp_info[c] && maxH % frame.h_samp_factor == 0 &&
                   maxV % frame.v_samp_factor == 0 && frame.quant_tbl_no >= 0 &&
                   frame.quant_tbl_no < NUM_QUANT_TBLS &&
                   info.quant_tbl_ptrs[frame.quant_tbl_no] != nullptr &&
                   // The scan's table numbers are as written; libjpeg checks them only later.
                   frame.dc_tbl_no >= 0 && frame.dc_tbl_no < NUM_HUFF_TBLS && frame.ac_tbl_no >= 0 &&
                   frame.ac_tbl_no < NUM_HUFF_TBLS && info.dc_huff_tbl_ptrs[frame.dc_tbl_no] != nullptr &&
                   info.ac_huff_tbl_ptrs[frame.ac_tbl_no] != nullptr;
            if (!fits) {
                break;
            }
            JpegIndexComponent component;
            component.id = frame.component_id;
            // In a scan of one component an MCU is a single block whatever sampling factors the
            // frame states, so a grey picture marked 2x2 still has MCUs of 8x8 pixels. The maxima
            // are set to 1 below for the same reason.
            component.horizontal = info.num_components == 1 ? 1 : frame.h_samp_factor;
            component.vertical = info.num_components == 1 ? 1 : frame.v_samp_factor;
            component.dcTable = frame.dc_tbl_no;
            component.acTable = frame.ac_tbl_no;
            for (int k = 0; k < 64; ++k) {
                // libjpeg keeps these in natural order, the same order in which block() stores
                // coefficients, so the two can be multiplied index by index.
                component.quantisation[std::size_t(k)] = info.quant_tbl_ptrs[frame.quant_tbl_no]->quantval[k];
            }
            fits = deriveDecoder(*info.dc_huff_tbl_ptrs[frame.dc_tbl_no],
                                 index.dcTables_.at(std::size_t(frame.dc_tbl_no))) &&
                   deriveDecoder(*info.ac_huff_tbl_ptrs[frame.ac_tbl_no],
                                 index.acTables_.at(std::size_t(frame.ac_tbl_no)));
            index.components_.push_back(component);
        }
    }
    if (fits) {
        index.width_ = int(info.image_width);
        index.height_ = int(info.image_height);
        index.restartInterval_ = int(info.restart_interval);
        if (info.num_components == 1) {
            index.maxHorizontal_ = 1;
            index.maxVertical_ = 1;
        }
        index.mcuWidth_ = 8 * index.maxHorizontal_;
        index.mcuHeight_ = 8 * index.maxVertical_;
        // Rounded up, as a partly covered MCU at the edge is coded in full: with 2x2 sampling the
        // MCU is 16 pixels wide, and a width of 1000 gives 1015 / 16 = 63 MCUs.
        index.mcusAcross_ = (index.width_ + index.mcuWidth_ - 1) / index.mcuWidth_;
        index.mcusDown_ = (index.height_ + index.mcuHeight_ - 1) / index.mcuHeight_;
        const long position = std::ftell(file);
        fits = position >= 0 && std::uint64_t(position) >= info.src->bytes_in_buffer;
        // stdio has read ahead of libjpeg, so the bytes still in its buffer are taken off. At
        // position 4096 with 3500 bytes unused, the scan's data starts at 596.
        index.scanStart_ = std::uint64_t(position) - info.src->bytes_in_buffer;
    }
    jpeg_destroy_decompress(&info);
    return fits && index.width_ > 0 && index.height_ > 0;
}

// Decodes the Huffman codes of the whole scan without keeping coefficients, because the start of
// an MCU can be found only by reading all before it. Returns false on damaged or truncated data,
// on a failed read, or when `stop` is set.
bool JpegIndexBuilder::follow(JpegIndex& index, const std::atomic<bool>& stop) {
    struct stat status {};
    if (fstat(index.descriptor_, &status) != 0) {
        return false;
    }
    // The end of the file is only an upper bound: the reader stops by itself at the marker that
    // ends the scan.
    index.scanEnd_ = std::uint64_t(status.st_size);
    JpegEntropyReader reader(index.descriptor_, index.scanStart_, index.scanEnd_, std::size_t(1) << 20);
    index.checkpointsPerRow_ =
        (index.mcusAcross_ + JpegIndex::kCheckpointSpacing - 1) / JpegIndex::kCheckpointSpacing;
    const std::size_t components = index.components_.size();
    std::array<int, 3> predictors{};
    std::array<const HuffmanDecoder*, 3> dc{};
    std::array<const HuffmanDecoder*, 3> ac{};
    for (std::size_t c = 0; c < components; ++c) {
        dc[c] = &index.dcTables_.at(std::size_t(index.components_[c].dcTable));
        ac[c] = &index.acTables_.at(std::size_t(index.components_[c].acTable));
    }
    JpegCheckpoint start;
    start.byte = index.scanStart_;
    reader.restore(start);
    const int interval = index.restartInterval_;
    std::int64_t mcu = 0;
    int restarts = 0;
    for (int row = 0; row < index.mcusDown_; ++row) {
        // Looked at once per MCU row, which bounds the delay of a cancel to one row. Relaxed order
        // is enough, as the flag guards no other data.
        if (stop.load(std::memory_order_relaxed)) {
            return false;
        }
        for (int column = 0; column < index.mcusAcross_; ++column, ++mcu) {
            // Must come before the checkpoint is saved, so that one falling on a restart points
            // past the marker and holds zero predictors. With an interval of 4, MCU 4 expects RST0
            // and MCU 8 expects RST1.
            if (interval != 0 && mcu != 0 && mcu % interval == 0) {
                if (!reader.restart(restarts++)) {
                    return false;
                }
                predictors = {};
            }
            // Saved before the MCU is decoded. Column 0 always gets one, so each row adds exactly
            // checkpointsPerRow_ entries, which the lookups by row and slot rely on.
            if (column % JpegIndex::kCheckpointSpacing == 0) {
                JpegCheckpoint& point = index.checkpoints_.emplace_back();
                reader.save(point);
                for (std::size_t c = 0; c < components; ++c) {
                    // Fits in 16 bits, since block() refuses predictors outside -1024 to 1023.
                    point.dc[c] = std::int16_t(predictors[c]);
                }
            }
            for (std::size_t c = 0; c < components; ++c) {
                // With 2x2 luma and 1x1 chroma an MCU has 4 + 1 + 1 blocks, coded component after
                // component.
                const int blocks = index.components_[c].horizontal * index.components_[c].vertical;
                for (int b = 0; b < blocks; ++b) {
                    if (!reader.block<false>(*dc[c], *ac[c], predictors[c], nullptr)) {
                        return false;
                    }
                }
            }
            // The zero bits that follow the data can form valid codes, so a file cut short would
            // otherwise seem to decode.
            if (reader.overrun()) {
                return false;
            }
        }
    }
    return !reader.failed();
}

// Returns nullptr whenever no index can be made, whether the file cannot be opened, is of an
// unsuitable kind, is damaged, or `stop` was set. The open descriptor keeps referring to the same
// file even if another is renamed over its path.
std::shared_ptr<const JpegIndex> JpegIndex::build(const QString& path, const std::atomic<bool>& stop) {
    const QByteArray name = QFile::encodeName(path);
    std::shared_ptr<JpegIndex> index(new JpegIndex());
    index->descriptor_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (index->descriptor_ < 0) {
        return nullptr;
    }
    // libjpeg reads the header through stdio, from a descriptor of its own.
    const int copy = dup(index->descriptor_);
    std::FILE* header = copy < 0 ? nullptr : fdopen(copy, "rb");
    if (header == nullptr) {
        // A failed fdopen() leaves the copy open and ours to close; after a successful one,
        // fclose() closes it. The index's own descriptor is unaffected either way.
        if (copy >= 0) {
            ::close(copy);
        }
        return nullptr;
    }
    const bool fits = JpegIndexBuilder::readHeader(*index, header);
    std::fclose(header);
    if (!fits || !JpegIndexBuilder::follow(*index, stop)) {
        return nullptr;
    }
    index->checkpoints_.shrink_to_fit();
    return index;
}

JpegIndex::~JpegIndex() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

// Gives the last checkpoint at or before `column` and puts its column in `at`; the MCUs between
// the two must be decoded first. If the spacing were 16, column 37 would give slot 2 and `at` 32.
const JpegCheckpoint& JpegIndex::checkpoint(int row, int column, int* at) const {
    const int slot = column / kCheckpointSpacing;
    *at = slot * kCheckpointSpacing;
    return checkpoints_.at(std::size_t(row) * std::size_t(checkpointsPerRow_) + std::size_t(slot));
}

std::uint64_t JpegIndex::byteAfter(int row, int column) const {
    // The first checkpoint at or past that MCU; its byte holds the MCU's last bits at most (and
    // the zero of a stuffed byte follows it).
    int slot = (column + kCheckpointSpacing - 1) / kCheckpointSpacing;
    // Past the row's last checkpoint the next one is at the start of the following row, and after
    // the last row only the end of the file is left as a bound.
    if (slot >= checkpointsPerRow_) {
        slot = 0;
        ++row;
    }
    if (row >= mcusDown_) {
        return scanEnd_;
    }
    return checkpoints_.at(std::size_t(row) * std::size_t(checkpointsPerRow_) + std::size_t(slot)).byte + 2;
}

} // namespace lumeno::imaging
