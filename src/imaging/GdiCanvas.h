#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QRegion>
#include <QTransform>
#include <optional>
#include <vector>

namespace lumeno::imaging {

// The drawing state a Windows metafile's records act on (objects, mapping mode, window and
// viewport, current position, text settings) played onto a QPainter. The EMF and WMF readers
// decode their records and call these. With no painter it only measures: every drawn shape
// widens `bounds()`, in device units.
class GdiCanvas {
public:
    explicit GdiCanvas(QPainter* painter);

    // Colours arrive as COLORREF (0x00BBGGRR).
    static QColor colour(quint32 colorref);

    // Objects: WMF puts a new object into the lowest free slot; EMF names the slot.
    enum class ObjectKind { Pen, Brush, Font, Region, Other };
    struct Object {
        ObjectKind kind = ObjectKind::Other;
        QPen pen;
        QBrush brush;
        QFont font;
        std::vector<QRectF> region; // rectangles in logical units
        double fontHeight = 0;      // logical units; negative: character height
        int escapement = 0;         // tenths of a degree
    };
    void createObject(const Object& object); // lowest free slot
    void createObjectAt(quint32 index, const Object& object);
    void selectObject(quint32 index); // EMF stock objects have bit 31 set
    void deleteObject(quint32 index);

    static Object makePen(quint32 style, double width, quint32 colorref);
    static Object makeBrush(quint32 style, quint32 colorref, quint32 hatch);
    static Object makeFont(double height, int escapement, int weight, bool italic, bool underline,
                           bool strikeOut, const QString& face);

    // Mapping from logical to device units.
    void setMapMode(int mode);
    void setWindowOrg(double x, double y);
    void setWindowExt(double x, double y);
    void setViewportOrg(double x, double y);
    void setViewportExt(double x, double y);
    void setWorldTransform(const QTransform& world);
    void modifyWorldTransform(const QTransform& world, int mode);
    // Device units of the output picture: subtracted after the mapping (the frame's corner).
    void setDeviceOffset(QPointF offset) { deviceOffset_ = offset; }

    void setBkMode(int mode) { opaqueBackground_ = mode == 2; }
    void setBkColour(quint32 colorref) { bkColour_ = colour(colorref); }
    void setTextColour(quint32 colorref) { textColour_ = colour(colorref); }
    void setTextAlign(quint32 align) { textAlign_ = align; }
    void setPolyFillMode(int mode) { fillRule_ = mode == 2 ? Qt::WindingFill : Qt::OddEvenFill; }
    // HALFTONE (4) smooths stretched bitmaps; the other modes pick the nearest pixel.
    void setStretchBltMode(int mode) { smoothStretch_ = mode == 4; }
    void saveDc();
    void restoreDc(int relative);

    // Drawing, in logical units.
    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void rectangle(const QRectF& r);
    void roundRect(const QRectF& r, double cornerWidth, double cornerHeight);
    void ellipse(const QRectF& r);
    // kind: 0 arc, 1 chord, 2 pie; start and end points give the angles, counter-clockwise.
    void arc(const QRectF& r, QPointF start, QPointF end, int kind);
    void polygon(const QPolygonF& points);
    void polyline(const QPolygonF& points);
    void polylineTo(const QPolygonF& points);
    void polyPolygon(const std::vector<QPolygonF>& polygons);
    void polyBezier(const QPolygonF& points, bool fromCurrent);
    void text(QPointF reference, const QString& text, const QRectF* opaqueRect);

    // Bitmaps. `sourceRect` is in the bitmap's pixels (top row 0), `dest` in logical units; a
    // source and destination of opposite signs mirror. `rop` is a ternary raster operation:
    // those that only copy, invert or combine the source bitwise are honoured, others copy.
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

    // Clipping, kept in device pixels. Rectangles are logical units mapped as the records come;
    // the region modes are RGN_AND 1, RGN_OR 2, RGN_XOR 3, RGN_DIFF 4, RGN_COPY 5.
    void intersectClipRect(const QRectF& r);
    void excludeClipRect(const QRectF& r);
    void offsetClip(QPointF logical);
    // The path of BEGINPATH … ENDPATH becomes (or combines with) the clip; the path is used up.
    void selectClipPath(int mode);
    // EMF regions: rectangles in device units of the metafile.
    void selectClipRects(const std::vector<QRectF>& deviceRects, int mode);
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
    struct State {
        QPen pen{Qt::black, 0};
        QBrush brush{Qt::white};
        Object font;
        int mapMode = 1;
        QPointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
        QTransform world;
        QColor textColour{Qt::black}, bkColour{Qt::white};
        bool opaqueBackground = true;
        quint32 textAlign = 0;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        QPointF position;
        std::optional<QRegion> clip;
        bool smoothStretch = false;
    };

    QTransform pageTransform() const;
    // False once the drawing has filled more area than a metafile can honestly need: a hostile
    // file of many page-sized shapes would otherwise keep the renderer busy for minutes.
    bool spendWork(const QRectF& deviceRect);
    // Records what a drawing covers; true when it is to be painted (a painter, work left), with
    // the clip handed to the painter.
    bool beginPaint(const QRectF& deviceExtent);
    QTransform toDevice() const { return world_ * pageTransform(); }
    QPen devicePen() const;
    void draw(const QPainterPath& logicalPath, bool fill, bool stroke);
    // The source rectangle cut to the bitmap, and the transform from its pixels to the device.
    void drawImage(const QImage& source, QRectF sourceRect, const QTransform& toDevicePixels,
                   QPainter::CompositionMode mode, double opacity);
    // Pixels the drawing may touch, a pixel wider all round; outside it clipping changes nothing.
    QRect workArea() const;
    QRegion deviceRegion(const QPainterPath& devicePath, Qt::FillRule rule) const;
    QRegion logicalRegion(const std::vector<QRectF>& logicalRects) const;
    void combineClip(const QRegion& area, int mode);
    // Hands a changed clip to the painter before the next drawing.
    void applyClip();

    QPainter* painter_;
    std::vector<std::optional<Object>> objects_;
    QPen pen_{Qt::black, 0};
    QBrush brush_{Qt::white};
    Object font_;
    int mapMode_ = 1;
    QPointF windowOrg_, windowExt_{1, 1}, viewportOrg_, viewportExt_{1, 1};
    QTransform world_;
    QPointF deviceOffset_;
    QColor textColour_{Qt::black}, bkColour_{Qt::white};
    bool opaqueBackground_ = true;
    quint32 textAlign_ = 0;
    Qt::FillRule fillRule_ = Qt::OddEvenFill;
    QPointF position_;
    std::optional<QRegion> clip_; // nothing: no clipping
    bool clipChanged_ = false;
    bool smoothStretch_ = false;
    std::vector<State> saved_;
    bool inPath_ = false;
    QPainterPath path_;
    QRectF bounds_;
    std::optional<QPointF> windowExtSet_;
    double work_ = 0;
};

} // namespace lumeno::imaging
