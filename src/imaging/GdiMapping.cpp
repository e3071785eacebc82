/*
 * Builds the page half of the logical-to-device mapping and updates the world half. The map mode
 * decides the scale, which is placed between the window and viewport origins; toDevice then puts
 * the world transform in front. Both depend on QTransform's order, where the left factor of a
 * product acts on a point first.
 */
#include "GdiMapping.h"

#include <algorithm>
#include <cmath>

namespace lumeno::imaging {

namespace {

// Map modes with fixed units, as pixels at 96 per inch; their y axis points up.
double unitPixels(MapMode mode) {
    switch (mode) {
    case MapMode::LoMetric:
        return 96.0 / 254.0; // 0.1 mm
    case MapMode::HiMetric:
        return 96.0 / 2540.0; // 0.01 mm
    case MapMode::LoEnglish:
        return 0.96; // 0.01 inch
    case MapMode::HiEnglish:
        return 0.096; // 0.001 inch
    case MapMode::Twips:
        return 96.0 / 1440.0;
    default:
        return 1.0;
    }
}

} // namespace

QTransform GdiMapping::pageTransform(QPointF deviceOffset) const {
    double sx = 1, sy = 1;
    if (mode == MapMode::Isotropic || mode == MapMode::Anisotropic) {
        sx = viewportExt.x() / windowExt.x();
        sy = viewportExt.y() / windowExt.y();
        // Scales of 2 and -3 become 2 and -2, keeping proportions and the flipped axis.
        if (mode == MapMode::Isotropic) { // the smaller scale, signs kept
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
    } else if (mode != MapMode::Text) {
        sx = unitPixels(mode);
        sy = -sx;
    }
    QTransform t;
    // Each call acts before those already made, so a point loses the window origin first, is
    // scaled, then moves to the viewport.
    t.translate(viewportOrg.x() - deviceOffset.x(), viewportOrg.y() - deviceOffset.y());
    t.scale(sx, sy);
    t.translate(-windowOrg.x(), -windowOrg.y());
    return t;
}

void GdiMapping::modifyWorld(const QTransform& change, WorldTransformMode how) {
    switch (how) {
    case WorldTransformMode::Identity:
        world = QTransform();
        break;
    case WorldTransformMode::LeftMultiply:
        // The change acts before the existing world transform; RightMultiply makes it act after.
        world = change * world;
        break;
    case WorldTransformMode::RightMultiply:
        world = world * change;
        break;
    case WorldTransformMode::Set:
        world = change;
        break;
    default:
        break;
    }
}

} // namespace lumeno::imaging
