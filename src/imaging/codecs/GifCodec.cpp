#include "GifCodec.h"

#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace lumeno::imaging::codecs {

namespace {

struct MemoryReader {
    const QByteArray* data;
    qsizetype pos = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* r = static_cast<MemoryReader*>(gif->UserData);
    const qsizetype n = std::min<qsizetype>(length, r->data->size() - r->pos);
    if (n <= 0) {
        return 0;
    }
    std::memcpy(buffer, r->data->constData() + r->pos, static_cast<size_t>(n));
    r->pos += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Frames beyond this many pixels in total are not kept as separate pictures.
constexpr std::int64_t kMaxAnimationPixels = 100'000'000;

} // namespace

bool looksLikeGif(const QByteArray& head) {
    return head.startsWith("GIF87a") || head.startsWith("GIF89a");
}

Animation decodeGif(const QByteArray& data) {
    MemoryReader reader{&data};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif) {
        throw DecodeError(QStringLiteral("GIF: %1").arg(QString::fromLatin1(GifErrorString(error))));
    }
    checkPictureSize(gif->SWidth, gif->SHeight, "GIF");
    // When reading stops on damaged data, the frame it stopped in is incomplete: keep only the
    // frames before it.
    const bool complete = DGifSlurp(gif.get()) == GIF_OK;
    const int usable = complete ? gif->ImageCount : gif->ImageCount - 1;
    if (usable <= 0) {
        throw DecodeError(complete ? QStringLiteral("GIF: the file holds no picture.")
                                   : QStringLiteral("GIF: %1").arg(QString::fromLatin1(GifErrorString(gif->Error))));
    }
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    const std::int64_t frameCount =
        std::min<std::int64_t>(usable, std::max<std::int64_t>(1, kMaxAnimationPixels / (std::int64_t(width) * height)));

    Animation animation;
    QImage canvas = allocatePicture(width, height, "GIF");
    canvas.fill(Qt::transparent);
    for (int i = 0; i < frameCount; ++i) {
        const SavedImage& frame = gif->SavedImages[i];
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif.get(), i, &gcb);
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        const int fx = frame.ImageDesc.Left, fy = frame.ImageDesc.Top;
        const int fw = frame.ImageDesc.Width, fh = frame.ImageDesc.Height;
        const QImage before = gcb.DisposalMode == DISPOSE_PREVIOUS ? canvas.copy() : QImage();
        if (map && frame.RasterBits) {
            for (int y = 0; y < fh; ++y) {
                const int cy = fy + y;
                if (cy < 0 || cy >= height) {
                    continue;
                }
                auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(cy));
                const GifByteType* src = frame.RasterBits + static_cast<std::size_t>(y) * fw;
                for (int x = 0; x < fw; ++x) {
                    const int cx = fx + x;
                    const int index = src[x];
                    if (cx < 0 || cx >= width || index == gcb.TransparentColor || index >= map->ColorCount) {
                        continue;
                    }
                    const GifColorType c = map->Colors[index];
                    line[cx] = qRgba(c.Red, c.Green, c.Blue, 255);
                }
            }
        }
        animation.frames.push_back(canvas.copy());
        // Browsers play delays under 20 ms as 100 ms; do the same so such files do not race.
        animation.totalDurationMs += gcb.DelayTime <= 1 ? 100 : gcb.DelayTime * 10;
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            const QRect area = QRect(fx, fy, fw, fh).intersected(canvas.rect());
            for (int y = area.top(); y <= area.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
                std::fill(line + area.left(), line + area.right() + 1, qRgba(0, 0, 0, 0));
            }
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = before;
        }
    }
    return animation;
}

} // namespace lumeno::imaging::codecs
