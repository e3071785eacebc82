#include "TilePyramid.h"

#include "DecodeError.h"
#include "IndexedJpegLevel.h"
#include "JpegIndex.h"
#include "VipsHeaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>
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

// One sequential pass of the whole file into libvips's own uncompressed format, which is read
// back mapped into memory: any place of it at once, lossless.
void writeScratchCopy(const QString& path, const QString& scratch) {
    const QByteArray name = QFile::encodeName(path);
    VipsRef source = checkedVips(0,
                                 vips_image_new_from_file(name.constData(), "access", VIPS_ACCESS_SEQUENTIAL,
                                                          "fail_on", VIPS_FAIL_ON_ERROR, nullptr),
                                 cannotRead(path));
    const QByteArray target = QFile::encodeName(scratch);
    const int status = vips_image_write_to_file(source.get(), target.constData(), nullptr);
    if (status != 0) {
        QFile::remove(scratch);
        checkedVips(status, nullptr, cannotRead(path));
    }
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
        if (!QDir().mkpath(scratchFolder)) {
            throw DecodeError(
                Texts::tr("Cannot make the folder %1").arg(QDir::toNativeSeparators(scratchFolder)));
        }
        pyramid.scratchFile_ =
            QDir(scratchFolder)
                .filePath(
                    QStringLiteral("Tiles-%1.v").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        writeScratchCopy(path, pyramid.scratchFile_);
        const QByteArray copy = QFile::encodeName(pyramid.scratchFile_);
        pyramid.levels_.push_back(
            checkedVips(0, vips_image_new_from_file(copy.constData(), nullptr), cannotRead(path)));
    }
    pyramid.stored_ = int(pyramid.levels_.size());
    pyramid.addShrunkLevels();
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
    addShrunkLevels();
}

void TilePyramid::addShrunkLevels() {
    // Each missing level shrinks the sharpest stored level that is coarse enough once, so no
    // chain of halvings stands between a tile and the file.
    const VipsImage* top = levels_.front().get();
    for (;;) {
        const VipsImage* last = levels_.back().get();
        if (std::max(last->Xsize, last->Ysize) <= kSmallestLevelSide) {
            return;
        }
        const int index = int(levels_.size());
        const double factor = double(1 << index);
        const int width = std::max(1, int(top->Xsize / factor));
        const int height = std::max(1, int(top->Ysize / factor));
        VipsImage* from = levels_.at(std::size_t(stored_ - 1)).get();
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
    : levels_(std::move(other.levels_)), stored_(other.stored_), kind_(other.kind_),
      scratchFile_(std::move(other.scratchFile_)), indexJob_(std::move(other.indexJob_)),
      indexed_(other.indexed_) {
    other.scratchFile_.clear();
}

TilePyramid& TilePyramid::operator=(TilePyramid&& other) noexcept {
    if (this != &other) {
        levels_ = std::move(other.levels_);
        stored_ = other.stored_;
        kind_ = other.kind_;
        if (!scratchFile_.isEmpty()) {
            QFile::remove(scratchFile_);
        }
        scratchFile_ = std::move(other.scratchFile_);
        other.scratchFile_.clear();
        indexJob_ = std::move(other.indexJob_);
        indexed_ = other.indexed_;
    }
    return *this;
}

TilePyramid::~TilePyramid() {
    indexJob_.reset();
    levels_.clear();
    if (!scratchFile_.isEmpty()) {
        // Open views of the file are gone with the levels; the name goes now (the space with
        // the last tile reader still reading, if any).
        QFile::remove(scratchFile_);
    }
}

} // namespace lumeno::imaging
