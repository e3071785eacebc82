#pragma once

#include "CropFrame.h"

#include <QRect>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace lumeno::view {

class PictureView;

// The crop mode over the picture view: the user drags a frame (its corners and edges to adjust
// it, its inside to move it), a choice of fixed ratios, the frame's size in pixels beside it; Enter
// (or the Crop button) crops, Esc (or Cancel) leaves the mode. The frame is kept in picture
// pixels, so zooming moves it with the picture; what it shows is the frame snapped as the save
// would keep it (the JPEG's block boundaries).
class CropTool : public QWidget {
    Q_OBJECT
public:
    explicit CropTool(PictureView* view);

    // Starts the mode on a picture of `picture` pixels; `snap` gives the frame the save keeps for
    // a frame drawn (none: as drawn). There is no frame until the user drags one.
    void start(QSize picture, std::function<QRect(const QRect&)> snap = {});
    void leave();
    bool isActive() const { return isVisible(); }

    // The frame as the user left it, and as it will be cropped (snapped), in picture pixels.
    QRect frame() const { return frame_; }
    QRect croppedFrame() const;
    void setRatio(CropRatio ratio);
    CropRatio ratio() const { return ratio_; }
    // Where the frame lies in the view now.
    QRectF frameInView() const;

signals:
    // Enter or the Crop button: the picture is to be cut to `area` (snapped, picture pixels).
    void cropRequested(const QRect& area);
    // Esc or Cancel.
    void left();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF toPicture(QPointF viewPoint) const;
    QRectF toView(const QRect& area) const;
    void frameChanged();
    void crop();

    PictureView* view_;
    QWidget* bar_;
    QComboBox* ratioBox_;
    QLabel* sizeLabel_;
    QPushButton* cropButton_;
    QPushButton* cancelButton_;
    QSize picture_;
    QRect frame_;
    CropRatio ratio_ = CropRatio::Free;
    std::function<QRect(const QRect&)> snap_;
    CropHandle dragging_ = CropHandle::None;
    bool pressed_ = false;
    QRect dragStart_;
    QPointF dragFrom_;
    QPointF pressedAt_; // view coordinates
};

} // namespace lumeno::view
