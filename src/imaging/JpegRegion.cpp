/*
 * Decodes a rectangle of a baseline JPEG, at full size or reduced by 2, 4 or 8, without going
 * through the whole scan. decodeJpegRegion checks the area and cuts it into pieces; decodePiece
 * then picks the MCUs around a piece and describes them in a Patch, whose coefficient memory it
 * owns. decodeCoefficients fills that memory from the index's checkpoints, writePatch wraps it as
 * a small JPEG, and readPatch has libjpeg decode this and copies the wanted pixels into the
 * caller's buffer. These three helpers report bad data by returning false, which decodePiece turns
 * into a DecodeError.
 */
#include "JpegRegion.h"

#include "DecodeError.h"
#include "JpegEntropyReader.h"
#include "JpegErrorJump.h"

#include <QCoreApplication>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <vector>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::JpegRegion)
};

// The small picture around an area: its MCUs, its size in pixels, each component's blocks.
struct Patch {
    int firstColumn = 0; // MCUs
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;
    int width = 0; // pixels
    int height = 0;
    int components = 0;
    // Counts the blocks that cover the patch's pixels, not rounded up to whole MCUs: with 4:2:0 a
    // patch 150 pixels wide has (150 * 2 + 15) / 16 = 19 luma blocks across, though its MCUs hold
    // 20.
    int blocksWide[3] = {};
    int blocksHigh[3] = {};
    JBLOCK* blocks[3] = {};
};

// The coefficients of the patch's MCUs, from the checkpoints at the start of each of its rows.
bool decodeCoefficients(const JpegIndex& index, Patch& patch) {
    const auto& components = index.components();
    const int interval = index.restartInterval();
    // Takes the blocks that are read but not kept. The stream has no way to skip a block: its
    // Huffman codes have to be followed to find the next one, and its DC difference moves the
    // predictor.
    JBLOCK spare;
    for (int row = patch.firstRow; row < patch.endRow; ++row) {
        int column = 0;
        const JpegCheckpoint& start = index.checkpoint(row, patch.firstColumn, &column);
        const std::uint64_t end = std::min(index.scanEnd(), index.byteAfter(row, patch.endColumn));
        if (end <= start.byte) {
            return false;
        }
        JpegEntropyReader reader(index.descriptor(), start.byte, end, std::size_t(end - start.byte));
        reader.restore(start);
        std::array<int, 3> predictors{start.dc[0], start.dc[1], start.dc[2]};
        const std::int64_t rowStart = std::int64_t(row) * index.mcusAcross();
        for (bool first = true; column < patch.endColumn; ++column, first = false) {
            const std::int64_t mcu = rowStart + column;
            // The first MCU is exempt because the checkpoint is taken as the state after a
            // restart. Restarts are numbered from 0: with an interval of 100, MCU 300 follows
            // number 300 / 100 - 1 = 2. The DC prediction begins again at zero behind it.
            if (!first && interval != 0 && mcu % interval == 0) {
                if (!reader.restart(int(mcu / interval - 1))) {
                    return false;
                }
                predictors = {};
            }
            for (std::size_t c = 0; c < components.size(); ++c) {
                const JpegIndexComponent& component = components[c];
                const HuffmanDecoder& dc = index.dcDecoder(component.dcTable);
                const HuffmanDecoder& ac = index.acDecoder(component.acTable);
                for (int y = 0; y < component.vertical; ++y) {
                    for (int x = 0; x < component.horizontal; ++x) {
                        const int blockX = (column - patch.firstColumn) * component.horizontal + x;
                        const int blockY = (row - patch.firstRow) * component.vertical + y;
                        JBLOCK* target = &spare;
                        // The column test is needed on its own: ahead of the patch blockX is
                        // negative (column 16, firstColumn 20, factor 2 give -8) and would pass
                        // the width test. The other two send the padding blocks of the last MCU
                        // column or row to `spare`.
                        if (column >= patch.firstColumn && blockX < patch.blocksWide[c] &&
                            blockY < patch.blocksHigh[c]) {
                            target = &patch.blocks[c][std::size_t(blockY) * std::size_t(patch.blocksWide[c]) +
                                                      std::size_t(blockX)];
                        }
                        if (!reader.block<true>(dc, ac, predictors[c], *target)) {
                            return false;
                        }
                    }
                }
            }
            if (reader.overrun()) {
                return false;
            }
        }
    }
    return true;
}

// Writes the patch's coefficients as a JPEG in memory (libjpeg's buffer, freed by the caller).
// Only plain data lives in this frame, so the longjmp of an error leaves nothing to destroy.
bool writePatch(const JpegIndex& index, const Patch& patch, unsigned char** bytes, unsigned long* length) {
    jpeg_compress_struct info{};
    JpegErrorJump failure{};
    info.err = jumpOnJpegError(failure);
    if (setjmp(failure.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, length);
    const bool colour = patch.components == 3;
    info.image_width = JDIMENSION(patch.width);
    info.image_height = JDIMENSION(patch.height);
    info.input_components = patch.components;
    info.in_color_space = colour ? JCS_YCbCr : JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    // Fills in component ids, sampling factors and table numbers of its own, so the loop that sets
    // those of the source has to come after it. It also asks for a JFIF marker, from which
    // readPatch's decoder takes a three-component picture as YCbCr and gives RGB.
    jpeg_set_colorspace(&info, colour ? JCS_YCbCr : JCS_GRAYSCALE);
    info.optimize_coding = FALSE;
    jvirt_barray_ptr arrays[3] = {};
    for (int c = 0; c < patch.components; ++c) {
        const JpegIndexComponent& component = index.components()[std::size_t(c)];
        jpeg_component_info& target = info.comp_info[c];
        target.component_id = component.id;
        target.h_samp_factor = component.horizontal;
        target.v_samp_factor = component.vertical;
        target.quant_tbl_no = c;
        JQUANT_TBL* table = jpeg_alloc_quant_table(reinterpret_cast<j_common_ptr>(&info));
        for (int k = 0; k < 64; ++k) {
            table->quantval[k] = component.quantisation[std::size_t(k)];
        }
        info.quant_tbl_ptrs[c] = table;
        // libjpeg reads a component's rows of blocks in groups of its vertical factor, so the
        // array must hold whole MCUs: 19 blocks at factor 2 become (19 + 1) / 2 * 2 = 20. TRUE
        // asks for zeroed memory, which leaves the added blocks empty.
        const int wide =
            (patch.blocksWide[c] + component.horizontal - 1) / component.horizontal * component.horizontal;
        const int high =
            (patch.blocksHigh[c] + component.vertical - 1) / component.vertical * component.vertical;
        arrays[c] =
            info.mem->request_virt_barray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, TRUE,
                                          JDIMENSION(wide), JDIMENSION(high), JDIMENSION(component.vertical));
    }
    // Allocates the requested arrays but encodes no block yet, so they are filled after this call;
    // jpeg_finish_compress then encodes them.
    jpeg_write_coefficients(&info, arrays);
    for (int c = 0; c < patch.components; ++c) {
        for (int y = 0; y < patch.blocksHigh[c]; ++y) {
            JBLOCKARRAY rows = info.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&info), arrays[c],
                                                            JDIMENSION(y), 1, TRUE);
            std::memcpy(rows[0], patch.blocks[c] + std::size_t(y) * std::size_t(patch.blocksWide[c]),
                        sizeof(JBLOCK) * std::size_t(patch.blocksWide[c]));
        }
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// Decodes the small JPEG at 1/2^shrinkLog2 and copies the rows and columns of `crop`.
bool readPatch(const unsigned char* bytes, unsigned long length, int shrinkLog2, int components, QRect crop,
               std::uint8_t* out, std::size_t stride, JSAMPLE* line, std::size_t lineBytes) {
    jpeg_decompress_struct info{};
    JpegErrorJump failure{};
    info.err = jumpOnJpegError(failure);
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, length);
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 1U << unsigned(shrinkLog2);
    jpeg_start_decompress(&info);
    // QRect's right and bottom are inclusive, hence the + 1. The last test keeps
    // jpeg_read_scanlines within `line`, which the caller owns because longjmp would skip the
    // destructor of a vector in this frame.
    const bool fits = info.output_components == components && int(info.output_width) >= crop.right() + 1 &&
                      int(info.output_height) >= crop.bottom() + 1 &&
                      std::size_t(info.output_width) * std::size_t(components) <= lineBytes;
    if (fits) {
        // Scanlines come in order from the top, so those above the crop are decoded and dropped;
        // `y` is taken before the read, which advances output_scanline.
        while (int(info.output_scanline) <= crop.bottom()) {
            const int y = int(info.output_scanline);
            JSAMPROW rows[1] = {line};
            jpeg_read_scanlines(&info, rows, 1);
            if (y >= crop.top()) {
                std::memcpy(out + std::size_t(y - crop.top()) * stride,
                            line + std::size_t(crop.left()) * std::size_t(components),
                            std::size_t(crop.width()) * std::size_t(components));
            }
        }
    }
    // jpeg_finish_decompress would raise an error with lines still unread, so the decode is
    // aborted; the rows below the crop are not needed.
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return fits;
}

// The largest piece decoded at once, in the picture's pixels across (a quarter of it down).
constexpr int kPiecePixels = 4096;

void decodePiece(const JpegIndex& index, int shrinkLog2, QRect area, std::uint8_t* out, std::size_t stride);

} // namespace

QSize jpegLevelSize(const JpegIndex& index, int shrinkLog2) {
    // libvips crops libjpeg's scaled picture (rounded up) to the size rounded down, as its
    // other shrinks round.
    return {std::max(1, index.width() >> shrinkLog2), std::max(1, index.height() >> shrinkLog2)};
}

void decodeJpegRegion(const JpegIndex& index, int shrinkLog2, QRect area, std::uint8_t* out,
                      std::size_t stride) {
    if (area.isEmpty() || shrinkLog2 < 0 || shrinkLog2 > 3 ||
        !QRect(QPoint(0, 0), jpegLevelSize(index, shrinkLog2)).contains(area)) {
        throw DecodeError(Texts::tr("The picture's data cannot be decoded here"));
    }
    // A wide strip (a save or a print reads whole rows) goes in pieces, so the coefficients of
    // one stay a few MB; each piece is exact on its own.
    const int pieceWidth = kPiecePixels >> shrinkLog2;
    // Pieces are sized in the picture's own pixels: at shrink 2 one is 1024 by 256 output pixels,
    // covering 4096 by 1024 of the picture.
    const int pieceHeight = (kPiecePixels / 4) >> shrinkLog2;
    const std::size_t bands = std::size_t(index.componentCount());
    for (int y = area.top(); y <= area.bottom(); y += pieceHeight) {
        for (int x = area.left(); x <= area.right(); x += pieceWidth) {
            const QRect piece = QRect(x, y, pieceWidth, pieceHeight) & area;
            decodePiece(index, shrinkLog2, piece,
                        out + std::size_t(y - area.top()) * stride + std::size_t(x - area.left()) * bands,
                        stride);
        }
    }
}

namespace {

void decodePiece(const JpegIndex& index, int shrinkLog2, QRect area, std::uint8_t* out, std::size_t stride) {
    const QString damaged = Texts::tr("The picture's data cannot be decoded here");
    // The picture's pixels under the area, then its MCUs with one more on each side.
    const int left = area.left() << shrinkLog2;
    const int top = area.top() << shrinkLog2;
    // The limit matters for a picture smaller than one reduced pixel: 5 pixels at shrink 3 have
    // level width 1, and 1 << 3 = 8 is cut back to 5.
    const int right = std::min(index.width(), (area.right() + 1) << shrinkLog2);
    const int bottom = std::min(index.height(), (area.bottom() + 1) << shrinkLog2);
    Patch patch;
    patch.components = index.componentCount();
    // With 16-pixel MCUs, an area from 100 to 149 at shrink 1 covers pixels 200 to 299:
    // firstColumn is 200 / 16 - 1 = 11 and endColumn, which is exclusive, (300 + 15) / 16 + 1 =
    // 20.
    patch.firstColumn = std::max(0, left / index.mcuWidth() - 1);
    patch.firstRow = std::max(0, top / index.mcuHeight() - 1);
    patch.endColumn = std::min(index.mcusAcross(), (right + index.mcuWidth() - 1) / index.mcuWidth() + 1);
    patch.endRow = std::min(index.mcusDown(), (bottom + index.mcuHeight() - 1) / index.mcuHeight() + 1);
    const int originX = patch.firstColumn * index.mcuWidth();
    const int originY = patch.firstRow * index.mcuHeight();
    // A patch that ends inside the picture is whole MCUs; one that reaches the last MCU ends at
    // the true edge, so 1001 pixels with originX 960 leave 41, not 48.
    patch.width = patch.endColumn == index.mcusAcross()
                      ? index.width() - originX
                      : (patch.endColumn - patch.firstColumn) * index.mcuWidth();
    patch.height = patch.endRow == index.mcusDown() ? index.height() - originY
                                                    : (patch.endRow - patch.firstRow) * index.mcuHeight();
    std::vector<JCOEF> storage[3];
    for (int c = 0; c < patch.components; ++c) {
        const JpegIndexComponent& component = index.components()[std::size_t(c)];
        const int across = 8 * index.maxHorizontal();
        const int down = 8 * index.maxVertical();
        patch.blocksWide[c] = (patch.width * component.horizontal + across - 1) / across;
        patch.blocksHigh[c] = (patch.height * component.vertical + down - 1) / down;
        storage[c].assign(std::size_t(patch.blocksWide[c]) * std::size_t(patch.blocksHigh[c]) * DCTSIZE2, 0);
        patch.blocks[c] = reinterpret_cast<JBLOCK*>(storage[c].data());
    }
    if (!decodeCoefficients(index, patch)) {
        throw DecodeError(damaged);
    }
    // Null and zero make jpeg_mem_dest allocate the buffer itself, with malloc; hence std::free
    // below.
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    const bool written = writePatch(index, patch, &bytes, &length);
    // Moves the area into the patch's reduced pixels. The shift of the origin is exact, as an MCU
    // is a multiple of 8 pixels and the shrink at most 3: originX 176 at shrink 1 is 88, so an
    // area from 100 starts at 12.
    const QRect crop(area.left() - (originX >> shrinkLog2), area.top() - (originY >> shrinkLog2),
                     area.width(), area.height());
    std::vector<JSAMPLE> line(std::size_t(patch.width) * std::size_t(patch.components) + 16);
    const bool read = written && readPatch(bytes, length, shrinkLog2, patch.components, crop, out, stride,
                                           line.data(), line.size());
    std::free(bytes);
    if (!read) {
        throw DecodeError(damaged);
    }
}

} // namespace

} // namespace lumeno::imaging
