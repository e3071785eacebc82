#include "TiledPictureView.h"

#include "core/ErrorReport.h"
#include "imaging/DecodeCancel.h"
#include "imaging/TileSource.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

namespace lumeno::view {

// Result handed from the worker to the GUI thread; a null `source` means the open failed and
// `error` holds the message.
struct TiledPictureView::Opened {
    std::shared_ptr<imaging::TileSource> source;
    QString error;
};

TiledPictureView::TiledPictureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tiledPictureView"));
    // Keys stay with the picture view around it, which hands them to the viewer.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

TiledPictureView::~TiledPictureView() {
    // No signals from here: the picture view around it may be half destroyed already.
    if (source_ != nullptr) {
        source_->setListener({});
    }
}

void TiledPictureView::open(const QString& path, const QString& scratchFolder, bool autoOrient,
                            const QImage& firstPaint, QSize fullSize) {
    // Drops an open still under way first, so at most one watcher can deliver a result.
    clear();
    firstPaint_ = firstPaint;
    syncArea();
    zoomPan_.setPicture(fullSize);
    changed();
    opening_ = new QFutureWatcher<std::shared_ptr<Opened>>(this);
    // Connected before the future is set, so even an open that ends at once is reported.
    connect(opening_, &QFutureWatcherBase::finished, this, &TiledPictureView::opened);
    openCancel_ = std::make_shared<std::atomic<bool>>(false);
    // The worker captures copies and never `this`, so it may outlast the view; its share of the
    // flag keeps the pointer given to the cancel scope valid.
    opening_->setFuture(QtConcurrent::run([path, scratchFolder, autoOrient, cancel = openCancel_] {
        auto result = std::make_shared<Opened>();
        const imaging::DecodeCancelScope scope(cancel.get());
        try {
            result->source = imaging::TileSource::open(path, scratchFolder, autoOrient);
        } catch (const std::exception& error) {
            result->error = QString::fromUtf8(error.what());
        }
        return result;
    }));
}

void TiledPictureView::opened() {
    core::reportFailures([this] {
        auto* watcher = opening_;
        // Cleared before the signals go out, so a slot that calls `open` or `clear` does not meet
        // the finished watcher.
        opening_ = nullptr;
        const std::shared_ptr<Opened> result = watcher->result();
        watcher->deleteLater();
        if (result->source == nullptr) {
            firstPaint_ = QImage();
            zoomPan_.setPicture(QSize());
            update();
            emit openFailed(result->error);
            return;
        }
        setSource(result->source);
        emit sourceOpened();
    });
}

void TiledPictureView::setSource(std::shared_ptr<imaging::TileSource> source) {
    if (source_ != nullptr) {
        source_->setListener({});
    }
    source_ = std::move(source);
    firstPaint_ = QImage();
    syncArea();
    // A zoom chosen on the first paint stays.
    const QSize size = source_ != nullptr ? source_->size() : QSize();
    if (size != zoomPan_.picture()) {
        zoomPan_.setPicture(size);
    }
    if (source_ != nullptr) {
        // libvips's thread only asks for one repaint; the paint reads what is ready.
        source_->setListener([this](const imaging::TileArea&) {
            // Merges a burst of tiles into one queued repaint: only the call that turns the flag
            // from false to true posts.
            if (!repaintAsked_.exchange(true)) {
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // Reset before the update, so a tile arriving from here on posts a new
                        // request instead of being missed.
                        repaintAsked_ = false;
                        update();
                    },
                    Qt::QueuedConnection);
            }
        });
    }
    changed();
}

void TiledPictureView::clear() {
    if (opening_ != nullptr) {
        // The open stops where it can on its worker; its result is dropped.
        openCancel_->store(true);
        // Keeps a finished notification from reaching `opened` after the open has been dropped.
        opening_->disconnect(this);
        opening_->deleteLater();
        opening_ = nullptr;
    }
    if (source_ != nullptr) {
        source_->setListener({});
    }
    // An open under way may have set the picture's size without anything to show yet.
    const bool showing = source_ != nullptr || !firstPaint_.isNull() || !zoomPan_.picture().isEmpty();
    source_.reset();
    firstPaint_ = QImage();
    if (showing) {
        zoomPan_.setPicture(QSize());
        changed();
    }
}

// Const because getters need it too: the widget's size can change before the resize event is
// delivered.
void TiledPictureView::syncArea() const {
    if (zoomPan_.area() != size()) {
        zoomPan_.setArea(size());
    }
}

void TiledPictureView::changed() {
    update();
    emit zoomChanged();
}

QRect TiledPictureView::pictureRect() const {
    syncArea();
    const QRectF placed = zoomPan_.pictureRect();
    // Rounding outward would add a pixel here: 100 pixels placed at 10.5 would span 10 to 111,
    // which is 101 wide.
    if (std::abs(zoomPan_.zoom() - 1.0) < 1e-9) {
        // At actual pixels the picture lies on whole view pixels (as drawn).
        return {QPoint(int(std::round(placed.left())), int(std::round(placed.top()))), zoomPan_.picture()};
    }
    return placed.toAlignedRect();
}

double TiledPictureView::zoom() const {
    syncArea();
    return zoomPan_.zoom();
}

void TiledPictureView::zoomSteps(int steps, QPointF anchor) {
    syncArea();
    zoomPan_.zoomSteps(steps, anchor);
    changed();
}

void TiledPictureView::actualSize() {
    syncArea();
    zoomPan_.actualSize();
    changed();
}

void TiledPictureView::fit() {
    syncArea();
    zoomPan_.fit();
    changed();
}

void TiledPictureView::panBy(QPointF delta) {
    syncArea();
    zoomPan_.panBy(delta);
    // Panning leaves the zoom as it is, so no `zoomChanged` is sent.
    update();
}

void TiledPictureView::transform(imaging::ViewTransform transform) {
    if (source_ == nullptr) {
        return;
    }
    source_->transform(transform);
    // The size is read again because a quarter turn swaps width and height.
    zoomPan_.setPicture(source_->size());
    changed();
}

void TiledPictureView::resizeEvent(QResizeEvent* event) {
    // Read before the area is synced, to tell whether the new size altered the zoom.
    const double before = zoomPan_.zoom();
    syncArea();
    QWidget::resizeEvent(event);
    if (zoomPan_.zoom() != before) {
        emit zoomChanged();
    }
}

void TiledPictureView::mousePressEvent(QMouseEvent* event) {
    if (hand_.press(*this, *event, zoomPan_.canPan())) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TiledPictureView::mouseMoveEvent(QMouseEvent* event) {
    if (const std::optional<QPointF> step = hand_.move(*event)) {
        panBy(*step);
        event->accept();
        return;
    }
    // Moves that are not a drag go to the base class, which lets them pass on to the parent.
    QWidget::mouseMoveEvent(event);
}

void TiledPictureView::mouseReleaseEvent(QMouseEvent* event) {
    if (hand_.release(*this, *event)) {
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// Draws the ready parts of one level and returns true only if they cover the whole fetched patch.
// The caller can therefore layer levels and learn whether the last one left gaps.
bool TiledPictureView::drawLevel(QPainter& painter, int level, const QRectF& placed, const QRectF& visible) {
    // View pixels per level pixel, and the level pixels in view.
    const double scale = zoomPan_.zoom() / source_->levelScale(level);
    const QPointF from = (visible.topLeft() - placed.topLeft()) / scale;
    const QPointF to = (visible.bottomRight() - placed.topLeft()) / scale;
    // Both corners are inclusive, hence the minus one: a span from 2.3 to 7.2 takes pixels 2 to 7.
    const QRect area(QPoint(int(std::floor(from.x())), int(std::floor(from.y()))),
                     QPoint(int(std::ceil(to.x())) - 1, int(std::ceil(to.y())) - 1));
    const imaging::TilePatch patch = source_->fetch(level, area);
    if (patch.pixels.isNull() || patch.ready.isEmpty()) {
        return false;
    }
    const QImage shown = patch.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool exact = std::abs(scale - 1.0) < 1e-9;
    // At actual pixels the picture lies on whole view pixels, so each one is the file's own.
    const QPointF origin =
        exact ? QPointF(std::round(placed.left()), std::round(placed.top())) : placed.topLeft();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !exact && samplingFor(scale) != Sampling::Nearest);
    for (const QRect& part : patch.ready) {
        const QRectF target(origin + QPointF(part.left(), part.top()) * scale, QSizeF(part.size()) * scale);
        // `ready` is in level coordinates, while the source rectangle counts from the patch's own
        // corner.
        painter.drawImage(target, shown, QRectF(part.translated(-patch.area.topLeft())));
    }
    return patch.ready == QRegion(patch.area);
}

void TiledPictureView::paintEvent(QPaintEvent*) {
    ++paintCount_;
    // Reset first, so the early returns below leave it false.
    lastPaintSharp_ = false;
    syncArea();
    if (source_ == nullptr) {
        if (!firstPaint_.isNull()) {
            QPainter painter(this);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(zoomPan_.pictureRect(), firstPaint_);
        }
        return;
    }
    const QRectF placed = zoomPan_.pictureRect();
    const QRectF visible = placed.intersected(QRectF(rect()));
    if (visible.isEmpty()) {
        return;
    }
    QPainter painter(this);
    const int overview = source_->overviewLevel();
    // Higher levels are coarser, so this never goes beyond the overview.
    const int sharp = std::min(source_->levelFor(zoomPan_.zoom()), overview);
    // Coarse under sharp: the overview is always whole, the next coarser level covers most of
    // what the sharp one still lacks.
    bool sharpWhole = drawLevel(painter, overview, placed, visible);
    const int under = source_->underLevel(sharp);
    source_->keepOnly(sharp, under);
    // With overview 5, sharp 2 and under 3 the order is 5, 3, 2, each covering the one before
    // where it has tiles. When sharp equals the overview, the first draw is already the final one
    // and its result counts.
    if (sharp < overview) {
        if (under < overview) {
            drawLevel(painter, under, placed, visible);
        }
        sharpWhole = drawLevel(painter, sharp, placed, visible);
    }
    lastPaintSharp_ = sharpWhole;
    if (sharpWhole) {
        // Sent from inside the paint on every complete one, so a slot that calls `update` would
        // trigger it again.
        emit sharpPainted();
    }
}

} // namespace lumeno::view
