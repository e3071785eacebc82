#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace lumeno::view {

// Zoom limits of the image view, as factors (1 % to 3200 %).
inline constexpr double kMinZoom = 0.01;
inline constexpr double kMaxZoom = 32.0;

// The zoom steps + and − go through: the next step above `zoom`, the next step below it, each
// within the limits.
double zoomStepIn(double zoom);
double zoomStepOut(double zoom);

// How the view samples the picture at a zoom: smooth reduction below 100 %, bilinear up to
// 400 %, single pixels (nearest) above.
enum class Sampling { Reduce, Bilinear, Nearest };
Sampling samplingFor(double zoom);

// Whether a picture of `fullWidth` pixels is drawn from its reduced copy of `reducedWidth`
// pixels at `zoom`: while the zoom is below the copy's own scale.
bool drawsFromReduced(double zoom, int fullWidth, int reducedWidth);

// Zoom and pan of one picture in a view area. In fit mode the picture is placed by the display
// rule (shrunk to fit, never enlarged, centred) and placed again when the area changes; a user
// zoom keeps its factor when the area changes. The picture never leaves a gap it could cover:
// a dimension larger than the area is kept over the whole area, a smaller one is centred.
class ZoomPan {
public:
    // A new picture starts fitted.
    void setPicture(QSize picture);
    void setArea(QSize area);

    void fit();
    void actualSize();
    // Zooms to `zoom` (clamped to the limits) keeping the picture point under `anchor` (view
    // coordinates) where it is.
    void zoomTo(double zoom, QPointF anchor);
    // One step in or out around `anchor`; steps of the wheel add up.
    void zoomSteps(int steps, QPointF anchor);
    // The area's centre, where + and − zoom around.
    QPointF centre() const;
    void panBy(QPointF delta);

    bool isFit() const { return fit_; }
    double zoom() const { return zoom_; }
    QSize picture() const { return picture_; }
    QSize area() const { return area_; }
    // Where the whole picture lies in view coordinates; empty when there is no picture.
    QRectF pictureRect() const;
    // Whether dragging can move the picture.
    bool canPan() const;

private:
    void clampOffset();

    QSize picture_;
    QSize area_;
    double zoom_ = 1.0;
    QPointF offset_; // the picture's top-left corner in view coordinates
    bool fit_ = true;
};

} // namespace lumeno::view
