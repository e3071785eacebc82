/*
 * Turns the bytes of a Windows metafile into a raster picture by playing its records onto a
 * canvas. The header is read first and yields the placeable box and the offset of the first
 * record. The page size comes from that box, or from a trial run of the same records on a canvas
 * without a painter. Rendering then maps the logical window onto a white page of that size and
 * plays the records, so a file without a usable box is played twice.
 */
#include "WmfRenderer.h"

#include "DecodeError.h"
#include "GdiCanvas.h"
#include "MetafileFields.h"
#include "PictureLimits.h"
#include "WmfRecord.h"
#include "WmfRecordHandlers.h"
#include "imaging/codecs/ByteCursor.h"

#include <QCoreApplication>
#include <cmath>

namespace lumeno::imaging {

namespace {

constexpr const char* kFormat = "WMF";
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// The header: kept in memory or on disk (types 1 and 2), nine words long.
constexpr quint16 kMemoryMetafile = 1, kDiskMetafile = 2, kHeaderWords = 9;
// Bounds one playback: the cursor moves forward at least 6 bytes per record, but a large file of
// tiny records could still take very long.
constexpr int kMaxRecords = 1'000'000;

struct Header {
    bool placeable = false;
    QRectF box;      // logical units of the placeable header
    double inch = 0; // logical units per inch
    qsizetype records = 0;
};

// Leaves `records` at the first record's offset: 18 for a bare metafile, 40 when the 22-byte
// placeable header comes before it.
Header readHeader(codecs::ByteCursor& in) {
    Header h;
    if (in.le32() == kPlaceableKey) {
        h.placeable = true;
        in.le16();
        // Box corners are signed: the stored word 0xFFFF means -1, not 65535.
        const qint16 left = static_cast<qint16>(in.le16());
        const qint16 top = static_cast<qint16>(in.le16());
        const qint16 right = static_cast<qint16>(in.le16());
        const qint16 bottom = static_cast<qint16>(in.le16());
        h.box = QRectF(QPointF(left, top), QPointF(right, bottom));
        h.inch = in.le16();
        in.skip(6);
    } else {
        // The four bytes read as a key belong to the ordinary header, so it is read again from the
        // start.
        in.seek(0);
    }
    const quint16 type = in.le16();
    const quint16 headerWords = in.le16();
    if ((type != kMemoryMetafile && type != kDiskMetafile) || headerWords != kHeaderWords) {
        throw DecodeError(
            QCoreApplication::translate("lumeno::imaging::WmfRenderer", "WMF: not a Windows metafile."));
    }
    in.skip(18 - 4);
    h.records = in.pos();
    return h;
}

// Plays the records onto `canvas`.
void play(const QByteArray& data, const Header& header, GdiCanvas& canvas) {
    codecs::ByteCursor in(data, kFormat);
    in.seek(header.records);
    for (int n = 0; n < kMaxRecords && in.remaining() >= 6; ++n) {
        // The size counts 16-bit words and includes the three words of size and function. A value
        // of 5 therefore means 5 * 2 - 6 = 4 bytes of parameters. The multiplication is done in 64
        // bits because doubling a large 32-bit count would wrap.
        const quint32 words = in.le32();
        WmfRecordView record;
        record.function = in.le16();
        if (words < 3 || static_cast<qint64>(words) * 2 - 6 > in.remaining()) {
            break; // a record that does not fit ends the metafile
        }
        record.size = static_cast<qint64>(words) * 2 - 6;
        // Taking the parameters moves the cursor to the next record before dispatch, so a function
        // without a handler is simply stepped over.
        record.params = in.take(record.size);
        if (record.function == static_cast<quint16>(WmfRecord::Eof)) {
            return;
        }
        if (const WmfHandler handler = wmfHandler(record.function)) {
            handler(record, canvas);
        }
    }
}

} // namespace

bool looksLikeWmf(const QByteArray& head) {
    if (head.size() < 4) {
        return false;
    }
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    const quint16 type = le::u16(p);
    return le::u32(p) == kPlaceableKey ||
           ((type == kMemoryMetafile || type == kDiskMetafile) && le::u16(p + 2) == kHeaderWords);
}

QSize wmfPageSize(const QByteArray& data) {
    codecs::ByteCursor in(data, kFormat);
    const Header header = readHeader(in);
    // A box 2880 units wide at 1440 units per inch gives 2880 * 96 / 1440 = 192 pixels. A zero
    // `inch` would divide by zero, so such a file is measured like one without a box.
    if (header.placeable && header.inch > 0) {
        return QSize(checkedSide(std::abs(header.box.width()) * 96.0 / header.inch, kFormat),
                     checkedSide(std::abs(header.box.height()) * 96.0 / header.inch, kFormat));
    }
    // The window extent, or the drawing's own extent measured at one pixel per unit.
    GdiCanvas measure(nullptr);
    measure.setMapMode(MapMode::Text);
    play(data, header, measure);
    if (const auto extent = measure.windowExtent()) {
        return QSize(checkedSide(std::trunc(std::abs(extent->x())), kFormat),
                     checkedSide(std::trunc(std::abs(extent->y())), kFormat));
    }
    const QRectF bounds = measure.bounds();
    if (!bounds.isValid()) {
        return QSize(0, 0);
    }
    // The right and bottom edges are used, not the width and height, because the page starts at
    // the origin: a drawing from x = 10 to x = 110 needs 110 pixels.
    return QSize(checkedSide(bounds.right(), kFormat), checkedSide(bounds.bottom(), kFormat));
}

QImage renderWmf(const QByteArray& data) {
    codecs::ByteCursor in(data, kFormat);
    const Header header = readHeader(in);
    const QSize size = wmfPageSize(data);
    if (size.width() <= 0 || size.height() <= 0) {
        return QImage();
    }
    QImage picture = allocatePicture(size.width(), size.height(), kFormat);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    GdiCanvas canvas(&painter);
    canvas.setMapMode(MapMode::Anisotropic);
    canvas.setViewportOrg(0, 0);
    canvas.setViewportExt(size.width(), size.height());
    if (header.placeable) {
        // The box's extents keep their sign here, while the page size used their absolute values.
        canvas.setWindowOrg(header.box.left(), header.box.top());
        canvas.setWindowExt(header.box.width(), header.box.height());
    } else {
        // Records set the window; until then one unit is one pixel.
        canvas.setWindowOrg(0, 0);
        canvas.setWindowExt(size.width(), size.height());
    }
    play(data, header, canvas);
    // Ends painting before the image is handed out, since the painter outlives the return
    // expression.
    painter.end();
    return picture;
}

} // namespace lumeno::imaging
