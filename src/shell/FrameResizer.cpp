/*
 * Resizes a window by its edges, working from mouse events filtered across the application. A move
 * with the left button up picks the cursor for the zone under the pointer; a left press in a zone
 * hands the resize to the window system or, if that is refused, starts a drag that later moves and
 * a release carry on through dragZone_.
 */
#include "FrameResizer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace lumeno::shell {

FrameResizer::FrameResizer(QWidget* window) : QObject(window), window_(window) {
    // Mouse events go to the child widget under the pointer, so a filter on the window alone would
    // miss them.
    qApp->installEventFilter(this);
}

FrameResizer::~FrameResizer() {
    // The override cursor belongs to the application and would outlive this object.
    setZoneCursor(ResizeZone::None);
}

ResizeZone FrameResizer::zoneAt(const QPoint& globalPos) const {
    if (!active_ || window_->isMaximized() || window_->isFullScreen()) {
        return ResizeZone::None;
    }
    return resizeZoneAt(window_->frameGeometry(), globalPos);
}

void FrameResizer::setZoneCursor(ResizeZone zone) {
    if (zone == shownZone_) {
        return;
    }
    // Override cursors stack, so the old one is popped before another is pushed; at most one is
    // ever ours.
    if (shownZone_ != ResizeZone::None) {
        QApplication::restoreOverrideCursor();
    }
    if (zone != ResizeZone::None) {
        QApplication::setOverrideCursor(cursorOf(zone));
    }
    shownZone_ = zone;
}

bool FrameResizer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave && watched == window_) {
        setZoneCursor(ResizeZone::None);
        return false;
    }
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();

    if (dragZone_ != ResizeZone::None) {
        if (type == QEvent::MouseMove) {
            // Measured from the geometry and pointer at the press, not from the last move, so
            // steps add up no error.
            window_->setGeometry(resizedGeometry(startGeometry_, edgesOf(dragZone_), global - dragStart_,
                                                 window_->minimumSize()));
        } else if (type == QEvent::MouseButtonRelease) {
            dragZone_ = ResizeZone::None;
        }
        return true;
    }

    const ResizeZone zone = zoneAt(global);
    if (type == QEvent::MouseMove && !(mouse->buttons() & Qt::LeftButton)) {
        setZoneCursor(zone);
        return false;
    }
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton && zone != ResizeZone::None) {
        QWindow* handle = window_->windowHandle();
        // On success dragZone_ stays None, and later moves are not handled as a drag here.
        if (handle && handle->startSystemResize(edgesOf(zone))) {
            return true;
        }
        // No window manager to do it: follow the pointer ourselves.
        dragZone_ = zone;
        dragStart_ = global;
        startGeometry_ = window_->geometry();
        return true;
    }
    return false;
}

} // namespace lumeno::shell
