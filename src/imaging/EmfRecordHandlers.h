#pragma once

#include <QtGlobal>

namespace lumeno::imaging {

class GdiCanvas;

// One record of an enhanced metafile, its size checked to lie inside the file.
struct EmfRecordView {
    quint32 type = 0;
    quint32 size = 0;             // bytes, the type and size fields included
    const uchar* bytes = nullptr; // from the type field on
    // The fields after type and size.
    const uchar* params() const { return bytes + 8; }
    bool has(quint64 recordBytes) const { return size >= recordBytes; }
};

// Draws one record onto the canvas; each checks the record's size itself.
using EmfHandler = void (*)(const EmfRecordView& record, GdiCanvas& canvas);

// The handler of a record type; nothing for records that draw nothing (palettes, comments, the
// rarer records) and for the end record.
EmfHandler emfHandler(quint32 type);

} // namespace lumeno::imaging
