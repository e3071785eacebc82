#pragma once

#include <QtGlobal>

namespace lumeno::imaging {

// The numbers Windows metafile records use for the drawing modes, by their GDI names. Records
// carry them as read, so a value outside the named ones may arrive: the canvas ignores those.

// How a new area combines with the clip (RGN_AND … RGN_COPY).
enum class ClipCombine : int { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

// Logical to device units (MM_TEXT … MM_ANISOTROPIC).
enum class MapMode : int {
    Text = 1,
    LoMetric = 2,
    HiMetric = 3,
    LoEnglish = 4,
    HiEnglish = 5,
    Twips = 6,
    Isotropic = 7,
    Anisotropic = 8,
};

// Behind text (TRANSPARENT, OPAQUE).
enum class BackgroundMode : int { Transparent = 1, Opaque = 2 };

// Which parts of a self-crossing polygon are inside (ALTERNATE, WINDING).
enum class PolyFillMode : int { Alternate = 1, Winding = 2 };

// How stretched bitmaps lose or gain pixels (BLACKONWHITE … HALFTONE).
enum class StretchMode : int { BlackOnWhite = 1, WhiteOnBlack = 2, ColorOnColor = 3, Halftone = 4 };

// How a record changes the world transform (MWT_IDENTITY … MWT_SET).
enum class WorldTransformMode : int { Identity = 1, LeftMultiply = 2, RightMultiply = 3, Set = 4 };

// Text alignment flags (TA_…): the horizontal and vertical parts are masks of the value.
namespace textAlign {
constexpr quint32 UpdateCurrentPosition = 0x01; // TA_UPDATECP
constexpr quint32 HorizontalMask = 0x06;
constexpr quint32 Right = 0x02;  // TA_RIGHT
constexpr quint32 Center = 0x06; // TA_CENTER
constexpr quint32 VerticalMask = 0x18;
constexpr quint32 Bottom = 0x08;   // TA_BOTTOM
constexpr quint32 Baseline = 0x18; // TA_BASELINE
} // namespace textAlign

// Stock objects: EMF selects them by their number with the top bit set.
constexpr quint32 kStockObjectFlag = 0x80000000u;
enum class StockObject : quint32 {
    WhiteBrush = 0,
    LightGreyBrush = 1,
    GreyBrush = 2,
    DarkGreyBrush = 3,
    BlackBrush = 4,
    NullBrush = 5,
    WhitePen = 6,
    BlackPen = 7,
    NullPen = 8,
    OemFixedFont = 10,
    DefaultGuiFont = 17, // the stock fonts (and the default palette, 15) lie between these two
};

// Arcs: the curve alone, closed by its chord, or closed through the centre.
enum class ArcKind { Arc, Chord, Pie };

} // namespace lumeno::imaging
