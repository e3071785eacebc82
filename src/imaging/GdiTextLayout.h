#pragma once

#include "GdiObject.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <optional>

namespace lumeno::imaging {

// A line of text in device pixels around its reference point, as the text alignment places it.
struct GdiTextLayout {
    QFont font; // sized in device pixels
    double width = 0;
    QPointF baseline; // where the text starts, from the reference point
    double ascent = 0, height = 0;
    // The text's cell from the reference point.
    QRectF cell() const { return QRectF(baseline.x(), baseline.y() - ascent, width, height); }
};

// Nothing when the font would be smaller than a pixel or absurdly large on the device.
// `align` holds textAlign:: flags.
std::optional<GdiTextLayout> layoutGdiText(const GdiObject& font, const QTransform& toDevice, quint32 align,
                                           const QString& text);

} // namespace lumeno::imaging
