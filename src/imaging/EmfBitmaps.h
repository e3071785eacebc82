#pragma once

#include <QImage>
#include <QRectF>

namespace lumeno::imaging {

class GdiCanvas;

// A bitmap an EMF record carries; null when absent or damaged: the record then draws no bitmap.
struct EmfRecordBitmap {
    QImage image;
    bool bottomUp = false; // DIB source rectangles count rows from the bottom then
    int height = 0;
};

// The bitmap of the record at `record` (`size` bytes): `fields` points at its offBmiSrc,
// cbBmiSrc, offBitsSrc and cbBitsSrc, which must lie inside the record. `usage` is the record's
// DIB_… colour usage; `alpha` reads premultiplied alpha. A `startScan` of 0 or more with
// `scans` reads the band of scan lines SETDIBITSTODEVICE carries. The decoded pixels count as
// the canvas's work.
EmfRecordBitmap emfRecordBitmap(GdiCanvas& canvas, const uchar* record, quint32 size, const uchar* fields,
                                quint32 usage, bool alpha = false, int startScan = -1, int scans = 0);

// Where a source rectangle of a DIB record lies in the decoded picture: bottom-up bitmaps
// count the source's rows from their bottom.
QRectF emfDibSource(const EmfRecordBitmap& bitmap, double x, double y, double width, double height);

// The source rectangle of a blit through the source device's transform (usually identity),
// an XFORM at `xform`.
QRectF emfBlitSource(const uchar* xform, double x, double y, double width, double height);

} // namespace lumeno::imaging
