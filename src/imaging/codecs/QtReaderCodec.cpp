/*
 * Picks these formats out by their first bytes and decodes them through QImageReader. One reader
 * measures the entries to find the largest, a second one on the same buffer decodes it, and the
 * result leaves as ARGB32.
 */
#include "QtReaderCodec.h"

#include "imaging/DecodeError.h"
#include "imaging/PictureLimits.h"

#include <QBuffer>
#include <QImageReader>

namespace lumeno::imaging::codecs {

bool looksLikeBmp(const QByteArray& head) {
    return head.startsWith("BM");
}

bool looksLikeIco(const QByteArray& head) {
    // A directory that counts zero pictures is refused. The size test must come before the reads
    // of bytes 4 and 5.
    return head.startsWith(QByteArray("\0\0\1\0", 4)) && head.size() >= 6 && head[4] | head[5];
}

bool looksLikeCur(const QByteArray& head) {
    return head.startsWith(QByteArray("\0\0\2\0", 4)) && head.size() >= 6 && head[4] | head[5];
}

bool looksLikeXpm(const QByteArray& head) {
    return head.contains("/* XPM */");
}

QImage decodeWithQt(const QByteArray& data, const char* format) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Icon files hold several sizes; show the largest, as a viewer should.
    int best = 0;
    std::int64_t bestPixels = -1;
    // An icon directory entry takes 16 bytes: a count the data cannot hold is a lie, and asking
    // Qt about each of 65535 phantom entries takes minutes.
    const int entries = static_cast<int>(std::min<qsizetype>(std::max(1, reader.imageCount()),
                                                             std::max<qsizetype>(1, (data.size() - 6) / 16)));
    // A 38-byte file can hold (38 - 6) / 16 = 2 entries, so no more are visited, whatever the
    // reader reports.
    for (int i = 0; i < std::min(entries, 256); ++i) {
        if (i > 0 && !reader.jumpToImage(i)) {
            break;
        }
        const QSize s = reader.size();
        // Strictly greater, so the first of several equally large entries wins.
        if (static_cast<std::int64_t>(s.width()) * s.height() > bestPixels) {
            bestPixels = static_cast<std::int64_t>(s.width()) * s.height();
            best = i;
        }
    }
    // The first reader has moved the buffer, and the second must start at the beginning.
    buffer.seek(0);
    QImageReader chosen(&buffer, format);
    if (best > 0) {
        chosen.jumpToImage(best);
    }
    const QSize size = chosen.size();
    if (size.isValid()) {
        reservePictureMemory(size.width(), size.height(), format);
    }
    QImage image = chosen.read();
    if (image.isNull()) {
        throw DecodeError(
            QStringLiteral("%1: %2").arg(QString::fromLatin1(format).toUpper(), chosen.errorString()));
    }
    // Checked again on the decoded picture, since the size may not have been known beforehand.
    checkPictureSize(image.width(), image.height(), format);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace lumeno::imaging::codecs
