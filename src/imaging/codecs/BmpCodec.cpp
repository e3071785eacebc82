/*
 * Builds a complete Windows bitmap in memory and writes it to disk in one atomic step. Whether any
 * pixel is transparent decides the whole layout: header size, bytes per pixel, compression field
 * and the presence of channel masks. All sizes are worked out before the first byte is appended,
 * because the header states them ahead of the pixels.
 */
#include "BmpCodec.h"

#include "ByteCursor.h"
#include "Transparency.h"
#include "core/AtomicFile.h"
#include "core/UserError.h"

#include <QCoreApplication>

namespace lumeno::imaging::codecs {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::imaging::BmpCodec)
};

} // namespace

QByteArray encodeBmpBytes(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    if (source.isNull()) {
        throw core::UserError(Texts::tr("BMP: the picture is empty."));
    }
    const bool alpha = anyTransparent(source);
    const int bytesPerPixel = alpha ? 4 : 3;
    // Bitmap rows are padded to a multiple of four bytes: 5 opaque pixels take 15 bytes and a
    // stride of 16.
    const qint64 stride = (static_cast<qint64>(source.width()) * bytesPerPixel + 3) / 4 * 4;
    const quint32 infoSize = alpha ? 108 : 40;
    const qint64 pixelBytes = stride * source.height();
    // The sum is made in 64 bits so that the test below sees the true size. An opaque 2 by 2
    // picture gives 14 + 40 + 16 = 70 bytes.
    const qint64 fileSize = 14 + infoSize + pixelBytes;
    if (fileSize > 0x7FFFFFFF) {
        throw core::UserError(Texts::tr("BMP: the picture is too large for a bitmap file."));
    }
    QByteArray out;
    out.reserve(static_cast<qsizetype>(fileSize));
    out.append("BM", 2);
    appendLe32(out, static_cast<quint32>(fileSize));
    appendLe32(out, 0);
    // Offset of the pixels from the start of the file: 54 without alpha, 122 with it.
    appendLe32(out, 14 + infoSize);
    appendLe32(out, infoSize);
    appendLe32(out, static_cast<quint32>(source.width()));
    appendLe32(out, static_cast<quint32>(source.height())); // positive: bottom row first
    appendLe16(out, 1);
    appendLe16(out, static_cast<quint32>(bytesPerPixel * 8));
    appendLe32(out, alpha ? 3 : 0); // BI_BITFIELDS : BI_RGB
    appendLe32(out, static_cast<quint32>(pixelBytes));
    appendLe32(out, 2835); // 72 dpi
    appendLe32(out, 2835);
    appendLe32(out, 0);
    appendLe32(out, 0);
    if (alpha) {
        // The masks stand in the order red, green, blue, alpha. With the colour space and the 48
        // zero bytes they add the 68 bytes by which the larger header exceeds 40.
        appendLe32(out, 0x00FF0000);
        appendLe32(out, 0x0000FF00);
        appendLe32(out, 0x000000FF);
        appendLe32(out, 0xFF000000);
        appendLe32(out, 0x73524742);           // 'sRGB'
        out.append(QByteArray(36 + 12, '\0')); // end points and gammas, unused with sRGB
    }
    for (int y = source.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        const qsizetype start = out.size();
        appendBgrPixels(out, line, source.width(), alpha);
        // Fills the row up to the stride; rows with alpha are already a multiple of four and get
        // nothing.
        out.append(QByteArray(static_cast<qsizetype>(stride - (out.size() - start)), '\0'));
    }
    return out;
}

void encodeBmp(const QImage& picture, const QString& path) {
    core::writeFileAtomically(path, encodeBmpBytes(picture));
}

} // namespace lumeno::imaging::codecs
