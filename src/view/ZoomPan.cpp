/*
 * Keeps a zoom factor and an offset that together map picture points to view points: view = offset
 * + picture point * zoom. In fit mode both follow from the display rule, while a user zoom turns
 * that mode off until the next fit or new picture. Changes to a user zoom, its area or its pan end
 * by clamping the offset, which centres a small picture and keeps a large one over the area.
 */
#include "ZoomPan.h"

#include "imaging/DisplayRule.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumeno::view {

namespace {

// Percent steps as the common viewers offer them.
constexpr std::array<double, 26> kSteps = {0.01,  0.02, 0.03,  0.05, 0.08, 0.10, 0.125, 0.167, 0.25,
                                           0.333, 0.5,  0.667, 0.75, 1.0,  1.25, 1.5,   2.0,   3.0,
                                           4.0,   5.0,  6.0,   8.0,  12.0, 16.0, 24.0,  32.0};

// Zooms closer than this count as the same step.
constexpr double kSameStep = 1.0001;

} // namespace

// The zoom need not be a step itself: from a fitted 0.42 this gives 0.5, and from 1.0 it gives
// 1.25. The small tolerance keeps a rounding error from returning the step already in use.
double zoomStepIn(double zoom) {
    for (double step : kSteps) {
        if (step > zoom * kSameStep) {
            return step;
        }
    }
    return kMaxZoom;
}

// Searches from the largest step down, so 0.42 gives 0.333.
double zoomStepOut(double zoom) {
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it) {
        if (*it * kSameStep < zoom) {
            return *it;
        }
    }
    return kMinZoom;
}

Sampling samplingFor(double zoom) {
    if (zoom < 1.0) {
        return Sampling::Reduce;
    }
    return zoom > 4.0 ? Sampling::Nearest : Sampling::Bilinear;
}

// With a copy 2000 wide of a picture 8000 wide the limit is 0.25: a zoom of 0.2 uses the copy,
// 0.25 does not.
bool drawsFromReduced(double zoom, int fullWidth, int reducedWidth) {
    return fullWidth > 0 && reducedWidth > 0 && reducedWidth < fullWidth &&
           zoom < double(reducedWidth) / fullWidth;
}

void ZoomPan::setPicture(QSize picture) {
    picture_ = picture;
    fit();
}

void ZoomPan::setArea(QSize area) {
    if (fit_) {
        area_ = area;
        fit();
        return;
    }
    // A user zoom stays; the point at the centre stays at the centre.
    const QPointF oldCentre = centre();
    // Worked out before the new area is stored, because the centre is computed from the area.
    const QPointF pictureAtCentre = (oldCentre - offset_) / zoom_;
    area_ = area;
    offset_ = centre() - pictureAtCentre * zoom_;
    clampOffset();
}

void ZoomPan::fit() {
    fit_ = true;
    const QRect placed =
        imaging::displayRect(area_.width(), area_.height(), picture_.width(), picture_.height());
    if (placed.isEmpty()) {
        // Zoom must stay above zero, as other methods divide by it.
        zoom_ = 1.0;
        offset_ = {};
        return;
    }
    zoom_ = double(placed.width()) / picture_.width();
    offset_ = placed.topLeft();
}

void ZoomPan::actualSize() {
    zoomTo(1.0, centre());
}

void ZoomPan::zoomTo(double zoom, QPointF anchor) {
    // Without a picture the fit mode stays on, so a picture size of zero never meets a user zoom.
    if (picture_.isEmpty()) {
        return;
    }
    const double next = std::clamp(zoom, kMinZoom, kMaxZoom);
    // Needs the old zoom. With anchor 300, offset 100 and zoom 0.5 the picture point is 400; at
    // zoom 1 the offset becomes 300 - 400 = -100. Clamping may then shift the point near the
    // edges.
    const QPointF underAnchor = (anchor - offset_) / zoom_;
    fit_ = false;
    zoom_ = next;
    offset_ = anchor - underAnchor * zoom_;
    clampOffset();
}

void ZoomPan::zoomSteps(int steps, QPointF anchor) {
    double zoom = zoom_;
    for (int i = 0; i < std::abs(steps); ++i) {
        zoom = steps > 0 ? zoomStepIn(zoom) : zoomStepOut(zoom);
    }
    zoomTo(zoom, anchor);
}

QPointF ZoomPan::centre() const {
    return QPointF(area_.width() / 2.0, area_.height() / 2.0);
}

void ZoomPan::panBy(QPointF delta) {
    offset_ += delta;
    clampOffset();
}

QRectF ZoomPan::pictureRect() const {
    if (picture_.isEmpty()) {
        return {};
    }
    if (fit_) {
        // Uses the display rule's whole-pixel rectangle, since the zoom is taken from the width
        // alone and could give a slightly different height.
        return imaging::displayRect(area_.width(), area_.height(), picture_.width(), picture_.height());
    }
    return QRectF(offset_, QSizeF(picture_.width() * zoom_, picture_.height() * zoom_));
}

bool ZoomPan::canPan() const {
    const QRectF shown = pictureRect();
    return shown.width() > area_.width() || shown.height() > area_.height();
}

void ZoomPan::clampOffset() {
    const double w = picture_.width() * zoom_;
    const double h = picture_.height() * zoom_;
    auto clampAxis = [](double offset, double size, double room) {
        // In an area of 800, a size of 600 is placed at 100, and a size of 1000 may lie from -200
        // to 0. This test also keeps the lower bound of the clamp from exceeding the upper one.
        if (size <= room) {
            return (room - size) / 2.0;
        }
        return std::clamp(offset, room - size, 0.0);
    };
    offset_.setX(clampAxis(offset_.x(), w, area_.width()));
    offset_.setY(clampAxis(offset_.y(), h, area_.height()));
}

} // namespace lumeno::view
