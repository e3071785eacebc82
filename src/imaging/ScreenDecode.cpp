#include "ScreenDecode.h"

#include "DecodeCancel.h"
#include "DisplayRule.h"
#include "FileBytes.h"
#include "FormatRegistry.h"
#include "FreeImageLibrary.h"
#include "LibRawLibrary.h"
#include "ScaledDecode.h"
#include "SvgRenderer.h"
#include "TilePyramid.h"
#include "TileSource.h"
#include "imaging/codecs/JpegCodec.h"

#include <QFile>
#include <QImageReader>
#include <QThreadPool>
#include <future>
#include <mutex>

namespace lumeno::imaging {

namespace {

// The threads that decode first paints beside the loaders' full decodes.
QThreadPool& firstPaintThreads() {
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(2);
        pool.setExpiryTimeout(-1);
        return true;
    }();
    static_cast<void>(configured);
    return pool;
}

struct StoredSize {
    QSize size;
    bool jpeg = false;
};

// The size the file says it holds, read from its header alone (empty when no reader says).
StoredSize storedSize(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4) {
        return {};
    }
    const uchar* mapped = file.map(0, file.size());
    if (mapped) {
        const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
        if (codecs::looksLikeJpeg(data.left(3))) {
            try {
                const codecs::JpegHeader header = codecs::readJpegHeader(data);
                return {QSize(header.width, header.height), true};
            } catch (const std::exception&) {
                return {{}, true}; // the full decode says what is wrong
            }
        }
    }
    file.close();
    QSize size = QImageReader(path).size();
    if (!size.isValid()) {
        size = storedPictureSize(path); // libvips reads the headers Qt has no reader for (TIFF, PSD, …)
    }
    return {size.isValid() ? size : QSize(), false};
}

LoadedPicture answer(const PictureRequest& request, PictureState state, QImage picture, QSize fullSize) {
    LoadedPicture loaded;
    loaded.path = request.path;
    loaded.state = state;
    loaded.result.picture = std::move(picture);
    loaded.fullSize = fullSize;
    loaded.fullBytes = qint64(fullSize.width()) * fullSize.height() * 4;
    loaded.kindLabel = QStringLiteral("RGB");
    return loaded;
}

// A reduced decode for the size the picture takes in `area`, with the full size turned as the
// reduced picture is.
LoadedPicture reducedAnswer(const PictureRequest& request, PictureState state, QSize target) {
    ScaledPicture scaled = decodeScaledFor(request.path, target);
    QSize shownSize = scaled.fullSize;
    if ((scaled.picture.width() > scaled.picture.height()) != (shownSize.width() > shownSize.height())) {
        shownSize.transpose();
    }
    return answer(request, state, std::move(scaled.picture), shownSize);
}

void decodeRaster(const PictureRequest& request, qint64 budget, const DeliverPicture& deliver) {
    const StoredSize stored = storedSize(request.path);
    const qint64 fullBytes = qint64(stored.size.width()) * stored.size.height() * 4;
    const bool overBudget = budget > 0 && fullBytes > budget;
    QSize target;
    if (request.area.isValid() && !request.area.isEmpty() && !stored.size.isEmpty()) {
        target = displayRect(request.area.width(), request.area.height(), stored.size.width(),
                             stored.size.height())
                     .size();
    }
    const bool reduces = stored.jpeg && !target.isEmpty() && jpegScaleFor(stored.size, target) > 1;
    if (overBudget && !stored.jpeg && request.full && tilesMakeFirstPaint(request.path)) {
        // The tiled view's one pass through the file makes its overview (and its scratch copy,
        // if any); a thumbnail here would be a second whole decode before it. The size is the
        // stored one (the view takes the turned one from the tiles).
        deliver(answer(request, PictureState::OverBudget, QImage(), stored.size));
        return;
    }
    if (overBudget && !stored.jpeg) {
        // Without DCT scaling a reduced decode by the readers would hold the whole picture:
        // libvips's thumbnail streams through the file instead.
        const QSize shown = target.isEmpty() ? request.area : target;
        QImage reduced = thumbnailPicture(request.path, shown.isEmpty() ? QSize(1024, 1024) : shown);
        QSize fullSize = stored.size;
        if ((reduced.width() > reduced.height()) != (fullSize.width() > fullSize.height())) {
            fullSize.transpose();
        }
        deliver(answer(request, PictureState::OverBudget, std::move(reduced), fullSize));
        return;
    }
    if (overBudget || (reduces && !request.full)) {
        const PictureState state = overBudget ? PictureState::OverBudget : PictureState::FirstPaint;
        deliver(reducedAnswer(request, state, target.isEmpty() ? request.area : target));
        return;
    }
    const auto decodeFull = [&request](const DeliverPicture& hand) {
        RasterResult result = decodeRasterFile(request.path);
        if (!result.picture.isNull()) { // else a metafile page of zero size: nothing to show
            LoadedPicture full = answer(request, PictureState::Full, QImage(), result.picture.size());
            full.result = std::move(result);
            hand(std::move(full));
        }
    };
    if (!reduces) {
        throwIfDecodeCancelled();
        decodeFull(deliver);
        return;
    }
    // The reduced first paint is decoded beside the full picture, on a helper thread that lives on
    // (a fresh thread per picture would start its memory afresh each time), and handed over only
    // while the full picture is not.
    std::mutex order;
    bool fullHanded = false;
    std::promise<void> reducedDone;
    firstPaintThreads().start([&, flag = decodeCancelFlag()] {
        const DecodeCancelScope scope(flag);
        try {
            LoadedPicture reduced = reducedAnswer(request, PictureState::FirstPaint, target);
            const std::lock_guard lock(order);
            if (!fullHanded) {
                deliver(std::move(reduced));
            }
        } catch (const std::exception&) {
            // the full decode says what is wrong
        }
        reducedDone.set_value();
    });
    const std::future<void> reducedEnd = reducedDone.get_future();
    try {
        decodeFull([&](LoadedPicture picture) {
            const std::lock_guard lock(order);
            fullHanded = true;
            deliver(std::move(picture));
        });
    } catch (...) {
        reducedEnd.wait();
        throw;
    }
    reducedEnd.wait();
}

} // namespace

void decodeForScreen(const PictureRequest& request, qint64 budget, const DeliverPicture& deliver) {
    const QString key = extensionKey(request.path);
    switch (request.registry ? request.registry->kindFor(key) : FormatRegistry().kindFor(key)) {
    case FormatKind::Raster:
        decodeRaster(request, budget, deliver);
        break;
    case FormatKind::Fallback: {
        const FallbackPicture decoded = FreeImageLibrary::decode(request.path);
        LoadedPicture loaded = answer(request, PictureState::Full, decoded.picture, decoded.picture.size());
        if (decoded.wasTrueColourWithAlpha) {
            loaded.kindLabel.clear();
        }
        deliver(std::move(loaded));
        break;
    }
    case FormatKind::Vector: {
        // Drawn at the size asked for in both modes.
        const QImage picture =
            renderSvgFile(request.path, request.vectorSize.width(), request.vectorSize.height());
        LoadedPicture loaded = answer(request, PictureState::Full, picture, picture.size());
        loaded.kindLabel = QStringLiteral("SVG");
        deliver(std::move(loaded));
        break;
    }
    case FormatKind::CameraRaw: {
        const RawPicture decoded = LibRawLibrary::decode(request.path);
        LoadedPicture loaded = answer(request, PictureState::Full, decoded.picture, decoded.picture.size());
        loaded.kindLabel = QStringLiteral("RAW");
        deliver(std::move(loaded));
        break;
    }
    case FormatKind::Document:
    case FormatKind::Media:
    case FormatKind::IconLibrary:
    case FormatKind::Unknown:
        break; // pages of their own, not pictures
    }
}

} // namespace lumeno::imaging
