#pragma once

#include "ScratchFiles.h"
#include "VipsImages.h"

#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace lumeno::imaging {

// How a pyramid got its levels (the file's own, or a scratch file made by one pass).
enum class PyramidKind { JpegShrink, TiffPages, ScratchCopy };

// The levels of one picture as stored, sharpest first: level k is 1/2^k of the file's size
// (rounded as libvips shrinks). The file's own levels come as they are (a JPEG's DCT-scaled
// decodes, a TIFF's reduced pages or sub-images); the rest are libvips shrinks of the nearest
// sharper stored level, computed only where a tile is asked for. A file that holds no levels
// and cannot be read at random places is copied once, in one sequential pass, into libvips's
// uncompressed format in the scratch folder (read back mapped), locked while the pyramid lives
// and removed with it; the same pass averages it down to the overview level, which stays in
// memory.
class TilePyramid {
public:
    // Opens `path`; throws DecodeError for a file libvips cannot read or that is damaged.
    // `scratchFolder` is made when missing; the copies in it that no running program holds
    // (left by one killed or crashed) are removed first.
    static TilePyramid open(const QString& path, const QString& scratchFolder);

    TilePyramid();
    TilePyramid(TilePyramid&& other) noexcept;
    TilePyramid& operator=(TilePyramid&& other) noexcept;
    TilePyramid(const TilePyramid&) = delete;
    TilePyramid& operator=(const TilePyramid&) = delete;
    ~TilePyramid();

    int levelCount() const { return int(levels_.size()); }
    VipsImage* level(int index) const { return levels_.at(std::size_t(index)).get(); }
    QSize levelSize(int index) const;
    QSize size() const { return levelSize(0); }
    PyramidKind kind() const { return kind_; }
    // How many of the levels the file itself holds (the rest are shrinks).
    int storedLevels() const { return stored_; }
    const QString& scratchFile() const { return scratch_.path(); }
    // The level held whole in memory, made in the scratch copy's pass (-1 when none is).
    int wholeLevel() const { return whole_; }

    // A baseline JPEG's index is built on a thread of its own from `open` on (beside whatever
    // the caller reads meanwhile). This waits for it; once it is there, the DCT-scaled levels
    // decode each asked region from it instead of the whole level on the first read. A JPEG
    // the index does not serve keeps libvips's reader.
    void finishIndex();
    // Whether the stored levels decode any region on its own (a JPEG's index is in use).
    bool regionsOnDemand() const { return indexed_; }

private:
    struct IndexJob;
    // `whole`: the level whole_, made by the scratch copy's pass (null when none is).
    void addShrunkLevels(VipsRef whole);

    std::vector<VipsRef> levels_;
    int stored_ = 0;
    int whole_ = -1;
    PyramidKind kind_ = PyramidKind::JpegShrink;
    ScratchFile scratch_;
    std::unique_ptr<IndexJob> indexJob_;
    bool indexed_ = false;
};

// The size of the picture in a file libvips reads, from its header (invalid when it reads none).
QSize storedPictureSize(const QString& path);

// The levels stop once the coarsest fits in this many pixels either way.
inline constexpr int kSmallestLevelSide = 256;
// The overview, the level made whole for the first paint, is the first no longer than this
// either way.
inline constexpr int kOverviewSide = 2048;

// Whether opening the tiles of `path` reads the whole file once to make the overview (a file
// copied to scratch, or a TIFF without a reduced page that small), so that the first paint is
// best taken from that open rather than from a thumbnail decoded before it; false for files
// libvips cannot read.
bool tilesMakeFirstPaint(const QString& path);

} // namespace lumeno::imaging
