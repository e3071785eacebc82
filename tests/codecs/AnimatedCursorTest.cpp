// Animated cursors built here from icons that Qt's ICO writer made.
#include "support/TestFixtures.h"

#include "imaging/AnimatedCursor.h"
#include "imaging/DecodeError.h"
#include "imaging/RasterLoader.h"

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

QByteArray aniFile(const std::vector<QRgb>& colours) {
    QByteArray anih;
    for (quint32 v : {36u, static_cast<quint32>(colours.size()), static_cast<quint32>(colours.size()), 0u, 0u, 0u, 0u, 6u, 1u}) {
        le32(anih, v);
    }
    QByteArray frames("fram");
    for (QRgb c : colours) {
        frames += riffChunk("icon", icon(c));
    }
    const QByteArray body = QByteArray("ACON") + riffChunk("INFO", "ignored") + riffChunk("anih", anih) +
                            riffChunk("LIST", frames);
    return riffChunk("RIFF", body);
}

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

TEST(AnimatedCursor, ReadsEveryIconFrame) {
    const AnimatedCursor cursor = AnimatedCursor::fromBytes(aniFile({kRed, kGreen, kBlue}));
    ASSERT_EQ(cursor.frameCount(), 3);
    EXPECT_EQ(cursor.displayRate(), 6);
    EXPECT_EQ(cursor.frame(0).pixel(8, 8), kRed);
    EXPECT_EQ(cursor.frame(2).pixel(8, 8), kBlue);
    EXPECT_EQ(cursor.frame(1).size(), QSize(16, 16));
}

// Three frames: ticks show frame 0 and frame 1, the third tick re-reads the file and shows
// nothing, and the cycle repeats with what the file holds then.
TEST(AnimatedCursor, PlayerShowsAllButTheLastFrameAndReReadsEachCycle) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("busy.ani"));
    test::writeBytes(path, aniFile({kRed, kGreen, kBlue}));
    AnimatedCursorPlayer player;
    player.load(path);
    std::optional<QImage> shown = player.step();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pixel(0, 0), kRed);
    shown = player.step();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pixel(0, 0), kGreen);
    EXPECT_EQ(player.counter(), 2);

    // The file changes before the re-reading tick: the next cycle shows the new frames.
    test::writeBytes(path, aniFile({kBlue, kRed, kGreen}));
    EXPECT_FALSE(player.step());
    EXPECT_EQ(player.counter(), 0);
    shown = player.step();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pixel(0, 0), kBlue);

    // Loading another file keeps the counter, as the program always did.
    const QString other = dir.filePath(QStringLiteral("other.ani"));
    test::writeBytes(other, aniFile({kGreen, kGreen, kGreen, kRed}));
    player.load(other);
    EXPECT_EQ(player.counter(), 1);
    shown = player.step();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->pixel(0, 0), kGreen);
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
}

} // namespace
