#pragma once

#include "HandPan.h"
#include "ZoomPan.h"
#include "imaging/PictureTransform.h"

#include <QFutureWatcher>
#include <QImage>
#include <QWidget>
#include <atomic>
#include <memory>

namespace lumeno::imaging {
class TileSource;
}

namespace lumeno::view {

// Shows a picture of any size from the tiles of an imaging::TileSource at the scale on screen:
// the overview at once, the next coarser level where its tiles are ready over it, the sharpest
// level the zoom needs over that, so a pan never shows a hole and the picture sharpens as tiles
// arrive. Zoom, pan and fitting are the image view's (ZoomPan). The tiles are made on libvips's
// threads; their arrival only schedules a repaint here.
class TiledPictureView : public QWidget {
    Q_OBJECT
public:
    explicit TiledPictureView(QWidget* parent = nullptr);
    ~TiledPictureView() override;

    // Opens `path` on a worker (sourceOpened or openFailed follow). Meanwhile `firstPaint`, a
    // reduced picture of the file (may be null), stands in for the picture of `fullSize`. An open
    // left behind by the next one or by clear() stops at its next band of rows where it can.
    void open(const QString& path, const QString& scratchFolder, bool autoOrient,
              const QImage& firstPaint = {}, QSize fullSize = {});
    // A source opened already, shown fitted.
    void setSource(std::shared_ptr<imaging::TileSource> source);
    void clear();
    const std::shared_ptr<imaging::TileSource>& source() const { return source_; }
    bool isOpening() const { return opening_ != nullptr; }
    // Opening with nothing to show meanwhile (the open makes the first paint).
    bool awaitsFirstPaint() const { return opening_ != nullptr && firstPaint_.isNull(); }

    QSize pictureSize() const { return zoomPan_.picture(); }
    QRect pictureRect() const;
    void zoomSteps(int steps, QPointF anchor);
    void actualSize();
    void fit();
    void panBy(QPointF delta);
    double zoom() const;
    bool isFit() const { return zoomPan_.isFit(); }
    // Turns or mirrors the picture (fitted afterwards).
    void transform(imaging::ViewTransform transform);

    // Probes for tests and benchmarks: paints so far, and whether the last paint drew every
    // visible pixel from the level the zoom asks for.
    int paintCount() const { return paintCount_; }
    bool lastPaintSharp() const { return lastPaintSharp_; }

signals:
    void zoomChanged();
    void sourceOpened();
    void openFailed(const QString& message);
    // A paint drew the whole visible part from the sharpest level it needs.
    void sharpPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Opened;
    void syncArea() const;
    void changed();
    void opened();
    // Draws what `level` has ready of the visible part; returns whether it covered all of it.
    bool drawLevel(QPainter& painter, int level, const QRectF& placed, const QRectF& visible);

    std::shared_ptr<imaging::TileSource> source_;
    QImage firstPaint_;
    QFutureWatcher<std::shared_ptr<Opened>>* opening_ = nullptr;
    std::shared_ptr<std::atomic<bool>> openCancel_; // set when the open under way is left behind
    mutable ZoomPan zoomPan_;
    std::atomic<bool> repaintAsked_{false};
    HandPan hand_;
    int paintCount_ = 0;
    bool lastPaintSharp_ = false;
};

} // namespace lumeno::view
