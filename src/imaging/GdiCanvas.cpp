/*
 * Replays GDI-style drawing calls on a QPainter, or only measures them when the painter is null.
 * Shapes are built as paths in logical units, mapped to device pixels by the current state, and
 * either added to an open path or painted. Painting grows the drawing's bounds, charges a work
 * budget and brings the painter's clip up to date first. Once the budget is spent, painting stops
 * while the bounds keep growing. State changes reach the painter only at the next paint, and
 * saveDc and restoreDc copy the state as a whole.
 */
#include "GdiCanvas.h"

#include "GdiGeometry.h"
#include "RasterOperation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumeno::imaging {

namespace {

// Pixels all shapes together may cover: two hundred full 1000 × 1000 pages.
constexpr double kMaxWork = 2e8;
// Levels SaveDC keeps at most.
constexpr size_t kMaxSavedStates = 1024;

} // namespace

// A null painter puts the canvas in measuring mode: bounds_ still grows, but nothing is painted
// and clips are not combined.
GdiCanvas::GdiCanvas(QPainter* painter) : painter_(painter) {
    if (painter_) {
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

// ---- Objects ----

void GdiCanvas::createObject(const GdiObject& object) {
    objects_.create(object);
}

void GdiCanvas::createObjectAt(quint32 index, const GdiObject& object) {
    objects_.createAt(index, object);
}

void GdiCanvas::selectObject(quint32 index) {
    if (index & kStockObjectFlag) {
        selectStockObject(index & ~kStockObjectFlag);
        return;
    }
    const GdiObject* o = objects_.find(index);
    if (!o) {
        return;
    }
    // The chosen pen, brush or font is copied into the state, so deleting the object later does
    // not change what is drawn with it.
    switch (o->kind) {
    case GdiObjectKind::Pen:
        state_.pen = o->pen;
        break;
    case GdiObjectKind::Brush:
        state_.brush = o->brush;
        break;
    case GdiObjectKind::Font:
        state_.font = *o;
        break;
    case GdiObjectKind::Region:
        selectClipRegionObject(index);
        break;
    case GdiObjectKind::Other:
        break;
    }
}

void GdiCanvas::selectStockObject(quint32 stock) {
    switch (static_cast<StockObject>(stock)) {
    case StockObject::WhiteBrush:
        state_.brush = QBrush(Qt::white);
        break;
    case StockObject::LightGreyBrush:
        state_.brush = QBrush(QColor(192, 192, 192));
        break;
    case StockObject::GreyBrush:
        state_.brush = QBrush(QColor(128, 128, 128));
        break;
    case StockObject::DarkGreyBrush:
        state_.brush = QBrush(QColor(64, 64, 64));
        break;
    case StockObject::BlackBrush:
        state_.brush = QBrush(Qt::black);
        break;
    case StockObject::NullBrush:
        state_.brush = QBrush(Qt::NoBrush);
        break;
    case StockObject::WhitePen:
        // Width 0 makes devicePen draw one device pixel at any scale.
        state_.pen = QPen(Qt::white, 0);
        break;
    case StockObject::BlackPen:
        state_.pen = QPen(Qt::black, 0);
        break;
    case StockObject::NullPen:
        state_.pen = QPen(Qt::NoPen);
        break;
    default:
        // Every stock font in this range maps to the same default font; other unknown numbers
        // change nothing.
        if (stock >= static_cast<quint32>(StockObject::OemFixedFont) &&
            stock <= static_cast<quint32>(StockObject::DefaultGuiFont)) {
            state_.font = defaultFont();
        }
        break;
    }
}

void GdiCanvas::deleteObject(quint32 index) {
    objects_.remove(index);
}

// ---- Mapping and state ----

void GdiCanvas::setMapMode(MapMode mode) {
    if (mode >= MapMode::Text && mode <= MapMode::Anisotropic) {
        state_.mapping.mode = mode;
    }
}
void GdiCanvas::setWindowOrg(double x, double y) {
    state_.mapping.windowOrg = QPointF(x, y);
}
void GdiCanvas::setWindowExt(double x, double y) {
    // An extent with a zero in it is ignored and the earlier one stays. windowExtSet_ lies outside
    // state_, so restoreDc does not bring back its earlier value.
    if (x != 0 && y != 0) {
        state_.mapping.windowExt = QPointF(x, y);
        windowExtSet_ = state_.mapping.windowExt;
    }
}
void GdiCanvas::setViewportOrg(double x, double y) {
    state_.mapping.viewportOrg = QPointF(x, y);
}
void GdiCanvas::setViewportExt(double x, double y) {
    if (x != 0 && y != 0) {
        state_.mapping.viewportExt = QPointF(x, y);
    }
}

void GdiCanvas::saveDc() {
    if (saved_.size() < kMaxSavedStates) {
        saved_.push_back(state_);
    }
}

// Negative levels count back from the latest save, positive ones from the first. With three saves,
// -1 restores the third and 2 the second; the restored level and all later ones are discarded.
// Zero and levels out of range change nothing.
void GdiCanvas::restoreDc(int level) {
    size_t keep;
    if (level < 0) {
        // Widened before negating, since the lowest int has no positive counterpart.
        const auto back = static_cast<size_t>(-static_cast<qint64>(level));
        if (back > saved_.size()) {
            return;
        }
        keep = saved_.size() - back;
    } else {
        if (level == 0 || static_cast<size_t>(level) > saved_.size()) {
            return;
        }
        keep = static_cast<size_t>(level) - 1;
    }
    state_ = std::move(saved_[keep]);
    saved_.resize(keep);
    // The painter still carries the clip of the state just left.
    clipChanged_ = true;
}

// ---- Work and painting ----

bool GdiCanvas::spendWork(const QRectF& deviceRect) {
    if (!painter_) {
        return true; // measuring costs nothing per pixel
    }
    const QRectF page(QPointF(0, 0), QSizeF(painter_->device()->width(), painter_->device()->height()));
    const QRectF covered = deviceRect.intersected(page);
    // The added 2 makes hairline shapes and shapes off the page cost something too: one wholly
    // outside is charged 4, so an endless list of them still uses up the budget.
    work_ += (covered.width() + 2) * (covered.height() + 2);
    return work_ <= kMaxWork;
}

// False in measuring mode as well, so the clip operations guarded by it can rely on a painter in
// workArea.
bool GdiCanvas::workLeft() const {
    return painter_ && work_ <= kMaxWork;
}

bool GdiCanvas::spendDecode(qint64 pixels) {
    // Measuring decodes too: a bitmap's extent counts towards the drawing's size.
    work_ += static_cast<double>(pixels);
    return work_ <= kMaxWork;
}

// Bounds grow even when this returns false. Call it before painter_->save(): applyClip clears
// clipChanged_, so a clip set inside a save would be undone by the restore and not set again.
bool GdiCanvas::beginPaint(const QRectF& deviceExtent) {
    bounds_ = bounds_.united(deviceExtent);
    if (!painter_ || !spendWork(deviceExtent)) {
        return false;
    }
    applyClip();
    return true;
}

QPen GdiCanvas::devicePen() const {
    QPen pen = state_.pen;
    if (pen.style() != Qt::NoPen) {
        const QTransform t = toDevice();
        const double scale = std::sqrt(std::abs(t.determinant()));
        // The scale is the square root of the area factor: 2 across and 8 down give 4, so a width
        // of 3 becomes 12. A visible pen never gets thinner than one pixel.
        pen.setWidthF(state_.pen.widthF() <= 0 ? 1.0 : std::max(1.0, state_.pen.widthF() * scale));
    }
    return pen;
}

void GdiCanvas::draw(const QPainterPath& logicalPath, bool fill, bool stroke) {
    QPainterPath device = toDevice().map(logicalPath);
    device.setFillRule(state_.fillRule);
    // Rejected before the bounds are touched, so one wild coordinate cannot spoil the measured
    // size.
    if (!saneRect(device.boundingRect())) {
        return;
    }
    if (inPath_) {
        // Recorded in device coordinates, so later mapping changes do not move what the path
        // already holds.
        path_.addPath(device);
        return;
    }
    const QPen pen = devicePen();
    const double margin = stroke && pen.style() != Qt::NoPen ? pen.widthF() / 2 : 0;
    const QRectF extent = device.boundingRect().adjusted(-margin, -margin, margin, margin);
    if (beginPaint(extent)) {
        painter_->setPen(stroke ? pen : QPen(Qt::NoPen));
        painter_->setBrush(fill ? state_.brush : QBrush(Qt::NoBrush));
        painter_->drawPath(device);
    }
}

// ---- Shapes ----

void GdiCanvas::moveTo(QPointF p) {
    state_.position = p;
    if (inPath_) {
        path_.moveTo(toDevice().map(p));
    }
}

void GdiCanvas::lineTo(QPointF p) {
    if (inPath_) {
        const QPointF d = toDevice().map(p);
        // A path that starts with a line begins at the current position, which may have been set
        // before beginPath.
        if (path_.elementCount() == 0) {
            path_.moveTo(toDevice().map(state_.position));
        }
        path_.lineTo(d);
    } else {
        QPainterPath path;
        path.moveTo(state_.position);
        path.lineTo(p);
        draw(path, false, true);
    }
    state_.position = p;
}

void GdiCanvas::rectangle(const QRectF& r) {
    QPainterPath path;
    path.addRect(r.normalized());
    draw(path, true, true);
}

void GdiCanvas::roundRect(const QRectF& r, double cornerWidth, double cornerHeight) {
    QPainterPath path;
    // The corner sizes are full ellipse diameters while Qt wants radii: 20 becomes 10.
    path.addRoundedRect(r.normalized(), std::abs(cornerWidth) / 2, std::abs(cornerHeight) / 2);
    draw(path, true, true);
}

void GdiCanvas::ellipse(const QRectF& r) {
    QPainterPath path;
    path.addEllipse(r.normalized());
    draw(path, true, true);
}

void GdiCanvas::arc(const QRectF& rect, QPointF start, QPointF end, ArcKind kind) {
    const QRectF r = rect.normalized();
    const QPointF c = r.center();
    // Qt treats y as growing downwards and arc angles as counter-clockwise from the right, hence
    // the negated y.
    const double a0 = std::atan2(-(start.y() - c.y()), start.x() - c.x()) * 180 / std::numbers::pi;
    const double a1 = std::atan2(-(end.y() - c.y()), end.x() - c.x()) * 180 / std::numbers::pi;
    double sweep = a1 - a0;
    // Keeps the sweep counter-clockwise, above 0 and up to 360: a start at 90 and an end at 0 give
    // −90, then 270. Equal angles give the whole ellipse.
    while (sweep <= 0) {
        sweep += 360;
    }
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        path.moveTo(c);
        path.arcTo(r, a0, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(r, a0);
        path.arcTo(r, a0, sweep);
        if (kind == ArcKind::Chord) {
            path.closeSubpath();
        }
    }
    draw(path, kind != ArcKind::Arc, true);
}

void GdiCanvas::polygon(const QPolygonF& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    draw(path, true, true);
}

void GdiCanvas::polyline(const QPolygonF& points) {
    if (points.size() < 2) {
        return;
    }
    QPainterPath path;
    path.addPolygon(points);
    draw(path, false, true);
}

void GdiCanvas::polylineTo(const QPolygonF& points) {
    for (const QPointF& p : points) {
        lineTo(p);
    }
}

void GdiCanvas::polyPolygon(const std::vector<QPolygonF>& polygons) {
    // The polygons share one path so that the fill rule works across them; under odd-even filling
    // a square inside another becomes a hole.
    QPainterPath path;
    for (const QPolygonF& p : polygons) {
        if (p.size() >= 2) {
            path.addPolygon(p);
            path.closeSubpath();
        }
    }
    draw(path, true, true);
}

void GdiCanvas::polyBezier(const QPolygonF& points, bool fromCurrent) {
    QPainterPath path;
    qsizetype i = 0;
    if (fromCurrent) {
        path.moveTo(state_.position);
    } else {
        if (points.isEmpty()) {
            return;
        }
        path.moveTo(points[0]);
        i = 1;
    }
    // Each curve takes two control points and an end point. Without fromCurrent, seven points give
    // a start and two curves; leftover points that do not complete a curve are not drawn.
    for (; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    if (fromCurrent && !points.isEmpty()) {
        state_.position = points.back();
    }
    draw(path, false, true);
}

// ---- Text ----

void GdiCanvas::text(QPointF reference, const QString& text, const QRectF* opaqueRect) {
    const QTransform t = toDevice();
    const auto layout = layoutGdiText(state_.font, t, state_.textAlign, text);
    if (!layout) {
        return;
    }
    // With this flag the current position replaces the reference point.
    const bool updateCurrent = (state_.textAlign & textAlign::UpdateCurrentPosition) != 0;
    const QPointF device = t.map(updateCurrent ? state_.position : reference);
    const QRectF box(device.x() + layout->baseline.x(), device.y() + layout->baseline.y() - layout->ascent,
                     layout->width, layout->height);
    if (!saneRect(box)) {
        return;
    }
    bounds_ = bounds_.united(box);
    if (painter_ && spendWork(box)) {
        applyClip();
        paintText(*layout, device, text, opaqueRect);
    }
    if (updateCurrent) {
        // The advance is made in device pixels and mapped back, since the position is kept in
        // logical units.
        state_.position = t.inverted().map(device + QPointF(layout->width, 0));
    }
}

void GdiCanvas::paintText(const GdiTextLayout& layout, QPointF device, const QString& text,
                          const QRectF* opaqueRect) {
    painter_->save();
    // Filled before translate and rotate, because the rectangle is given in logical units and does
    // not turn with the text.
    if (opaqueRect) {
        painter_->fillRect(toDevice().mapRect(*opaqueRect), state_.bkColour);
    }
    painter_->translate(device);
    // Escapement counts tenths of a degree counter-clockwise, while positive QPainter angles turn
    // clockwise: 900 becomes −90.
    painter_->rotate(-state_.font.escapement / 10.0);
    // This fill turns with the text; it is left out when a rectangle has already supplied the
    // background.
    if (state_.opaqueBackground && !opaqueRect) {
        painter_->fillRect(layout.cell(), state_.bkColour);
    }
    painter_->setFont(layout.font);
    painter_->setPen(state_.textColour);
    painter_->drawText(layout.baseline, text);
    painter_->restore();
}

// ---- Bitmaps ----

void GdiCanvas::drawImage(const QImage& source, QRectF sourceRect, const QTransform& toDevicePixels,
                          QPainter::CompositionMode mode, double opacity) {
    // Only the part inside the source is drawn. The transform stays the same, so the remaining
    // pixels land where they would have without the cut.
    const QRectF cut = sourceRect.normalized().intersected(QRectF(source.rect()));
    if (cut.isEmpty() || !toDevicePixels.isInvertible()) {
        return;
    }
    const QRectF extent = toDevicePixels.mapRect(cut);
    if (!saneRect(extent) || !beginPaint(extent)) {
        return;
    }
    painter_->save();
    // GDI does not smooth edges; stretching smooths only in HALFTONE mode.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, state_.smoothStretch);
    painter_->setCompositionMode(mode);
    painter_->setOpacity(opacity);
    // Replaces the painter's transform, so toDevicePixels must lead all the way from source pixels
    // to the device.
    painter_->setTransform(toDevicePixels);
    painter_->drawImage(cut.topLeft(), source, cut);
    painter_->restore();
}

// The steps apply left to right: source corner to the origin, scale, move to the destination, then
// logical to device. Negative sizes mirror: source x 0 to 50 onto x 100 with width −100 sends 0 to
// 100 and 50 to 0. The source sizes are divisors, so callers rule out zero first.
QTransform GdiCanvas::stretchToDevice(const QRectF& sourceRect, const QRectF& dest) const {
    const QTransform place =
        QTransform::fromTranslate(-sourceRect.x(), -sourceRect.y()) *
        QTransform::fromScale(dest.width() / sourceRect.width(), dest.height() / sourceRect.height()) *
        QTransform::fromTranslate(dest.x(), dest.y());
    return place * toDevice();
}

void GdiCanvas::bitBlt(const QImage& source, const QRectF& sourceRect, const QRectF& dest, quint32 rop) {
    // Operations that ignore the source need no bitmap, so a null source is acceptable for them.
    if (!ropUsesSource(rop)) {
        patBlt(dest, rop);
        return;
    }
    if (source.isNull() || sourceRect.width() == 0 || sourceRect.height() == 0 || dest.width() == 0 ||
        dest.height() == 0) {
        return;
    }
    drawImage(source, sourceRect, stretchToDevice(sourceRect, dest), ropSourceMode(rop), 1.0);
}

void GdiCanvas::patBlt(const QRectF& dest, quint32 rop) {
    const auto paint = ropPatternPaint(rop, state_.brush);
    if (!paint || paint->brush.style() == Qt::NoBrush) {
        return;
    }
    QPainterPath path;
    path.addRect(dest.normalized());
    const QPainterPath device = toDevice().map(path);
    const QRectF extent = device.boundingRect();
    // As in drawImage, beginPaint sets the clip before the save below, so it outlasts the restore.
    if (!saneRect(extent) || !beginPaint(extent)) {
        return;
    }
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setCompositionMode(paint->mode);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(paint->brush);
    painter_->drawPath(device);
    painter_->restore();
}

void GdiCanvas::setDibitsToDevice(const QImage& source, const QRectF& sourceRect, QPointF dest) {
    if (source.isNull()) {
        return;
    }
    const QPointF device = toDevice().map(dest);
    // Only the corner goes through the mapping; the size stays one source pixel to one device
    // pixel, whatever the scale.
    drawImage(source, sourceRect,
              QTransform::fromTranslate(device.x() - sourceRect.x(), device.y() - sourceRect.y()),
              QPainter::CompositionMode_SourceOver, 1.0);
}

void GdiCanvas::alphaBlend(const QImage& source, const QRectF& sourceRect, const QRectF& dest,
                           int constantAlpha) {
    if (source.isNull() || sourceRect.width() == 0 || sourceRect.height() == 0 || dest.width() == 0 ||
        dest.height() == 0 || constantAlpha <= 0) {
        return;
    }
    drawImage(source, sourceRect, stretchToDevice(sourceRect, dest), QPainter::CompositionMode_SourceOver,
              std::min(constantAlpha, 255) / 255.0);
}

// ---- Clipping ----

QRect GdiCanvas::workArea() const {
    // The page with one pixel added on each side: 100 × 50 gives x from −1 to 100. Needs a
    // painter, which callers check beforehand.
    return QRect(-1, -1, painter_->device()->width() + 2, painter_->device()->height() + 2);
}

QRegion GdiCanvas::deviceRegion(const QPainterPath& devicePath, Qt::FillRule rule) const {
    if (devicePath.isEmpty() || !saneRect(devicePath.boundingRect())) {
        return QRegion();
    }
    QPainterPath shape = devicePath;
    shape.setFillRule(rule);
    const QRect area = workArea();
    if (!QRectF(area).contains(shape.boundingRect())) {
        // Outside the picture a clip changes nothing; cutting it keeps the region small.
        QPainterPath areaPath;
        areaPath.addRect(QRectF(area));
        shape = shape.intersected(areaPath);
    }
    return QRegion(shape.toFillPolygon().toPolygon(), shape.fillRule());
}

QRegion GdiCanvas::logicalRegion(const std::vector<QRectF>& logicalRects) const {
    const QTransform t = toDevice();
    // Without rotation or shear, rectangles stay rectangles and can be turned into whole pixels
    // one by one; otherwise they go through a path.
    if (!t.isRotating()) {
        const QRect area = workArea();
        std::vector<QRegion> parts;
        parts.reserve(logicalRects.size());
        for (const QRectF& r : logicalRects) {
            const QRectF device = t.mapRect(r.normalized());
            if (saneRect(device)) {
                parts.emplace_back(pixelRect(device).intersected(area));
            }
        }
        return uniteAll(std::move(parts));
    }
    QPainterPath path;
    // Normalised rectangles run the same way round, so winding fill unites overlapping ones;
    // odd-even filling would punch holes where two overlap.
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& r : logicalRects) {
        path.addRect(r.normalized());
    }
    return deviceRegion(t.map(path), Qt::WindingFill);
}

void GdiCanvas::combineClip(const QRegion& area, ClipCombine mode) {
    // No clip counts as the whole work area, so excluding a rectangle has something to cut from.
    const QRegion current = state_.clip ? *state_.clip : QRegion(workArea());
    auto combined = combineRegions(current, area, mode);
    if (!combined) {
        return;
    }
    // Region arithmetic costs by the rectangles involved: count it as drawing work.
    work_ += 64.0 * (current.rectCount() + area.rectCount() + 1);
    state_.clip = std::move(*combined);
    clipChanged_ = true;
}

// Runs just before painting, so several clip changes in a row reach the painter as one.
void GdiCanvas::applyClip() {
    if (!clipChanged_ || !painter_) {
        return;
    }
    clipChanged_ = false;
    if (state_.clip) {
        painter_->setClipRegion(*state_.clip);
    } else {
        painter_->setClipping(false);
    }
}

void GdiCanvas::intersectClipRect(const QRectF& r) {
    if (workLeft()) {
        combineClip(logicalRegion({r}), ClipCombine::And);
    }
}

void GdiCanvas::excludeClipRect(const QRectF& r) {
    if (workLeft()) {
        combineClip(logicalRegion({r}), ClipCombine::Diff);
    }
}

void GdiCanvas::offsetClip(QPointF logical) {
    if (!state_.clip) {
        return;
    }
    const QTransform t = toDevice();
    // Subtracting the mapped origin removes the translation: at scale 2, an offset of 5 moves the
    // clip 10 pixels.
    const QPointF d = t.map(logical) - t.map(QPointF(0, 0));
    // Comparisons with NaN are false, so finiteness needs its own test; huge values must not reach
    // lround and the int casts.
    if (!std::isfinite(d.x()) || !std::isfinite(d.y()) || std::abs(d.x()) > kMaxGdiCoordinate ||
        std::abs(d.y()) > kMaxGdiCoordinate) {
        return;
    }
    state_.clip->translate(static_cast<int>(std::lround(d.x())), static_cast<int>(std::lround(d.y())));
    // What moved out of the picture cannot come back into it: keep the region small.
    if (painter_) {
        *state_.clip &= QRegion(workArea());
    }
    clipChanged_ = true;
}

void GdiCanvas::selectClipPath(ClipCombine mode) {
    const QPainterPath device = path_;
    // The path is used up even when the clip cannot change, as in fillPath.
    path_ = QPainterPath();
    inPath_ = false;
    // Without a path there is nothing to select: the clip stays.
    if (!device.isEmpty() && workLeft()) {
        combineClip(deviceRegion(device, state_.fillRule), mode);
    }
}

void GdiCanvas::selectClipRects(const std::vector<QRectF>& deviceRects, ClipCombine mode) {
    // Copying an empty list removes the clip; in the other modes an empty list goes on to
    // combineClip.
    if (mode == ClipCombine::Copy && deviceRects.empty()) {
        resetClip();
        return;
    }
    if (!workLeft()) {
        return;
    }
    const QRect area = workArea();
    std::vector<QRegion> parts;
    parts.reserve(deviceRects.size());
    for (const QRectF& r : deviceRects) {
        // These rectangles are in device units already, so they skip toDevice and are only shifted
        // by deviceOffset_.
        const QRectF shifted = r.translated(-deviceOffset_);
        if (saneRect(shifted)) {
            const QRect pixels = pixelRect(shifted).intersected(area);
            if (!pixels.isEmpty()) {
                parts.emplace_back(pixels);
            }
        }
    }
    work_ += 64.0 * static_cast<double>(deviceRects.size());
    combineClip(uniteAll(std::move(parts)), mode);
}

// An index with no region behind it removes the clip. selectObject comes here only after finding a
// region, so that branch serves direct calls.
void GdiCanvas::selectClipRegionObject(quint32 index) {
    const GdiObject* o = objects_.find(index);
    if (!o || o->kind != GdiObjectKind::Region) {
        resetClip();
        return;
    }
    if (workLeft()) {
        combineClip(logicalRegion(o->region), ClipCombine::Copy);
    }
}

void GdiCanvas::resetClip() {
    state_.clip.reset();
    clipChanged_ = true;
}

// ---- Paths ----

void GdiCanvas::beginPath() {
    inPath_ = true;
    path_ = QPainterPath();
}

void GdiCanvas::closeFigure() {
    if (inPath_) {
        path_.closeSubpath();
    }
}

// Ends the path and paints it with the pen, brush and fill rule in force now, not those at
// recording time. The outline is already in device coordinates, so it is not mapped again.
void GdiCanvas::fillPath(bool stroke, bool fill) {
    QPainterPath device = path_;
    path_ = QPainterPath();
    inPath_ = false;
    device.setFillRule(state_.fillRule);
    if (device.isEmpty() || !saneRect(device.boundingRect())) {
        return;
    }
    bounds_ = bounds_.united(device.boundingRect());
    if (painter_ && spendWork(device.boundingRect())) {
        applyClip();
        painter_->setPen(stroke ? devicePen() : QPen(Qt::NoPen));
        painter_->setBrush(fill ? state_.brush : QBrush(Qt::NoBrush));
        painter_->drawPath(device);
    }
}

} // namespace lumeno::imaging
