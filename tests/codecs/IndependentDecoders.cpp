/*
 * Runs outside command-line tools (ImageMagick, djxl, heif-convert) and turns what they print or
 * write into values that tests can compare with the program's own decoders. Pixels come back from
 * `convert` as headerless RGBA on standard output, so the size is asked of `identify` first and
 * the byte count is checked against it. Formats that need another decoder become a PNG in a
 * temporary directory, which must outlive the read of that PNG. A failed tool yields a null image,
 * an empty or bracketed string, or false, and the test has to check for it.
 */
#include "IndependentDecoders.h"

#include "support/TestFixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

namespace lumeno::test {

namespace {

// `tool input output.png` into `dir`; empty when the tool fails.
QString decodedToPng(const QString& tool, const QString& path, const QTemporaryDir& dir) {
    // The PNG lies in the caller's directory, so the returned path holds only as long as that
    // QTemporaryDir does.
    const QString png = dir.filePath(QStringLiteral("decoded.png"));
    QStringList arguments{path, png};
    if (tool == QLatin1String("heif-convert")) {
        arguments.prepend(QStringLiteral("--quiet"));
    }
    return runTool(tool, arguments) == 0 ? png : QString();
}

// The first frame as ImageMagick's raw RGBA at `depth` bits, most significant byte first, with
// its size; empty when it cannot be read.
struct RawFrame {
    int width = 0;
    int height = 0;
    QByteArray rgba;
};

RawFrame rawFrame(const QString& path, int depth) {
    const QStringList size = identify(path, QStringLiteral("%w %h")).split(QLatin1Char(' '));
    if (size.size() != 2) {
        return {};
    }
    // The bracketed failure texts of identify() also split into two words at their space; toInt()
    // turns them into 0, and the test below refuses them.
    RawFrame frame{size[0].toInt(), size[1].toInt(), {}};
    // Raw output has no header, so its length is the one check on it: 64 × 48 at 16 bits must give
    // 64 · 48 · 4 · 2 = 24,576 bytes. The readers walk the buffer without bounds checks because of
    // this.
    if (frame.width <= 0 || frame.height <= 0 ||
        runTool(QStringLiteral("convert"),
                {path + QStringLiteral("[0]"), QStringLiteral("-endian"), QStringLiteral("MSB"),
                 QStringLiteral("-depth"), QString::number(depth), QStringLiteral("rgba:-")},
                &frame.rgba) != 0 ||
        frame.rgba.size() != static_cast<qsizetype>(frame.width) * frame.height * 4 * (depth / 8)) {
        return {};
    }
    return frame;
}

// The first frame read at sixteen bits and rounded to the nearest eight-bit level: ImageMagick's
// own -depth 8 truncates, which would hide whether a reader rounds.
QImage readRounded(const QString& path) {
    const RawFrame frame = rawFrame(path, 16);
    if (frame.rgba.isEmpty()) {
        return {};
    }
    QImage image(frame.width, frame.height, QImage::Format_ARGB32);
    const auto* p = reinterpret_cast<const uchar*>(frame.rgba.constData());
    // Takes one big-endian sample and moves on. Adding half the divisor rounds: 33050 stands for
    // level 128.6 and gives 129. The largest sum, 65535 · 255 + 32767, still fits in 32 bits.
    auto level = [&p] {
        const unsigned v = (p[0] << 8) | p[1];
        p += 2;
        return static_cast<int>((v * 255u + 32767u) / 65535u);
    };
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Separate declarations fix the order of the four reads; as arguments of qRgba() they
            // could run in any order and swap channels.
            const int r = level(), g = level(), b = level(), a = level();
            image.setPixel(x, y, qRgba(r, g, b, a));
        }
    }
    return image;
}

bool isJxl(const QString& path) {
    return path.endsWith(QLatin1String(".jxl"), Qt::CaseInsensitive);
}

} // namespace

QString identify(const QString& path, const QString& format) {
    if (isJxl(path)) {
        // The PNG's name does not end in .jxl, so the call recurses once only, while `dir` still
        // exists.
        QTemporaryDir dir;
        const QString png = decodedToPng(QStringLiteral("djxl"), path, dir);
        return png.isEmpty() ? QStringLiteral("<djxl failed>") : identify(png, format);
    }
    QByteArray out;
    // Without `[0]` the format would be printed for each frame and the values run together.
    if (runTool(QStringLiteral("identify"), {QStringLiteral("-format"), format, path + QStringLiteral("[0]")},
                &out) != 0) {
        return QStringLiteral("<identify failed>");
    }
    return QString::fromUtf8(out).trimmed();
}

QImage readWithHeifConvert(const QString& path) {
    QTemporaryDir dir;
    const QString png = decodedToPng(QStringLiteral("heif-convert"), path, dir);
    return png.isEmpty() ? QImage() : readRounded(png);
}

QImage readWithDjxl(const QString& path) {
    QTemporaryDir dir;
    const QString png = decodedToPng(QStringLiteral("djxl"), path, dir);
    return png.isEmpty() ? QImage() : readRounded(png);
}

QImage readRoundedWithImageMagick(const QString& path) {
    return readRounded(path);
}

QImage readWithImageMagick(const QString& path) {
    if (isJxl(path)) {
        return readWithDjxl(path);
    }
    const RawFrame frame = rawFrame(path, 8);
    if (frame.rgba.isEmpty()) {
        return {};
    }
    QImage image(frame.width, frame.height, QImage::Format_ARGB32);
    const auto* p = reinterpret_cast<const uchar*>(frame.rgba.constData());
    for (int y = 0; y < frame.height; ++y) {
        // Rows follow each other without padding, so `p` runs on from one row to the next.
        for (int x = 0; x < frame.width; ++x, p += 4) {
            image.setPixel(x, y, qRgba(p[0], p[1], p[2], p[3]));
        }
    }
    return image;
}

// The second gradient is made as 48 × 64 and turned by 90° to cover the first one's 64 × 48.
QString writeColourGradients(const QString& path) {
    const int status =
        runTool(QStringLiteral("convert"),
                {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("gradient:yellow-navy"),
                 QStringLiteral("("), QStringLiteral("-size"), QStringLiteral("48x64"),
                 QStringLiteral("gradient:red-green"), QStringLiteral("-rotate"), QStringLiteral("90"),
                 QStringLiteral(")"), QStringLiteral("-compose"), QStringLiteral("blend"),
                 QStringLiteral("-define"), QStringLiteral("compose:args=50"), QStringLiteral("-composite"),
                 QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("-strip"), path});
    return status == 0 ? path : QString();
}

bool writeWithImageMagick(const QImage& picture, const QString& path, const QStringList& options) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.png"));
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(source, "PNG")) {
        return false;
    }
    // The options stand between input and output because convert applies operators in order to the
    // image already read.
    return runTool(QStringLiteral("convert"), QStringList{source} + options + QStringList{path}) == 0;
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace lumeno::test
