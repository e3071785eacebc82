#pragma once

#include "DisplayCopies.h"
#include "HandPan.h"
#include "ZoomPan.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace lumeno::view {

class TiledPictureView;

// Shows one picture: fitted by the display rule (shrunk to fit, never enlarged, centred) until
// the user zooms; then at the zoom, panned by dragging. Only the visible part is scaled, from the
// screen-sized reduced copy while the zoom is below that copy's scale and from the picture
// itself at and above it.
class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // A picture to show fitted; its reduced copy is made when it is first drawn.
    void setPicture(const QImage& picture);
    // A picture with its copies made already (decoded ahead), shown fitted.
    void setDisplayPicture(const DisplayPicture& picture);
    // A reduced decode standing in for a picture of `fullSize` until completePicture.
    void setFirstPaint(const QImage& reduced, QSize fullSize);
    // The full picture of the first paint arrived: drawn from now on, zoom and pan kept.
    void completePicture(const DisplayPicture& picture);
    bool isFirstPaint() const { return firstPaint_; }
    // A picture too large to hold whole, drawn from tiles (TiledPictureView) until another
    // picture is set; zoom, pan and the turns go to the tiles then.
    // `firstPaint` (may be null), a reduced picture of `fullSize`, stands in until the tiles open.
    void showTiles(const QString& path, const QString& scratchFolder, bool autoOrient,
                   const QImage& firstPaint = {}, QSize fullSize = {});
    TiledPictureView* tiles() const { return tiles_; }
    bool showsTiles() const;

    // The picture itself (null while only its first paint is shown).
    const QImage& picture() const { return display_.full; }
    // The size the shown picture has (its file's size during a first paint).
    QSize pictureSize() const;

    // Where the picture is drawn now (empty when nothing is).
    QRect pictureRect() const;

    void zoomIn();
    void zoomOut();
    void zoomSteps(int steps, QPointF anchor);
    void actualSize();
    void fit();
    void panBy(QPointF delta);
    // The scale drawn at the widget's present size (a fitted picture's follows the size at once,
    // before the resize event reaches the view).
    double zoom() const;
    bool isFit() const;

    // Paints so far (a test and benchmark probe).
    int paintCount() const { return paintCount_; }

signals:
    // The scale drawn changed: by the user, or by a new size while the picture is fitted.
    void zoomChanged();
    // The left button dragged a picture that cannot be panned (it fits): the user drags the
    // picture out, to another program.
    void dragOutStarted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize screenSize() const;
    void syncArea() const;
    void changed();
    void drawVisiblePart(QPainter& painter, const QRectF& placed);
    void leaveTiles();

    DisplayPicture display_;
    bool firstPaint_ = false;
    mutable ZoomPan zoomPan_; // its area follows the widget's size, also before a resize event
    // The last scaled part and what it was made from, drawn again while nothing changes.
    QImage part_;
    QRect partSource_;
    double partZoom_ = 0;
    const void* partFrom_ = nullptr;
    std::optional<QPointF> dragOutFrom_; // where the left button went down on a fitting picture
    HandPan hand_;
    int paintCount_ = 0;
    TiledPictureView* tiles_ = nullptr; // made on the first large picture
};

} // namespace lumeno::view
