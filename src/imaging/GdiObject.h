#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>
#include <vector>

namespace lumeno::imaging {

// Colours arrive as COLORREF (0x00BBGGRR).
QColor gdiColour(quint32 colorref);

// A pen, brush, font or region a metafile creates and later selects by its slot.
enum class GdiObjectKind { Pen, Brush, Font, Region, Other };
struct GdiObject {
    GdiObjectKind kind = GdiObjectKind::Other;
    QPen pen;
    QBrush brush;
    QFont font;
    std::vector<QRectF> region; // rectangles in logical units
    double fontHeight = 0;      // logical units; negative: character height
    int escapement = 0;         // tenths of a degree
};

// `style` is a PS_… value: line style, end cap and join.
GdiObject makePen(quint32 style, double width, quint32 colorref);
// `style` is a BS_… value, `hatch` an HS_… one.
GdiObject makeBrush(quint32 style, quint32 colorref, quint32 hatch);
GdiObject makeFont(double height, int escapement, int weight, bool italic, bool underline, bool strikeOut,
                   const QString& face);
// The font a device context starts with, and what the stock fonts stand for.
GdiObject defaultFont();

} // namespace lumeno::imaging
