/*
 * Turns pointer drags and keys over the picture view into a crop frame in picture pixels. start()
 * has to come first, since the drags and the coordinate conversions use the picture size it
 * stores. A press remembers the frame and the point, each move works out a new frame from that
 * start, and frameChanged() then brings label, button and painting up to date. Drags work on
 * frame_ as drawn, while painting, the size label and the emitted signal use croppedFrame(), its
 * snapped form.
 */
#include "CropTool.h"

#include "PictureView.h"
#include "core/ErrorReport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace lumeno::view {

namespace {

// How near (view pixels) the pointer must come to a corner or an edge to take it.
constexpr double kHandleReach = 8;
// The painted size alone: a square reaches 4 pixels to each side of its point, less than the 8
// that kHandleReach takes.
constexpr int kHandleSize = 8;

Qt::CursorShape cursorFor(CropHandle handle) {
    switch (handle) {
    case CropHandle::TopLeft:
    case CropHandle::BottomRight:
        return Qt::SizeFDiagCursor;
    case CropHandle::TopRight:
    case CropHandle::BottomLeft:
        return Qt::SizeBDiagCursor;
    case CropHandle::Top:
    case CropHandle::Bottom:
        return Qt::SizeVerCursor;
    case CropHandle::Left:
    case CropHandle::Right:
        return Qt::SizeHorCursor;
    case CropHandle::Inside:
        return Qt::SizeAllCursor;
    case CropHandle::None:
        break;
    }
    return Qt::CrossCursor;
}

} // namespace

// bar_ has to be declared before the controls in the class, because their initialisers use it as
// parent.
CropTool::CropTool(PictureView* view)
    : QWidget(view), view_(view), bar_(new QWidget(this)), ratioBox_(new QComboBox(bar_)),
      sizeLabel_(new QLabel(bar_)), cropButton_(new QPushButton(tr("Crop"), bar_)),
      cancelButton_(new QPushButton(tr("Cancel"), bar_)) {
    setObjectName(QStringLiteral("cropTool"));
    bar_->setObjectName(QStringLiteral("cropBar"));
    ratioBox_->setObjectName(QStringLiteral("cropRatioBox"));
    sizeLabel_->setObjectName(QStringLiteral("cropSizeLabel"));
    cropButton_->setObjectName(QStringLiteral("cropButton"));
    cancelButton_->setObjectName(QStringLiteral("cropCancelButton"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // on hovering.
    setMouseTracking(true);
    bar_->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(new QLabel(tr("Ratio:"), bar_));
    for (const CropRatioChoice& choice : cropRatioChoices()) {
        ratioBox_->addItem(choice.caption, int(choice.ratio));
    }
    row->addWidget(ratioBox_);
    row->addWidget(sizeLabel_);
    row->addWidget(cropButton_);
    row->addWidget(cancelButton_);
    cropButton_->setToolTip(tr("Cut the picture to the frame (Enter)"));
    cancelButton_->setToolTip(tr("Leave cropping (Esc)"));
    for (QWidget* control : std::initializer_list<QWidget*>{ratioBox_, cropButton_, cancelButton_}) {
        control->setFocusPolicy(Qt::NoFocus); // Enter and Esc stay the frame's
    }
    // activated comes from the user's choice and not from setCurrentIndex(), so setRatio() can set
    // the box without being called again.
    connect(ratioBox_, &QComboBox::activated, this, [this] {
        core::reportFailures([this] { setRatio(CropRatio(ratioBox_->currentData().toInt())); });
    });
    connect(cropButton_, &QPushButton::clicked, this, [this] { core::reportFailures([this] { crop(); }); });
    connect(cancelButton_, &QPushButton::clicked, this,
            [this] { core::reportFailures([this] { leave(); }); });
    view_->installEventFilter(this);
    // The frame is placed from the view's picture rectangle at each painting, so a zoom needs a
    // repaint and no change to frame_.
    connect(view_, &PictureView::zoomChanged, this, qOverload<>(&QWidget::update));
    hide();
}

// The ratio of the last use stays. frameChanged() passes the still empty frame through `snap`,
// which therefore has to accept one.
void CropTool::start(QSize picture, std::function<QRect(const QRect&)> snap) {
    picture_ = picture;
    snap_ = std::move(snap);
    frame_ = QRect(); // the user draws it
    setGeometry(view_->rect());
    bar_->adjustSize();
    bar_->move(8, 8);
    show();
    raise();
    setFocus();
    frameChanged();
}

// Does nothing when hidden, so a second call does not emit left() again. Clearing the drag state
// keeps a drag broken off by Esc from going on at the next start().
void CropTool::leave() {
    if (!isVisible()) {
        return;
    }
    hide();
    dragging_ = CropHandle::None;
    pressed_ = false;
    view_->setFocus();
    emit left();
}

QRect CropTool::croppedFrame() const {
    return snap_ ? snap_(frame_) : frame_;
}

void CropTool::setRatio(CropRatio ratio) {
    ratio_ = ratio;
    const int index = ratioBox_->findData(int(ratio));
    if (index >= 0) {
        ratioBox_->setCurrentIndex(index);
    }
    frame_ = cropFrameWithRatio(frame_, picture_, ratio_);
    frameChanged();
}

// Has to follow each change of frame_. The bar is resized because the label's text changes its
// width.
void CropTool::frameChanged() {
    const QRect cropped = croppedFrame();
    sizeLabel_->setText(cropped.isEmpty() ? tr("Drag a frame over the picture")
                                          : tr("%1 × %2 pixels").arg(cropped.width()).arg(cropped.height()));
    cropButton_->setEnabled(!cropped.isEmpty());
    bar_->adjustSize();
    update();
}

// Enter gets here even while the button is disabled, hence the test for an empty area. The mode is
// already hidden when cropRequested is emitted, and left() is not emitted on this way out.
void CropTool::crop() {
    const QRect area = croppedFrame();
    if (area.isEmpty()) {
        return;
    }
    hide();
    view_->setFocus();
    emit cropRequested(area);
}

// With the picture placed at x 100, 400 wide, and 800 pixels wide itself, view x 300 gives (300 -
// 100) * 800 / 400 = 400. Points beside the picture give values outside it; draggedCropFrame()
// keeps the frame within. The test for empty sizes prevents a division by zero.
QPointF CropTool::toPicture(QPointF viewPoint) const {
    const QRectF placed = view_->pictureRect();
    if (placed.isEmpty() || picture_.isEmpty()) {
        return {};
    }
    return {(viewPoint.x() - placed.left()) * picture_.width() / placed.width(),
            (viewPoint.y() - placed.top()) * picture_.height() / placed.height()};
}

// The inverse of toPicture(): with the same numbers sx is 0.5, so an area at x 400, 200 wide,
// lands at view x 300, 100 wide.
QRectF CropTool::toView(const QRect& area) const {
    const QRectF placed = view_->pictureRect();
    if (placed.isEmpty() || picture_.isEmpty()) {
        return {};
    }
    const double sx = placed.width() / picture_.width();
    const double sy = placed.height() / picture_.height();
    return {placed.left() + area.x() * sx, placed.top() + area.y() * sy, area.width() * sx,
            area.height() * sy};
}

QRectF CropTool::frameInView() const {
    return toView(croppedFrame());
}

bool CropTool::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize) {
        setGeometry(view_->rect());
    }
    // The base class does not consume the event, so the view still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void CropTool::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF shown = frameInView();
    if (shown.isEmpty()) {
        return;
    }
    // The part cut away darkened, the frame and its handles light.
    QPainterPath outside;
    // The path's default odd-even fill leaves out what both rectangles cover, so the frame's
    // inside stays bright.
    outside.addRect(QRectF(view_->pictureRect()));
    outside.addRect(shown);
    painter.fillPath(outside, QColor(0, 0, 0, 150));
    painter.setPen(QPen(QColor(255, 255, 255, 230), 1, Qt::SolidLine));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size; taking that off
    // keeps the line inside the frame.
    painter.drawRect(shown.adjusted(0, 0, -1, -1));
    // Thirds, to place what matters.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1, Qt::DashLine));
    for (int i = 1; i < 3; ++i) {
        const double x = shown.left() + shown.width() * i / 3;
        const double y = shown.top() + shown.height() * i / 3;
        painter.drawLine(QPointF(x, shown.top()), QPointF(x, shown.bottom()));
        painter.drawLine(QPointF(shown.left(), y), QPointF(shown.right(), y));
    }
    painter.setPen(Qt::black);
    // Set only now, since a brush would have filled the frame's rectangle above and hidden the
    // picture.
    painter.setBrush(Qt::white);
    const QPointF corners[] = {shown.topLeft(),
                               shown.topRight(),
                               shown.bottomLeft(),
                               shown.bottomRight(),
                               {shown.center().x(), shown.top()},
                               {shown.center().x(), shown.bottom()},
                               {shown.left(), shown.center().y()},
                               {shown.right(), shown.center().y()}};
    for (const QPointF& at : corners) {
        painter.drawRect(
            QRectF(at.x() - kHandleSize / 2.0, at.y() - kHandleSize / 2.0, kHandleSize, kHandleSize));
    }
}

// pressed_ is kept apart from dragging_ because None is a valid drag too, one that draws a new
// frame. Keeping dragStart_ lets each move start from the same frame, so rounding does not add up.
// pressedAt_ stays in view pixels to make the click threshold independent of the zoom.
void CropTool::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    dragging_ = cropHandleAt(toView(frame_), event->position(), kHandleReach);
    dragStart_ = frame_;
    dragFrom_ = toPicture(event->position());
    pressedAt_ = event->position();
    event->accept();
}

void CropTool::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        setCursor(cursorFor(cropHandleAt(toView(frame_), event->position(), kHandleReach)));
        return;
    }
    // A click outside the frame keeps it; only a drag draws a new one.
    if (dragging_ == CropHandle::None && (event->position() - pressedAt_).manhattanLength() < 4) {
        // Moving 2 right and 1 down makes 3, still a click; 2 and 2 makes 4 and starts the frame.
        return;
    }
    frame_ =
        draggedCropFrame(dragStart_, dragging_, dragFrom_, toPicture(event->position()), picture_, ratio_);
    frameChanged();
    event->accept();
}

void CropTool::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button during a drag leaves the drag running. The frame needs no work
    // here, as the last move has set it.
    if (pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = false;
        dragging_ = CropHandle::None;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CropTool::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        core::reportFailures([this] { crop(); });
        event->accept();
        return;
    case Qt::Key_Escape:
        leave();
        event->accept();
        return;
    default:
        // The viewer's other keys (zoom, undo, …) reach the view.
        event->ignore();
    }
}

} // namespace lumeno::view
