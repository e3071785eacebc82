#pragma once

#include <QtGlobal>

namespace lumeno::imaging {

class GdiCanvas;

// One record of a Windows metafile: its function and parameters, which lie inside the file.
struct WmfRecordView {
    quint16 function = 0;
    qint64 size = 0; // bytes of the parameters
    const uchar* params = nullptr;
    bool has(qint64 bytes) const { return size >= bytes; }
};

// Draws one record onto the canvas; each checks the parameters' size itself.
using WmfHandler = void (*)(const WmfRecordView& record, GdiCanvas& canvas);

// The handler of a record function; nothing for records without a picture of their own
// (escapes, palettes, the mapping mode: the window always maps onto the page) and for the end.
WmfHandler wmfHandler(quint16 function);

} // namespace lumeno::imaging
