#pragma once

#include <QPointF>
#include <optional>

class QMouseEvent;
class QWidget;

namespace lumeno::view {

// The hand that pans a zoomed picture: the left button pressed over a view whose picture can be
// panned grabs it, and each move while held gives the pointer's step. The views that show
// pictures (whole or from tiles) share it, so they pan alike.
class HandPan {
public:
    // True when the press grabs the picture (the view then shows the closed hand).
    bool press(QWidget& view, const QMouseEvent& event, bool canPan);
    // The pointer's step since the press or the last move, while the picture is held.
    std::optional<QPointF> move(const QMouseEvent& event);
    // True when the release lets go of a held picture.
    bool release(QWidget& view, const QMouseEvent& event);

private:
    bool holding_ = false;
    QPointF from_;
};

} // namespace lumeno::view
