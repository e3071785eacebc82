#pragma once

#include "GdiModes.h"

#include <QPointF>
#include <QTransform>

namespace lumeno::imaging {

// Logical to device units: the world transform, then the map mode's window onto the viewport.
struct GdiMapping {
    MapMode mode = MapMode::Text;
    QPointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
    QTransform world;

    // Page space to device pixels, less `deviceOffset` (the picture's corner in device units).
    QTransform pageTransform(QPointF deviceOffset) const;
    QTransform toDevice(QPointF deviceOffset) const { return world * pageTransform(deviceOffset); }
    // Unknown modes leave the transform as it is.
    void modifyWorld(const QTransform& change, WorldTransformMode how);
};

} // namespace lumeno::imaging
