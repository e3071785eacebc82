#pragma once

#include <QImage>

namespace lumeno::imaging {

class GdiCanvas;

// A packed bitmap (header, colour table, pixels) ending a WMF record; null when it is damaged.
struct WmfPackedBitmap {
    QImage image;
    bool bottomUp = false; // source rectangles count rows from the bottom then
};

// The `bytes` at `p` as a packed DIB; `usage` is the record's DIB_… colour usage. The decoded
// pixels count as the canvas's work.
WmfPackedBitmap wmfPackedDib(GdiCanvas& canvas, const uchar* p, qint64 bytes, quint16 usage = 0);

// The device-dependent bitmap of the oldest blits (BITMAP16): rows top first, each a whole
// number of 16-bit words. Monochrome and true-colour ones have colours of their own.
QImage wmfBitmap16(GdiCanvas& canvas, const uchar* p, qint64 bytes);

} // namespace lumeno::imaging
