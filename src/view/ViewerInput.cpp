/*
 * An event filter on the picture widget translates input into action signals before the widget
 * handles it. Keys go through the same handler that other code may call directly, while the wheel
 * passes through a running remainder kept between events. Input without an action goes on to the
 * widget, except for the wheel.
 */
#include "ViewerInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace lumeno::view {

ViewerInput::ViewerInput(QWidget* picture, QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("viewerInput"));
    picture->installEventFilter(this);
}

bool ViewerInput::handleKey(QKeyEvent* event) {
    const ViewerAction action = actionForKey(event->key(), event->modifiers());
    if (action == ViewerAction::None) {
        return false;
    }
    emit actionRequested(action, 1, QPointF(-1, -1));
    event->accept();
    return true;
}

bool ViewerInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // False for a key without an action lets the picture widget receive the event.
        return handleKey(static_cast<QKeyEvent*>(event));
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        int notches = 0;
        const ViewerAction action =
            actionForWheel(wheel->angleDelta(), wheel->modifiers(), wheelPending_, notches);
        if (action != ViewerAction::None) {
            emit actionRequested(action, notches, wheel->position());
        }
        // Consumed even when no whole notch has gathered yet, since the remainder already counts
        // this movement.
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            emit actionRequested(ViewerAction::ToggleFullScreen, 1, QPointF(-1, -1));
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lumeno::view
