/*
 * Turns an enhanced metafile into a picture in two passes over its bytes. The header first gives
 * the frame in device pixels, which sets the picture's size and the canvas's device offset. The
 * records are then replayed from the start of the data, in file order, each through the handler
 * for its type. A bad header throws, while a record that does not fit ends the drawing and keeps
 * what was painted before it.
 */
#include "EmfRenderer.h"

#include "DecodeError.h"
#include "EmfRecord.h"
#include "EmfRecordHandlers.h"
#include "GdiCanvas.h"
#include "MetafileFields.h"
#include "PictureLimits.h"
#include "imaging/codecs/ByteCursor.h"

#include <QCoreApplication>
#include <cstring>

namespace lumeno::imaging {

namespace {

constexpr const char* kFormat = "EMF";
constexpr int kMaxRecords = 1'000'000;

struct Header {
    QRectF frameDevice; // the frame in device pixels
};

Header readHeader(const QByteArray& data) {
    codecs::ByteCursor in(data, kFormat);
    if (in.le32() != static_cast<quint32>(EmfRecord::Header)) {
        throw DecodeError(
            QCoreApplication::translate("lumeno::imaging::EmfRenderer", "EMF: not an enhanced metafile."));
    }
    const quint32 size = in.le32();
    const unsigned char* p = in.take(80);
    // p starts at offset 8, so p + 32 is offset 40 of the file, the place looksLikeEmf checks too.
    if (size < 88 || std::memcmp(p + 32, " EMF", 4) != 0) {
        throw DecodeError(
            QCoreApplication::translate("lumeno::imaging::EmfRenderer", "EMF: not an enhanced metafile."));
    }
    // p points at offset 8: bounds 8–23, frame 24–39, device 72–79, millimetres 80–87.
    const QRectF bounds(QPointF(le::s32(p), le::s32(p + 4)),
                        QPointF(le::s32(p + 8) + 1.0, le::s32(p + 12) + 1.0));
    const QRectF frame(QPointF(le::s32(p + 16), le::s32(p + 20)), QPointF(le::s32(p + 24), le::s32(p + 28)));
    const double deviceX = le::s32(p + 64), deviceY = le::s32(p + 68);
    const double mmX = le::s32(p + 72), mmY = le::s32(p + 76);
    Header h;
    if (deviceX > 0 && deviceY > 0 && mmX > 0 && mmY > 0 && frame.width() > 0 && frame.height() > 0) {
        // The frame is in 0.01 mm, hence the 100: with 1920 pixels across 480 mm, sx is 1920 /
        // 48000 = 0.04, and a frame 10000 units wide becomes 400 pixels.
        const double sx = deviceX / (mmX * 100.0), sy = deviceY / (mmY * 100.0);
        h.frameDevice = QRectF(QPointF(frame.left() * sx, frame.top() * sy),
                               QPointF(frame.right() * sx, frame.bottom() * sy));
    } else {
        // Used when the frame is empty or the device sizes are not positive. The bounds include
        // their last pixel, hence the 1.0 added above: 0 to 99 is 100 wide.
        h.frameDevice = bounds;
    }
    return h;
}

void play(const QByteArray& data, GdiCanvas& canvas) {
    codecs::ByteCursor in(data, kFormat);
    for (int n = 0; n < kMaxRecords && in.remaining() >= 8; ++n) {
        const qsizetype start = in.pos();
        EmfRecordView record;
        record.type = in.le32();
        record.size = in.le32();
        // The size counts the 8 bytes already read. Testing for less than 8 first keeps the
        // unsigned subtraction from wrapping round.
        if (record.size < 8 || record.size % 4 != 0 ||
            record.size - 8 > static_cast<quint64>(in.remaining())) {
            break; // a record that does not fit ends the metafile
        }
        record.bytes = reinterpret_cast<const uchar*>(data.constData() + start);
        // The cursor moves on before the handler runs, so a type without a handler is simply
        // stepped over.
        in.skip(record.size - 8);
        if (record.type == static_cast<quint32>(EmfRecord::Eof)) {
            return;
        }
        if (const EmfHandler handler = emfHandler(record.type)) {
            handler(record, canvas);
        }
    }
}

} // namespace

bool looksLikeEmf(const QByteArray& head) {
    return head.size() >= 44 && head[0] == 1 && head[1] == 0 && head[2] == 0 && head[3] == 0 &&
           std::memcmp(head.constData() + 40, " EMF", 4) == 0;
}

QSize emfSize(const QByteArray& data) {
    const QRectF frame = readHeader(data).frameDevice;
    return QSize(checkedSide(frame.width(), kFormat), checkedSide(frame.height(), kFormat));
}

QImage renderEmf(const QByteArray& data) {
    const Header header = readHeader(data);
    const QSize size = emfSize(data);
    if (size.width() <= 0 || size.height() <= 0) {
        throw DecodeError(
            QCoreApplication::translate("lumeno::imaging::EmfRenderer", "EMF: the metafile has no size."));
    }
    QImage picture = allocatePicture(size.width(), size.height(), kFormat);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    GdiCanvas canvas(&painter);
    canvas.setDeviceOffset(header.frameDevice.topLeft());
    play(data, canvas);
    // Ended before the return, because the picture must not be handed out while a painter is still
    // active on it.
    painter.end();
    return picture;
}

} // namespace lumeno::imaging
