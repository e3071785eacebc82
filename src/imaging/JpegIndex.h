#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace lumeno::imaging {

// A derived Huffman table: a look-up of the short codes, the canonical limits of the long ones.
struct HuffmanDecoder {
    static constexpr int kLookupBits = 9;
    std::array<std::uint16_t, 1 << kLookupBits> lookup{}; // code length << 8 | symbol; 0: longer
    std::array<std::int32_t, 18> maxCode{};               // per length, the largest code (-1: none)
    std::array<std::int32_t, 18> valueOffset{};
    std::array<std::uint8_t, 256> values{};
};

// One component of the scan, in scan order.
struct JpegIndexComponent {
    int id = 0;
    int horizontal = 1; // sampling factors
    int vertical = 1;
    std::array<std::uint16_t, 64> quantisation{}; // natural order
    int dcTable = 0;
    int acTable = 0;
};

// Where decoding may resume: the byte holding the next bit, the bits of it already used, and the
// DC predictors of the components then.
struct JpegCheckpoint {
    std::uint64_t byte = 0;
    std::uint8_t usedBits = 0;
    std::array<std::int16_t, 3> dc{};
};

// Random access into a baseline JPEG (8-bit samples, Huffman coding, one scan holding every
// component), the way an index of a gzip stream gives random access to it: one pass over the
// entropy-coded data follows the Huffman codes without computing a pixel and keeps a checkpoint
// at every row of MCUs and every `kCheckpointSpacing` MCUs along it. Decoding a part then starts
// at the checkpoint nearest to it. Read-only once built; shared by the threads that decode parts.
class JpegIndex {
public:
    static constexpr int kCheckpointSpacing = 16;

    // Builds the index of `path`. Returns null for a file this index does not serve
    // (progressive, arithmetic coding, 12-bit, several scans, CMYK or RGB storage) and for a
    // damaged one (a code not in its table, data ending early): those keep libvips's own
    // reader. Stops, returning null, once `stop` is set (checked at every row of MCUs).
    static std::shared_ptr<const JpegIndex> build(const QString& path, const std::atomic<bool>& stop);
    ~JpegIndex();
    JpegIndex(const JpegIndex&) = delete;
    JpegIndex& operator=(const JpegIndex&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int componentCount() const { return int(components_.size()); }
    const std::vector<JpegIndexComponent>& components() const { return components_; }
    // The MCU in pixels, and how many there are across and down (one block each for a picture of
    // one component).
    int mcuWidth() const { return mcuWidth_; }
    int mcuHeight() const { return mcuHeight_; }
    int mcusAcross() const { return mcusAcross_; }
    int mcusDown() const { return mcusDown_; }
    int restartInterval() const { return restartInterval_; }
    int maxHorizontal() const { return maxHorizontal_; }
    int maxVertical() const { return maxVertical_; }
    const HuffmanDecoder& dcDecoder(int table) const { return dcTables_.at(std::size_t(table)); }
    const HuffmanDecoder& acDecoder(int table) const { return acTables_.at(std::size_t(table)); }
    // The checkpoint at or before MCU `column` of `row`, and the MCU it stands at.
    const JpegCheckpoint& checkpoint(int row, int column, int* at) const;
    // The byte after which MCU `column` of `row` has begun (the scan's end past the last MCU).
    std::uint64_t byteAfter(int row, int column) const;
    std::uint64_t scanEnd() const { return scanEnd_; }
    // The file, for pread from any thread.
    int descriptor() const { return descriptor_; }
    std::size_t memoryBytes() const { return checkpoints_.capacity() * sizeof(JpegCheckpoint); }

private:
    JpegIndex() = default;
    friend class JpegIndexBuilder;

    int descriptor_ = -1;
    int width_ = 0;
    int height_ = 0;
    int mcuWidth_ = 8;
    int mcuHeight_ = 8;
    int mcusAcross_ = 0;
    int mcusDown_ = 0;
    int maxHorizontal_ = 1;
    int maxVertical_ = 1;
    int restartInterval_ = 0;
    int checkpointsPerRow_ = 0;
    std::uint64_t scanStart_ = 0;
    std::uint64_t scanEnd_ = 0;
    std::vector<JpegIndexComponent> components_;
    std::array<HuffmanDecoder, 4> dcTables_{};
    std::array<HuffmanDecoder, 4> acTables_{};
    std::vector<JpegCheckpoint> checkpoints_;
};

} // namespace lumeno::imaging
