/*
 * Translates the style numbers, colours and font values of metafile records into Qt pens, brushes
 * and fonts. Each maker fills in the kind and only the members that kind needs, leaving the rest
 * at their defaults. Unlisted styles fall back to something drawable, such as a solid line or
 * fill, instead of failing. Fonts leave here without a size, because the pixel size depends on the
 * mapping at drawing time and is set by layoutGdiText.
 */
#include "GdiObject.h"

#include <algorithm>

namespace lumeno::imaging {

namespace {

// Pen styles (PS_…): the line in the low bits, end cap and join above.
constexpr quint32 kPenStyleMask = 0x0F;
enum PenStyle : quint32 { PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5 };
constexpr quint32 kPenEndCapMask = 0xF00;
constexpr quint32 kPenEndCapSquare = 0x100;
constexpr quint32 kPenEndCapFlat = 0x200;
constexpr quint32 kPenJoinMask = 0xF000;
constexpr quint32 kPenJoinBevel = 0x1000;
constexpr quint32 kPenJoinMiter = 0x2000;

// Brush styles (BS_…); the rest paint solid.
constexpr quint32 kBrushNull = 1;
constexpr quint32 kBrushHatched = 2;

// Only the low four bits count, so cap and join bits don't disturb the choice: 0x2201 is a dashed
// line with a flat cap and a mitred join. PenNull never gets here, since makePen returns before
// calling this.
Qt::PenStyle lineStyle(quint32 style) {
    switch (style & kPenStyleMask) {
    case PenDash:
        return Qt::DashLine;
    case PenDot:
        return Qt::DotLine;
    case PenDashDot:
        return Qt::DashDotLine;
    case PenDashDotDot:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

// End caps and joins of geometric pens.
Qt::PenCapStyle capStyle(quint32 style) {
    switch (style & kPenEndCapMask) {
    case kPenEndCapSquare:
        return Qt::SquareCap;
    case kPenEndCapFlat:
        return Qt::FlatCap;
    default:
        return Qt::RoundCap;
    }
}

Qt::PenJoinStyle joinStyle(quint32 style) {
    switch (style & kPenJoinMask) {
    case kPenJoinBevel:
        return Qt::BevelJoin;
    case kPenJoinMiter:
        return Qt::MiterJoin;
    default:
        return Qt::RoundJoin;
    }
}

} // namespace

QColor gdiColour(quint32 colorref) {
    // Red sits in the lowest byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33. The top
    // byte is ignored.
    return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                  static_cast<int>((colorref >> 16) & 0xFF));
}

GdiObject makePen(quint32 style, double width, quint32 colorref) {
    GdiObject o;
    o.kind = GdiObjectKind::Pen;
    if ((style & kPenStyleMask) == PenNull) {
        o.pen = QPen(Qt::NoPen);
        return o;
    }
    o.pen = QPen(gdiColour(colorref));
    // A negative width becomes 0, which Qt draws as a cosmetic line one pixel wide under any
    // transform.
    o.pen.setWidthF(std::max(0.0, width));
    o.pen.setStyle(lineStyle(style));
    o.pen.setCapStyle(capStyle(style));
    o.pen.setJoinStyle(joinStyle(style));
    return o;
}

GdiObject makeBrush(quint32 style, quint32 colorref, quint32 hatch) {
    GdiObject o;
    o.kind = GdiObjectKind::Brush;
    switch (style) {
    case kBrushNull:
        o.brush = QBrush(Qt::NoBrush);
        break;
    case kBrushHatched: {
        // HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS
        static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                      Qt::BDiagPattern, Qt::FDiagPattern,
                                                      Qt::CrossPattern, Qt::DiagCrossPattern};
        // The hatch number is the table index, so the order of kHatches must follow the HS_
        // values. Numbers from 6 up would read past the table and give a solid brush instead.
        o.brush = QBrush(gdiColour(colorref), hatch < 6 ? kHatches[hatch] : Qt::SolidPattern);
        break;
    }
    default:
        o.brush = QBrush(gdiColour(colorref));
        break;
    }
    return o;
}

GdiObject makeFont(double height, int escapement, int weight, bool italic, bool underline, bool strikeOut,
                   const QString& face) {
    GdiObject o;
    o.kind = GdiObjectKind::Font;
    o.font = QFont(face.isEmpty() ? QStringLiteral("DejaVu Sans") : face);
    // Zero means no preference and has to be replaced before the clamp, which would otherwise turn
    // it into 100 instead of the normal 400.
    o.font.setWeight(static_cast<QFont::Weight>(std::clamp(weight == 0 ? 400 : weight, 100, 900)));
    o.font.setItalic(italic);
    o.font.setUnderline(underline);
    o.font.setStrikeOut(strikeOut);
    // The sign is kept because pixelHeight treats positive and negative heights differently.
    o.fontHeight = height == 0 ? -12 : height;
    o.escapement = escapement;
    return o;
}

GdiObject defaultFont() {
    return makeFont(-12, 0, 400, false, false, false, QString());
}

} // namespace lumeno::imaging
