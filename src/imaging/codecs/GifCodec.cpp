/*
 * Reads GIF files into fully composed frames and writes single pictures as GIF, both through
 * giflib and memory buffers. For reading, readFrames first collects the raw indexed frames within
 * pixel limits, and decodeGif then draws them in order on one canvas, since each frame builds on
 * what the previous ones left. For writing, encodeGif reduces the picture to at most 256 palette
 * entries, encodes it into a byte array and stores the file only when that has succeeded.
 */
#include "GifCodec.h"

#include "imaging/DecodeCancel.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <vector>

namespace lumeno::imaging::codecs {

namespace {

// The read position over bytes it does not own; both the array and this object must outlive the
// giflib handle that points to them.
struct MemoryReader {
    const QByteArray* data = nullptr;
    qsizetype pos = 0;
};

// Called by giflib for its input. Near the end it returns fewer bytes than asked, 4 when 10 are
// wanted and 4 are left, and then 0, which giflib takes as a failed read.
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
    // The error is dropped because a failed close leaves nothing to do after reading, and a
    // deleter must not throw.
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Frames beyond this many pixels in total are not kept as separate pictures.
constexpr std::int64_t kMaxAnimationPixels = 100'000'000;

// The lines between two checks of the decode's cancellation flag.
constexpr long long kBandLines = 64;

} // namespace

bool looksLikeGif(const QByteArray& head) {
    return head.startsWith("GIF87a") || head.startsWith("GIF89a");
}

namespace {

// One frame as stored, with indices not yet turned into colours. The colours are copied because
// the map that desc points to still belongs to giflib; pixels holds the rows from top to bottom,
// also for an interlaced frame.
struct GifFrame {
    GifImageDesc desc;
    GraphicsControlBlock gcb;
    std::vector<GifByteType> pixels;
    std::vector<GifColorType> colours; // the frame's own map, else the global one
};

// Reads the frames one by one instead of slurping them, so a frame's declared size is checked
// against the budget before anything is allocated. Frames after damaged data are dropped.
std::vector<GifFrame> readFrames(GifFileType* gif, std::int64_t pixelAllowance, std::size_t maxFrames) {
    std::vector<GifFrame> frames;
    long long linesRead = 0;
    // A graphics control block comes before the image it applies to, so it waits here for the next
    // image descriptor and is then reset, lest a later frame inherit its delay or transparency.
    GraphicsControlBlock pending{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
        // Damage ends the loop instead of throwing, so the frames read so far are still returned.
        if (DGifGetRecordType(gif, &record) != GIF_OK) {
            break;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) != GIF_OK) {
                break;
            }
            // ext[0] is the length of the block, and the data follows it; the test makes sure of
            // the four bytes that the control block needs.
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
                DGifExtensionToGCB(ext[0], ext + 1, &pending);
            }
            // The remaining sub-blocks must be read to the end, otherwise the next record type
            // would be taken from the middle of this extension.
            while (ext) {
                if (DGifGetExtensionNext(gif, &ext) != GIF_OK) {
                    return frames;
                }
            }
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) != GIF_OK) {
                break;
            }
            GifFrame frame{gif->Image, pending, {}, {}};
            pending = GraphicsControlBlock{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
            const std::int64_t w = frame.desc.Width, h = frame.desc.Height;
            // The allowance is one total for all frames and shrinks with each of them, so many
            // small frames are limited as well as a single huge one.
            if (w <= 0 || h <= 0 || w * h > pixelAllowance) {
                break;
            }
            pixelAllowance -= w * h;
            // A frame without a local map uses the global one. With neither, colours stays empty
            // and decodeGif draws nothing for that frame.
            const ColorMapObject* map = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
            if (map) {
                frame.colours.assign(map->Colors, map->Colors + map->ColorCount);
            }
            frame.pixels.resize(static_cast<std::size_t>(w * h));
            // The lines in stored order: an interlaced frame's four passes one after another.
            static constexpr int offsets[] = {0, 4, 2, 1};
            // With 10 rows the passes deliver rows 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9.
            // Each line is written straight to its final row, so no reordering is needed later.
            static constexpr int steps[] = {8, 8, 4, 2};
            const int passes = frame.desc.Interlace ? 4 : 1;
            bool ok = true;
            for (int pass = 0; pass < passes && ok; ++pass) {
                const int first = passes == 1 ? 0 : offsets[pass];
                const int step = passes == 1 ? 1 : steps[pass];
                // linesRead is not reset between frames, so an animation of many tiny frames also
                // reaches the cancellation test every 64 lines.
                for (std::int64_t y = first; y < h && ok; y += step, ++linesRead) {
                    // A decode no longer wanted stops between bands of lines.
                    if (linesRead % kBandLines == 0 && decodeCancelledAfter(linesRead)) {
                        throw DecodeCancelled();
                    }
                    ok = DGifGetLine(gif, frame.pixels.data() + y * w, static_cast<int>(w)) == GIF_OK;
                }
            }
            // A frame cut off in the middle is dropped whole, and reading ends there.
            if (!ok) {
                break;
            }
            frames.push_back(std::move(frame));
        }
    } while (record != TERMINATE_RECORD_TYPE && frames.size() < maxFrames);
    return frames;
}

} // namespace

Animation decodeGif(const QByteArray& data) {
    MemoryReader reader{&data};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, readFromMemory, &error));
    if (!gif) {
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::GifCodec", "GIF: %1")
                              .arg(QString::fromLatin1(GifErrorString(error))));
    }
    checkPictureSize(gif->SWidth, gif->SHeight, "GIF");
    const int width = gif->SWidth;
    const int height = gif->SHeight;
    // Each kept frame is a full-size copy; stop keeping frames beyond a sane total.
    const std::int64_t maxFrames =
        std::max<std::int64_t>(1, kMaxAnimationPixels / (std::int64_t(width) * height));
    // A canvas of 1000 x 500 allows 200 frames. The pixel allowance is a separate limit, because a
    // frame may declare a size larger than the canvas.
    const std::vector<GifFrame> frames =
        readFrames(gif.get(), std::min<std::int64_t>(pixelBudget(), 2 * kMaxAnimationPixels),
                   static_cast<std::size_t>(maxFrames));
    // A giflib error is reported only when no frame survived; otherwise the picture is shown as
    // far as it could be read.
    if (frames.empty()) {
        throw DecodeError(gif->Error
                              ? QCoreApplication::translate("lumeno::imaging::GifCodec", "GIF: %1")
                                    .arg(QString::fromLatin1(GifErrorString(gif->Error)))
                              : QCoreApplication::translate("lumeno::imaging::GifCodec",
                                                            "GIF: the file holds no complete picture."));
    }

    Animation animation;
    // The canvas carries over from frame to frame and starts transparent, so areas that no frame
    // covers stay transparent.
    QImage canvas = allocatePicture(width, height, "GIF");
    canvas.fill(Qt::transparent);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        throwIfDecodeCancelled();
        const GifFrame& frame = frames[i];
        const GraphicsControlBlock& gcb = frame.gcb;
        const int fx = frame.desc.Left, fy = frame.desc.Top;
        const int fw = frame.desc.Width, fh = frame.desc.Height;
        // The copy must be taken before this frame is drawn. It is made only for frames that ask
        // for it, as it costs a whole canvas.
        const QImage before = gcb.DisposalMode == DISPOSE_PREVIOUS ? canvas.copy() : QImage();
        const int colourCount = static_cast<int>(frame.colours.size());
        for (int y = 0; y < fh && colourCount > 0; ++y) {
            const int cy = fy + y;
            // A frame may reach beyond the canvas, so rows and columns are clipped one by one.
            if (cy < 0 || cy >= height) {
                continue;
            }
            auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(cy));
            const GifByteType* src = frame.pixels.data() + static_cast<std::size_t>(y) * fw;
            for (int x = 0; x < fw; ++x) {
                const int cx = fx + x;
                const int index = src[x];
                // Skipped pixels keep what earlier frames drew. Besides the transparent index,
                // this covers indices past the end of a short colour map, which would read outside
                // colours.
                if (cx < 0 || cx >= width || index == gcb.TransparentColor || index >= colourCount) {
                    continue;
                }
                const GifColorType c = frame.colours[static_cast<std::size_t>(index)];
                line[cx] = qRgba(c.Red, c.Green, c.Blue, 255);
            }
        }
        // The result is taken after drawing and before disposal, since disposal only prepares the
        // canvas for the next frame.
        animation.frames.push_back(canvas.copy());
        // Browsers play delays under 20 ms as 100 ms; do the same so such files do not race.
        animation.totalDurationMs += gcb.DelayTime <= 1 ? 100 : gcb.DelayTime * 10;
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            // QRect's bottom and right are inclusive, hence the <= and the + 1: a frame at column
            // 2 with width 3 has right() 4 and clears columns 2, 3 and 4. The area becomes
            // transparent, not the file's background colour.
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

#include "core/AtomicFile.h"
#include "core/UserError.h"

#include <unordered_map>
#include <vector>

namespace lumeno::imaging::codecs {

namespace {

// giflib compares the returned count with the length it passed, so returning length reports
// success.
int appendToBytes(GifFileType* gif, const GifByteType* buffer, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(buffer), length);
    return length;
}

[[noreturn]] void gifWriteFailed(int error) {
    throw core::UserError(QCoreApplication::translate("lumeno::imaging::GifCodec", "GIF: %1")
                              .arg(QString::fromLatin1(GifErrorString(error))));
}

} // namespace

// Counts the colours first, then fills indices either exactly or by quantising, marks the
// transparent pixels and finally writes a one-frame file. Alpha becomes on or off: below 128 is
// transparent, the rest opaque.
void encodeGif(const QImage& picture, const QString& path) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // GIF stores its dimensions in 16 bits, hence 65535; the null test also catches a conversion
    // that failed.
    if (source.isNull() || source.width() > 65535 || source.height() > 65535) {
        throw core::UserError(QCoreApplication::translate(
            "lumeno::imaging::GifCodec", "GIF: the picture is empty or larger than GIF allows."));
    }
    const int width = source.width();
    const int height = source.height();
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    bool transparent = false;
    // Counting stops at 257 entries, enough to know that a palette cannot hold them all, so a
    // photograph does not fill the map with millions of colours. Keys are made opaque so that
    // pixels differing only in alpha share an entry.
    std::unordered_map<QRgb, int> exact;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) < 128) {
                transparent = true;
            } else if (exact.size() <= 256) {
                exact.emplace(line[x] | 0xFF000000u, 0);
            }
        }
    }
    // Index 255 is kept free for transparency when it is needed, which leaves 0 to 254 for
    // colours.
    const int limit = transparent ? 255 : 256;
    std::vector<GifByteType> indices(count);
    GifColorType colours[256] = {};
    if (static_cast<int>(exact.size()) <= limit) {
        int next = 0;
        for (auto& [rgb, index] : exact) {
            colours[next] =
                GifColorType{static_cast<GifByteType>(qRed(rgb)), static_cast<GifByteType>(qGreen(rgb)),
                             static_cast<GifByteType>(qBlue(rgb))};
            index = next++;
        }
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                // Only a pixel below the alpha limit can be missing here; its 0 is a placeholder
                // that the transparency pass replaces.
                const auto it = exact.find(line[x] | 0xFF000000u);
                indices[static_cast<size_t>(y) * width + x] =
                    it == exact.end() ? 0 : static_cast<GifByteType>(it->second);
            }
        }
    } else {
        // Too many colours: a median-cut palette made for this picture.
        std::vector<GifByteType> red(count), green(count), blue(count);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const size_t i = static_cast<size_t>(y) * width + x;
                red[i] = static_cast<GifByteType>(qRed(line[x]));
                green[i] = static_cast<GifByteType>(qGreen(line[x]));
                blue[i] = static_cast<GifByteType>(qBlue(line[x]));
            }
        }
        // giflib reads the wanted palette size from this variable and writes back the size it
        // reached; passing limit keeps index 255 unused when the picture has transparency.
        int size = limit;
        if (GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &size, red.data(),
                              green.data(), blue.data(), indices.data(), colours) == GIF_ERROR) {
            throw core::UserError(QCoreApplication::translate("lumeno::imaging::GifCodec",
                                                              "GIF: the colours could not be reduced."));
        }
    }
    // This has to follow both branches, because each of them writes an index for every pixel,
    // transparent ones included.
    if (transparent) {
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                if (qAlpha(line[x]) < 128) {
                    indices[static_cast<size_t>(y) * width + x] = 255;
                }
            }
        }
    }

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBytes, &error);
    if (!gif) {
        gifWriteFailed(error);
    }
    // The graphics control extension belongs to GIF89a, and the version must be set before the
    // screen descriptor, which writes the file's signature.
    EGifSetGifVersion(gif, true);
    // giflib accepts only powers of two as map sizes, so all 256 entries are passed, with the
    // unused ones black.
    ColorMapObject* map = GifMakeMapObject(256, colours);
    bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    if (ok && transparent) {
        // The block must be written before the image descriptor, as it applies to the image that
        // follows.
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, 255};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y) {
        ok = EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * width, width) == GIF_OK;
    }
    // The error has to be saved now, because closing frees the handle.
    const int lastError = gif->Error;
    GifFreeMapObject(map);
    // Closing also writes the trailer, so it can fail by itself. It runs after an earlier failure
    // too, to release the handle, but then the first error is the one reported.
    if (EGifCloseFile(gif, &error) != GIF_OK && ok) {
        gifWriteFailed(error);
    }
    if (!ok) {
        gifWriteFailed(lastError);
    }
    // Reached only with a complete file in memory, so a failed encoding leaves the file at path as
    // it was.
    core::writeFileAtomically(path, bytes);
}

} // namespace lumeno::imaging::codecs
