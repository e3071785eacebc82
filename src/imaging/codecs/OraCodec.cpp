/*
 * Turns the bytes of an OpenRaster ZIP archive into one flat picture. The ready-made merged image
 * is preferred; without it, the XML layer stack is parsed into a list of visible layers, which are
 * then decoded and painted one by one onto a transparent canvas. Archive members are unpacked
 * whole into memory through one size-checked helper. Problems found here end in a DecodeError, so
 * a caller gets a complete picture or an exception.
 */
#include "OraCodec.h"

#include "PngCodec.h"
#include "core/Owned.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <QPainter>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>
#include <zip.h>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::OraCodec)
};

// No member of a document may unpack to more than this.
constexpr zip_uint64_t kMaxEntryBytes = 256u << 20;
constexpr int kMaxLayers = 1000;

[[noreturn]] void damaged(const QString& why) {
    throw DecodeError(Texts::tr("OpenRaster: %1").arg(why));
}

using Archive = core::Owned<zip_t, zip_discard>;
using ArchiveMember = core::Owned<zip_file_t, zip_fclose>;

// The archive reads straight from `data` without copying it, so the byte array must outlive the
// returned handle.
Archive openArchive(const QByteArray& data) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(data.constData(), static_cast<zip_uint64_t>(data.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        damaged(Texts::tr("the archive cannot be opened."));
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        // A successful open hands the source to the archive; after a failed one it still belongs
        // to this function and must be freed here.
        zip_source_free(source);
        damaged(Texts::tr("not a ZIP archive."));
    }
    return Archive(archive);
}

// The member's bytes, or a null array when it is absent.
QByteArray member(zip_t* archive, const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    // A member whose size is unknown counts as absent, because both the limit and the allocation
    // below depend on that size.
    if (zip_stat(archive, utf8.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        return {};
    }
    if (st.size > kMaxEntryBytes) {
        damaged(Texts::tr("\"%1\" is too large.").arg(name));
    }
    const ArchiveMember file(zip_fopen(archive, utf8.constData(), 0));
    if (!file) {
        damaged(Texts::tr("\"%1\" cannot be read.").arg(name));
    }
    QByteArray bytes(static_cast<qsizetype>(st.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), st.size);
    // An error (-1) and a short read both fail this comparison, so uninitialised bytes never reach
    // the caller.
    if (read != static_cast<zip_int64_t>(st.size)) {
        damaged(Texts::tr("\"%1\" is damaged.").arg(name));
    }
    // Callers take a null array to mean absent, so a member that exists but is empty must come
    // back non-null.
    return bytes.isNull() ? QByteArray("") : bytes;
}

// A visible layer, with its position already resolved to canvas coordinates.
struct Layer {
    QString source;
    int x = 0, y = 0;
    double opacity = 1.0;
};

} // namespace

// The fixed part of a ZIP local header is 30 bytes, so the name starts at 30 and, with no extra
// field, the contents at 38. Their 16 bytes end at 54, hence the minimum length; a shorter head
// yields false.
bool looksLikeOra(const QByteArray& head) {
    // A ZIP whose first, stored member is "mimetype" holding "image/openraster".
    return head.startsWith("PK\x03\x04") && head.size() >= 54 && head.mid(30, 8) == "mimetype" &&
           head.mid(38, 16) == "image/openraster";
}

QImage decodeOra(const QByteArray& data) {
    const Archive archive = openArchive(data);
    const QByteArray merged = member(archive.get(), QStringLiteral("mergedimage.png"));
    if (!merged.isNull()) {
        return decodePng(merged);
    }
    const QByteArray stack = member(archive.get(), QStringLiteral("stack.xml"));
    if (stack.isNull()) {
        damaged(Texts::tr("the document has neither a merged image nor a layer stack."));
    }
    QXmlStreamReader xml(stack);
    int width = 0, height = 0;
    std::vector<Layer> layers; // top first, as listed
    // Running sums of the open stacks' offsets. Stacks at x 10 and, nested, x 5 put a layer with x
    // 3 at 18. The initial zero entry is never popped, so back() is always valid.
    std::vector<QPoint> stackOffsets{QPoint(0, 0)};
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto attrs = xml.attributes();
            const QPoint base = stackOffsets.back();
            if (xml.name() == QLatin1String("image")) {
                width = attrs.value(QLatin1String("w")).toInt();
                height = attrs.value(QLatin1String("h")).toInt();
            } else if (xml.name() == QLatin1String("stack")) {
                stackOffsets.push_back(base + QPoint(attrs.value(QLatin1String("x")).toInt(),
                                                     attrs.value(QLatin1String("y")).toInt()));
            } else if (xml.name() == QLatin1String("layer")) {
                // Hidden layers are dropped before their image is looked up, so they don't count
                // towards the limit.
                if (attrs.value(QLatin1String("visibility")) == QLatin1String("hidden")) {
                    continue;
                }
                Layer layer;
                layer.source = attrs.value(QLatin1String("src")).toString();
                layer.x = base.x() + attrs.value(QLatin1String("x")).toInt();
                layer.y = base.y() + attrs.value(QLatin1String("y")).toInt();
                bool ok = false;
                const double opacity = attrs.value(QLatin1String("opacity")).toDouble(&ok);
                // Missing or unparsable opacity means fully opaque; 1.5 becomes 1.0.
                layer.opacity = ok ? std::clamp(opacity, 0.0, 1.0) : 1.0;
                layers.push_back(layer);
                if (layers.size() > kMaxLayers) {
                    damaged(Texts::tr("the document has too many layers."));
                }
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("stack") &&
                   stackOffsets.size() > 1) {
            stackOffsets.pop_back();
        }
    }
    // A parse error also ends the loop above, so it must be told apart from a normal end here.
    if (xml.hasError()) {
        damaged(Texts::tr("stack.xml is not well-formed."));
    }
    // Missing or non-numeric attributes read as 0 and are caught here too.
    if (width <= 0 || height <= 0) {
        damaged(Texts::tr("the document has no size."));
    }
    QImage canvas = allocatePicture(width, height, "OpenRaster");
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    // All layers together may hold a few canvases' worth of pixels, not thousands.
    std::int64_t layerPixels = 0;
    const std::int64_t maxLayerPixels =
        std::max<std::int64_t>(pixelBudget(), 4 * std::int64_t(width) * height);
    // Reversed because the list is top first and each image is painted over the earlier ones.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        const QByteArray png = member(archive.get(), it->source);
        if (png.isNull()) {
            damaged(Texts::tr("the layer \"%1\" is missing.").arg(it->source));
        }
        const QImage layer = decodePng(png);
        layerPixels += std::int64_t(layer.width()) * layer.height();
        if (layerPixels > maxLayerPixels) {
            damaged(Texts::tr("the layers hold far more pixels than the picture."));
        }
        painter.setOpacity(it->opacity);
        painter.drawImage(QPoint(it->x, it->y), layer);
    }
    painter.end();
    return canvas;
}

} // namespace lumeno::imaging::codecs
