// Animated cursors built here from icons that Qt's ICO writer made, and from frames stored the
// older way, as bitmaps (with or without the icon's mask) or bare pixels, written byte by byte.
#include "imaging/AnimatedCursor.h"

#include "imaging/DecodeError.h"
#include "imaging/RasterLoader.h"
#include "support/TestFixtures.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno;
using namespace lumeno::imaging;

namespace {

void le32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i) {
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

QByteArray riffChunk(const char* id, const QByteArray& data) {
    QByteArray c(id, 4);
    le32(c, static_cast<quint32>(data.size()));
    c += data;
    if (data.size() % 2) {
        c.append('\0');
    }
    return c;
}

QByteArray icon(QRgb colour) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "ICO"));
    return bytes;
}

void le16(QByteArray& b, quint32 v) {
    b.append(static_cast<char>(v & 0xFF));
    b.append(static_cast<char>((v >> 8) & 0xFF));
}

// How the frames are stored. Without the icon flag in the header a frame is a bitmap: as an
// icon file holds it (height doubled, colour rows, AND mask), a plain one with a colour table,
// or bare 24-bit pixels of the header's size.
enum class FrameKind { IconFile, IconBitmap, PaletteBitmap, BarePixels };

constexpr int kSide = 16;

QByteArray bitmapHeader(int width, int height, int bits, int colours) {
    QByteArray h;
    for (quint32 v : {40u, static_cast<quint32>(width), static_cast<quint32>(height)}) {
        le32(h, v);
    }
    le16(h, 1);
    le16(h, static_cast<quint32>(bits));
    for (quint32 v : {0u, 0u, 0u, 0u, static_cast<quint32>(colours), 0u}) {
        le32(h, v);
    }
    return h;
}

// 16 × 16 pixels of one colour, except the bottom-left pixel, which is black: a frame read
// upside down shows black at the top left.
QByteArray rows24(QRgb colour) {
    QByteArray pixels;
    for (int y = 0; y < kSide; ++y) { // bottom row first
        for (int x = 0; x < kSide; ++x) {
            const QRgb c = (y == 0 && x == 0) ? 0xFF000000 : colour;
            pixels.append(static_cast<char>(qBlue(c)));
            pixels.append(static_cast<char>(qGreen(c)));
            pixels.append(static_cast<char>(qRed(c)));
        }
    }
    return pixels; // 48 bytes a row: no padding
}

QByteArray frameBytes(QRgb colour, FrameKind kind) {
    switch (kind) {
    case FrameKind::IconFile:
        return icon(colour);
    case FrameKind::IconBitmap:
        // The AND mask: all zero bits, every pixel shown; 4 bytes a row.
        return bitmapHeader(kSide, kSide * 2, 24, 0) + rows24(colour) + QByteArray(4 * kSide, '\0');
    case FrameKind::PaletteBitmap: {
        // Index 1 is the colour, 0 black, in an 8-bit bitmap with a two-colour table.
        QByteArray b = bitmapHeader(kSide, kSide, 8, 2);
        le32(b, 0);
        le32(b, colour & 0xFFFFFF);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                b.append(static_cast<char>(y == 0 && x == 0 ? 0 : 1));
            }
        }
        return b;
    }
    case FrameKind::BarePixels:
        return rows24(colour);
    }
    return {};
}

// An animated cursor of these frames; `icons` sets the header's icon flag. Frames not stored as
// icon files are 16 × 16 pixels of 24 bits, as the header says.
QByteArray aniOf(const std::vector<QByteArray>& frameChunks, bool icons) {
    const quint32 side = icons ? 0 : kSide, bits = icons ? 0 : 24;
    const auto count = static_cast<quint32>(frameChunks.size());
    QByteArray anih;
    for (quint32 v : {36u, count, count, side, side, bits, 1u, 6u, icons ? 1u : 0u}) {
        le32(anih, v);
    }
    QByteArray frames("fram");
    for (const QByteArray& f : frameChunks) {
        frames += riffChunk("icon", f);
    }
    const QByteArray body = QByteArray("ACON") + riffChunk("INFO", "ignored") + riffChunk("anih", anih) +
                            riffChunk("LIST", frames);
    return riffChunk("RIFF", body);
}

QByteArray aniFile(const std::vector<QRgb>& colours, FrameKind kind = FrameKind::IconFile) {
    std::vector<QByteArray> frames;
    for (QRgb c : colours) {
        frames.push_back(frameBytes(c, kind));
    }
    return aniOf(frames, kind == FrameKind::IconFile);
}

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

constexpr FrameKind kKinds[] = {FrameKind::IconFile, FrameKind::IconBitmap, FrameKind::PaletteBitmap,
                                FrameKind::BarePixels};

TEST(AnimatedCursor, ReadsEveryFrameHoweverItIsStored) {
    for (FrameKind kind : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const AnimatedCursor cursor = AnimatedCursor::fromBytes(aniFile({kRed, kGreen, kBlue}, kind));
        ASSERT_EQ(cursor.frameCount(), 3);
        EXPECT_EQ(cursor.displayRate(), 6);
        EXPECT_EQ(cursor.frame(0).pixel(8, 8), kRed);
        EXPECT_EQ(cursor.frame(2).pixel(8, 8), kBlue);
        EXPECT_EQ(cursor.frame(1).size(), QSize(16, 16));
        if (kind != FrameKind::IconFile) {
            // The bottom row came first: the black pixel is at the bottom left.
            EXPECT_EQ(cursor.frame(1).pixel(0, 15), 0xFF000000u);
            EXPECT_EQ(cursor.frame(1).pixel(0, 0), kGreen);
        }
    }
}

// Three frames: ticks show frame 0 and frame 1, the third tick re-reads the file and shows
// nothing, and the cycle repeats with what the file holds then.
TEST(AnimatedCursor, PlayerShowsAllButTheLastFrameAndReReadsEachCycle) {
    for (FrameKind kind : {FrameKind::IconFile, FrameKind::IconBitmap}) {
        SCOPED_TRACE(static_cast<int>(kind));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("busy.ani"));
        test::writeBytes(path, aniFile({kRed, kGreen, kBlue}, kind));
        AnimatedCursorPlayer player;
        player.show(path, AnimatedCursor::fromFile(path));
        std::optional<QImage> shown = player.step();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pixel(8, 8), kRed);
        shown = player.step();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pixel(8, 8), kGreen);
        EXPECT_EQ(player.counter(), 2);

        // The file changes before the re-reading tick: the next cycle shows the new frames.
        test::writeBytes(path, aniFile({kBlue, kRed, kGreen}, kind));
        EXPECT_FALSE(player.step());
        EXPECT_EQ(player.counter(), 0);
        ASSERT_TRUE(player.rereadDue());
        EXPECT_EQ(player.fileName(), path);
        player.reread(AnimatedCursor::fromFile(player.fileName()));
        EXPECT_FALSE(player.rereadDue());
        shown = player.step();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pixel(8, 8), kBlue);

        // Loading another file keeps the counter, as the program always did.
        const QString other = dir.filePath(QStringLiteral("other.ani"));
        test::writeBytes(other, aniFile({kGreen, kGreen, kGreen, kRed}, kind));
        player.show(other, AnimatedCursor::fromFile(other));
        EXPECT_EQ(player.counter(), 1);
        shown = player.step();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pixel(8, 8), kGreen);
    }
}

TEST(AnimatedCursor, TheLoaderGivesTheFirstFrameAsStill) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ANI"));
    test::writeBytes(path, aniFile({kGreen, kRed}));
    EXPECT_EQ(decodeRasterFile(path).picture.pixel(3, 3), kGreen);
}

TEST(AnimatedCursor, DamagedFilesAreRefused) {
    QByteArray noFrames = aniFile({});
    EXPECT_THROW(AnimatedCursor::fromBytes(noFrames), DecodeError);
    EXPECT_THROW(AnimatedCursor::fromBytes(QByteArray("RIFF\x04\0\0\0ACOX", 12)), DecodeError);
    QByteArray cut = aniFile({kRed, kGreen});
    cut.chop(40); // the second icon is truncated: the file holds one whole frame
    EXPECT_THROW(AnimatedCursor::fromBytes(cut.left(60)), DecodeError);
    EXPECT_EQ(AnimatedCursor::fromBytes(cut).frameCount(), 1);

    // Frames stored as bitmaps that lie about their size: refused, never read past the chunk.
    const std::vector<std::pair<const char*, QByteArray>> lies = {
        {"rows the chunk lacks", bitmapHeader(kSide, kSide, 24, 0) + QByteArray(100, '\x7F')},
        {"a huge bitmap", bitmapHeader(0x7FFFFFFF, 0x7FFFFFFF, 32, 0) + QByteArray(64, '\x7F')},
        {"a negative width", bitmapHeader(-16, 16, 24, 0) + QByteArray(64, '\x7F')},
        {"a colour table past the end", bitmapHeader(kSide, kSide, 8, 200) + QByteArray(64, '\x7F')},
        {"bare pixels too few", QByteArray(700, '\x7F')},
    };
    for (const auto& [what, frame] : lies) {
        SCOPED_TRACE(what);
        EXPECT_THROW(
            AnimatedCursor::fromBytes(aniOf({frameBytes(kRed, FrameKind::BarePixels), frame}, false)),
            DecodeError);
    }
}

} // namespace
