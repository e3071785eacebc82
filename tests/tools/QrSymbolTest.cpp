// QR Code symbols and their SVG drawing, read back with an independent renderer and decoder.
#include "tools/QrSymbol.h"

#include "QrDecode.h"
#include "core/UserError.h"
#include "support/TestFixtures.h"
#include "tools/QrSvg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <vector>

using namespace lumeno;
using tools::QrLevel;

namespace {

// Unlike test::readBytes, an unreadable file gives an empty array without a failure of its own;
// the caller's comparison then fails.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `count` bytes of ordinary text: words and digits, so both byte and packed runs occur.
QByteArray longAscii(int count) {
    QByteArray text;
    // Adds whole sentences until there are at least `count` bytes, and the final cut makes the
    // length exact. The running number keeps the sentences from being identical. As the text is
    // pure ASCII, its byte count is also its character count and its length in UTF-8.
    for (int i = 0; text.size() < count; ++i) {
        text += "Lumeno line " + QByteArray::number(i) + ": the quick brown fox jumps over the lazy dog. ";
    }
    return text.left(count);
}

QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// The full round trip: encode, save, render, decode, compare. The cases mix letters with digits,
// capitals only, accented and East Asian text, line breaks, and lengths up to the largest allowed,
// so a fault in one way of packing text or in one symbol size shows up as different bytes.
TEST(QrSymbolTest, SavedDrawingDecodesToTheSameBytes) {
    const QString cases[] = {
        QStringLiteral("Hello, World! 0123456789"),
        QStringLiteral("HTTPS://EXAMPLE.ORG/QR 12345"),
        QString::fromUtf8("Zażółć gęślą jaźń — café crème, naïve Øre"),
        QString::fromUtf8("日本語のテキスト、漢字とかな。中文字符 한국어"),
        QStringLiteral("first line\r\nsecond line\r\n\r\nfourth"),
        QString::fromLatin1(longAscii(1500)),
        QString::fromLatin1(longAscii(tools::kQrMaxBytes)),
        repeated(QString::fromUtf8("Grüße 漢字 "), 120),
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const QString& text : cases) {
        // A new name for each case, code0.svg to code7.svg, so no case can pass by reading the
        // drawing of the one before.
        const QString path = dir.filePath(QStringLiteral("code%1.svg").arg(n++));
        tools::saveQrSvg(path, tools::encodeQrText(text));
        QString error;
        const QByteArray decoded = test::decodeQrSvg(path, &error);
        // Checked apart from the bytes, because a failed tool also returns an empty array; the
        // message then names the step that broke. Texts are cut to 40 characters to keep the
        // output readable.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString() << " for " << text.left(40).toStdString();
        EXPECT_EQ(decoded, text.toUtf8()) << text.left(40).toStdString();
    }
}

// Capacities in bytes of the byte mode (ISO/IEC 18004): version 1 holds 17/14/11/7 bytes at
// L/M/Q/H, version 2 32/26/20/14, version 40 2953 at L. The smallest symbol is used, and in it
// the strongest level the text still fits.
TEST(QrSymbolTest, SmallestSymbolWithTheStrongestLevelThatFits) {
    struct Case {
        QString text;
        int version;
        QrLevel level;
    };
    // The lengths sit on the capacity limits. Seventeen letters just fill version 1 at L; the
    // eighteenth forces version 2, where Q holds 20 bytes, so the level rises again. At 21 letters
    // Q is too small and M, with 26, is the strongest that fits.
    const Case cases[] = {
        {QStringLiteral("QR Code"), 1, QrLevel::H},
        {QStringLiteral("abcdefghijk"), 1, QrLevel::Q},
        {QStringLiteral("abcdefghijklmn"), 1, QrLevel::M},
        {QStringLiteral("abcdefghijklmnopq"), 1, QrLevel::L},
        {QStringLiteral("abcdefghijklmnopqr"), 2, QrLevel::Q},
        {QStringLiteral("abcdefghijklmnopqrstu"), 2, QrLevel::M},
        {QString::fromUtf8("ééééééé"), 1, QrLevel::M}, // 14 bytes of UTF-8
        {QString::fromLatin1(longAscii(tools::kQrMaxBytes)), 40, QrLevel::L},
    };
    for (const Case& c : cases) {
        const tools::QrSymbol symbol = tools::encodeQrText(c.text);
        EXPECT_EQ(symbol.version, c.version) << c.text.left(20).toStdString();
        EXPECT_EQ(symbol.level, c.level) << c.text.left(20).toStdString();
        // Version 1 has 21 modules a side and version 40 has 177. `modules` holds one entry for
        // each module, without the quiet zone: 441 for version 1.
        EXPECT_EQ(symbol.size, 17 + 4 * c.version);
        EXPECT_EQ(symbol.modules.size(), std::size_t(symbol.size * symbol.size));
    }
}

// The limit counts UTF-8 bytes, not characters. Each 漢 takes three bytes, so 985 of them make 2955
// and are refused, while 984 make 2952 and fit in version 40.
TEST(QrSymbolTest, TextsNoSymbolHoldsAreRefusedWithAMessage) {
    struct Case {
        QString text;
        const char* message;
    };
    // The byte counts in the messages are literals, so they also pin kQrMaxBytes to 2953; changing
    // that constant means changing this table.
    const Case cases[] = {
        {QString(), "Type the text for the QR Code first."},
        {QString(tools::kQrMaxBytes + 1, QLatin1Char('x')), "The text is too long for a QR Code: 2954 bytes"},
        // 985 characters, but 2955 bytes in UTF-8.
        {repeated(QString::fromUtf8("漢"), 985), "The text is too long for a QR Code: 2955 bytes"},
    };
    for (const Case& c : cases) {
        // The failure line is reached only when nothing was thrown. An exception of another type
        // is not caught here and fails the test by itself.
        try {
            tools::encodeQrText(c.text);
            ADD_FAILURE() << "accepted " << c.text.size() << " characters";
        } catch (const core::UserError& error) {
            // Compares just the start, which leaves the wording after the byte count free.
            EXPECT_TRUE(error.message().startsWith(QString::fromUtf8(c.message)))
                << error.message().toStdString();
        }
    }
    // Just below the limit in UTF-8 still fits.
    EXPECT_EQ(tools::encodeQrText(repeated(QString::fromUtf8("漢"), 984)).version, 40);
}

// A line break that is already CR LF must not gain a second CR, a break at the end must survive,
// and empty lines must stay: two bare LFs become two CR LF pairs.
TEST(QrSymbolTest, LinesAreJoinedWithCrLf) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("one"), QStringLiteral("one")},
        {QStringLiteral("one\ntwo"), QStringLiteral("one\r\ntwo")},
        {QStringLiteral("one\r\ntwo\n"), QStringLiteral("one\r\ntwo\r\n")},
        {QStringLiteral("\n\n"), QStringLiteral("\r\n\r\n")},
    };
    for (const auto& [plain, joined] : cases) {
        EXPECT_EQ(tools::joinLinesWithCrLf(plain), joined) << plain.toStdString();
    }
}

// The drawing as parsed: the svg element's size and view box, the background and the dark
// rectangles painted into a module grid.
struct ParsedDrawing {
    bool declaration = false;
    QString doctype;
    QString width, height, viewBox;
    QString desc;
    QString backgroundFill;
    QString background; // "x y w h"
    QString groupFill;
    // Modules along one edge, quiet zone included, and the row length of `grid`: module (x, y) is
    // at y * side + x.
    int side = 0;
    std::vector<int> grid; // times each module was painted dark
    bool outside = false;  // a dark rectangle outside the drawing
};

// Reads the drawing in one pass. `inGroup` separates the dark rectangles in the "barcode" group
// from the background, and the root element has to come first because it sizes the grid the
// rectangles are painted into. Values are only collected here; apart from the XML being well
// formed, judging them is left to the test.
ParsedDrawing parse(const QByteArray& svg) {
    ParsedDrawing d;
    d.declaration = svg.startsWith("<?xml version=\"1.0\"");
    QXmlStreamReader xml(svg);
    bool inGroup = false;
    bool sawBackground = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isDTD()) {
            d.doctype = xml.text().toString();
        } else if (xml.isStartElement()) {
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("svg")) {
                d.width = a.value("width").toString();
                d.height = a.value("height").toString();
                d.viewBox = a.value("viewBox").toString();
                // The third number of the view box: "0 0 29 29" gives 29. Without a usable view
                // box the side is 0 and the grid empty, so a dark rectangle with any area is then
                // reported as outside.
                d.side = d.viewBox.split(' ').value(2).toInt();
                d.grid.assign(std::size_t(d.side * d.side), 0);
            } else if (xml.name() == QLatin1String("desc")) {
                d.desc = xml.readElementText();
            } else if (xml.name() == QLatin1String("g") && a.value("id") == QLatin1String("barcode")) {
                inGroup = true;
                d.groupFill = a.value("fill").toString();
            } else if (xml.name() == QLatin1String("rect")) {
                const int x = a.value("x").toInt(), y = a.value("y").toInt();
                const int w = a.value("width").toInt(), h = a.value("height").toInt();
                // The first rectangle outside the group is taken as the background; later ones
                // outside it are ignored.
                if (!inGroup && !sawBackground) {
                    sawBackground = true;
                    d.backgroundFill = a.value("fill").toString();
                    d.background = QStringLiteral("%1 %2 %3 %4").arg(x).arg(y).arg(w).arg(h);
                } else if (inGroup) {
                    for (int j = y; j < y + h; ++j) {
                        for (int i = x; i < x + w; ++i) {
                            // Tested for each module before the grid is indexed, so a misplaced
                            // rectangle sets the flag instead of writing past the vector, and the
                            // part of it that lies inside is still counted.
                            if (i < 0 || j < 0 || i >= d.side || j >= d.side) {
                                d.outside = true;
                            } else {
                                // Counted rather than flagged, so that overlapping rectangles show
                                // up as 2.
                                ++d.grid[std::size_t(j * d.side + i)];
                            }
                        }
                    }
                }
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            // The end of any group clears the flag, which relies on the barcode group having no
            // groups nested in it.
            inGroup = false;
        }
    }
    // The loop also stops at malformed XML, where atEnd() turns true; this tells such a stop from
    // the real end of the document.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return d;
}

// Two texts of different length give symbols of different versions, so the sizes have to follow
// the symbol and cannot be fixed numbers.
TEST(QrSymbolTest, DrawingHasTheDocumentStructureSizeAndColours) {
    for (const char* text :
         {"QR Code", "A somewhat longer text for a version 3 or 4 symbol, 70 bytes or so."}) {
        const tools::QrSymbol symbol = tools::encodeQrText(QString::fromUtf8(text));
        const ParsedDrawing d = parse(tools::qrSymbolToSvg(symbol));
        // For version 1 this is 17 + 4 + 8 = 29, giving the view box "0 0 29 29" and a width of
        // "14.5mm".
        const int side = 17 + 4 * symbol.version + 2 * 4; // quiet zone of four modules each side
        EXPECT_TRUE(d.declaration);
        EXPECT_TRUE(d.doctype.contains(QLatin1String("-//W3C//DTD SVG 1.1//EN"))) << d.doctype.toStdString();
        EXPECT_EQ(d.viewBox, QStringLiteral("0 0 %1 %1").arg(side));
        // Half a millimetre per module.
        EXPECT_EQ(d.width, QString::number(side * 0.5, 'f', 1) + QStringLiteral("mm"));
        EXPECT_EQ(d.height, d.width);
        EXPECT_FALSE(d.desc.isEmpty());
        EXPECT_EQ(d.background, QStringLiteral("0 0 %1 %1").arg(side));
        EXPECT_EQ(d.backgroundFill.toUpper(), QStringLiteral("#FFFFFF"));
        EXPECT_EQ(d.groupFill.toUpper(), QStringLiteral("#000000"));
        EXPECT_FALSE(d.outside);

        // No module painted twice, the quiet zone clear, and the three finder patterns where the
        // standard puts them: a dark 7 × 7 ring, a light ring, a dark 3 × 3 centre.
        int darkInQuietZone = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int painted = d.grid[std::size_t(y * side + x)];
                EXPECT_LE(painted, 1);
                // With a side of 29 the symbol covers 4 to 24 in both directions.
                const bool inSymbol = x >= 4 && y >= 4 && x < side - 4 && y < side - 4;
                darkInQuietZone += (!inSymbol && painted) ? 1 : 0;
            }
        }
        EXPECT_EQ(darkInQuietZone, 0);
        // Where the right and lower finders start: the quiet zone and the pattern's own seven
        // modules back from the edge. For a side of 29 that is 18, so the pattern covers 18 to 24.
        const int far = side - 4 - 7;
        // Upper left, upper right and lower left; a QR symbol has no finder in the fourth corner.
        for (auto [ox, oy] : {std::pair{4, 4}, std::pair{far, 4}, std::pair{4, far}}) {
            for (int y = 0; y < 7; ++y) {
                for (int x = 0; x < 7; ++x) {
                    // Offsets 0 and 6 form the outer ring and 2 to 4 the centre; what is left
                    // between them must be light.
                    const bool ring = x == 0 || y == 0 || x == 6 || y == 6;
                    const bool centre = x >= 2 && x <= 4 && y >= 2 && y <= 4;
                    EXPECT_EQ(d.grid[std::size_t((oy + y) * side + ox + x)], (ring || centre) ? 1 : 0)
                        << "finder at " << ox << "," << oy << " module " << x << "," << y;
                }
            }
        }
    }
}

TEST(QrSymbolTest, SavingReplacesAWholeFileOrLeavesEverythingAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const tools::QrSymbol symbol = tools::encodeQrText(QStringLiteral("QR Code"));
    const QByteArray svg = tools::qrSymbolToSvg(symbol);

    // An existing, longer file is replaced by exactly the drawing.
    const QString existing = dir.filePath(QStringLiteral("old.svg"));
    // Far longer than the drawing, so writing over the start without shortening the file would
    // leave a tail of x's and fail the comparison.
    test::writeBytes(existing, QByteArray(100000, 'x'));
    tools::saveQrSvg(existing, symbol);
    EXPECT_EQ(fileBytes(existing), svg);

    // A folder in the way of the file, and a file in the way of the folder: refused with the
    // path in the message, nothing written, nothing lost.
    const QString folder = dir.filePath(QStringLiteral("taken.svg"));
    // The folder gets content so that the check after the loop notices if saving cleared it out of
    // the way.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    const QString plainFile = dir.filePath(QStringLiteral("plain"));
    test::writeBytes(plainFile, "keep me");
    for (const QString& path : {folder, plainFile + QStringLiteral("/code.svg")}) {
        try {
            tools::saveQrSvg(path, symbol);
            ADD_FAILURE() << "saved to " << path.toStdString();
        } catch (const core::UserError& error) {
            EXPECT_FALSE(error.message().isEmpty());
        }
    }
    EXPECT_TRUE(QDir(folder + QStringLiteral("/inside")).exists());
    EXPECT_EQ(fileBytes(plainFile), QByteArray("keep me"));
    // Hidden files are counted so that a temporary file left behind by a refused save is noticed.
    // The folder taken.svg is not, as only files are listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // old.svg and plain
}

} // namespace
