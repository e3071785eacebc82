#pragma once

#include "GdiModes.h"
#include "GdiObject.h"
#include "GdiObjectTable.h"
#include "GdiState.h"
#include "GdiTextLayout.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QTransform>
#include <optional>
#include <vector>

namespace lumeno::imaging {

// The drawing state a Windows metafile's records act on (objects, mapping mode, window and
// viewport, current position, text settings) played onto a QPainter. The EMF and WMF readers
// decode their records and call these. With no painter it only measures: every drawn shape
// widens `bounds()`, in device units. Modes arrive as the records carry them: values without a
// name are ignored.
class GdiCanvas {
public:
    explicit GdiCanvas(QPainter* painter);

    void createObject(const GdiObject& object); // lowest free slot
    void createObjectAt(quint32 index, const GdiObject& object);
    void selectObject(quint32 index); // EMF stock objects have kStockObjectFlag set
    void deleteObject(quint32 index);

    // Mapping from logical to device units.
    void setMapMode(MapMode mode);
    void setWindowOrg(double x, double y);
    void setWindowExt(double x, double y);
    void setViewportOrg(double x, double y);
    void setViewportExt(double x, double y);
    void setWorldTransform(const QTransform& world) { state_.mapping.world = world; }
    void modifyWorldTransform(const QTransform& world, WorldTransformMode mode) {
        state_.mapping.modifyWorld(world, mode);
    }
    // Device units of the output picture: subtracted after the mapping (the frame's corner).
    void setDeviceOffset(QPointF offset) { deviceOffset_ = offset; }

    void setBkMode(BackgroundMode mode) { state_.opaqueBackground = mode == BackgroundMode::Opaque; }
    void setBkColour(quint32 colorref) { state_.bkColour = gdiColour(colorref); }
    void setTextColour(quint32 colorref) { state_.textColour = gdiColour(colorref); }
    void setTextAlign(quint32 align) { state_.textAlign = align; }
    void setPolyFillMode(PolyFillMode mode) {
        state_.fillRule = mode == PolyFillMode::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    }
    // HALFTONE smooths stretched bitmaps; the other modes pick the nearest pixel.
    void setStretchBltMode(StretchMode mode) { state_.smoothStretch = mode == StretchMode::Halftone; }
    void saveDc();
    // Negative: that many levels back; positive: an absolute level (1 is the first save).
    void restoreDc(int level);

    // Drawing, in logical units.
    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void rectangle(const QRectF& r);
    void roundRect(const QRectF& r, double cornerWidth, double cornerHeight);
    void ellipse(const QRectF& r);
    // Start and end points give the angles, counter-clockwise.
    void arc(const QRectF& r, QPointF start, QPointF end, ArcKind kind);
    void polygon(const QPolygonF& points);
    void polyline(const QPolygonF& points);
    void polylineTo(const QPolygonF& points);
    void polyPolygon(const std::vector<QPolygonF>& polygons);
    void polyBezier(const QPolygonF& points, bool fromCurrent);
    void text(QPointF reference, const QString& text, const QRectF* opaqueRect);

    // Bitmaps. `sourceRect` is in the bitmap's pixels (top row 0), `dest` in logical units; a
    // source and destination of opposite signs mirror. `rop` is a ternary raster operation
    // (see RasterOperation.h).
    void bitBlt(const QImage& source, const QRectF& sourceRect, const QRectF& dest, quint32 rop);
    // A raster operation without a source bitmap over `dest` (PATCOPY, BLACKNESS, DSTINVERT…).
    void patBlt(const QRectF& dest, quint32 rop);
    // Bitmap pixels placed one to one on device pixels, the top-left corner at a logical point.
    void setDibitsToDevice(const QImage& source, const QRectF& sourceRect, QPointF dest);
    // `source` is premultiplied when it has alpha; `constantAlpha` (0–255) applies on top.
    void alphaBlend(const QImage& source, const QRectF& sourceRect, const QRectF& dest, int constantAlpha);

    // Counts a bitmap's pixels about to be decoded as drawing work; false when the work allowed
    // for the metafile is used up and the bitmap should be left out.
    bool spendDecode(qint64 pixels);

    // Clipping, kept in device pixels. Rectangles are logical units mapped as the records come.
    void intersectClipRect(const QRectF& r);
    void excludeClipRect(const QRectF& r);
    void offsetClip(QPointF logical);
    // The path of BEGINPATH … ENDPATH becomes (or combines with) the clip; the path is used up.
    void selectClipPath(ClipCombine mode);
    // EMF regions: rectangles in device units of the metafile.
    void selectClipRects(const std::vector<QRectF>& deviceRects, ClipCombine mode);
    // WMF region objects (logical units); a missing object removes the clip.
    void selectClipRegionObject(quint32 index);
    void resetClip();

    // Paths (EMF BEGINPATH … ENDPATH, then fill or stroke).
    void beginPath();
    void endPath() { inPath_ = false; }
    void closeFigure();
    void fillPath(bool stroke, bool fill);

    QRectF bounds() const { return bounds_; }
    // The last window extent a record set, if any.
    std::optional<QPointF> windowExtent() const { return windowExtSet_; }

private:
    void selectStockObject(quint32 stock);
    // False once the drawing has filled more area than a metafile can honestly need: a hostile
    // file of many page-sized shapes would otherwise keep the renderer busy for minutes.
    bool spendWork(const QRectF& deviceRect);
    bool workLeft() const;
    // Records what a drawing covers; true when it is to be painted (a painter, work left), with
    // the clip handed to the painter.
    bool beginPaint(const QRectF& deviceExtent);
    QTransform toDevice() const { return state_.mapping.toDevice(deviceOffset_); }
    QPen devicePen() const;
    void draw(const QPainterPath& logicalPath, bool fill, bool stroke);
    void paintText(const GdiTextLayout& layout, QPointF device, const QString& text,
                   const QRectF* opaqueRect);
    // The source rectangle cut to the bitmap, and the transform from its pixels to the device.
    void drawImage(const QImage& source, QRectF sourceRect, const QTransform& toDevicePixels,
                   QPainter::CompositionMode mode, double opacity);
    // Bitmap pixels of `sourceRect` stretched over the logical `dest`, as a transform to the device.
    QTransform stretchToDevice(const QRectF& sourceRect, const QRectF& dest) const;
    // Pixels the drawing may touch, a pixel wider all round; outside it clipping changes nothing.
    QRect workArea() const;
    QRegion deviceRegion(const QPainterPath& devicePath, Qt::FillRule rule) const;
    QRegion logicalRegion(const std::vector<QRectF>& logicalRects) const;
    void combineClip(const QRegion& area, ClipCombine mode);
    // Hands a changed clip to the painter before the next drawing.
    void applyClip();

    QPainter* painter_;
    GdiObjectTable objects_;
    GdiState state_;
    std::vector<GdiState> saved_;
    QPointF deviceOffset_;
    bool clipChanged_ = false;
    bool inPath_ = false;
    QPainterPath path_; // device units
    QRectF bounds_;
    std::optional<QPointF> windowExtSet_;
    double work_ = 0;
};

} // namespace lumeno::imaging
