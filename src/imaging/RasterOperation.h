#pragma once

#include <QBrush>
#include <QPainter>
#include <optional>

namespace lumeno::imaging {

// Ternary raster operations of the blit records: the index byte says what they compute from
// pattern (P), source (S) and destination (D).
bool ropUsesSource(quint32 rop);
// How a source bitmap combines with the destination: those that only copy, invert or combine
// the source bitwise are honoured, the rest copy.
QPainter::CompositionMode ropSourceMode(quint32 rop);

// What an operation without a source paints with, and how.
struct PatternPaint {
    QBrush brush;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
};
// Nothing when the destination stays as it is; `selected` is the brush of the device context.
std::optional<PatternPaint> ropPatternPaint(quint32 rop, const QBrush& selected);

} // namespace lumeno::imaging
