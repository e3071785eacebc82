#include "GdiCanvas.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumeno::imaging {

namespace {

// Map modes with fixed units, as pixels at 96 per inch; their y axis points up.
double unitPixels(int mapMode) {
    switch (mapMode) {
    case 2: return 96.0 / 254.0;   // MM_LOMETRIC, 0.1 mm
    case 3: return 96.0 / 2540.0;  // MM_HIMETRIC, 0.01 mm
    case 4: return 0.96;           // MM_LOENGLISH, 0.01 inch
    case 5: return 0.096;          // MM_HIENGLISH, 0.001 inch
    case 6: return 96.0 / 1440.0;  // MM_TWIPS
    default: return 1.0;
    }
}

// Keeps hostile coordinates from turning into endless rasterising work.
constexpr double kMaxCoordinate = 1e7;
// Pixels all shapes together may cover: two hundred full 1000 × 1000 pages.
constexpr double kMaxWork = 2e8;

bool sane(const QRectF& r) {
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom()) &&
           std::abs(r.left()) < kMaxCoordinate && std::abs(r.right()) < kMaxCoordinate &&
           std::abs(r.top()) < kMaxCoordinate && std::abs(r.bottom()) < kMaxCoordinate;
}

} // namespace

GdiCanvas::GdiCanvas(QPainter* painter) : painter_(painter) {
    font_ = makeFont(-12, 0, 400, false, false, false, QString());
    if (painter_) {
        painter_->setRenderHint(QPainter::Antialiasing, true);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

QColor GdiCanvas::colour(quint32 colorref) {
    return QColor(static_cast<int>(colorref & 0xFF), static_cast<int>((colorref >> 8) & 0xFF),
                  static_cast<int>((colorref >> 16) & 0xFF));
}

GdiCanvas::Object GdiCanvas::makePen(quint32 style, double width, quint32 colorref) {
    Object o;
    o.kind = ObjectKind::Pen;
    const quint32 kind = style & 0x0F;
    if (kind == 5) { // PS_NULL
        o.pen = QPen(Qt::NoPen);
        return o;
    }
    o.pen = QPen(colour(colorref));
    o.pen.setWidthF(std::max(0.0, width));
    switch (kind) {
    case 1: o.pen.setStyle(Qt::DashLine); break;
    case 2: o.pen.setStyle(Qt::DotLine); break;
    case 3: o.pen.setStyle(Qt::DashDotLine); break;
    case 4: o.pen.setStyle(Qt::DashDotDotLine); break;
    default: o.pen.setStyle(Qt::SolidLine); break;
    }
    // End caps and joins of geometric pens.
    switch (style & 0xF00) {
    case 0x100: o.pen.setCapStyle(Qt::SquareCap); break;
    case 0x200: o.pen.setCapStyle(Qt::FlatCap); break;
    default: o.pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (style & 0xF000) {
    case 0x1000: o.pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: o.pen.setJoinStyle(Qt::MiterJoin); break;
    default: o.pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return o;
}

GdiCanvas::Object GdiCanvas::makeBrush(quint32 style, quint32 colorref, quint32 hatch) {
    Object o;
    o.kind = ObjectKind::Brush;
    switch (style) {
    case 1: // BS_NULL
        o.brush = QBrush(Qt::NoBrush);
        break;
    case 2: { // BS_HATCHED
        static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern,
                                                      Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        o.brush = QBrush(colour(colorref), hatch < 6 ? kHatches[hatch] : Qt::SolidPattern);
        break;
    }
    default:
        o.brush = QBrush(colour(colorref));
        break;
    }
    return o;
}

GdiCanvas::Object GdiCanvas::makeFont(double height, int escapement, int weight, bool italic, bool underline,
                                      bool strikeOut, const QString& face) {
    Object o;
    o.kind = ObjectKind::Font;
    o.font = QFont(face.isEmpty() ? QStringLiteral("DejaVu Sans") : face);
    o.font.setWeight(static_cast<QFont::Weight>(std::clamp(weight == 0 ? 400 : weight, 100, 900)));
    o.font.setItalic(italic);
    o.font.setUnderline(underline);
    o.font.setStrikeOut(strikeOut);
    o.fontHeight = height == 0 ? -12 : height;
    o.escapement = escapement;
    return o;
}

void GdiCanvas::createObject(const Object& object) {
    for (auto& slot : objects_) {
        if (!slot) {
            slot = object;
            return;
        }
    }
    if (objects_.size() < 65536) {
        objects_.push_back(object);
    }
}

void GdiCanvas::createObjectAt(quint32 index, const Object& object) {
    if (index >= 65536) {
        return;
    }
    if (objects_.size() <= index) {
        objects_.resize(index + 1);
    }
    objects_[index] = object;
}

void GdiCanvas::selectObject(quint32 index) {
    if (index & 0x80000000u) {
        switch (index & 0x7FFFFFFFu) {
        case 0: brush_ = QBrush(Qt::white); break;
        case 1: brush_ = QBrush(QColor(192, 192, 192)); break;
        case 2: brush_ = QBrush(QColor(128, 128, 128)); break;
        case 3: brush_ = QBrush(QColor(64, 64, 64)); break;
        case 4: brush_ = QBrush(Qt::black); break;
        case 5: brush_ = QBrush(Qt::NoBrush); break;
        case 6: pen_ = QPen(Qt::white, 0); break;
        case 7: pen_ = QPen(Qt::black, 0); break;
        case 8: pen_ = QPen(Qt::NoPen); break;
        default:
            if ((index & 0x7FFFFFFFu) >= 10 && (index & 0x7FFFFFFFu) <= 17) {
                font_ = makeFont(-12, 0, 400, false, false, false, QString());
            }
            break;
        }
        return;
    }
    if (index >= objects_.size() || !objects_[index]) {
        return;
    }
    const Object& o = *objects_[index];
    switch (o.kind) {
    case ObjectKind::Pen: pen_ = o.pen; break;
    case ObjectKind::Brush: brush_ = o.brush; break;
    case ObjectKind::Font: font_ = o; break;
    case ObjectKind::Other: break;
    }
}

void GdiCanvas::deleteObject(quint32 index) {
    if (index < objects_.size()) {
        objects_[index].reset();
    }
}

void GdiCanvas::setMapMode(int mode) {
    if (mode >= 1 && mode <= 8) {
        mapMode_ = mode;
    }
}
void GdiCanvas::setWindowOrg(double x, double y) { windowOrg_ = QPointF(x, y); }
void GdiCanvas::setWindowExt(double x, double y) {
    if (x != 0 && y != 0) {
        windowExt_ = QPointF(x, y);
        windowExtSet_ = windowExt_;
    }
}
void GdiCanvas::setViewportOrg(double x, double y) { viewportOrg_ = QPointF(x, y); }
void GdiCanvas::setViewportExt(double x, double y) {
    if (x != 0 && y != 0) {
        viewportExt_ = QPointF(x, y);
    }
}
void GdiCanvas::setWorldTransform(const QTransform& world) { world_ = world; }
void GdiCanvas::modifyWorldTransform(const QTransform& world, int mode) {
    switch (mode) {
    case 1: world_ = QTransform(); break;    // MWT_IDENTITY
    case 2: world_ = world * world_; break;  // MWT_LEFTMULTIPLY
    case 3: world_ = world_ * world; break;  // MWT_RIGHTMULTIPLY
    case 4: world_ = world; break;           // MWT_SET
    default: break;
    }
}

QTransform GdiCanvas::pageTransform() const {
    double sx = 1, sy = 1;
    if (mapMode_ == 7 || mapMode_ == 8) {
        sx = viewportExt_.x() / windowExt_.x();
        sy = viewportExt_.y() / windowExt_.y();
        if (mapMode_ == 7) { // isotropic: the smaller scale, signs kept
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
    } else if (mapMode_ != 1) {
        sx = unitPixels(mapMode_);
        sy = -sx;
    }
    QTransform t;
    t.translate(viewportOrg_.x() - deviceOffset_.x(), viewportOrg_.y() - deviceOffset_.y());
    t.scale(sx, sy);
    t.translate(-windowOrg_.x(), -windowOrg_.y());
    return t;
}

bool GdiCanvas::spendWork(const QRectF& deviceRect) {
    if (!painter_) {
        return true; // measuring costs nothing per pixel
    }
    const QRectF page(QPointF(0, 0), QSizeF(painter_->device()->width(), painter_->device()->height()));
    const QRectF covered = deviceRect.intersected(page);
    work_ += (covered.width() + 2) * (covered.height() + 2);
    return work_ <= kMaxWork;
}

QPen GdiCanvas::devicePen() const {
    QPen pen = pen_;
    if (pen.style() != Qt::NoPen) {
        const QTransform t = toDevice();
        const double scale = std::sqrt(std::abs(t.determinant()));
        pen.setWidthF(pen_.widthF() <= 0 ? 1.0 : std::max(1.0, pen_.widthF() * scale));
    }
    return pen;
}

void GdiCanvas::draw(const QPainterPath& logicalPath, bool fill, bool stroke) {
    QPainterPath device = toDevice().map(logicalPath);
    device.setFillRule(fillRule_);
    if (!sane(device.boundingRect())) {
        return;
    }
    if (inPath_) {
        path_.addPath(device);
        return;
    }
    const QPen pen = devicePen();
    const double margin = stroke && pen.style() != Qt::NoPen ? pen.widthF() / 2 : 0;
    const QRectF extent = device.boundingRect().adjusted(-margin, -margin, margin, margin);
    bounds_ = bounds_.united(extent);
    if (painter_ && spendWork(extent)) {
        painter_->setPen(stroke ? pen : QPen(Qt::NoPen));
        painter_->setBrush(fill ? brush_ : QBrush(Qt::NoBrush));
        painter_->drawPath(device);
    }
}

void GdiCanvas::saveDc() {
    if (saved_.size() >= 1024) {
        return;
    }
    saved_.push_back(State{pen_, brush_, font_, mapMode_, windowOrg_, windowExt_, viewportOrg_, viewportExt_, world_,
                           textColour_, bkColour_, opaqueBackground_, textAlign_, fillRule_, position_});
}

void GdiCanvas::restoreDc(int relative) {
    // Negative: that many levels back; positive: an absolute level (1 is the first save).
    size_t keep;
    if (relative < 0) {
        if (static_cast<size_t>(-static_cast<qint64>(relative)) > saved_.size()) {
            return;
        }
        keep = saved_.size() - static_cast<size_t>(-static_cast<qint64>(relative));
    } else {
        if (relative == 0 || static_cast<size_t>(relative) > saved_.size()) {
            return;
        }
        keep = static_cast<size_t>(relative) - 1;
    }
    const State s = saved_[keep];
    saved_.resize(keep);
    pen_ = s.pen;
    brush_ = s.brush;
    font_ = s.font;
    mapMode_ = s.mapMode;
    windowOrg_ = s.windowOrg;
    windowExt_ = s.windowExt;
    viewportOrg_ = s.viewportOrg;
    viewportExt_ = s.viewportExt;
    world_ = s.world;
    textColour_ = s.textColour;
    bkColour_ = s.bkColour;
    opaqueBackground_ = s.opaqueBackground;
    textAlign_ = s.textAlign;
    fillRule_ = s.fillRule;
    position_ = s.position;
}

void GdiCanvas::moveTo(QPointF p) {
    position_ = p;
    if (inPath_) {
        path_.moveTo(toDevice().map(p) );
    }
}

void GdiCanvas::lineTo(QPointF p) {
    if (inPath_) {
        const QPointF d = toDevice().map(p);
        if (path_.elementCount() == 0) {
            path_.moveTo(toDevice().map(position_));
        }
        path_.lineTo(d);
    } else {
        QPainterPath path;
        path.moveTo(position_);
        path.lineTo(p);
        draw(path, false, true);
    }
    position_ = p;
}

void GdiCanvas::rectangle(const QRectF& r) {
    QPainterPath path;
    path.addRect(r.normalized());
    draw(path, true, true);
}

void GdiCanvas::roundRect(const QRectF& r, double cornerWidth, double cornerHeight) {
    QPainterPath path;
    path.addRoundedRect(r.normalized(), std::abs(cornerWidth) / 2, std::abs(cornerHeight) / 2);
    draw(path, true, true);
}

void GdiCanvas::ellipse(const QRectF& r) {
    QPainterPath path;
    path.addEllipse(r.normalized());
    draw(path, true, true);
}

void GdiCanvas::arc(const QRectF& rect, QPointF start, QPointF end, int kind) {
    const QRectF r = rect.normalized();
    const QPointF c = r.center();
    const double a0 = std::atan2(-(start.y() - c.y()), start.x() - c.x()) * 180 / std::numbers::pi;
    const double a1 = std::atan2(-(end.y() - c.y()), end.x() - c.x()) * 180 / std::numbers::pi;
    double sweep = a1 - a0;
    while (sweep <= 0) {
        sweep += 360;
    }
    QPainterPath path;
    if (kind == 2) {
        path.moveTo(c);
        path.arcTo(r, a0, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(r, a0);
        path.arcTo(r, a0, sweep);
        if (kind == 1) {
            path.closeSubpath();
        }
    }
    draw(path, kind != 0, true);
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
        path.moveTo(position_);
    } else {
        if (points.isEmpty()) {
            return;
        }
        path.moveTo(points[0]);
        i = 1;
    }
    for (; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    if (fromCurrent && !points.isEmpty()) {
        position_ = points.back();
    }
    draw(path, false, true);
}

void GdiCanvas::text(QPointF reference, const QString& text, const QRectF* opaqueRect) {
    const QTransform t = toDevice();
    QFont font = font_.font;
    const double scale = std::abs(t.m22()) > 0 ? std::abs(t.m22()) : 1.0;
    double pixels = std::abs(font_.fontHeight) * scale;
    if (font_.fontHeight > 0) {
        pixels *= 0.8; // a cell height includes the internal leading
    }
    if (!(pixels >= 1) || pixels > 4096) {
        return;
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lrint(pixels))));
    const QFontMetricsF metrics(font);
    const bool updateCurrent = (textAlign_ & 1) != 0;
    const QPointF device = t.map(updateCurrent ? position_ : reference);
    const double width = metrics.horizontalAdvance(text);
    double dx = 0, dy = 0;
    switch (textAlign_ & 6) {
    case 6: dx = -width / 2; break; // TA_CENTER
    case 2: dx = -width; break;     // TA_RIGHT
    default: break;
    }
    switch (textAlign_ & 24) {
    case 24: dy = 0; break;                  // TA_BASELINE
    case 8: dy = -metrics.descent(); break;  // TA_BOTTOM
    default: dy = metrics.ascent(); break;   // TA_TOP
    }
    const QRectF box(device.x() + dx, device.y() + dy - metrics.ascent(), width, metrics.height());
    if (!sane(box)) {
        return;
    }
    bounds_ = bounds_.united(box);
    if (painter_ && spendWork(box)) {
        painter_->save();
        if (opaqueRect) {
            painter_->fillRect(t.mapRect(*opaqueRect), bkColour_);
        }
        painter_->translate(device);
        painter_->rotate(-font_.escapement / 10.0);
        if (opaqueBackground_ && !opaqueRect) {
            painter_->fillRect(QRectF(dx, dy - metrics.ascent(), width, metrics.height()), bkColour_);
        }
        painter_->setFont(font);
        painter_->setPen(textColour_);
        painter_->drawText(QPointF(dx, dy), text);
        painter_->restore();
    }
    if (updateCurrent) {
        position_ = t.inverted().map(device + QPointF(width, 0));
    }
}

void GdiCanvas::beginPath() {
    inPath_ = true;
    path_ = QPainterPath();
}

void GdiCanvas::closeFigure() {
    if (inPath_) {
        path_.closeSubpath();
    }
}

void GdiCanvas::fillPath(bool stroke, bool fill) {
    QPainterPath device = path_;
    path_ = QPainterPath();
    inPath_ = false;
    device.setFillRule(fillRule_);
    if (device.isEmpty() || !sane(device.boundingRect())) {
        return;
    }
    bounds_ = bounds_.united(device.boundingRect());
    if (painter_ && spendWork(device.boundingRect())) {
        painter_->setPen(stroke ? devicePen() : QPen(Qt::NoPen));
        painter_->setBrush(fill ? brush_ : QBrush(Qt::NoBrush));
        painter_->drawPath(device);
    }
}

} // namespace lumeno::imaging
