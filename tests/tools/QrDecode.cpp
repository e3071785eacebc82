/*
 * Turns a saved QR drawing back into bytes with two external programs. decodeQrSvg sizes the
 * picture from the view box, renders it to a temporary PNG and passes that to decodeQrPicture,
 * which returns what zbarimg prints. `error` must not be null and is written only on failure, so
 * callers start with an empty string and test it afterwards.
 */
#include "QrDecode.h"

#include "support/TestFixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace lumeno::test {

QByteArray decodeQrSvg(const QString& svgPath, QString* error) {
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + svgPath;
        return {};
    }
    const QString svg = QString::fromUtf8(file.readAll());
    // Accepts only a view box that starts at 0 0 and has whole-number sides; 29 by 29 becomes a
    // picture of 174 by 174 pixels.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("viewBox=\"0 0 (\\d+) (\\d+)\"")).match(svg);
    if (!box.hasMatch()) {
        *error = QStringLiteral("no view box");
        return {};
    }
    // Six pixels per module: plenty for the decoder, small even for the largest symbol.
    const QString width = QString::number(box.captured(1).toInt() * 6);
    const QString height = QString::number(box.captured(2).toInt() * 6);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("symbol.png"));
    if (runTool(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), width, QStringLiteral("-h"), height,
                                                 QStringLiteral("-o"), png, svgPath}) != 0) {
        *error = QStringLiteral("rsvg-convert failed");
        return {};
    }
    return decodeQrPicture(png, error);
}

QByteArray decodeQrPicture(const QString& picturePath, QString* error) {
    // Binary: the bytes as stored, without a guess at their character set.
    QByteArray out;
    const int code = runTool(QStringLiteral("zbarimg"),
                             {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                              QStringLiteral("-Sqrcode.enable"), QStringLiteral("-Sbinary"), picturePath},
                             &out);
    // A zbarimg that could not be run arrives here too, as exit -1.
    if (code != 0) {
        *error = QStringLiteral("zbarimg found no symbol (exit %1)").arg(code);
        return {};
    }
    return out;
}

} // namespace lumeno::test
