#pragma once

#include <QColor>
#include <QString>

namespace lumeno::album {

// "#RRGGBB" in upper-case hexadecimal; an invalid colour (no colour) gives an empty text.
QString colourToText(const QColor& colour);

// Reads CSS-style colour text for the swatches: an optional "#", then a run of letters, digits
// and underscores that must be exactly 3 or 6 hexadecimal digits ("#fff" is white). Anything
// else gives `fallback`.
QColor textToColour(const QString& text, const QColor& fallback = QColor(Qt::black));

} // namespace lumeno::album
