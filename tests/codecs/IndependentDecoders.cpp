#include "IndependentDecoders.h"

#include "support/TestFixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

namespace lumeno::test {

namespace {

// `tool input output.png` into `dir`; empty when the tool fails.
QString decodedToPng(const QString& tool, const QString& path, const QTemporaryDir& dir) {
    const QString png = dir.filePath(QStringLiteral("decoded.png"));
    QStringList arguments{path, png};
    if (tool == QLatin1String("heif-convert")) {
        arguments.prepend(QStringLiteral("--quiet"));
    }
    return runTool(tool, arguments) == 0 ? png : QString();
}

// The first frame read at sixteen bits and rounded to the nearest eight-bit level: ImageMagick's
// own -depth 8 truncates, which would hide whether a reader rounds.
QImage readRounded(const QString& path) {
    const QStringList size = identify(path, QStringLiteral("%w %h")).split(QLatin1Char(' '));
    if (size.size() != 2) {
        return {};
    }
    const int w = size[0].toInt(), h = size[1].toInt();
    QByteArray raw;
    if (w <= 0 || h <= 0 ||
        runTool(QStringLiteral("convert"),
                {path + QStringLiteral("[0]"), QStringLiteral("-endian"), QStringLiteral("MSB"),
                 QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("rgba:-")},
                &raw) != 0 ||
        raw.size() != static_cast<qsizetype>(w) * h * 8) {
        return {};
    }
    QImage image(w, h, QImage::Format_ARGB32);
    const auto* p = reinterpret_cast<const uchar*>(raw.constData());
    auto level = [&p] {
        const unsigned v = (p[0] << 8) | p[1];
        p += 2;
        return static_cast<int>((v * 255u + 32767u) / 65535u);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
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
        QTemporaryDir dir;
        const QString png = decodedToPng(QStringLiteral("djxl"), path, dir);
        return png.isEmpty() ? QStringLiteral("<djxl failed>") : identify(png, format);
    }
    QByteArray out;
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
    const QStringList size = identify(path, QStringLiteral("%w %h")).split(QLatin1Char(' '));
    if (size.size() != 2) {
        return {};
    }
    const int w = size[0].toInt(), h = size[1].toInt();
    QByteArray raw;
    if (w <= 0 || h <= 0 ||
        runTool(QStringLiteral("convert"),
                {path + QStringLiteral("[0]"), QStringLiteral("-depth"), QStringLiteral("8"),
                 QStringLiteral("rgba:-")},
                &raw) != 0 ||
        raw.size() != static_cast<qsizetype>(w) * h * 4) {
        return {};
    }
    QImage image(w, h, QImage::Format_ARGB32);
    const auto* p = reinterpret_cast<const uchar*>(raw.constData());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x, p += 4) {
            image.setPixel(x, y, qRgba(p[0], p[1], p[2], p[3]));
        }
    }
    return image;
}

bool writeWithImageMagick(const QImage& picture, const QString& path, const QStringList& options) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.png"));
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(source, "PNG")) {
        return false;
    }
    return runTool(QStringLiteral("convert"), QStringList{source} + options + QStringList{path}) == 0;
}

bool near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace lumeno::test
