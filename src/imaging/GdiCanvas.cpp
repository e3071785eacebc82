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
    case 2:
        return 96.0 / 254.0; // MM_LOMETRIC, 0.1 mm
    case 3:
        return 96.0 / 2540.0; // MM_HIMETRIC, 0.01 mm
    case 4:
        return 0.96; // MM_LOENGLISH, 0.01 inch
    case 5:
        return 0.096; // MM_HIENGLISH, 0.001 inch
    case 6:
        return 96.0 / 1440.0; // MM_TWIPS
    default:
        return 1.0;
    }
}

// Keeps hostile coordinates from turning into endless rasterising work.
constexpr double kMaxCoordinate = 1e7;
// Pixels all shapes together may cover: two hundred full 1000 × 1000 pages.
constexpr double kMaxWork = 2e8;

bool sane(const QRectF& r) {
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) &&
           std::isfinite(r.bottom()) && std::abs(r.left()) < kMaxCoordinate &&
           std::abs(r.right()) < kMaxCoordinate && std::abs(r.top()) < kMaxCoordinate &&
           std::abs(r.bottom()) < kMaxCoordinate;
}

// The index byte of a ternary raster operation says what it computes from pattern (P),
// source (S) and destination (D); it uses S when changing S can change the result.
unsigned ropIndex(quint32 rop) {
    return (rop >> 16) & 0xFF;
}
bool ropUsesSource(quint32 rop) {
    return (((ropIndex(rop) >> 2) ^ ropIndex(rop)) & 0x33) != 0;
}

QPainter::CompositionMode sourceMode(quint32 rop) {
    switch (ropIndex(rop)) {
    case 0xEE:
        return QPainter::RasterOp_SourceOrDestination; // SRCPAINT
    case 0x88:
        return QPainter::RasterOp_SourceAndDestination; // SRCAND
    case 0x66:
        return QPainter::RasterOp_SourceXorDestination; // SRCINVERT
    case 0x44:
        return QPainter::RasterOp_SourceAndNotDestination; // SRCERASE
    case 0x33:
        return QPainter::RasterOp_NotSource; // NOTSRCCOPY
    case 0x11:
        return QPainter::RasterOp_NotSourceAndNotDestination; // NOTSRCERASE
    case 0xBB:
        return QPainter::RasterOp_NotSourceOrDestination; // MERGEPAINT
    default:
        return QPainter::CompositionMode_SourceOver; // SRCCOPY and the rest copy
    }
}

// The pixels of a device rectangle as a region: GDI leaves out the right and bottom edges.
QRect pixelRect(const QRectF& r) {
    const QRectF n = r.normalized();
    return QRect(
        QPoint(static_cast<int>(std::lround(n.left())), static_cast<int>(std::lround(n.top()))),
        QPoint(static_cast<int>(std::lround(n.right())) - 1, static_cast<int>(std::lround(n.bottom())) - 1));
}

// Unites many rectangles in pairs, so a region of thousands of them costs n log n.
QRegion uniteAll(std::vector<QRegion> parts) {
    if (parts.empty()) {
        return QRegion();
    }
    while (parts.size() > 1) {
        std::vector<QRegion> next;
        next.reserve(parts.size() / 2 + 1);
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            next.push_back(parts[i] | parts[i + 1]);
        }
        if (parts.size() % 2) {
            next.push_back(parts.back());
        }
        parts.swap(next);
    }
    return parts.front();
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
    case 1:
        o.pen.setStyle(Qt::DashLine);
        break;
    case 2:
        o.pen.setStyle(Qt::DotLine);
        break;
    case 3:
        o.pen.setStyle(Qt::DashDotLine);
        break;
    case 4:
        o.pen.setStyle(Qt::DashDotDotLine);
        break;
    default:
        o.pen.setStyle(Qt::SolidLine);
        break;
    }
    // End caps and joins of geometric pens.
    switch (style & 0xF00) {
    case 0x100:
        o.pen.setCapStyle(Qt::SquareCap);
        break;
    case 0x200:
        o.pen.setCapStyle(Qt::FlatCap);
        break;
    default:
        o.pen.setCapStyle(Qt::RoundCap);
        break;
    }
    switch (style & 0xF000) {
    case 0x1000:
        o.pen.setJoinStyle(Qt::BevelJoin);
        break;
    case 0x2000:
        o.pen.setJoinStyle(Qt::MiterJoin);
        break;
    default:
        o.pen.setJoinStyle(Qt::RoundJoin);
        break;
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
        static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                      Qt::BDiagPattern, Qt::FDiagPattern,
                                                      Qt::CrossPattern, Qt::DiagCrossPattern};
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
        case 0:
            brush_ = QBrush(Qt::white);
            break;
        case 1:
            brush_ = QBrush(QColor(192, 192, 192));
            break;
        case 2:
            brush_ = QBrush(QColor(128, 128, 128));
            break;
        case 3:
            brush_ = QBrush(QColor(64, 64, 64));
            break;
        case 4:
            brush_ = QBrush(Qt::black);
            break;
        case 5:
            brush_ = QBrush(Qt::NoBrush);
            break;
        case 6:
            pen_ = QPen(Qt::white, 0);
            break;
        case 7:
            pen_ = QPen(Qt::black, 0);
            break;
        case 8:
            pen_ = QPen(Qt::NoPen);
            break;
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
    case ObjectKind::Pen:
        pen_ = o.pen;
        break;
    case ObjectKind::Brush:
        brush_ = o.brush;
        break;
    case ObjectKind::Font:
        font_ = o;
        break;
    case ObjectKind::Region:
        selectClipRegionObject(index);
        break;
    case ObjectKind::Other:
        break;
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
void GdiCanvas::setWindowOrg(double x, double y) {
    windowOrg_ = QPointF(x, y);
}
void GdiCanvas::setWindowExt(double x, double y) {
    if (x != 0 && y != 0) {
        windowExt_ = QPointF(x, y);
        windowExtSet_ = windowExt_;
    }
}
void GdiCanvas::setViewportOrg(double x, double y) {
    viewportOrg_ = QPointF(x, y);
}
void GdiCanvas::setViewportExt(double x, double y) {
    if (x != 0 && y != 0) {
        viewportExt_ = QPointF(x, y);
    }
}
void GdiCanvas::setWorldTransform(const QTransform& world) {
    world_ = world;
}
void GdiCanvas::modifyWorldTransform(const QTransform& world, int mode) {
    switch (mode) {
    case 1:
        world_ = QTransform();
        break; // MWT_IDENTITY
    case 2:
        world_ = world * world_;
        break; // MWT_LEFTMULTIPLY
    case 3:
        world_ = world_ * world;
        break; // MWT_RIGHTMULTIPLY
    case 4:
        world_ = world;
        break; // MWT_SET
    default:
        break;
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
    if (beginPaint(extent)) {
        painter_->setPen(stroke ? pen : QPen(Qt::NoPen));
        painter_->setBrush(fill ? brush_ : QBrush(Qt::NoBrush));
        painter_->drawPath(device);
    }
}

bool GdiCanvas::beginPaint(const QRectF& deviceExtent) {
    bounds_ = bounds_.united(deviceExtent);
    if (!painter_ || !spendWork(deviceExtent)) {
        return false;
    }
    applyClip();
    return true;
}

void GdiCanvas::saveDc() {
    if (saved_.size() >= 1024) {
        return;
    }
    saved_.push_back(State{pen_, brush_, font_, mapMode_, windowOrg_, windowExt_, viewportOrg_, viewportExt_,
                           world_, textColour_, bkColour_, opaqueBackground_, textAlign_, fillRule_,
                           position_, clip_, smoothStretch_});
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
    clip_ = s.clip;
    clipChanged_ = true;
    smoothStretch_ = s.smoothStretch;
}

void GdiCanvas::moveTo(QPointF p) {
    position_ = p;
    if (inPath_) {
        path_.moveTo(toDevice().map(p));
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
    case 6:
        dx = -width / 2;
        break; // TA_CENTER
    case 2:
        dx = -width;
        break; // TA_RIGHT
    default:
        break;
    }
    switch (textAlign_ & 24) {
    case 24:
        dy = 0;
        break; // TA_BASELINE
    case 8:
        dy = -metrics.descent();
        break; // TA_BOTTOM
    default:
        dy = metrics.ascent();
        break; // TA_TOP
    }
    const QRectF box(device.x() + dx, device.y() + dy - metrics.ascent(), width, metrics.height());
    if (!sane(box)) {
        return;
    }
    bounds_ = bounds_.united(box);
    if (painter_ && spendWork(box)) {
        applyClip();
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

void GdiCanvas::drawImage(const QImage& source, QRectF sourceRect, const QTransform& toDevicePixels,
                          QPainter::CompositionMode mode, double opacity) {
    const QRectF cut = sourceRect.normalized().intersected(QRectF(source.rect()));
    if (cut.isEmpty() || !toDevicePixels.isInvertible()) {
        return;
    }
    const QRectF extent = toDevicePixels.mapRect(cut);
    if (!sane(extent) || !beginPaint(extent)) {
        return;
    }
    painter_->save();
    // GDI does not smooth edges; stretching smooths only in HALFTONE mode.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, smoothStretch_);
    painter_->setCompositionMode(mode);
    painter_->setOpacity(opacity);
    painter_->setTransform(toDevicePixels);
    painter_->drawImage(cut.topLeft(), source, cut);
    painter_->restore();
}

void GdiCanvas::bitBlt(const QImage& source, const QRectF& sourceRect, const QRectF& dest, quint32 rop) {
    if (!ropUsesSource(rop)) {
        patBlt(dest, rop);
        return;
    }
    if (source.isNull() || sourceRect.width() == 0 || sourceRect.height() == 0 || dest.width() == 0 ||
        dest.height() == 0) {
        return;
    }
    const QTransform place =
        QTransform::fromTranslate(-sourceRect.x(), -sourceRect.y()) *
        QTransform::fromScale(dest.width() / sourceRect.width(), dest.height() / sourceRect.height()) *
        QTransform::fromTranslate(dest.x(), dest.y());
    drawImage(source, sourceRect, place * toDevice(), sourceMode(rop), 1.0);
}

void GdiCanvas::patBlt(const QRectF& dest, quint32 rop) {
    QBrush brush = brush_;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (ropIndex(rop)) {
    case 0x00:
        brush = QBrush(Qt::black);
        break; // BLACKNESS
    case 0xFF:
        brush = QBrush(Qt::white);
        break; // WHITENESS
    case 0x55:
        brush = QBrush(Qt::white);
        mode = QPainter::RasterOp_NotDestination;
        break; // DSTINVERT
    case 0x5A:
        mode = QPainter::RasterOp_SourceXorDestination;
        break; // PATINVERT
    case 0xAA:
        return; // the destination as it is
    default:
        break; // PATCOPY and the like
    }
    if (brush.style() == Qt::NoBrush) {
        return;
    }
    QPainterPath path;
    path.addRect(dest.normalized());
    const QPainterPath device = toDevice().map(path);
    const QRectF extent = device.boundingRect();
    if (!sane(extent) || !beginPaint(extent)) {
        return;
    }
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setCompositionMode(mode);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(brush);
    painter_->drawPath(device);
    painter_->restore();
}

void GdiCanvas::setDibitsToDevice(const QImage& source, const QRectF& sourceRect, QPointF dest) {
    if (source.isNull()) {
        return;
    }
    const QPointF device = toDevice().map(dest);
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
    const QTransform place =
        QTransform::fromTranslate(-sourceRect.x(), -sourceRect.y()) *
        QTransform::fromScale(dest.width() / sourceRect.width(), dest.height() / sourceRect.height()) *
        QTransform::fromTranslate(dest.x(), dest.y());
    drawImage(source, sourceRect, place * toDevice(), QPainter::CompositionMode_SourceOver,
              std::min(constantAlpha, 255) / 255.0);
}

bool GdiCanvas::spendDecode(qint64 pixels) {
    // Measuring decodes too: a bitmap's extent counts towards the drawing's size.
    work_ += static_cast<double>(pixels);
    return work_ <= kMaxWork;
}

QRect GdiCanvas::workArea() const {
    return QRect(-1, -1, painter_->device()->width() + 2, painter_->device()->height() + 2);
}

QRegion GdiCanvas::deviceRegion(const QPainterPath& devicePath, Qt::FillRule rule) const {
    if (devicePath.isEmpty() || !sane(devicePath.boundingRect())) {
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
    if (!t.isRotating()) {
        const QRect area = workArea();
        std::vector<QRegion> parts;
        parts.reserve(logicalRects.size());
        for (const QRectF& r : logicalRects) {
            const QRectF device = t.mapRect(r.normalized());
            if (sane(device)) {
                parts.emplace_back(pixelRect(device).intersected(area));
            }
        }
        return uniteAll(std::move(parts));
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QRectF& r : logicalRects) {
        path.addRect(r.normalized());
    }
    return deviceRegion(t.map(path), Qt::WindingFill);
}

void GdiCanvas::combineClip(const QRegion& area, int mode) {
    const QRegion current = clip_ ? *clip_ : QRegion(workArea());
    QRegion combined;
    switch (mode) {
    case 1:
        combined = current & area;
        break;
    case 2:
        combined = current | area;
        break;
    case 3:
        combined = current ^ area;
        break;
    case 4:
        combined = current - area;
        break;
    case 5:
        combined = area;
        break;
    default:
        return;
    }
    // Region arithmetic costs by the rectangles involved: count it as drawing work.
    work_ += 64.0 * (current.rectCount() + area.rectCount() + 1);
    clip_ = combined;
    clipChanged_ = true;
}

void GdiCanvas::applyClip() {
    if (!clipChanged_ || !painter_) {
        return;
    }
    clipChanged_ = false;
    if (clip_) {
        painter_->setClipRegion(*clip_);
    } else {
        painter_->setClipping(false);
    }
}

void GdiCanvas::intersectClipRect(const QRectF& r) {
    if (painter_ && work_ <= kMaxWork) {
        combineClip(logicalRegion({r}), 1);
    }
}

void GdiCanvas::excludeClipRect(const QRectF& r) {
    if (painter_ && work_ <= kMaxWork) {
        combineClip(logicalRegion({r}), 4);
    }
}

void GdiCanvas::offsetClip(QPointF logical) {
    if (!clip_) {
        return;
    }
    const QTransform t = toDevice();
    const QPointF d = t.map(logical) - t.map(QPointF(0, 0));
    if (!std::isfinite(d.x()) || !std::isfinite(d.y()) || std::abs(d.x()) > kMaxCoordinate ||
        std::abs(d.y()) > kMaxCoordinate) {
        return;
    }
    clip_->translate(static_cast<int>(std::lround(d.x())), static_cast<int>(std::lround(d.y())));
    // What moved out of the picture cannot come back into it: keep the region small.
    if (painter_) {
        *clip_ &= QRegion(workArea());
    }
    clipChanged_ = true;
}

void GdiCanvas::selectClipPath(int mode) {
    const QPainterPath device = path_;
    path_ = QPainterPath();
    inPath_ = false;
    // Without a path there is nothing to select: the clip stays.
    if (!device.isEmpty() && painter_ && work_ <= kMaxWork) {
        combineClip(deviceRegion(device, fillRule_), mode);
    }
}

void GdiCanvas::selectClipRects(const std::vector<QRectF>& deviceRects, int mode) {
    if (mode == 5 && deviceRects.empty()) {
        resetClip();
        return;
    }
    if (!painter_ || work_ > kMaxWork) {
        return;
    }
    const QRect area = workArea();
    std::vector<QRegion> parts;
    parts.reserve(deviceRects.size());
    for (const QRectF& r : deviceRects) {
        const QRectF shifted = r.translated(-deviceOffset_);
        if (sane(shifted)) {
            const QRect pixels = pixelRect(shifted).intersected(area);
            if (!pixels.isEmpty()) {
                parts.emplace_back(pixels);
            }
        }
    }
    work_ += 64.0 * static_cast<double>(deviceRects.size());
    combineClip(uniteAll(std::move(parts)), mode);
}

void GdiCanvas::selectClipRegionObject(quint32 index) {
    if (index >= objects_.size() || !objects_[index] || objects_[index]->kind != ObjectKind::Region) {
        resetClip();
        return;
    }
    if (painter_ && work_ <= kMaxWork) {
        combineClip(logicalRegion(objects_[index]->region), 5);
    }
}

void GdiCanvas::resetClip() {
    clip_.reset();
    clipChanged_ = true;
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
        applyClip();
        painter_->setPen(stroke ? devicePen() : QPen(Qt::NoPen));
        painter_->setBrush(fill ? brush_ : QBrush(Qt::NoBrush));
        painter_->drawPath(device);
    }
}

} // namespace lumeno::imaging
