/*
 * Shows one picture, either painted here or by a tile widget laid over the view, and turns pointer
 * input into panning or the start of a drag-out. `zoomPan_` decides where the picture lies and how
 * large it is, and painting derives scaled copies from that and keeps them for the next repaint.
 * Zoom and pan calls go to the tiles while these are visible; otherwise they bring the area up to
 * date, move `zoomPan_` and ask for a repaint. A picture may arrive in two steps, setFirstPaint()
 * and then completePicture().
 */
#include "PictureView.h"

#include "TiledPictureView.h"
#include "imaging/FastScale.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace lumeno::view {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::StrongFocus);
}

QSize PictureView::screenSize() const {
    const QScreen* shown = screen();
    return shown ? shown->size() : QSize(1920, 1080);
}

// Called before `zoomPan_` is relied on, because the widget's size can change before its resize
// event arrives. Being const, it also serves getters such as zoom().
void PictureView::syncArea() const {
    if (zoomPan_.area() != size()) {
        zoomPan_.setArea(size());
    }
}

// Drops the cached zoomed part along with the address it was made from. A new image can land at
// the address of a freed one, so the address alone would not prove that the part is current.
void PictureView::changed() {
    part_ = QImage();
    partFrom_ = nullptr;
    update();
    emit zoomChanged();
}

void PictureView::setPicture(const QImage& picture) {
    DisplayPicture display;
    display.full = picture;
    setDisplayPicture(display);
}

void PictureView::showTiles(const QString& path, const QString& scratchFolder, bool autoOrient,
                            const QImage& firstPaint, QSize fullSize) {
    display_ = DisplayPicture();
    firstPaint_ = false;
    // With an empty picture size the view has nothing of its own to paint beneath the tiles.
    zoomPan_.setPicture(QSize());
    // The tile widget is made on first need and then kept; leaveTiles() only clears and hides it.
    if (tiles_ == nullptr) {
        tiles_ = new TiledPictureView(this);
        tiles_->setGeometry(rect());
        connect(tiles_, &TiledPictureView::zoomChanged, this, &PictureView::zoomChanged);
    }
    tiles_->open(path, scratchFolder, autoOrient, firstPaint, fullSize);
    tiles_->show();
    changed();
}

bool PictureView::showsTiles() const {
    return tiles_ != nullptr && tiles_->isVisible();
}

void PictureView::leaveTiles() {
    if (tiles_ != nullptr) {
        tiles_->clear();
        tiles_->hide();
    }
}

QSize PictureView::pictureSize() const {
    return showsTiles() ? tiles_->pictureSize() : zoomPan_.picture();
}

double PictureView::zoom() const {
    if (showsTiles()) {
        return tiles_->zoom();
    }
    syncArea();
    return zoomPan_.zoom();
}

bool PictureView::isFit() const {
    return showsTiles() ? tiles_->isFit() : zoomPan_.isFit();
}

void PictureView::setDisplayPicture(const DisplayPicture& picture) {
    leaveTiles();
    display_ = picture;
    firstPaint_ = false;
    syncArea();
    zoomPan_.setPicture(picture.full.size());
    changed();
}

// Places the picture by its full size, not by that of the reduced image, so zoom values already
// refer to the real picture. The full picture stays null until completePicture() brings it.
void PictureView::setFirstPaint(const QImage& reduced, QSize fullSize) {
    leaveTiles();
    display_ = DisplayPicture();
    display_.reduced = reduced;
    firstPaint_ = true;
    syncArea();
    zoomPan_.setPicture(fullSize);
    changed();
}

void PictureView::completePicture(const DisplayPicture& picture) {
    const bool wasFit = zoomPan_.isFit();
    DisplayPicture reducedFirst = display_;
    display_ = picture;
    // The first paint's reduced decode serves as the reduced copy until one is made.
    if (display_.reduced.isNull() && display_.fitted.isNull()) {
        display_.reduced = reducedFirst.reduced;
        display_.fitted = reducedFirst.fitted;
        display_.fittedArea = reducedFirst.fittedArea;
    }
    firstPaint_ = false;
    // An unchanged size leaves the user's zoom and position alone, so the full picture replaces
    // the first paint without a jump. Another size has to be placed anew.
    if (picture.full.size() != zoomPan_.picture()) {
        zoomPan_.setPicture(picture.full.size());
    } else if (wasFit) {
        zoomPan_.fit();
    }
    changed();
}

QRect PictureView::pictureRect() const {
    syncArea();
    const QRectF placed = zoomPan_.pictureRect();
    // The fitted case rounds just as paintEvent() does. The zoomed one rounds outwards to take in
    // partly covered pixels, so edges at 10.4 and 50.2 become 10 and 51.
    return zoomPan_.isFit() ? placed.toRect() : placed.toAlignedRect();
}

void PictureView::zoomIn() {
    zoomSteps(1, zoomPan_.centre());
}

void PictureView::zoomOut() {
    zoomSteps(-1, zoomPan_.centre());
}

void PictureView::zoomSteps(int steps, QPointF anchor) {
    if (showsTiles()) {
        tiles_->zoomSteps(steps, anchor);
        return;
    }
    syncArea();
    zoomPan_.zoomSteps(steps, anchor);
    changed();
}

void PictureView::actualSize() {
    if (showsTiles()) {
        tiles_->actualSize();
        return;
    }
    syncArea();
    zoomPan_.actualSize();
    changed();
}

void PictureView::fit() {
    if (showsTiles()) {
        tiles_->fit();
        return;
    }
    syncArea();
    zoomPan_.fit();
    changed();
}

void PictureView::panBy(QPointF delta) {
    if (showsTiles()) {
        tiles_->panBy(delta);
        return;
    }
    syncArea();
    zoomPan_.panBy(delta);
    // A plain update() is enough: the zoom is the same, so nobody needs a signal, and the cached
    // part can be used again if it still matches.
    update();
}

void PictureView::resizeEvent(QResizeEvent* event) {
    // A fitted picture is placed anew; a user zoom stays.
    const double before = zoomPan_.zoom();
    syncArea();
    part_ = QImage();
    if (tiles_ != nullptr) {
        tiles_->setGeometry(rect());
    }
    QWidget::resizeEvent(event);
    if (zoomPan_.zoom() != before) {
        emit zoomChanged();
    }
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    // A left press on a picture with no room to pan arms a drag-out. When the picture can be
    // panned, the press is left to the hand.
    if (event->button() == Qt::LeftButton && !zoomPan_.canPan() &&
        zoomPan_.pictureRect().contains(event->position())) {
        dragOutFrom_ = event->position();
    }
    if (hand_.press(*this, *event, zoomPan_.canPan())) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
    // The press becomes a drag-out only beyond the platform's start distance, measured as
    // horizontal plus vertical travel: with a distance of 10, 6 across and 4 down is enough.
    // Resetting the start point first keeps it to one signal per press.
    if (dragOutFrom_ && (event->buttons() & Qt::LeftButton) &&
        (event->position() - *dragOutFrom_).manhattanLength() >= QApplication::startDragDistance()) {
        dragOutFrom_.reset();
        emit dragOutStarted();
        return;
    }
    if (const std::optional<QPointF> step = hand_.move(*event)) {
        panBy(*step);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    dragOutFrom_.reset();
    if (hand_.release(*this, *event)) {
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PictureView::paintEvent(QPaintEvent*) {
    ++paintCount_;
    syncArea();
    const QRectF placed = zoomPan_.pictureRect();
    if (placed.isEmpty()) {
        return;
    }
    QPainter painter(this);
    if (zoomPan_.isFit()) {
        const QRect target = placed.toRect();
        // A fitted copy of the right size is simply drawn again, so only a new size costs any
        // scaling. A missing reduced copy has width 0 and thus also fails the size test below.
        if (display_.fitted.size() != target.size()) {
            // Resizing scales a screen-sized copy, not the whole photograph; a reduced copy
            // smaller than the place (a first paint's, for a smaller window) is not enlarged.
            if (!display_.full.isNull() &&
                (display_.reduced.width() < target.width() || display_.reduced.height() < target.height())) {
                display_.reduced = reducedCopy(display_.full, screenSize().expandedTo(size()));
            }
            const QImage& source = display_.reduced.isNull() ? display_.full : display_.reduced;
            display_.fitted = fittedCopy(source, zoomPan_.picture(), size());
            display_.fittedArea = size();
        }
        painter.drawImage(target.topLeft(), display_.fitted);
        return;
    }
    drawVisiblePart(painter, placed);
}

// Works back from the visible rectangle to the source pixels beneath it, then crops and scales
// only those. The scaled image thus stays near the view's size however far the picture is zoomed
// in.
void PictureView::drawVisiblePart(QPainter& painter, const QRectF& placed) {
    if (display_.reduced.isNull() && !display_.full.isNull()) {
        display_.reduced = reducedCopy(display_.full, screenSize().expandedTo(size()));
    }
    const double zoom = zoomPan_.zoom();
    const QSize logical = zoomPan_.picture();
    // Before the full picture has arrived the reduced copy is the only source, whatever the zoom.
    const bool fromReduced =
        display_.full.isNull() || drawsFromReduced(zoom, logical.width(), display_.reduced.width());
    const QImage& source = fromReduced ? display_.reduced : display_.full;
    const QRectF visible = placed.intersected(QRectF(rect()));
    if (source.isNull() || visible.isEmpty()) {
        return;
    }
    // Picture pixels per source pixel, and view pixels per source pixel.
    const double sx = double(source.width()) / logical.width();
    const double sy = double(source.height()) / logical.height();
    // For a picture 6000 wide drawn from a copy 1500 wide, sx is 0.25. At zoom 0.5 each source
    // pixel then covers 2 view pixels, and 1500 × 2 gives the same 3000 as 6000 × 0.5.
    const double scaleX = zoom / sx;
    const double scaleY = zoom / sy;
    const QPointF from((visible.left() - placed.left()) / scaleX, (visible.top() - placed.top()) / scaleY);
    const QPointF to((visible.right() - placed.left()) / scaleX, (visible.bottom() - placed.top()) / scaleY);
    // Widens the part to whole source pixels, so that partly visible ones at the edges are
    // included. The 1 is taken off because QRect counts its bottom right corner as inside: 10.4 to
    // 20.2 becomes 10 to 20, which is 11 pixels.
    const QRect sourcePart = QRect(QPoint(int(std::floor(from.x())), int(std::floor(from.y()))),
                                   QPoint(int(std::ceil(to.x())) - 1, int(std::ceil(to.y())) - 1)) &
                             source.rect();
    if (sourcePart.isEmpty()) {
        return;
    }
    // A thin part that is strongly reduced could round to 0 pixels, hence the lower limit of 1.
    const QSize target(std::max(1, int(std::lrint(sourcePart.width() * scaleX))),
                       std::max(1, int(std::lrint(sourcePart.height() * scaleY))));
    // The part is made again only if its source, section, zoom or size has changed. A small pan at
    // high zoom can leave the same source pixels in view and then costs no scaling.
    if (part_.isNull() || partFrom_ != source.constBits() || partSource_ != sourcePart || partZoom_ != zoom ||
        part_.size() != target) {
        const QImage crop = source.copy(sourcePart);
        // The choice depends on view pixels per source pixel, not on the zoom, because the reduced
        // copy may be enlarged while the picture as a whole is shown smaller.
        switch (samplingFor(scaleX)) {
        case Sampling::Reduce:
            part_ = imaging::scaleForDisplay(crop, target);
            break;
        case Sampling::Bilinear:
            part_ = crop.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            break;
        case Sampling::Nearest:
            part_ = crop.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            break;
        }
        partFrom_ = source.constBits();
        partSource_ = sourcePart;
        partZoom_ = zoom;
    }
    // The part starts at a whole source pixel, often just outside the view, so it is placed by
    // that pixel. With placed.left() at -100 and a scale of 8, the view's edge falls on source
    // pixel 12.5, the part starts at 12 and is drawn at -4.
    const QPointF at(placed.left() + sourcePart.left() * scaleX, placed.top() + sourcePart.top() * scaleY);
    painter.drawImage(QPoint(int(std::floor(at.x())), int(std::floor(at.y()))), part_);
}

} // namespace lumeno::view
