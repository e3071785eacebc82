#pragma once

#include "PictureTransform.h"
#include "TilePyramid.h"
#include "TileRender.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace lumeno::imaging {

// The picture of `path` scaled to fit `within` by libvips's thumbnail (one pass through the file,
// little memory), in sRGB and turned upright as DecodeFidelity says. Throws DecodeError.
QImage thumbnailPicture(const QString& path, QSize within);

// A part of a level whose tiles became ready: the value handed from libvips's threads.
struct TileArea {
    int level = 0;
    QRect area; // level pixels
};

// What a level holds now in an asked area: the pixels (valid while the patch lives; tiles not
// ready are blank) and where they are ready.
class TilePatch {
public:
    TilePatch() = default;
    TilePatch(TilePatch&&) noexcept = default;
    TilePatch& operator=(TilePatch&&) noexcept = default;
    TilePatch(const TilePatch&) = delete;
    TilePatch& operator=(const TilePatch&) = delete;
    ~TilePatch();

    QImage pixels; // RGBA, 8 bits a channel, over the area
    QRect area;    // level pixels the patch covers
    QRegion ready; // level pixels whose tiles are ready (within `area`)

private:
    friend class TileSource;
    struct RegionUnref {
        void operator()(VipsRegion* region) const;
    };
    std::unique_ptr<VipsRegion, RegionUnref> region_;
};

// A picture of any size drawn from tiles at the scale on screen. One image per level of its
// pyramid goes through the colour conversion (embedded profile to sRGB), the turn (EXIF
// orientation as DecodeFidelity says, then the user's turns and mirrors) and libvips's screen
// sink, which computes tiles on libvips's own threads into a bounded cache and keeps a mask of
// the ready ones. A coarse level of screen size (the overview) is made whole in `open`, so a
// first paint never waits for tiles. Fetching is for the thread that paints; the listener is
// called on libvips's threads with the area that became ready and must only pass it on.
class TileSource {
public:
    // Opens the file (the slow part: run it on a worker). Throws DecodeError.
    static std::shared_ptr<TileSource> open(const QString& path, const QString& scratchFolder,
                                            bool autoOrient = true);
    ~TileSource();
    TileSource(const TileSource&) = delete;
    TileSource& operator=(const TileSource&) = delete;

    // The picture's size as shown (turned).
    QSize size() const { return levelSize(0); }
    int levelCount() const { return int(shown_.size()); }
    QSize levelSize(int level) const;
    // Level pixels per picture pixel (1 for level 0, about 1/2^level below).
    double levelScale(int level) const;
    // The coarsest level about as sharp as `zoom` (screen pixels per picture pixel) or sharper;
    // at 1 and above always level 0.
    int levelFor(double zoom) const;
    // Drops the tiles and pending work of every level but these two (those on screen), so a
    // level left behind computes nothing more.
    void keepOnly(int first, int second);
    int overviewLevel() const { return overview_; }
    // The level drawn under `level` while its tiles arrive: the next coarser one, except that a
    // JPEG's DCT-scaled levels above its smallest each cost a decode of the whole file, so its
    // smallest stored level (decoded once, in memory) serves instead.
    int underLevel(int level) const;
    // The whole overview level as shown, in memory.
    QImage overview() const;

    // The level's pixels in `area` (clipped to the level) as far as they are ready; the missing
    // tiles are asked for and announced to the listener when done.
    TilePatch fetch(int level, QRect area);
    // Called on libvips's threads; an empty function stops the calls (and waits for one running).
    void setListener(std::function<void(const TileArea&)> listener);

    // Turns or mirrors the picture; the tiles are made anew, the overview at once.
    void transform(ViewTransform transform);

    // Writes the whole picture as shown (turned; its stored colours, profile and metadata kept)
    // to `path` in the format its extension names, streaming through libvips, atomically.
    // Throws UserError when libvips has no writer for that format or the write fails.
    void saveAs(const QString& path) const;
    // The whole picture scaled to fit `within`, as shown and in sRGB, for the printer.
    QImage rendered(QSize within) const;

    const TilePyramid& pyramid() const { return pyramid_; }

    // `area` of the picture as shown (clipped to it) scaled to `size`, in sRGB, for the printer:
    // from the coarsest level at least as sharp as `size` asks on either axis, its pixels
    // computed when the returned render is made (on a worker).
    // An empty area or size gives a null render.
    TileRender renderLater(QRect area, QSize size) const;

private:
    TileSource() = default;
    struct Turn {
        int quarterTurns = 0; // clockwise, after the mirror
        bool mirrored = false;
    };
    struct Render {
        VipsRef image;
        VipsRef mask;
    };
    VipsRef turned(VipsImage* image) const;
    void makeShownLevels();
    // Whether the level's tiles can be asked for without the asking thread waiting; a level
    // whose first read decodes the whole file is first read on a worker.
    bool isWarm(int level);
    Render& renderOf(int level);

    TilePyramid pyramid_;
    std::vector<VipsRef> colour_; // per level: sRGB, RGBA, not turned (the overview in memory)
    std::vector<VipsRef> shown_;  // per level: colour_ turned
    std::vector<Render> renders_; // per level, made on first fetch
    int overview_ = 0;
    Turn turn_;
    Turn storedOrientation_;
    quint64 id_ = 0;           // the key libvips's threads find the listener by
    std::vector<void*> slots_; // per level, what libvips hands back with a finished tile
    // Per level: 0 cold, 1 being read on a worker, 2 ready to be asked (shared with the worker).
    std::shared_ptr<std::vector<std::atomic<int>>> warmth_;
};

} // namespace lumeno::imaging
