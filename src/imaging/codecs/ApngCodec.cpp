/*
 * Decodes an animated PNG by rebuilding each frame as a small PNG of its own and giving that to
 * the ordinary PNG decoder. One pass over the chunks before the first image data gathers what the
 * frames share; a second collects frame data and closes a frame when the next frame control or the
 * end arrives. Each decoded frame is blended onto one running canvas, a copy of which becomes the
 * output frame, and the frame's dispose operation then prepares the canvas for the next one.
 * Frames must therefore be handled in file order.
 */
#include "ApngCodec.h"

#include "PngChunks.h"
#include "PngCodec.h"
#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lumeno::imaging::codecs {

namespace {

// Animations beyond this many pixels in all frames together are cut short.
constexpr std::int64_t kMaxAnimationPixels = 100'000'000;

// Position, size and timing of one frame. The offsets and sizes come straight from the file and
// are checked against the canvas when the frame is finished.
struct FrameControl {
    quint32 width = 0, height = 0, x = 0, y = 0;
    int delayMs = 0;
    int dispose = 0; // 0 none, 1 background, 2 previous
    int blend = 0;   // 0 source, 1 over
};

FrameControl readFrameControl(const QByteArray& d) {
    if (d.size() < 26) {
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::ApngCodec",
                                                      "APNG: a frame control chunk is too short."));
    }
    FrameControl f;
    // The first four bytes are the sequence number, which is not read; the fields start at offset
    // 4.
    f.width = readBigEndian32(d.constData() + 4);
    f.height = readBigEndian32(d.constData() + 8);
    f.x = readBigEndian32(d.constData() + 12);
    f.y = readBigEndian32(d.constData() + 16);
    const int num = (static_cast<uchar>(d[20]) << 8) | static_cast<uchar>(d[21]);
    int den = (static_cast<uchar>(d[22]) << 8) | static_cast<uchar>(d[23]);
    // The APNG specification reads a zero denominator as hundredths of a second, so a numerator of
    // 5 gives 5 * 1000 / 100 = 50 ms.
    if (den == 0) {
        den = 100;
    }
    // Both terms are 16-bit, so the product is at most 65,535,000 and fits an int. The division
    // truncates: 1/30 s becomes 33 ms.
    f.delayMs = num * 1000 / den;
    f.dispose = static_cast<uchar>(d[24]);
    f.blend = static_cast<uchar>(d[25]);
    return f;
}

// Straight-alpha source-over of one pixel.
QRgb over(QRgb src, QRgb dst) {
    const int sa = qAlpha(src);
    if (sa == 255) {
        return src;
    }
    if (sa == 0) {
        return dst;
    }
    // The share of the destination that still shows through. With source alpha 128 on an opaque
    // pixel it is 255 * 127 / 255 = 127, and the result's alpha is 255. A channel of 200 over 100
    // then becomes (200 * 128 + 100 * 127 + 127) / 255 = 150. `a` cannot be zero, because a source
    // alpha of 0 has returned already.
    const int da = qAlpha(dst) * (255 - sa) / 255;
    const int a = sa + da;
    auto mix = [&](int s, int d) { return (s * sa + d * da + a / 2) / a; };
    return qRgba(mix(qRed(src), qRed(dst)), mix(qGreen(src), qGreen(dst)), mix(qBlue(src), qBlue(dst)), a);
}

} // namespace

Animation decodeApng(const QByteArray& data) {
    Animation animation;
    if (!looksLikePng(data)) {
        throw DecodeError(QCoreApplication::translate("lumeno::imaging::ApngCodec", "APNG: not a PNG file."));
    }
    // A still picture behind a whole header is left to the PNG reader without copying its chunks.
    if (data.size() >= 33 && readBigEndian32(data.constData() + 8) == 13 &&
        std::memcmp(data.constData() + 12, "IHDR", 4) == 0 && !pngIsAnimated(data)) {
        // The 33 bytes tested are the 8-byte signature and a complete IHDR chunk: length, type, 13
        // data bytes and checksum. Files that fail the test go on to the full chunk reader.
        return animation;
    }
    const std::vector<PngChunk> chunks = readPngChunks(data);
    if (chunks.empty() || chunks.front().type != "IHDR" || chunks.front().data.size() != 13) {
        throw DecodeError(
            QCoreApplication::translate("lumeno::imaging::ApngCodec", "APNG: the header chunk is missing."));
    }
    const QByteArray ihdr = chunks.front().data;
    const quint32 canvasWidth = readBigEndian32(ihdr.constData());
    const quint32 canvasHeight = readBigEndian32(ihdr.constData() + 4);
    bool animated = false;
    QByteArray shared; // chunks every frame needs (palette, transparency, colour space)
    for (const PngChunk& c : chunks) {
        if (c.type == "acTL") {
            animated = true;
        } else if (c.type == "IDAT") {
            // The shared chunks and the animation control have to stand before the first image
            // data; later ones are not looked at.
            break;
        } else if (c.type == "PLTE" || c.type == "tRNS" || c.type == "gAMA" || c.type == "cHRM" ||
                   c.type == "sRGB" || c.type == "iCCP" || c.type == "sBIT") {
            appendPngChunk(shared, c.type.constData(), c.data);
        }
    }
    if (!animated) {
        return animation;
    }
    checkPictureSize(canvasWidth, canvasHeight, "APNG");
    QImage canvas = allocatePicture(canvasWidth, canvasHeight, "APNG");
    canvas.fill(Qt::transparent);
    std::int64_t pixels = 0;

    bool haveControl = false;
    FrameControl control;
    QByteArray frameData;
    // Closes the frame collected so far, and does nothing without both a frame control and data.
    // That is how a default image stored before the first frame control is dropped: its bytes are
    // cleared here.
    auto finishFrame = [&]() {
        if (!haveControl || frameData.isEmpty()) {
            frameData.clear();
            return;
        }
        haveControl = false;
        // The offset is compared first so that the unsigned subtraction cannot wrap. On a canvas
        // 100 wide, a frame at x = 60 may be at most 40 wide. The pixel loops below rely on this
        // check.
        if (control.width == 0 || control.height == 0 || control.x > canvasWidth ||
            control.width > canvasWidth - control.x || control.y > canvasHeight ||
            control.height > canvasHeight - control.y) {
            throw DecodeError(QCoreApplication::translate("lumeno::imaging::ApngCodec",
                                                          "APNG: a frame lies outside the canvas."));
        }
        QByteArray png("\x89PNG\r\n\x1A\n", 8);
        // The frame keeps the file's bit depth, colour type and interlacing; just the first eight
        // bytes, big-endian width and height, are replaced.
        QByteArray header = ihdr;
        header[0] = static_cast<char>(control.width >> 24);
        header[1] = static_cast<char>(control.width >> 16);
        header[2] = static_cast<char>(control.width >> 8);
        header[3] = static_cast<char>(control.width);
        header[4] = static_cast<char>(control.height >> 24);
        header[5] = static_cast<char>(control.height >> 16);
        header[6] = static_cast<char>(control.height >> 8);
        header[7] = static_cast<char>(control.height);
        appendPngChunk(png, "IHDR", header);
        png += shared;
        appendPngChunk(png, "IDAT", frameData);
        appendPngChunk(png, "IEND", QByteArray());
        frameData.clear();
        const QImage frame = decodePng(png);

        // Saved before blending, because "previous" means the canvas as it was before this frame
        // touched it.
        const QImage before = control.dispose == 2 ? canvas.copy() : QImage();
        for (quint32 y = 0; y < control.height; ++y) {
            auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(static_cast<int>(control.y + y))) + control.x;
            const auto* src = reinterpret_cast<const QRgb*>(frame.constScanLine(static_cast<int>(y)));
            for (quint32 x = 0; x < control.width; ++x) {
                dst[x] = control.blend == 1 ? over(src[x], dst[x]) : src[x];
            }
        }
        // The copy is taken after blending and before disposal, which affects what the next frame
        // is drawn on, not this one.
        animation.frames.push_back(canvas.copy());
        animation.totalDurationMs += control.delayMs;
        // Counts the whole canvas, not the frame's rectangle, since a full canvas copy is kept for
        // each frame.
        pixels += static_cast<std::int64_t>(canvasWidth) * canvasHeight;
        // The first frame has nothing before it to return to, so "previous" is treated as
        // "background" there. The frame has already been added, hence the comparison with 1.
        if (control.dispose == 1 || (control.dispose == 2 && animation.frames.size() == 1)) {
            for (quint32 y = 0; y < control.height; ++y) {
                auto* dst =
                    reinterpret_cast<QRgb*>(canvas.scanLine(static_cast<int>(control.y + y))) + control.x;
                std::fill(dst, dst + control.width, qRgba(0, 0, 0, 0));
            }
        } else if (control.dispose == 2) {
            canvas = before;
        }
    };

    for (const PngChunk& c : chunks) {
        // Tested before each chunk, so the frame that crosses the limit is kept. That frame was
        // closed by a frame control, which leaves the data buffer empty, and the final call after
        // the loop then adds nothing.
        if (pixels >= kMaxAnimationPixels) {
            break;
        }
        if (c.type == "fcTL") {
            finishFrame();
            control = readFrameControl(c.data);
            haveControl = true;
        } else if (c.type == "IDAT") {
            frameData += c.data; // part of the animation only when a frame control came first
        } else if (c.type == "fdAT" && c.data.size() > 4) {
            // Skips the 4-byte sequence number; the rest is the same compressed stream an IDAT
            // chunk would hold.
            frameData += c.data.mid(4);
        } else if (c.type == "IEND") {
            break;
        }
    }
    // The last frame has no frame control after it to close it.
    finishFrame();
    return animation;
}

} // namespace lumeno::imaging::codecs
