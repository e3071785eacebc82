/*
 * Turns a Paint.NET document into one flattened picture. decodePdn skips the header, unpacks the
 * rest if it is gzip-compressed, and has NrbfGraph parse the serialized objects. documentLayers
 * then reads the layer settings and finds the memory block behind each layer that shows. The pixel
 * data of deferred blocks follows the objects in the same stream, so BlockStore must read it right
 * after the graph is parsed and before any layer asks for its bytes. Last, the layers are
 * composited in list order onto a transparent canvas. Damage found on the way is raised as a
 * DecodeError through damaged().
 */
#include "PdnCodec.h"

#include "ByteCursor.h"
#include "NrbfReader.h"
#include "PdnBlend.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <zlib.h>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::PdnCodec)
};

constexpr const char* kFormat = "Paint.NET";
// Bounds the layer count a file may claim, before the layers are read.
constexpr int kMaxLayers = 1000;
// Deflate cannot unpack one byte to more than 1032.
constexpr std::int64_t kMaxDeflateRatio = 1032;
// Bounds the walk from a block to its parents, which also ends it when blocks name each other as
// parents.
constexpr int kMaxBlockNesting = 8;

[[noreturn]] void damaged(const QString& why) {
    // The context named in full: lupdate takes a function returning a std:: type for one of std's.
    throw DecodeError(QCoreApplication::translate("lumeno::imaging::PdnCodec", "Paint.NET: %1").arg(why));
}

// Class names are matched without their namespace, so documents from renamed assemblies load.
bool isClass(const NrbfObject* object, QLatin1String name) {
    // Null gives false, so the result of a graph lookup can be passed without a check of its own.
    if (!object || object->kind != NrbfObject::Kind::Class) {
        return false;
    }
    const QString full = object->className();
    if (!full.endsWith(name)) {
        return false;
    }
    // The name must be the whole last part. In "PaintDotNet.Document" the character before
    // "Document" is the dot at index 11; "MyDocument" fails, and a bare "Document" gives -1 and
    // passes. A plus sign separates nested classes.
    const qsizetype before = full.size() - name.size() - 1;
    return before < 0 || full[before] == u'.' || full[before] == u'+';
}

// The member of that name, or else an inherited one ("Layer+width" for "width").
const NrbfValue* memberOf(const NrbfObject* object, QStringView name) {
    // Null in gives null out, so lookups can be chained and only the last result checked.
    if (!object) {
        return nullptr;
    }
    if (const NrbfValue* exact = object->member(name)) {
        return exact;
    }
    if (!object->shape) {
        return nullptr;
    }
    const auto& names = object->shape->memberNames;
    // Stops at the shorter of the two lists, as a name without a value has nothing to point to.
    for (std::size_t i = 0; i < names.size() && i < object->values.size(); ++i) {
        const QString& n = names[i];
        // The plus sign must stand right before the name: "Layer+width" matches "width", but
        // "Layer+maxwidth" does not. The first match wins.
        if (n.size() > name.size() && n.endsWith(name) && n[n.size() - name.size() - 1] == u'+') {
            return &object->values[i];
        }
    }
    return nullptr;
}

// For members the picture cannot be built without: a missing one ends the decoding, while optional
// members get a default at the place they are read.
std::int64_t requiredInteger(const NrbfObject* object, QStringView name) {
    const auto v = NrbfGraph::integer(memberOf(object, name));
    if (!v) {
        // The context named in full: lupdate takes a function returning a std:: type for one of std's.
        damaged(QCoreApplication::translate("lumeno::imaging::PdnCodec", "the member \"%1\" is missing.")
                    .arg(name));
    }
    return *v;
}

// Owns the zlib state, so it is released even when damaged() throws halfway through unpacking.
// Copying is barred because two copies would release the same state.
struct GzipStream {
    z_stream z{};
    GzipStream() {
        // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its
        // own.
        if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
            damaged(Texts::tr("the decompressor cannot start."));
        }
    }
    ~GzipStream() { inflateEnd(&z); }
    GzipStream(const GzipStream&) = delete;
    GzipStream& operator=(const GzipStream&) = delete;
};

// Unpacks a gzip member into exactly `size` bytes at `out`.
void gunzipExactly(const unsigned char* in, std::int64_t inSize, unsigned char* out, std::int64_t size) {
    GzipStream s;
    s.z.next_in = const_cast<unsigned char*>(in);
    s.z.avail_in = static_cast<uInt>(inSize);
    s.z.next_out = out;
    s.z.avail_out = static_cast<uInt>(size);
    // The whole output is at hand, so one call must finish the stream. A chunk that unpacks to
    // more does not reach the stream's end, and one that unpacks to less leaves avail_out above 0;
    // both are refused.
    const int rc = inflate(&s.z, Z_FINISH);
    if (rc != Z_STREAM_END || s.z.avail_out != 0) {
        damaged(Texts::tr("a compressed chunk is damaged or of the wrong size."));
    }
}

// The whole rest of a file that older versions wrote gzip-compressed, up to `limit` bytes.
QByteArray gunzipAll(const unsigned char* in, std::int64_t inSize, std::int64_t limit) {
    GzipStream s;
    s.z.next_in = const_cast<unsigned char*>(in);
    s.z.avail_in = static_cast<uInt>(std::min<std::int64_t>(inSize, std::numeric_limits<uInt>::max()));
    QByteArray out;
    qsizetype used = 0;
    while (true) {
        // The buffer grows only when full, doubling from 64 KiB to 128, 256 and so on up to the
        // limit. Once it can grow no further, the document is refused, so a small file cannot
        // claim memory without bound.
        if (used == out.size()) {
            const std::int64_t grown = std::min<std::int64_t>(
                std::max<std::int64_t>(std::int64_t{64} * 1024, 2 * std::int64_t(out.size())), limit);
            if (grown <= used) {
                damaged(Texts::tr("the document unpacks to too much data."));
            }
            out.resize(static_cast<qsizetype>(grown));
        }
        // Set anew on each pass, since resize may have moved the buffer.
        s.z.next_out = reinterpret_cast<unsigned char*>(out.data()) + used;
        s.z.avail_out =
            static_cast<uInt>(std::min<std::int64_t>(out.size() - used, std::numeric_limits<uInt>::max()));
        const uInt before = s.z.avail_out;
        const int rc = inflate(&s.z, Z_NO_FLUSH);
        used += static_cast<qsizetype>(before - s.z.avail_out);
        if (rc == Z_STREAM_END) {
            break;
        }
        // Input that ends too early lands here as well: zlib reports a buffer error once it can
        // make no progress, so the loop ends.
        if (rc != Z_OK) {
            damaged(Texts::tr("the compressed document is damaged."));
        }
    }
    out.truncate(used);
    return out;
}

// What compositing needs of one layer. A null block marks a layer that adds nothing to the
// picture; otherwise it points into the graph, which must outlive the layer.
struct Layer {
    bool visible = true;
    int opacity = 255;
    PdnBlendMode mode = PdnBlendMode::Normal;
    const NrbfObject* block = nullptr;
    std::int64_t stride = 0;
};

// The pixel bytes of memory blocks: those stored after the object stream, those inside it and
// those that are part of another block.
class BlockStore {
public:
    explicit BlockStore(const NrbfGraph& graph) : graph_(graph) {}

    // The block that owns the bytes of `block`.
    const NrbfObject* owner(const NrbfObject* block) const {
        // Follows parentBlock upwards until a block without a parent is reached. A block that
        // lacks hasParent counts as its own owner.
        for (int depth = 0; depth < kMaxBlockNesting; ++depth) {
            if (!NrbfGraph::boolean(block->member(u"hasParent")).value_or(false)) {
                return block;
            }
            block = graph_.object(block->member(u"parentBlock"));
            if (!isClass(block, QLatin1String("MemoryBlock"))) {
                damaged(Texts::tr("a memory block's parent is missing."));
            }
        }
        damaged(Texts::tr("memory blocks are nested too deeply."));
    }

    // Reads the deferred blocks' data that follows the object stream, keeping the bytes of the
    // `needed` ones, at most `limit` bytes in all.
    void readDeferred(ByteCursor& in, const std::unordered_set<const NrbfObject*>& needed,
                      std::int64_t limit) {
        std::int64_t kept = 0;
        // The stored data follows in the graph's object order and carries no block id. Each
        // deferred block must therefore be read past in turn, even an unneeded one, or the next
        // block would start at the wrong place.
        for (const std::int32_t id : graph_.order()) {
            const NrbfObject* block = graph_.object(id);
            // Blocks with a parent borrow its bytes, and blocks that are not deferred have theirs
            // among the objects, so neither has data here.
            if (!isClass(block, QLatin1String("MemoryBlock")) ||
                NrbfGraph::boolean(block->member(u"hasParent")).value_or(false) ||
                !NrbfGraph::boolean(block->member(u"deferred")).value_or(false)) {
                continue;
            }
            const std::int64_t length = requiredInteger(block, u"length64");
            if (length < 0) {
                damaged(Texts::tr("a memory block has a negative length."));
            }
            const bool keep = needed.count(block) != 0;
            // Subtracting from the limit instead of adding to kept avoids an overflow with a huge
            // length.
            if (keep && length > limit - kept) {
                damaged(Texts::tr("the layers hold far more pixels than the picture."));
            }
            QByteArray bytes = readChunks(in, length, keep);
            if (keep) {
                kept += length;
                deferred_.emplace(block, std::move(bytes));
            }
        }
    }

    // The bytes of `block` and their count.
    std::pair<const unsigned char*, std::int64_t> bytes(const NrbfObject* block, int depth = 0) const {
        if (depth > kMaxBlockNesting) {
            damaged(Texts::tr("memory blocks are nested too deeply."));
        }
        const std::int64_t length = requiredInteger(block, u"length64");
        if (NrbfGraph::boolean(block->member(u"hasParent")).value_or(false)) {
            // The parent's bytes are resolved first, however they are stored, and this block is
            // then a window into them.
            const auto [parent, parentLength] =
                bytes(graph_.object(block->member(u"parentBlock")), depth + 1);
            const std::int64_t offset = requiredInteger(block, u"parentOffset");
            // Written without offset + length, which could overflow. With a parent of 1000 bytes,
            // offset 900 and length 200 fail because only 100 bytes are left.
            if (offset < 0 || length < 0 || offset > parentLength || length > parentLength - offset) {
                damaged(Texts::tr("a memory block lies outside its parent."));
            }
            return {parent + offset, length};
        }
        if (const auto it = deferred_.find(block); it != deferred_.end()) {
            return {reinterpret_cast<const unsigned char*>(it->second.constData()), it->second.size()};
        }
        // A block that was not read as deferred must have a byte array of exactly its length among
        // the objects.
        const NrbfObject* data = graph_.object(block->member(u"pointerData"));
        if (data && data->primitive == NrbfPrimitive::Byte && data->primitiveBytes.size() == length) {
            return {reinterpret_cast<const unsigned char*>(data->primitiveBytes.constData()), length};
        }
        damaged(Texts::tr("a layer's pixels are missing."));
    }

private:
    // One block's chunks: a format byte (0 gzip, 1 raw), the chunk size, then every chunk once in
    // any order, each with its number and size.
    QByteArray readChunks(ByteCursor& in, std::int64_t length, bool keep) {
        const std::uint8_t format = in.u8();
        if (format > 1) {
            damaged(Texts::tr("unknown pixel data format %1.").arg(format));
        }
        const std::int64_t chunkSize = in.be32();
        if (chunkSize == 0 && length > 0) {
            damaged(Texts::tr("a chunk size of zero."));
        }
        // Rounds up: 300000 bytes in chunks of 131072 make 3 chunks. An empty block has none,
        // which also avoids dividing by a chunk size of zero.
        const std::int64_t chunks = length == 0 ? 0 : (length + chunkSize - 1) / chunkSize;
        // Each chunk has an 8-byte head; and the data must be able to hold the block before it is
        // allocated.
        if (chunks > in.remaining() / 8) {
            in.truncated();
        }
        // The chunks are walked twice: first to add up their stored sizes, then, from this
        // position again, to unpack them.
        const qsizetype start = in.pos();
        std::int64_t stored = 0;
        for (std::int64_t i = 0; i < chunks; ++i) {
            in.be32();
            const std::int64_t size = in.be32();
            in.skip(size);
            stored += size;
        }
        // Raw chunks must hold at least the block's length. For gzip, 1000 stored bytes can stand
        // for at most 1032000.
        if (length > (format == 0 ? stored * kMaxDeflateRatio : stored)) {
            damaged(Texts::tr("the pixel data is shorter than its block."));
        }
        in.seek(start);

        QByteArray out;
        if (keep) {
            // May start uninitialized: there are exactly as many passes as chunks, and no number
            // may repeat or be out of range, so each part of the buffer gets written.
            out = QByteArray(static_cast<qsizetype>(length), Qt::Uninitialized);
        }
        std::vector<bool> seen(static_cast<std::size_t>(chunks), false);
        for (std::int64_t i = 0; i < chunks; ++i) {
            const std::int64_t number = in.be32();
            const std::int64_t size = in.be32();
            const unsigned char* data = in.take(size);
            if (number >= chunks) {
                damaged(Texts::tr("the chunk number %1 is out of range.").arg(number));
            }
            if (seen[static_cast<std::size_t>(number)]) {
                damaged(Texts::tr("the chunk %1 comes twice.").arg(number));
            }
            seen[static_cast<std::size_t>(number)] = true;
            const std::int64_t offset = number * chunkSize;
            // The last chunk may be shorter: with 300000 bytes in chunks of 131072, chunk 2 starts
            // at 262144 and holds 37856.
            const std::int64_t expected = std::min(chunkSize, length - offset);
            // For gzip the size is the packed one and says nothing about the result; gunzipExactly
            // checks that instead.
            if (format == 1 && size != expected) {
                damaged(Texts::tr("the chunk %1 has the wrong size.").arg(number));
            }
            // An unneeded block is checked and stepped over but not unpacked, and the result stays
            // empty.
            if (!keep) {
                continue;
            }
            auto* target = reinterpret_cast<unsigned char*>(out.data()) + offset;
            if (format == 1) {
                std::memcpy(target, data, static_cast<std::size_t>(size));
            } else {
                gunzipExactly(data, size, target, expected);
            }
        }
        return out;
    }

    const NrbfGraph& graph_;
    std::unordered_map<const NrbfObject*, QByteArray> deferred_;
};

std::vector<Layer> documentLayers(const NrbfGraph& graph, const NrbfObject* document, std::int64_t width,
                                  std::int64_t height) {
    // The layers sit in a .NET list, whose _items array may have spare slots at its end. The count
    // therefore comes from _size, which must not exceed the array.
    const NrbfObject* list = graph.object(memberOf(document, u"layers"));
    const NrbfObject* items = graph.object(memberOf(list, u"_items"));
    const auto size = NrbfGraph::integer(memberOf(list, u"_size"));
    if (!items || items->kind != NrbfObject::Kind::Array || !size) {
        damaged(Texts::tr("the document has no layer list."));
    }
    if (*size < 0 || *size > static_cast<std::int64_t>(items->values.size()) || *size > kMaxLayers) {
        damaged(Texts::tr("the layer count is out of range."));
    }
    std::vector<Layer> layers;
    for (std::int64_t i = 0; i < *size; ++i) {
        const NrbfObject* object = graph.object(&items->values[static_cast<std::size_t>(i)]);
        if (!object || object->kind != NrbfObject::Kind::Class) {
            damaged(Texts::tr("the layer %1 is missing.").arg(i));
        }
        Layer layer;
        // Two members share the name "properties". The base class's, asked for in full, holds
        // visibility and opacity.
        const NrbfObject* properties = graph.object(memberOf(object, u"Layer+properties"));
        layer.visible = NrbfGraph::boolean(memberOf(properties, u"visible")).value_or(true);
        layer.opacity = static_cast<int>(std::clamp<std::int64_t>(
            NrbfGraph::integer(memberOf(properties, u"opacity")).value_or(255), 0, 255));
        // The layer class's own member holds the blend mode. It is asked for exactly, because
        // memberOf would fall back to "Layer+properties" if it were missing.
        const NrbfObject* bitmapProperties = graph.object(object->member(u"properties"));
        if (const NrbfObject* blend = graph.object(memberOf(bitmapProperties, u"blendOp"))) {
            layer.mode = pdnBlendModeOfClass(blend->className());
        }
        // A layer that cannot show is kept without a block and before its surface is looked at, so
        // missing pixels there do not stop the document from loading.
        if (!layer.visible || layer.opacity == 0) {
            layers.push_back(layer);
            continue;
        }
        const NrbfObject* surface = graph.object(memberOf(object, u"surface"));
        if (!surface) {
            damaged(Texts::tr("the layer %1 has no pixels.").arg(i));
        }
        // pdnCompositeLayer takes no size or offset for a layer, so its rows must match the
        // canvas.
        if (requiredInteger(surface, u"width") != width || requiredInteger(surface, u"height") != height) {
            damaged(Texts::tr("the layer %1 is not the size of the picture.").arg(i));
        }
        layer.stride = requiredInteger(surface, u"stride");
        // A pixel takes 4 bytes, so a width of 100 needs a stride of at least 400; a longer one
        // means padded rows.
        if (layer.stride < 4 * width) {
            damaged(Texts::tr("the layer %1's rows are too short.").arg(i));
        }
        layer.block = graph.object(memberOf(surface, u"scan0"));
        // Checked here because BlockStore uses the block's members without testing it for null.
        if (!isClass(layer.block, QLatin1String("MemoryBlock"))) {
            damaged(Texts::tr("the layer %1 has no pixels.").arg(i));
        }
        layers.push_back(layer);
    }
    return layers;
}

} // namespace

bool looksLikePdn(const QByteArray& head) {
    return head.startsWith("PDN3");
}

QImage decodePdn(const QByteArray& data) {
    ByteCursor file(data, kFormat);
    if (!looksLikePdn(data)) {
        damaged(Texts::tr("not a Paint.NET document."));
    }
    file.skip(4);
    // The header length is 24 bits, lowest byte first: 10 02 00 means 528 bytes.
    std::int64_t headerLength = file.u8();
    headerLength |= file.u8() << 8;
    headerLength |= file.u8() << 16;
    file.skip(headerLength); // XML: the same size and layer count as the objects, and a thumbnail
    // These two bytes tell the forms apart: 00 01 comes before plain objects and is used up here,
    // while 1F 8B is the start of a gzip stream and must be handed to zlib again.
    const std::uint8_t first = file.u8();
    const std::uint8_t second = file.u8();
    QByteArray unpacked;
    const bool compressed = first == 0x1F && second == 0x8B;
    if (compressed) {
        // Older documents: the rest of the file is one gzip stream, the gzip header included.
        file.skip(-2);
        // Leaves 64 MiB for the objects themselves on top of the share for pixels.
        const std::int64_t limit = 4 * pixelBudget() + (64 << 20);
        const std::int64_t packedSize = file.remaining();
        unpacked = gunzipAll(file.take(packedSize), packedSize, limit);
    } else if (first != 0x00 || second != 0x01) {
        damaged(Texts::tr("unknown document encoding."));
    }
    // Objects and deferred pixels are read through this one cursor. It may read from unpacked,
    // which is declared outside the branch so that its bytes last as long.
    ByteCursor stream = !compressed ? file : ByteCursor(unpacked, kFormat);

    const NrbfGraph graph(stream);
    const NrbfObject* document = graph.root();
    if (!isClass(document, QLatin1String("Document"))) {
        damaged(Texts::tr("the file holds no document."));
    }
    const std::int64_t width = requiredInteger(document, u"width");
    const std::int64_t height = requiredInteger(document, u"height");
    // Comes before the size is used in products and allocations below.
    checkPictureSize(width, height, kFormat);
    const std::vector<Layer> layers = documentLayers(graph, document, width, height);

    BlockStore blocks(graph);
    // Holds owners, not the layers' own blocks, since stored data belongs to owners. Layers that
    // share one owner have its bytes kept once.
    std::unordered_set<const NrbfObject*> needed;
    for (const Layer& layer : layers) {
        if (layer.block) {
            needed.insert(blocks.owner(layer.block));
        }
    }
    // All layers together may hold a few canvases' worth of pixels, not thousands.
    const std::int64_t limit = 4 * std::max<std::int64_t>(pixelBudget(), 4 * width * height);
    blocks.readDeferred(stream, needed, limit);

    // Runs parallel to layers, with a null entry for each layer without a block, so one index
    // serves both. The pointers reach into blocks and the graph, which must stay alive until
    // compositing is done.
    std::vector<std::pair<const unsigned char*, std::int64_t>> pixels;
    for (const Layer& layer : layers) {
        if (!layer.block) {
            pixels.emplace_back(nullptr, 0);
            continue;
        }
        const auto bytes = blocks.bytes(layer.block);
        // The last row needs no padding: 3 rows of 100 pixels at a stride of 416 need 416 * 2 +
        // 400 = 1232 bytes.
        requireBytes(bytes.second, layer.stride * (height - 1) + 4 * width, kFormat);
        pixels.push_back(bytes);
    }

    QImage canvas = allocatePicture(width, height, kFormat);
    canvas.fill(Qt::transparent);
    // List order is stacking order: the first layer is the lowest, and each later one is blended
    // with the result so far.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (pixels[i].first) {
            pdnCompositeLayer(canvas, pixels[i].first, layers[i].stride, layers[i].mode, layers[i].opacity);
        }
    }
    return canvas;
}

} // namespace lumeno::imaging::codecs
