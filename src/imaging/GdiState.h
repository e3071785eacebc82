#pragma once

#include "GdiMapping.h"
#include "GdiObject.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRegion>
#include <optional>

namespace lumeno::imaging {

// What SaveDC keeps and RestoreDC brings back, whole: the selected objects, the mapping, the
// text and fill settings, the current position and the clip.
struct GdiState {
    QPen pen{Qt::black, 0};
    QBrush brush{Qt::white};
    GdiObject font = defaultFont();
    GdiMapping mapping;
    QColor textColour{Qt::black}, bkColour{Qt::white};
    bool opaqueBackground = true;
    quint32 textAlign = 0; // textAlign:: flags
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF position;
    std::optional<QRegion> clip; // nothing: no clipping; else device pixels
    bool smoothStretch = false;
};

} // namespace lumeno::imaging
