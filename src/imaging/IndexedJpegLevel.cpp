/*
 * Makes a libvips image that holds no pixels of its own and computes them when asked.
 * indexedJpegLevel() copies the header of `like` and attaches a LevelSource. libvips then calls
 * generateRegion() for each region it needs, which decodes just that rectangle from the index, and
 * freeSource() lets go of the source when the image closes.
 */
#include "IndexedJpegLevel.h"

#include "DecodeError.h"
#include "JpegRegion.h"
#include "VipsHeaders.h"

#include <QCoreApplication>

namespace lumeno::imaging {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::IndexedJpegLevel)
};

// What each region's decode reads: shared, never written once made.
struct LevelSource {
    std::shared_ptr<const JpegIndex> index;
    int shrinkLog2 = 0;
    VipsImage* like = nullptr; // referenced, so the header's source outlives the image
};

void freeSource(VipsImage* /*image*/, void* data) {
    auto* source = static_cast<LevelSource*>(data);
    if (source->like != nullptr) {
        g_object_unref(source->like);
    }
    delete source;
}

// Decodes straight into the region's own memory, stepping from row to row by its line skip.
// Exceptions must not pass through libvips's C frames, so they become a libvips error text and -1.
int generateRegion(VipsRegion* out, void* /*sequence*/, void* a, void* /*b*/, gboolean* /*stop*/) {
    const auto* source = static_cast<const LevelSource*>(a);
    const VipsRect& rect = out->valid;
    try {
        decodeJpegRegion(*source->index, source->shrinkLog2,
                         QRect(rect.left, rect.top, rect.width, rect.height),
                         reinterpret_cast<std::uint8_t*>(VIPS_REGION_ADDR(out, rect.left, rect.top)),
                         std::size_t(VIPS_REGION_LSKIP(out)));
    } catch (const std::exception& error) {
        vips_error("jpegindex", "%s", error.what());
        return -1;
    }
    return 0;
}

} // namespace

VipsRef indexedJpegLevel(const std::shared_ptr<const JpegIndex>& index, int shrinkLog2, VipsImage* like) {
    const QSize size = jpegLevelSize(*index, shrinkLog2);
    // generateRegion() writes interleaved 8-bit samples at the index's size and component count,
    // so a header that promised anything else would misdescribe the memory it fills.
    if (like->Xsize != size.width() || like->Ysize != size.height() ||
        like->Bands != index->componentCount() || like->BandFmt != VIPS_FORMAT_UCHAR ||
        like->Coding != VIPS_CODING_NONE) {
        throw DecodeError(Texts::tr("The picture cannot be read in parts"));
    }
    VipsRef image(vips_image_new());
    if (vips_image_pipelinev(image.get(), VIPS_DEMAND_STYLE_SMALLTILE, like, nullptr) != 0) {
        throw DecodeError(Texts::tr("The picture cannot be read in parts: %1").arg(takeVipsError()));
    }
    auto* source = new LevelSource{index, shrinkLog2, like};
    g_object_ref(like);
    // Connected before vips_image_generate(), so that when that call fails, the throw releases
    // `image` and its closing still frees the source and the reference to `like`.
    g_signal_connect(image.get(), "close", G_CALLBACK(freeSource), source);
    if (vips_image_generate(image.get(), nullptr, generateRegion, nullptr, source, nullptr) != 0) {
        throw DecodeError(Texts::tr("The picture cannot be read in parts: %1").arg(takeVipsError()));
    }
    return image;
}

} // namespace lumeno::imaging
