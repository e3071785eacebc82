/*
 * Shows a large picture in tiles: the levels of a pyramid are converted to sRGB with alpha, turned
 * to the current orientation, and rendered in the background by libvips's screen sink. The
 * converted levels stay in colour_ and the turned ones in shown_, so a new turn rebuilds only
 * shown_ and drops the sinks in renders_. fetch hands out what is ready, and tileDone reports
 * later tiles through a table of listeners that all sources share under one lock. The overview
 * level is held whole in memory and needs no sink. Saving and one-off renders read the same levels
 * without the sinks.
 */
#include "TileSource.h"

#include "DecodeError.h"
#include "DecodeFidelity.h"
#include "VipsHeaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QUuid>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::TileSource)
};

// Tiles of the screen sink: a screen's worth of them twice over per level.
constexpr int kTileSide = 256;
// At four bytes a pixel a tile takes 256 KiB, so 160 of them come to 40 MiB for each level with a
// sink.
constexpr int kTilesPerLevel = 160;
constexpr int kLevelsPerSource = 64;

// The listeners by key, so a tile finished after its source is gone finds none.
std::mutex listenersLock;
std::map<quint64, std::function<void(const TileArea&)>>& listeners() {
    static std::map<quint64, std::function<void(const TileArea&)>> all;
    return all;
}
// An id is handed out once, so a tile finishing late cannot reach a newer source's listener.
std::atomic<quint64> nextId{1};

// What libvips hands back to tileDone: the source and the level a render belongs to. Slots are
// never freed (a render may still finish a tile after its source is gone) and cost a few bytes
// per level of each picture shown.
struct ListenerSlot {
    quint64 id;
    int level;
};
// A deque because adding at its end leaves earlier elements where they are: libvips keeps the
// pointers slotFor returns.
std::deque<ListenerSlot>& listenerSlots() {
    static std::deque<ListenerSlot> all;
    return all;
}
ListenerSlot* slotFor(quint64 id, int level) {
    const std::lock_guard hold(listenersLock);
    return &listenerSlots().emplace_back(ListenerSlot{id, level});
}

// `out` by reference: read after the call that fills it, whatever order the arguments take.
VipsRef step(int status, VipsImage*& out) {
    // The caller's pointer is cleared so that the same variable can take the next operation's
    // result, while the image made goes to the returned reference.
    VipsImage* made = out;
    out = nullptr;
    return checkedVips(status, made, Texts::tr("Cannot prepare the picture's tiles"));
}

// sRGB, 8 bits, four bands: what the screen draws.
VipsRef inSrgbRgba(VipsImage* level, const QByteArray& profile) {
    // Each step replaces the image with a lazy operation on the previous one; no pixels are
    // computed yet. A one-band grey level without a profile becomes three bands in
    // vips_colourspace and four with the constant alpha. `profile` also decides whether a level's
    // own profile is used: when it is empty, the ICC step is skipped.
    VipsRef image = shareVips(level);
    VipsImage* out = nullptr;
    if (!profile.isEmpty() && vips_image_get_typeof(image.get(), VIPS_META_ICC_NAME) == 0) {
        // Reduced pages often carry no profile of their own; the picture's applies to all.
        image = step(vips_copy(image.get(), &out, nullptr), out);
        vips_image_set_blob_copy(image.get(), VIPS_META_ICC_NAME, profile.constData(),
                                 std::size_t(profile.size()));
    }
    if (!profile.isEmpty()) {
        image = step(vips_icc_transform(image.get(), &out, "srgb", "embedded", TRUE, nullptr), out);
    }
    if (image->Type != VIPS_INTERPRETATION_sRGB || image->BandFmt != VIPS_FORMAT_UCHAR) {
        image = step(vips_colourspace(image.get(), &out, VIPS_INTERPRETATION_sRGB, nullptr), out);
    }
    if (image->BandFmt != VIPS_FORMAT_UCHAR) {
        image = step(vips_cast_uchar(image.get(), &out, nullptr), out);
    }
    if (image->Bands > 4) {
        image = step(vips_extract_band(image.get(), &out, 0, "n", 4, nullptr), out);
    }
    if (image->Bands == 3) {
        image = step(vips_bandjoin_const1(image.get(), &out, 255.0, nullptr), out);
    }
    // Readers of these levels lay RGBA8888 pictures over the pixels or step four bytes a pixel, so
    // another band count must not get past here.
    if (image->Bands != 4) {
        throw DecodeError(Texts::tr("The picture's colours cannot be shown"));
    }
    return image;
}

// The bytes are copied into the array, so they outlive the image. A missing profile and an
// unreadable one both come back empty, which inSrgbRgba takes as no profile.
QByteArray profileOf(VipsImage* image) {
    if (vips_image_get_typeof(image, VIPS_META_ICC_NAME) == 0) {
        return {};
    }
    const void* data = nullptr;
    std::size_t length = 0;
    if (vips_image_get_blob(image, VIPS_META_ICC_NAME, &data, &length) != 0) {
        vips_error_clear();
        return {};
    }
    return {static_cast<const char*>(data), qsizetype(length)};
}

// Called on libvips's threads when a tile is ready; the key names the source and the level.
void tileDone(VipsImage* /*image*/, VipsRect* rect, void* client) {
    const auto* slot = static_cast<const ListenerSlot*>(client);
    const TileArea area{slot->level, QRect(rect->left, rect->top, rect->width, rect->height)};
    // Held through the listener's call: once setListener has returned, the listener it replaced is
    // neither running nor called again.
    const std::lock_guard hold(listenersLock);
    const auto found = listeners().find(slot->id);
    if (found != listeners().end() && found->second) {
        found->second(area);
    }
}

} // namespace

// Decodes a reduced picture in one go, without a pyramid or tiles, through the same colour steps
// as the levels. libvips turns it by its stored orientation unless told not to.
QImage thumbnailPicture(const QString& path, QSize within) {
    startVips();
    const QByteArray name = QFile::encodeName(path);
    VipsImage* out = nullptr;
    const bool upright = decodeFidelity().autoOrient;
    const int status = vips_thumbnail(name.constData(), &out, within.width(), "height", within.height(),
                                      "no_rotate", upright ? FALSE : TRUE, nullptr);
    VipsRef reduced =
        checkedVips(status, out, Texts::tr("Cannot read %1").arg(QDir::toNativeSeparators(path)));
    const VipsRef shown = inSrgbRgba(reduced.get(), profileOf(reduced.get()));
    std::size_t length = 0;
    void* memory = vips_image_write_to_memory(shown.get(), &length);
    if (memory == nullptr) {
        throw DecodeError(
            Texts::tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), takeVipsError()));
    }
    // The first QImage only borrows libvips's buffer. The conversion to ARGB32 makes a picture
    // with memory of its own, so the buffer can be freed right after.
    QImage picture = QImage(static_cast<const uchar*>(memory), shown->Xsize, shown->Ysize,
                            qsizetype(shown->Xsize) * 4, QImage::Format_RGBA8888)
                         .convertToFormat(QImage::Format_ARGB32);
    g_free(memory);
    return picture;
}

void TilePatch::RegionUnref::operator()(VipsRegion* region) const {
    if (region != nullptr) {
        g_object_unref(region);
    }
}

TilePatch::~TilePatch() = default;

// Opens the pyramid, makes the overview, and only then waits for a JPEG's index, so both run side
// by side. The colour levels, slots and warmth follow, and makeShownLevels comes last because it
// needs colour_, overview_ and turn_. A failure on the way throws, and the half-built source is
// dropped.
std::shared_ptr<TileSource> TileSource::open(const QString& path, const QString& scratchFolder,
                                             bool autoOrient) {
    std::shared_ptr<TileSource> source(new TileSource());
    source->pyramid_ = TilePyramid::open(path, scratchFolder);
    VipsImage* top = source->pyramid_.level(0);
    if (autoOrient) {
        // EXIF 1–8 as a mirror followed by clockwise quarter turns.
        static constexpr Turn kOrientations[] = {{0, false}, {0, false}, {0, true}, {2, false}, {2, true},
                                                 {3, true},  {1, false}, {1, true}, {3, false}};
        // Entry 0 only fills the table, so that the EXIF value is the index; values outside 1 to 8
        // read entry 1, no turn. Value 6 gives {1, false}, one clockwise quarter turn.
        const int orientation = vips_image_get_orientation(top);
        source->storedOrientation_ = kOrientations[orientation >= 1 && orientation <= 8 ? orientation : 1];
    }
    source->turn_ = source->storedOrientation_;
    const QByteArray profile = profileOf(top);
    const int levels = std::min(source->pyramid_.levelCount(), kLevelsPerSource);
    // The coarsest level serves when none is small enough. For 10000 × 8000 the longer sides are
    // 10000, 5000, 2500 and 1250, so level 3 is the first within 2048.
    source->overview_ = levels - 1;
    for (int level = 0; level < levels; ++level) {
        const QSize size = source->pyramid_.levelSize(level);
        if (std::max(size.width(), size.height()) <= kOverviewSide) {
            source->overview_ = level;
            break;
        }
    }
    // The overview is made whole now: the first paint, and every coarser level, come from it.
    // A level the file holds, or the scratch copy's pass made, is read as it is; else libvips's
    // thumbnail reads the file in one pass, through its smallest level that is large enough.
    VipsRef overview;
    if (source->overview_ < source->pyramid_.storedLevels() ||
        source->overview_ == source->pyramid_.wholeLevel()) {
        overview = shareVips(source->pyramid_.level(source->overview_));
    } else {
        const QString from = source->pyramid_.scratchFile().isEmpty() ? path : source->pyramid_.scratchFile();
        const QByteArray name = QFile::encodeName(from);
        const QSize size = source->pyramid_.levelSize(source->overview_);
        VipsImage* out = nullptr;
        // The forced size makes the result match the pyramid's level exactly, even where rounding
        // changed its proportions a little. Rotation stays off because turned() applies the
        // orientation to all levels alike.
        overview = step(vips_thumbnail(name.constData(), &out, size.width(), "height", size.height(), "size",
                                       VIPS_SIZE_FORCE, "no_rotate", TRUE, nullptr),
                        out);
    }
    VipsRef overviewColour = inSrgbRgba(overview.get(), profile);
    // This runs the whole pipeline on the calling thread; later reads of the overview only touch
    // memory.
    VipsImage* whole = vips_image_copy_memory(overviewColour.get());
    overviewColour = checkedVips(whole == nullptr ? -1 : 0, whole,
                                 Texts::tr("Cannot read %1").arg(QDir::toNativeSeparators(path)));
    // A JPEG's index was built meanwhile; its levels then decode each tile on its own.
    source->pyramid_.finishIndex();
    // Built only now because finishIndex may replace the pyramid's levels, and pipelines made
    // earlier would keep the old readers.
    for (int level = 0; level < source->overview_; ++level) {
        source->colour_.push_back(inSrgbRgba(source->pyramid_.level(level), profile));
    }
    source->colour_.push_back(std::move(overviewColour));
    // Coarser levels shrink the overview in memory, already in sRGB, so they need neither the file
    // nor another colour conversion.
    for (int level = source->overview_ + 1; level < levels; ++level) {
        const QSize size = source->pyramid_.levelSize(level);
        VipsImage* from = source->colour_.at(std::size_t(source->overview_)).get();
        VipsImage* out = nullptr;
        source->colour_.push_back(step(vips_shrink(from, &out, double(from->Xsize) / size.width(),
                                                   double(from->Ysize) / size.height(), nullptr),
                                       out));
    }
    source->id_ = nextId.fetch_add(1);
    for (int level = 0; level < levels; ++level) {
        source->slots_.push_back(slotFor(source->id_, level));
    }
    // One state per level: 0 not decoded, 1 being decoded, 2 ready to read. It is shared with the
    // workers isWarm starts, which may still write to it after the source is gone.
    source->warmth_ = std::make_shared<std::vector<std::atomic<int>>>(std::size_t(levels));
    for (int level = 0; level < levels; ++level) {
        // A JPEG's DCT-scaled levels are decoded whole on their first read, and a tile asked for
        // meanwhile would wait for all of it.
        const bool wholeDecode = source->pyramid_.kind() == PyramidKind::JpegShrink &&
                                 !source->pyramid_.regionsOnDemand() && level < source->overview_;
        (*source->warmth_)[std::size_t(level)] = wholeDecode ? 0 : 2;
    }
    source->makeShownLevels();
    return source;
}

// The listener goes first, so tiles that finish while the sinks are being dropped are reported to
// nobody.
TileSource::~TileSource() {
    setListener({});
    renders_.clear();
}

// Mirrors first and rotates second, the order in which a Turn is meant; the other order gives a
// different picture for odd quarter turns. quarterTurns must stay within 0 to 3, as it indexes
// kAngles. Without a turn the result is the same image, shared.
VipsRef TileSource::turned(VipsImage* image) const {
    VipsRef result = shareVips(image);
    VipsImage* out = nullptr;
    if (turn_.mirrored) {
        result = step(vips_flip(result.get(), &out, VIPS_DIRECTION_HORIZONTAL, nullptr), out);
    }
    static constexpr VipsAngle kAngles[] = {VIPS_ANGLE_D0, VIPS_ANGLE_D90, VIPS_ANGLE_D180, VIPS_ANGLE_D270};
    if (turn_.quarterTurns != 0) {
        result = step(vips_rot(result.get(), &out, kAngles[turn_.quarterTurns], nullptr), out);
    }
    return result;
}

// Applies turn_ to the colour levels afresh, not to the shown ones, so turns do not pile up. The
// sinks are dropped first because they draw from the old shown levels.
void TileSource::makeShownLevels() {
    renders_.clear();
    shown_.clear();
    for (std::size_t level = 0; level < colour_.size(); ++level) {
        shown_.push_back(turned(colour_[level].get()));
    }
    // The overview turned stays in memory too, so it is ready at once.
    VipsImage* whole = vips_image_copy_memory(shown_.at(std::size_t(overview_)).get());
    shown_.at(std::size_t(overview_)) =
        checkedVips(whole == nullptr ? -1 : 0, whole, Texts::tr("Cannot prepare the picture's tiles"));
    // Empty entries: renderOf sets up a level's sink when a tile of it is first asked for.
    renders_.resize(shown_.size());
}

// Adds a step after the current turn and folds both into one mirror followed by quarter turns, the
// only form turned() handles.
void TileSource::transform(ViewTransform transform) {
    Turn next = turn_;
    switch (transform) {
    case ViewTransform::RotateRight:
        next.quarterTurns = (turn_.quarterTurns + 1) % 4;
        break;
    case ViewTransform::RotateLeft:
        // Three to the right equal one to the left, and the operand of % stays positive.
        next.quarterTurns = (turn_.quarterTurns + 3) % 4;
        break;
    case ViewTransform::Mirror: // H·R^t·M^m = R^-t·M^(m+1)
        next = {(4 - turn_.quarterTurns) % 4, !turn_.mirrored};
        break;
    case ViewTransform::Flip: // V = R²·H
        // From one quarter turn unmirrored, Flip gives (6 - 1) % 4 = 1 and mirrored, where Mirror
        // gives (4 - 1) % 4 = 3 and mirrored.
        next = {(6 - turn_.quarterTurns) % 4, !turn_.mirrored};
        break;
    default:
        return;
    }
    turn_ = next;
    makeShownLevels();
}

QSize TileSource::levelSize(int level) const {
    const VipsImage* image = shown_.at(std::size_t(level)).get();
    return {image->Xsize, image->Ysize};
}

double TileSource::levelScale(int level) const {
    return double(levelSize(level).width()) / levelSize(0).width();
}

int TileSource::levelFor(double zoom) const {
    // A level up to a fifth coarser than the screen is enlarged rather than a sharper one
    // computed: the difference cannot be seen, the cost of the sharper level can.
    int chosen = 0;
    // With scales 1, 0.5 and 0.25 and a zoom of 0.55, level 1 passes (0.5 × 1.2 = 0.6) and level 2
    // does not (0.3), so level 1 is enlarged 1.1 times. The tiny addend keeps rounding from
    // refusing a level exactly at the limit.
    for (int level = 1; level < levelCount(); ++level) {
        if (levelScale(level) * 1.2 + 1e-9 < zoom) {
            break;
        }
        chosen = level;
    }
    return chosen;
}

// Drops the sinks of the other levels together with their cached tiles; renderOf sets one up again
// when needed. A number that is no level keeps nothing.
void TileSource::keepOnly(int first, int second) {
    for (int level = 0; level < int(renders_.size()); ++level) {
        if (level != first && level != second) {
            renders_[std::size_t(level)] = Render();
        }
    }
}

// The next coarser level, except for a JPEG without an index, where each sharper stored level
// costs a whole decode: with four stored, level 0 leads straight to 3. For the coarsest level the
// result lies past the end, so callers must compare it with levelCount().
int TileSource::underLevel(int level) const {
    const int next = level + 1;
    if (pyramid_.kind() == PyramidKind::JpegShrink && !pyramid_.regionsOnDemand()) {
        return std::max(next, pyramid_.storedLevels() - 1);
    }
    return next;
}

QImage TileSource::overview() const {
    VipsImage* image = shown_.at(std::size_t(overview_)).get();
    const auto* pixels = reinterpret_cast<const uchar*>(VIPS_IMAGE_ADDR(image, 0, 0));
    // Copied, since the picture would otherwise point into a level that the next transform frees.
    return QImage(pixels, image->Xsize, image->Ysize, qsizetype(VIPS_IMAGE_SIZEOF_LINE(image)),
                  QImage::Format_RGBA8888)
        .copy();
}

// An empty function removes the listener. The call waits for an announcement in progress to end.
void TileSource::setListener(std::function<void(const TileArea&)> listener) {
    const std::lock_guard hold(listenersLock);
    if (listener) {
        listeners()[id_] = std::move(listener);
    } else {
        listeners().erase(id_);
    }
}

// The exchange lets only one caller move a level from 0 to 1 and start its worker; the others get
// false until the worker stores 2. Levels that began at 2 pass straight through.
bool TileSource::isWarm(int level) {
    std::atomic<int>& warmth = (*warmth_)[std::size_t(level)];
    int cold = 0;
    if (warmth.compare_exchange_strong(cold, 1)) {
        // One pixel read on a worker decodes the level; its tiles are announced as a change of
        // the whole level. The worker holds its own references, so the source may go first.
        VipsRef image = shareVips(pyramid_.level(level));
        const QSize whole = pyramid_.levelSize(level);
        // The image travels in a shared_ptr because a std::function needs a callable that can be
        // copied.
        QThreadPool::globalInstance()->start(
            [image = std::shared_ptr<VipsImage>(image.release(), VipsUnref()), states = warmth_, level, whole,
             slot = slots_.at(std::size_t(level))] {
                VipsRegion* region = vips_region_new(image.get());
                VipsRect pixel{whole.width() / 2, whole.height() / 2, 1, 1};
                // A failed read still marks the level ready below, so it is not held back for
                // good; fetch then meets the error on its own read.
                if (region == nullptr || vips_region_prepare(region, &pixel) != 0) {
                    vips_error_clear();
                }
                if (region != nullptr) {
                    g_object_unref(region);
                }
                (*states)[std::size_t(level)] = 2;
                // Announced after the state is stored, so a fetch made in answer finds the level
                // ready.
                VipsRect all{0, 0, whole.width(), whole.height()};
                tileDone(nullptr, &all, slot);
            });
    }
    return warmth.load() == 2;
}

// Sets up a level's sink on first use: `image` gives the tiles' pixels and `mask` tells which
// tiles are in the cache. The reference holds until the next makeShownLevels.
TileSource::Render& TileSource::renderOf(int level) {
    Render& render = renders_.at(std::size_t(level));
    if (render.image == nullptr) {
        VipsRef image(vips_image_new());
        VipsRef mask(vips_image_new());
        // Coarser levels first: low resolution shows before the sharp tiles.
        const int status =
            vips_sink_screen(shown_.at(std::size_t(level)).get(), image.get(), mask.get(), kTileSide,
                             kTileSide, kTilesPerLevel, level, &tileDone, slots_.at(std::size_t(level)));
        // The entry is still empty here, so the next fetch tries again.
        if (status != 0) {
            throw DecodeError(Texts::tr("Cannot prepare the picture's tiles: %1").arg(takeVipsError()));
        }
        render.image = std::move(image);
        render.mask = std::move(mask);
    }
    return render;
}

// Returns at once with whatever tiles are there, listing them in `ready`; tileDone announces the
// rest, and the caller fetches again. An area outside the level gives an empty patch, and a level
// still being decoded gives one without pixels.
TilePatch TileSource::fetch(int level, QRect area) {
    TilePatch patch;
    const QSize size = levelSize(level);
    area &= QRect(QPoint(0, 0), size);
    patch.area = area;
    if (area.isEmpty()) {
        return patch;
    }
    VipsRect rect{area.x(), area.y(), area.width(), area.height()};
    VipsImage* source = shown_.at(std::size_t(level)).get();
    if (!isWarm(level)) {
        return patch;
    }
    if (level != overview_) {
        const Render& render = renderOf(level);
        // The mask first: a tile it calls ready has its pixels in the cache when they are read.
        VipsRegion* maskRegion = vips_region_new(render.mask.get());
        const std::unique_ptr<VipsRegion, TilePatch::RegionUnref> maskHold(maskRegion);
        if (vips_region_prepare(maskRegion, &rect) != 0) {
            vips_error_clear();
            return patch;
        }
        // An area from x = 300 to 599 touches columns 1 (from 256) and 2 (from 512); column 3
        // starts at 768 and ends the loop.
        const int firstColumn = area.left() / kTileSide;
        const int firstRow = area.top() / kTileSide;
        for (int row = firstRow; row * kTileSide <= area.bottom(); ++row) {
            for (int column = firstColumn; column * kTileSide <= area.right(); ++column) {
                const QRect tile = QRect(column * kTileSide, row * kTileSide, kTileSide, kTileSide) & area;
                // The mask has one value throughout a tile, so the first pixel inside the area
                // speaks for all of it.
                if (*VIPS_REGION_ADDR(maskRegion, tile.left(), tile.top()) != 0) {
                    patch.ready += tile;
                }
            }
        }
        source = render.image.get();
    } else {
        patch.ready = area;
    }
    // Prepared even when no tile is ready, because reading the sink's image is what asks for the
    // missing ones.
    patch.region_.reset(vips_region_new(source));
    if (vips_region_prepare(patch.region_.get(), &rect) != 0) {
        vips_error_clear();
        patch.ready = QRegion();
        return patch;
    }
    const auto* first =
        reinterpret_cast<const uchar*>(VIPS_REGION_ADDR(patch.region_.get(), area.left(), area.top()));
    // The picture borrows the region's memory, so it is good only while the patch holds region_.
    // Rows lie LSKIP bytes apart, which may be more than the area's width times four.
    patch.pixels = QImage(first, area.width(), area.height(),
                          qsizetype(VIPS_REGION_LSKIP(patch.region_.get())), QImage::Format_RGBA8888);
    return patch;
}

// Writes the sharpest level from the pyramid rather than from colour_, so the writer gets the
// file's own bands, depth and profile instead of the screen's sRGB.
void TileSource::saveAs(const QString& path) const {
    VipsRef image = turned(pyramid_.level(0));
    VipsImage* out = nullptr;
    // Without a turn the image is still the pyramid's own; the copy lets its metadata be changed.
    image = step(vips_copy(image.get(), &out, nullptr), out);
    // True when a turn was applied now or on opening. A file stored with orientation 6 and turned
    // back left has no turn left, yet the tag must go. With neither, the tag stays with the pixels
    // it describes.
    if (turn_.quarterTurns != storedOrientation_.quarterTurns ||
        turn_.mirrored != storedOrientation_.mirrored || storedOrientation_.quarterTurns != 0 ||
        storedOrientation_.mirrored) {
        // The turn is in the pixels now; a stored orientation would turn them again.
        vips_image_remove(image.get(), VIPS_META_ORIENTATION);
    }
    const QFileInfo target(path);
    const QByteArray name = QFile::encodeName(path);
    if (vips_foreign_find_save(name.constData()) == nullptr) {
        vips_error_clear();
        throw core::UserError(
            Texts::tr("Pictures this large cannot be saved as %1 files; choose JPEG, PNG, TIFF or WebP.")
                .arg(target.suffix().toUpper()));
    }
    // Beside the target, keeping its extension (libvips chooses the writer by it), then renamed.
    const QString part = target.dir().filePath(
        QStringLiteral(".%1-%2").arg(QUuid::createUuid().toString(QUuid::WithoutBraces), target.fileName()));
    const QByteArray partName = QFile::encodeName(part);
    if (vips_image_write_to_file(image.get(), partName.constData(), nullptr) != 0) {
        QFile::remove(part);
        throw core::UserError(
            Texts::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), takeVipsError()));
    }
    // The target is untouched until here: a failed write leaves the old file, and the target may
    // be the very file the levels are still reading.
    if (std::rename(partName.constData(), name.constData()) != 0) {
        QFile::remove(part);
        throw core::UserError(Texts::tr("Cannot write %1").arg(QDir::toNativeSeparators(path)));
    }
}

// Computes a whole reduced picture on the calling thread. For 10000 × 8000 within 2000 × 2000 the
// scale is 0.2, levelFor gives level 2 (0.25), and resizing by 0.8 makes it 2000 wide.
QImage TileSource::rendered(QSize within) const {
    const QSize whole = size();
    const double scale =
        std::min({1.0, double(within.width()) / whole.width(), double(within.height()) / whole.height()});
    const int level = levelFor(scale);
    VipsRef image = shareVips(shown_.at(std::size_t(level)).get());
    const double rest = scale / levelScale(level);
    VipsImage* out = nullptr;
    // levelFor may choose a slightly coarser level, making this more than 1; the level is then
    // returned as it is, a little smaller than `within`.
    if (rest < 0.999) {
        image = step(vips_resize(image.get(), &out, rest, nullptr), out);
    }
    std::size_t length = 0;
    void* memory = vips_image_write_to_memory(image.get(), &length);
    if (memory == nullptr) {
        throw DecodeError(Texts::tr("Cannot render the picture: %1").arg(takeVipsError()));
    }
    QImage result = QImage(static_cast<const uchar*>(memory), image->Xsize, image->Ysize,
                           qsizetype(image->Xsize) * 4, QImage::Format_RGBA8888)
                        .convertToFormat(QImage::Format_ARGB32);
    g_free(memory);
    return result;
}

} // namespace lumeno::imaging

namespace lumeno::imaging {

// Only sets up the pipeline; the pixels are computed in TileRender::make. `area` counts in
// full-size pixels as shown, and `size` is the result's size, which may change the proportions.
TileRender TileSource::renderLater(QRect area, QSize size) const {
    const QSize whole = this->size();
    area &= QRect(QPoint(0, 0), whole);
    if (area.isEmpty() || size.isEmpty()) {
        return {};
    }
    const double wanted[] = {double(size.width()) / area.width(), double(size.height()) / area.height()};
    int level = 0;
    // Takes the coarsest level that still has enough pixels both ways, without levelFor's
    // allowance. A 4000 × 4000 area at 1000 × 1000 wants 0.25, so a level at 0.25 passes and one
    // at 0.125 ends the search. Above 1 the full size is enlarged.
    for (int next = 1; next < levelCount(); ++next) {
        const QSize levelPixels = levelSize(next);
        if (double(levelPixels.width()) / whole.width() + 1e-9 < wanted[0] ||
            double(levelPixels.height()) / whole.height() + 1e-9 < wanted[1]) {
            break;
        }
        level = next;
    }
    const QSize levelPixels = levelSize(level);
    const double sx = double(levelPixels.width()) / whole.width();
    const double sy = double(levelPixels.height()) / whole.height();
    // Rounded outwards so that partly covered pixels are included: at a scale of 0.25, columns 101
    // to 200 become 25 up to, not including, 51. QRect's right() is the last column inside, hence
    // the added 1.
    const int left = int(std::floor(area.left() * sx));
    const int top = int(std::floor(area.top() * sy));
    const int right = std::min(levelPixels.width(), int(std::ceil((area.right() + 1) * sx)));
    const int bottom = std::min(levelPixels.height(), int(std::ceil((area.bottom() + 1) * sy)));
    VipsRef image = shareVips(shown_.at(std::size_t(level)).get());
    VipsImage* out = nullptr;
    if (left > 0 || top > 0 || right < levelPixels.width() || bottom < levelPixels.height()) {
        image = step(vips_crop(image.get(), &out, left, top, right - left, bottom - top, nullptr), out);
    }
    // Measured on the cropped image, so what the outward rounding added is scaled into `size` as
    // well.
    const double hscale = double(size.width()) / image->Xsize;
    const double vscale = double(size.height()) / image->Ysize;
    if (std::abs(hscale - 1.0) > 1e-6 || std::abs(vscale - 1.0) > 1e-6) {
        image = step(vips_resize(image.get(), &out, hscale, "vscale", vscale, nullptr), out);
    }
    // An image of the render's own, so cancelling it stops only this render.
    image = step(vips_copy(image.get(), &out, nullptr), out);
    return TileRender(std::move(image));
}

} // namespace lumeno::imaging
