/*
 * Turns left-button drags into panning steps: press() starts a hold, move() measures from the last
 * position, release() ends it.
 */
#include "HandPan.h"

#include <QMouseEvent>
#include <QWidget>

namespace lumeno::view {

bool HandPan::press(QWidget& view, const QMouseEvent& event, bool canPan) {
    if (event.button() != Qt::LeftButton || !canPan) {
        return false;
    }
    holding_ = true;
    from_ = event.position();
    view.setCursor(Qt::ClosedHandCursor);
    return true;
}

std::optional<QPointF> HandPan::move(const QMouseEvent& event) {
    if (!holding_) {
        return std::nullopt;
    }
    const QPointF step = event.position() - from_;
    // Each step starts where the last one ended: x at 10, then 14, then 20 gives 4 and 6.
    from_ = event.position();
    return step;
}

bool HandPan::release(QWidget& view, const QMouseEvent& event) {
    if (!holding_ || event.button() != Qt::LeftButton) {
        return false;
    }
    holding_ = false;
    view.unsetCursor();
    return true;
}

} // namespace lumeno::view
