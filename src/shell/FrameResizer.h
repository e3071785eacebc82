#pragma once

#include "ResizeZone.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace lumeno::shell {

// Gives a borderless window the resize zones a system frame would have: over every child
// (the title bar's buttons too) the pointer within the zone shows the sizing pointer, and dragging
// there resizes the window, by the window manager where it offers that, by hand otherwise.
class FrameResizer : public QObject {
    Q_OBJECT
public:
    explicit FrameResizer(QWidget* window);
    ~FrameResizer() override;

    ResizeZone zoneAt(const QPoint& globalPos) const;
    // A maximised window has no resize zones.
    void setActive(bool active) { active_ = active; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setZoneCursor(ResizeZone zone);

    QWidget* window_;
    bool active_ = true;
    ResizeZone shownZone_ = ResizeZone::None;
    ResizeZone dragZone_ = ResizeZone::None;
    QPoint dragStart_;
    QRect startGeometry_;
};

} // namespace lumeno::shell
