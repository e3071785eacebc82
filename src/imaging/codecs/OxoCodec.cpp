// PhoXo layered documents (.oXo), as LazPaint writes and reads them. All numbers are
// little-endian 32-bit.
//
//   "oXo "            magic
//   u32 version       1 (LazPaint refuses others)
//   then blocks of    u32 type, u32 size, `size` bytes — unknown types are skipped by size:
//   type 1   canvas   u32 width, u32 height
//   type 2   layer    u32 visible (1 shows the layer; 0, and any other value, hides it)
//                     u32 unused (always 0; changing it changes nothing)
//                     u32 opacity in percent (0..100; 50 % is alpha 128)
//                     BITMAPINFOHEADER: u32 40, i32 width, i32 height (> 0, rows bottom-up),
//                       u16 planes 1, u16 bits 32, u32 compression 0, then five zero fields
//                     12 zero bytes
//                     width × height pixels B, G, R, A (straight alpha), bottom row first
//                     i32 x, i32 y of the layer's top-left corner on the canvas (may be
//                       negative; layers may be smaller or larger than the canvas)
//   type 5   name     the previous layer's name in UTF-16LE, no terminator
//   type 128 blend    the previous layer's blend mode in UTF-16LE ("Multiply", "Screen",
//                     "LinearAdd", …); absent for normal layers
//   type 255 end      size 0 (a file may also just stop after its last block)
//
// Layers are listed bottom first.
#include "OxoCodec.h"

#include "ByteCursor.h"
#include "LayerBlend.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::OxoCodec)
};

constexpr char kFormat[] = "OXO";

enum BlockType : std::uint32_t {
    kCanvasBlock = 1,
    kLayerBlock = 2,
    kNameBlock = 5,
    kBlendBlock = 128,
    kEndBlock = 255,
};

// Layer header (12), bitmap header (40), padding (12).
constexpr std::int64_t kLayerPixelsAt = 64;
constexpr std::int64_t kLayerOffsetBytes = 8;

[[noreturn]] void damaged(const QString& why) {
    throw DecodeError(Texts::tr("OXO: %1").arg(why));
}

struct Layer {
    qsizetype pixels = 0; // offset of the bottom row in the file
    int width = 0, height = 0;
    QPoint offset;
    bool visible = true;
    double opacity = 1.0;
    LayerBlend blend = LayerBlend::Normal;
};

std::int32_t signed32(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}

Layer readLayer(const QByteArray& data, qsizetype start, std::int64_t size) {
    if (size < kLayerPixelsAt) {
        damaged(Texts::tr("a layer block is too short."));
    }
    ByteCursor in(data, kFormat);
    in.seek(start);
    Layer layer;
    layer.visible = in.le32() == 1;
    in.skip(4);
    const std::uint32_t percent = std::min<std::uint32_t>(in.le32(), 100);
    // Alpha is kept in bytes: 50 % is 128.
    const std::uint32_t alpha = (percent * 255 + 50) / 100;
    layer.opacity = static_cast<double>(alpha) / 255;
    in.skip(4); // header size
    const std::int64_t width = signed32(in.le32());
    const std::int64_t height = signed32(in.le32());
    in.skip(2); // planes
    const std::uint16_t bits = in.le16();
    const std::uint32_t compression = in.le32();
    if (bits != 32 || compression != 0) {
        damaged(Texts::tr("a layer is not a plain 32-bit bitmap."));
    }
    checkPictureSize(width, height, kFormat);
    const std::int64_t pixelBytes = width * height * 4;
    requireBytes(size, kLayerPixelsAt + pixelBytes + kLayerOffsetBytes, kFormat);
    layer.width = static_cast<int>(width);
    layer.height = static_cast<int>(height);
    layer.pixels = start + static_cast<qsizetype>(kLayerPixelsAt);
    in.seek(start + kLayerPixelsAt + pixelBytes);
    const std::int32_t x = signed32(in.le32());
    const std::int32_t y = signed32(in.le32());
    layer.offset = QPoint(x, y);
    return layer;
}

QString utf16(const QByteArray& data, qsizetype start, std::int64_t size) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData() + start),
                              static_cast<qsizetype>(size / 2));
}

QImage layerPicture(const QByteArray& data, const Layer& layer) {
    QImage picture = allocatePicture(layer.width, layer.height, kFormat);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData() + layer.pixels);
    const qsizetype stride = static_cast<qsizetype>(layer.width) * 4;
    for (int row = 0; row < layer.height; ++row) {
        const unsigned char* p = bytes + stride * (layer.height - 1 - row);
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
        for (int x = 0; x < layer.width; ++x, p += 4) {
            line[x] = qRgba(p[2], p[1], p[0], p[3]);
        }
    }
    return picture;
}

} // namespace

bool looksLikeOxo(const QByteArray& head) {
    return head.startsWith("oXo ");
}

QImage decodeOxo(const QByteArray& data) {
    if (!looksLikeOxo(data)) {
        damaged(Texts::tr("not a PhoXo document."));
    }
    ByteCursor in(data, kFormat);
    in.skip(4);
    if (in.le32() != 1) {
        damaged(Texts::tr("unknown version."));
    }
    std::optional<QSize> canvasSize;
    std::vector<Layer> layers; // bottom first
    while (!in.atEnd()) {
        const std::uint32_t type = in.le32();
        const std::int64_t size = in.le32();
        const qsizetype start = in.pos();
        if (size > in.remaining()) {
            in.truncated();
        }
        if (type == kEndBlock) {
            break;
        }
        switch (type) {
        case kCanvasBlock: {
            if (size < 8) {
                damaged(Texts::tr("the canvas block is too short."));
            }
            const std::int64_t width = in.le32();
            const std::int64_t height = in.le32();
            checkPictureSize(width, height, kFormat);
            canvasSize = QSize(static_cast<int>(width), static_cast<int>(height));
            break;
        }
        case kLayerBlock:
            layers.push_back(readLayer(data, start, size));
            break;
        case kBlendBlock:
            if (!layers.empty()) {
                layers.back().blend = layerBlendFromName(utf16(data, start, size));
            }
            break;
        default: // names and blocks we have no use for
            break;
        }
        in.seek(start + size);
    }
    if (!canvasSize) {
        damaged(Texts::tr("the document has no canvas size."));
    }
    QImage canvas = allocatePicture(canvasSize->width(), canvasSize->height(), kFormat);
    canvas.fill(Qt::transparent);
    // All layers together may hold a few canvases' worth of pixels, not thousands.
    std::int64_t layerPixels = 0;
    const std::int64_t maxLayerPixels =
        std::max<std::int64_t>(pixelBudget(), 4 * std::int64_t(canvas.width()) * canvas.height());
    for (const Layer& layer : layers) {
        const bool onCanvas = std::int64_t(layer.offset.x()) + layer.width > 0 &&
                              std::int64_t(layer.offset.y()) + layer.height > 0 &&
                              layer.offset.x() < canvas.width() && layer.offset.y() < canvas.height();
        if (!layer.visible || layer.opacity <= 0 || !onCanvas) {
            continue;
        }
        layerPixels += std::int64_t(layer.width) * layer.height;
        if (layerPixels > maxLayerPixels) {
            damaged(Texts::tr("the layers hold far more pixels than the picture."));
        }
        blendLayer(canvas, layerPicture(data, layer), layer.offset, layer.opacity, layer.blend);
    }
    return canvas;
}

} // namespace lumeno::imaging::codecs
