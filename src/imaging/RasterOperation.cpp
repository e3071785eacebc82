/*
 * Turns the index byte of a ternary raster operation into QPainter settings: a composition mode
 * for operations that read a source bitmap, a brush and mode for those that do not. Neither
 * mapping checks which group an operation belongs to; ropUsesSource answers that.
 */
#include "RasterOperation.h"

namespace lumeno::imaging {

namespace {

// Index bytes of the operations with names.
enum RopIndex : unsigned {
    Blackness = 0x00,
    NotSrcErase = 0x11,
    NotSrcCopy = 0x33,
    SrcErase = 0x44,
    DstInvert = 0x55,
    PatInvert = 0x5A,
    SrcInvert = 0x66,
    SrcAnd = 0x88,
    Destination = 0xAA,
    MergePaint = 0xBB,
    SrcPaint = 0xEE,
    Whiteness = 0xFF,
};

unsigned ropIndex(quint32 rop) {
    return (rop >> 16) & 0xFF;
}

} // namespace

// It uses S when changing S can change the result.
bool ropUsesSource(quint32 rop) {
    // Index bit P*4 + S*2 + D holds the result for those inputs, so the shift by 2 lines each S=1
    // bit up with its S=0 partner, and 0x33 keeps the four pairs. 0x88 gives 0x22: S matters. 0x5A
    // gives 0: it does not.
    return (((ropIndex(rop) >> 2) ^ ropIndex(rop)) & 0x33) != 0;
}

QPainter::CompositionMode ropSourceMode(quint32 rop) {
    switch (ropIndex(rop)) {
    case SrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case SrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case SrcInvert:
        return QPainter::RasterOp_SourceXorDestination;
    case SrcErase:
        return QPainter::RasterOp_SourceAndNotDestination;
    case NotSrcCopy:
        return QPainter::RasterOp_NotSource;
    case NotSrcErase:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case MergePaint:
        return QPainter::RasterOp_NotSourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver; // SRCCOPY and the rest copy
    }
}

std::optional<PatternPaint> ropPatternPaint(quint32 rop, const QBrush& selected) {
    PatternPaint paint{selected};
    switch (ropIndex(rop)) {
    case Blackness:
        paint.brush = QBrush(Qt::black);
        break;
    case Whiteness:
        paint.brush = QBrush(Qt::white);
        break;
    case DstInvert:
        // This mode ignores the brush colour; a solid brush makes sure the area is painted even
        // when the selected one is empty.
        paint.brush = QBrush(Qt::white);
        paint.mode = QPainter::RasterOp_NotDestination;
        break;
    case PatInvert:
        paint.mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case Destination:
        return std::nullopt;
    default:
        break; // PATCOPY and the like
    }
    return paint;
}

} // namespace lumeno::imaging
