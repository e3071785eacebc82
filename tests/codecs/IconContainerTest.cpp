// The icon reader on program files built by the MinGW cross tools (tests/support/make-icon-fixtures):
// three groups, named APPICON (magenta 32), 1 (red 16, green 32, blue 48) and 2 (yellow PNG 256),
// each image with the top-left eighth of its side transparent.
#include "imaging/codecs/IconContainer.h"

#include "IndependentDecoders.h"
#include "imaging/DecodeError.h"
#include "imaging/FileBytes.h"
#include "imaging/codecs/ByteCursor.h"
#include "support/TestFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumeno::imaging;
using namespace lumeno::imaging::codecs;

namespace {

QString fixture(const char* name) {
    return QStringLiteral(LUMENO_ICON_FIXTURES "/") + QLatin1String(name);
}

bool near(QRgb a, QRgb b) {
    return lumeno::test::near(a, b, 2);
}

// The drawn icon: its colour in the middle, transparent in the masked corner.
void expectDrawn(const QImage& picture, QRgb colour, const std::string& what) {
    ASSERT_FALSE(picture.isNull()) << what;
    EXPECT_EQ(picture.size(), QSize(32, 32)) << what;
    EXPECT_TRUE(near(picture.pixel(16, 16), colour)) << what << std::hex << " " << picture.pixel(16, 16);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << what;
}

qsizetype find(const QByteArray& data, const QByteArray& pattern) {
    const qsizetype at = data.indexOf(pattern);
    EXPECT_GE(at, 0);
    return at;
}

TEST(IconContainer, ProgramFilesListTheirGroupsInWindowsOrderAndDrawTheBestFit) {
    for (const char* name : {"icons64.exe", "icons32.dll", "icons16.icl"}) {
        SCOPED_TRACE(name);
        const IconContainer icons = IconContainer::fromFile(fixture(name));
        ASSERT_EQ(icons.count(), 3);
        // Named first; of group 1 the exact 32 × 32 image, not the 16 or the 48; group 2's PNG
        // drawn smaller.
        expectDrawn(icons.draw(0), qRgb(255, 0, 255), "named");
        expectDrawn(icons.draw(1), qRgb(0, 160, 0), "sizes");
        expectDrawn(icons.draw(2), qRgb(255, 220, 0), "png");
        ASSERT_EQ(icons.entries(1).size(), 3u);
        EXPECT_EQ(icons.entries(1)[0].width, 16);
        EXPECT_EQ(icons.entries(1)[2].width, 48);
        EXPECT_EQ(icons.entries(2)[0].width, 256);
        EXPECT_TRUE(icons.draw(3).isNull());
        EXPECT_TRUE(icons.iconFile(3).isEmpty());
    }
}

TEST(IconContainer, BestFitTakesTheNearestLargerThenTheDeepest) {
    const IconContainer icons = IconContainer::fromFile(fixture("icons64.exe"));
    // Asked for 40 × 40, group 1 has 48 as its nearest larger; for 64 there is none larger, so
    // its largest; for 16 the exact one.
    EXPECT_TRUE(near(icons.draw(1, 40).pixel(20, 20), qRgb(0, 0, 255)));
    EXPECT_TRUE(near(icons.draw(1, 64).pixel(32, 32), qRgb(0, 0, 255)));
    EXPECT_TRUE(near(icons.draw(1, 16).pixel(8, 8), qRgb(255, 0, 0)));

    // Two 32 × 32 images, 24-bit magenta and 32-bit green, in either order: the deeper one.
    const QByteArray named = readFileBytes(fixture("named.ico"));
    const QByteArray sizes = readFileBytes(fixture("sizes.ico"));
    const IconEntry magenta = IconContainer(named).entries(0).front();
    const IconEntry green = IconContainer(sizes).entries(0).at(1);
    const std::pair<IconEntry, QByteArray> images[] = {{magenta, named}, {green, sizes}};
    for (bool greenFirst : {false, true}) {
        QByteArray ico;
        appendLe16(ico, 0);
        appendLe16(ico, 1);
        appendLe16(ico, 2);
        quint32 offset = 6 + 2 * 16;
        QByteArray data;
        for (int i = 0; i < 2; ++i) {
            const auto& [e, file] = images[greenFirst ? 1 - i : i];
            ico.append(char(32)).append(char(32)).append(char(0)).append(char(0));
            appendLe16(ico, 1);
            appendLe16(ico, static_cast<quint32>(e.bitCount));
            appendLe32(ico, static_cast<quint32>(e.size));
            appendLe32(ico, offset + static_cast<quint32>(data.size()));
            data.append(file.mid(e.offset, e.size));
        }
        EXPECT_TRUE(near(IconContainer(ico + data).draw(0).pixel(16, 16), qRgb(0, 160, 0))) << greenFirst;
    }
}

TEST(IconContainer, SavedIconFileHoldsTheWholeGroupForImageMagickAndForUs) {
    const IconContainer icons = IconContainer::fromFile(fixture("icons32.dll"));
    QTemporaryDir dir;
    const struct {
        int index;
        QString sizes;
    } cases[] = {{1, QStringLiteral("16x16,32x32,48x48,")}, {2, QStringLiteral("256x256,")}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("icon%1.ico").arg(c.index));
        const QByteArray bytes = icons.iconFile(c.index);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QByteArray listed;
        ASSERT_EQ(lumeno::test::runTool(QStringLiteral("identify"),
                                        {QStringLiteral("-format"), QStringLiteral("%wx%h,"), path}, &listed),
                  0);
        EXPECT_EQ(QString::fromUtf8(listed).trimmed(), c.sizes);
        const IconContainer again = IconContainer::fromFile(path);
        ASSERT_EQ(again.count(), 1);
        EXPECT_EQ(again.entries(0).size(), icons.entries(c.index).size());
        EXPECT_EQ(again.draw(0), icons.draw(c.index));
    }
    // ImageMagick sees the same pixels of the saved group's first image (16 × 16, 4-bit with its
    // mask) as we do.
    const QImage magick = lumeno::test::readWithImageMagick(dir.filePath(QStringLiteral("icon1.ico")));
    const QByteArray saved = icons.iconFile(1);
    const IconEntry first = IconContainer(saved).entries(0).front();
    const QImage ours = decodeIconImage(QByteArrayView(saved).sliced(first.offset, first.size));
    ASSERT_EQ(magick.size(), QSize(16, 16));
    ASSERT_EQ(ours.size(), magick.size());
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb a = ours.pixel(x, y), m = magick.pixel(x, y);
            EXPECT_TRUE(qAlpha(a) == 0 ? qAlpha(m) == 0 : near(a, m)) << x << "," << y;
        }
    }
    EXPECT_EQ(qAlpha(ours.pixel(0, 0)), 0);
    EXPECT_EQ(ours.pixel(8, 8), qRgb(255, 0, 0));
    const IconContainer ico = IconContainer::fromFile(fixture("sizes.ico"));
    ASSERT_EQ(ico.count(), 1);
    expectDrawn(ico.draw(0), qRgb(0, 160, 0), "icon file");
}

TEST(IconContainer, FilesThatAreNoIconContainerHaveNoIcons) {
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.exe"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MZ is how this text starts, but it is no program file at all.\n");
    f.close();
    QByteArray oddNe = readFileBytes(fixture("icons16.icl"));
    oddNe[0x80] = 40; // a resource shift no library has
    const std::pair<const char*, QByteArray> cases[] = {
        {"text", readFileBytes(text)},
        {"empty", QByteArray()},
        {"png", readFileBytes(QStringLiteral(LUMENO_ICON_FIXTURES "/png.ico")).mid(22)},
        {"ne with a shift past any file", oddNe},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_EQ(IconContainer(bytes).count(), 0) << what;
    }
    EXPECT_EQ(IconContainer::fromFile(dir.filePath(QStringLiteral("missing.exe"))).count(), 0);
}

// Damage the fixture where its own structures are: every read stays inside the file, every
// icon that is still whole is still drawn.
TEST(IconContainer, DamagedProgramFilesNeverReadOutsideOrLoop) {
    const QByteArray exe = readFileBytes(fixture("icons64.exe"));

    // A PNG whose header claims 100000 × 100000: refused before anything is allocated.
    QByteArray lyingPng = exe;
    const qsizetype ihdr = find(exe, "IHDR");
    lyingPng.replace(ihdr + 4, 8, QByteArray::fromHex("000186a0000186a0"));
    const IconContainer lying(lyingPng);
    EXPECT_EQ(lying.count(), 3);
    EXPECT_TRUE(lying.draw(2).isNull());
    EXPECT_THROW(decodeIconImage(QByteArrayView(lyingPng).sliced(ihdr - 12, 33)), DecodeError);

    // Group 1 claiming 65,535 images: only those its bytes hold and that exist are taken.
    QByteArray manyImages = exe;
    const qsizetype group = find(exe, QByteArray::fromHex("000001000300101010000100"));
    manyImages[group + 4] = '\xff';
    manyImages[group + 5] = '\xff';
    const IconContainer many(manyImages);
    EXPECT_EQ(many.count(), 3);
    EXPECT_GE(many.entries(1).size(), 3u);
    expectDrawn(many.draw(1), qRgb(0, 160, 0), "many");

    // The group type's directory pointing back at the root directory.
    QByteArray looping = exe;
    // The root lists the icon images' type (3) and then the groups' (14), both as directories.
    qsizetype typeEntry = -1;
    for (qsizetype at = exe.indexOf(QByteArray::fromHex("0e000000")); at >= 8 && typeEntry < 0;
         at = exe.indexOf(QByteArray::fromHex("0e000000"), at + 1)) {
        if (exe.mid(at - 8, 4) == QByteArray::fromHex("03000000") && exe[at - 1] == '\x80') {
            typeEntry = at;
        }
    }
    ASSERT_GE(typeEntry, 0);
    looping.replace(typeEntry + 4, 4, QByteArray::fromHex("00000080"));
    const IconContainer loop(looping);
    EXPECT_LE(loop.count(), 3);
    for (int i = 0; i < loop.count(); ++i) {
        const QImage drawn = loop.draw(i);
        EXPECT_TRUE(drawn.isNull() || drawn.size() == QSize(32, 32));
    }

    // Cut off inside the resources: the images past the end are gone, the file reads.
    for (qsizetype length = exe.size() / 2; length < exe.size(); length += exe.size() / 16) {
        const IconContainer cut(exe.left(length));
        EXPECT_LE(cut.count(), 3);
        for (int i = 0; i < cut.count(); ++i) {
            cut.draw(i);
            EXPECT_LE(cut.iconFile(i).size(), length);
        }
    }
}

} // namespace
