#include "TilePyramid.h"

#include "DecodeCancel.h"
#include "DecodeError.h"
#include "IndexedJpegLevel.h"
#include "JpegIndex.h"
#include "LineReducer.h"
#include "VipsHeaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <atomic>
#include <cstring>
#include <thread>

namespace lumeno::imaging {

// The index of a JPEG being built beside the pyramid; stopped and joined when it is dropped.
struct TilePyramid::IndexJob {
    std::atomic<bool> stop{false};
    std::shared_ptr<const JpegIndex> index;
    std::thread thread;
    ~IndexJob() {
        stop = true;
        if (thread.joinable()) {
            thread.join();
        }
    }
};

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::TilePyramid)
};

QString cannotRead(const QString& path) {
    return Texts::tr("Cannot read %1").arg(QDir::toNativeSeparators(path));
}

VipsRef openJpegShrink(const QString& path, int shrink) {
    const QByteArray name = QFile::encodeName(path);
    return checkedVips(
        0,
        vips_image_new_from_file(name.constData(), "access", VIPS_ACCESS_RANDOM, "shrink", shrink, nullptr),
        cannotRead(path));
}

VipsRef openTiffPart(const QString& path, const char* option, int index) {
    const QByteArray name = QFile::encodeName(path);
    return VipsRef(
        vips_image_new_from_file(name.constData(), "access", VIPS_ACCESS_RANDOM, option, index, nullptr));
}

// Whether `next` is `previous` halved, as a pyramid's next level is (either rounding).
bool isHalf(const VipsImage* previous, const VipsImage* next) {
    const auto half = [](int whole, int part) { return part == whole / 2 || part == (whole + 1) / 2; };
    return half(previous->Xsize, next->Xsize) && half(previous->Ysize, next->Ysize) &&
           previous->Bands == next->Bands;
}

// The reduced pages (or sub-images) of a TIFF that halve the level above them, in order.
void addTiffLevels(std::vector<VipsRef>& levels, const QString& path) {
    int subImages = 0;
    if (vips_image_get_typeof(levels.front().get(), "n-subifds") != 0) {
        vips_image_get_int(levels.front().get(), "n-subifds", &subImages);
    }
    const bool bySubImage = subImages > 0;
    const int parts = bySubImage ? subImages : vips_image_get_n_pages(levels.front().get());
    for (int part = bySubImage ? 0 : 1; part < parts; ++part) {
        VipsRef next = openTiffPart(path, bySubImage ? "subifd" : "page", part);
        if (next == nullptr || !isHalf(levels.back().get(), next.get())) {
            vips_error_clear();
            break;
        }
        levels.push_back(std::move(next));
    }
}

// The size of level `index` of a picture of `top`, as the shrunk levels are made.
QSize levelSizeFor(QSize top, int index) {
    const double factor = double(1 << index);
    return {std::max(1, int(top.width() / factor)), std::max(1, int(top.height() / factor))};
}

// The index of the overview level in a pyramid over `top`.
int overviewIndexFor(QSize top) {
    int index = 0;
    for (QSize size = top; std::max(size.width(), size.height()) > kOverviewSide && index < 30;) {
        size = levelSizeFor(top, ++index);
    }
    return index;
}

// What the pass hands its strips to: the copy being written and the overview being averaged.
struct CopyPass {
    VipsImage* copy = nullptr;
    LineReducer* overview = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    bool cancelled = false;
};

// Called by libvips's disc sink with the source's strips, top to bottom, on one thread.
int writeStrip(VipsRegion* region, VipsRect* area, void* client) {
    auto* pass = static_cast<CopyPass*>(client);
    if (pass->cancel != nullptr && pass->cancel->load(std::memory_order_relaxed)) {
        pass->cancelled = true;
        return -1;
    }
    for (int y = area->top; y < VIPS_RECT_BOTTOM(area); ++y) {
        VipsPel* line = VIPS_REGION_ADDR(region, area->left, y);
        if (vips_image_write_line(pass->copy, y, line) != 0) {
            return -1;
        }
        if (pass->overview != nullptr) {
            pass->overview->addLine(y, line);
        }
    }
    return 0;
}

// An image whose lines, written in order, go to the file `name` in libvips's format.
VipsRef imageWritingTo(const QByteArray& name) {
    VipsRef image(VIPS_IMAGE(g_object_new(VIPS_TYPE_IMAGE, nullptr)));
    g_object_set(image.get(), "filename", name.constData(), "mode", "w", nullptr);
    if (vips_object_build(VIPS_OBJECT(image.get())) != 0) {
        return nullptr;
    }
    return image;
}

// One sequential pass of the whole file into libvips's own uncompressed format, which is read
// back mapped into memory (any place of it at once, lossless); the same pass averages the lines
// down to the overview level (returned, null when there is none to make). Throws
// DecodeCancelled when the decode on this thread is no longer wanted (the caller's ScratchFile
// removes what was written).
VipsRef writeScratchCopy(const QString& path, const QString& scratch) {
    const QByteArray name = QFile::encodeName(path);
    VipsRef source = checkedVips(0,
                                 vips_image_new_from_file(name.constData(), "access", VIPS_ACCESS_SEQUENTIAL,
                                                          "fail_on", VIPS_FAIL_ON_ERROR, nullptr),
                                 cannotRead(path));
    const QSize whole(source->Xsize, source->Ysize);
    const int overviewIndex = overviewIndexFor(whole);
    std::unique_ptr<LineReducer> overview;
    if (overviewIndex > 0) {
        overview = LineReducer::make(source.get(), levelSizeFor(whole, overviewIndex));
    }
    const QByteArray target = QFile::encodeName(scratch);
    VipsRef copy = imageWritingTo(target);
    CopyPass pass{copy.get(), overview.get(), decodeCancelFlag()};
    int status = copy == nullptr
                     ? -1
                     : vips_image_pipelinev(copy.get(), VIPS_DEMAND_STYLE_THINSTRIP, source.get(), nullptr);
    if (status == 0) {
        // The loader marks its image as read once from the top; the copy is read anywhere, and
        // with the mark libvips's shrinks would read it from the top to reach its middle.
        vips_image_remove(copy.get(), VIPS_META_SEQUENTIAL);
        status = vips_sink_disc(source.get(), &writeStrip, &pass);
    }
    copy.reset();
    if (status != 0) {
        if (pass.cancelled) {
            vips_error_clear();
            throw DecodeCancelled();
        }
        checkedVips(status, nullptr, cannotRead(path));
    }
    return overview != nullptr ? overview->image() : nullptr;
}

} // namespace

QSize storedPictureSize(const QString& path) {
    startVips();
    const QByteArray name = QFile::encodeName(path);
    if (vips_foreign_find_load(name.constData()) == nullptr) {
        vips_error_clear();
        return {};
    }
    const VipsRef header(vips_image_new_from_file(name.constData(), nullptr));
    if (header == nullptr) {
        vips_error_clear();
        return {};
    }
    return {header->Xsize, header->Ysize};
}

bool tilesMakeFirstPaint(const QString& path) {
    startVips();
    const QByteArray name = QFile::encodeName(path);
    const char* loader = vips_foreign_find_load(name.constData());
    if (loader == nullptr) {
        vips_error_clear();
        return false;
    }
    if (std::strstr(loader, "Jpeg") != nullptr) {
        return false; // its 1/8 decode is quick
    }
    if (std::strstr(loader, "Tiff") == nullptr) {
        return true; // copied to scratch
    }
    // The pages' headers alone, as the pyramid finds them.
    std::vector<VipsRef> levels;
    levels.push_back(openTiffPart(path, "page", 0));
    if (levels.front() == nullptr) {
        vips_error_clear();
        return false;
    }
    addTiffLevels(levels, path);
    const VipsImage* smallest = levels.back().get();
    return std::max(smallest->Xsize, smallest->Ysize) > kOverviewSide;
}

TilePyramid TilePyramid::open(const QString& path, const QString& scratchFolder) {
    startVips();
    const QByteArray name = QFile::encodeName(path);
    const char* loader = vips_foreign_find_load(name.constData());
    if (loader == nullptr) {
        vips_error_clear();
        throw DecodeError(
            Texts::tr("%1 is not a picture that can be read in parts").arg(QDir::toNativeSeparators(path)));
    }
    TilePyramid pyramid;
    if (std::strstr(loader, "Jpeg") != nullptr) {
        pyramid.kind_ = PyramidKind::JpegShrink;
        pyramid.levels_.push_back(openJpegShrink(path, 1));
        for (int shrink = 2; shrink <= 8; shrink *= 2) {
            pyramid.levels_.push_back(openJpegShrink(path, shrink));
        }
        pyramid.indexJob_ = std::make_unique<IndexJob>();
        IndexJob* job = pyramid.indexJob_.get();
        job->thread = std::thread([job, path] { job->index = JpegIndex::build(path, job->stop); });
    } else if (std::strstr(loader, "Tiff") != nullptr) {
        pyramid.kind_ = PyramidKind::TiffPages;
        pyramid.levels_.push_back(checkedVips(0, openTiffPart(path, "page", 0).release(), cannotRead(path)));
        addTiffLevels(pyramid.levels_, path);
    } else {
        pyramid.kind_ = PyramidKind::ScratchCopy;
        // Copies left by a run that ended without its destructors go before another is written.
        sweepScratchFolder(scratchFolder);
        if (!QDir().mkpath(scratchFolder)) {
            throw DecodeError(
                Texts::tr("Cannot make the folder %1").arg(QDir::toNativeSeparators(scratchFolder)));
        }
        pyramid.scratch_ = ScratchFile::create(scratchFolder);
        if (pyramid.scratch_.isNull()) {
            throw DecodeError(
                Texts::tr("Cannot write a scratch file in %1").arg(QDir::toNativeSeparators(scratchFolder)));
        }
        VipsRef overview = writeScratchCopy(path, pyramid.scratch_.path());
        const QByteArray copy = QFile::encodeName(pyramid.scratch_.path());
        pyramid.levels_.push_back(
            checkedVips(0, vips_image_new_from_file(copy.constData(), nullptr), cannotRead(path)));
        pyramid.stored_ = 1;
        if (overview != nullptr) {
            pyramid.whole_ = overviewIndexFor(pyramid.size());
        }
        pyramid.addShrunkLevels(std::move(overview));
        return pyramid;
    }
    pyramid.stored_ = int(pyramid.levels_.size());
    pyramid.addShrunkLevels(nullptr);
    return pyramid;
}

void TilePyramid::finishIndex() {
    if (indexJob_ == nullptr) {
        return;
    }
    indexJob_->thread.join();
    const std::shared_ptr<const JpegIndex> index = std::move(indexJob_->index);
    indexJob_.reset();
    if (index == nullptr || kind_ != PyramidKind::JpegShrink) {
        return;
    }
    std::vector<VipsRef> indexed;
    try {
        for (int level = 0; level < stored_; ++level) {
            indexed.push_back(indexedJpegLevel(index, level, levels_.at(std::size_t(level)).get()));
        }
    } catch (const DecodeError&) {
        return; // libvips's levels stay
    }
    levels_.resize(std::size_t(stored_));
    for (int level = 0; level < stored_; ++level) {
        levels_[std::size_t(level)] = std::move(indexed[std::size_t(level)]);
    }
    indexed_ = true;
    addShrunkLevels(nullptr);
}

void TilePyramid::addShrunkLevels(VipsRef whole) {
    // Each missing level shrinks the sharpest stored level that is coarse enough once, so no
    // chain of halvings stands between a tile and the file; below a level held whole, that one
    // is shrunk instead.
    const QSize top = size();
    for (;;) {
        const VipsImage* last = levels_.back().get();
        if (std::max(last->Xsize, last->Ysize) <= kSmallestLevelSide) {
            return;
        }
        const int index = int(levels_.size());
        if (index == whole_) {
            levels_.push_back(std::move(whole));
            continue;
        }
        const QSize wanted = levelSizeFor(top, index);
        const int width = wanted.width();
        const int height = wanted.height();
        VipsImage* from = levels_.at(std::size_t(whole_ >= 0 && index > whole_ ? whole_ : stored_ - 1)).get();
        VipsImage* shrunk = nullptr;
        const int status =
            vips_shrink(from, &shrunk, double(from->Xsize) / width, double(from->Ysize) / height, nullptr);
        levels_.push_back(checkedVips(status, shrunk, Texts::tr("Cannot reduce the picture")));
    }
}

QSize TilePyramid::levelSize(int index) const {
    const VipsImage* image = level(index);
    return {image->Xsize, image->Ysize};
}

TilePyramid::TilePyramid() = default;

TilePyramid::TilePyramid(TilePyramid&& other) noexcept
    : levels_(std::move(other.levels_)), stored_(other.stored_), whole_(other.whole_), kind_(other.kind_),
      scratch_(std::move(other.scratch_)), indexJob_(std::move(other.indexJob_)), indexed_(other.indexed_) {}

TilePyramid& TilePyramid::operator=(TilePyramid&& other) noexcept {
    if (this != &other) {
        levels_ = std::move(other.levels_);
        stored_ = other.stored_;
        whole_ = other.whole_;
        kind_ = other.kind_;
        // The old levels are gone, so its copy goes now.
        scratch_ = std::move(other.scratch_);
        indexJob_ = std::move(other.indexJob_);
        indexed_ = other.indexed_;
    }
    return *this;
}

TilePyramid::~TilePyramid() {
    indexJob_.reset();
    levels_.clear();
    // Open views of the file are gone with the levels; the name goes now (the space with the
    // last tile reader still reading, if any).
    scratch_ = ScratchFile();
}

} // namespace lumeno::imaging
