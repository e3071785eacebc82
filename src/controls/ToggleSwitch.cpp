/*
 * Draws a switch and its caption into an off-screen image and turns left clicks into state
 * changes. Setters schedule a repaint, and paintEvent then copies what renderToImage builds afresh
 * from the current fields. Track and knob sizes derive from the height alone, with the caption
 * placed beside them. captionExtent and sizeHint repeat that geometry, so a change to the drawing
 * must be carried over to them.
 */
#include "ToggleSwitch.h"

#include "BgrColor.h"
#include "Surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace lumeno::controls {

namespace {

// A filled antialiased circle centred on the pixel (cx, cy): pixel centres lie half a pixel in.
void fillCircle(QPainter& painter, int cx, int cy, double radius, const QColor& colour) {
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(cx + 0.5, cy + 0.5), radius, radius);
}

} // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent)
    : QWidget(parent), trackColor_(fromBgr(0xE17D04)), trackOffColor_(fromBgr(0x4A4A4A)),
      knobCheckedColor_(fromBgr(0xFFFFFF)), knobUncheckedColor_(fromBgr(0x000000)) {
    resize(60, 30);
    // Move events must arrive with no button held, or the hand cursor would not appear on hover.
    setMouseTracking(true);
    // Qt no longer erases the widget before painting, so renderToImage has to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

template <typename T> void ToggleSwitch::change(T& field, const T& value) {
    if (field != value) {
        field = value;
        update();
    }
}

void ToggleSwitch::setCaption(const QString& value) {
    change(caption_, value);
}
void ToggleSwitch::setTextBeforeButton(bool value) {
    change(textBeforeButton_, value);
}
void ToggleSwitch::setTrackColor(const QColor& value) {
    change(trackColor_, value);
}
void ToggleSwitch::setTrackOffColor(const QColor& value) {
    change(trackOffColor_, value);
}
void ToggleSwitch::setKnobCheckedColor(const QColor& value) {
    change(knobCheckedColor_, value);
}
void ToggleSwitch::setKnobUncheckedColor(const QColor& value) {
    change(knobUncheckedColor_, value);
}

void ToggleSwitch::setChecked(bool value) {
    checked_ = value;
    update();
}

QColor ToggleSwitch::backgroundColor() const {
    // A colour that was never set is invalid and also falls back to the parent's; without a parent
    // the switch's own palette serves.
    if (parentBackground_ || !backgroundColor_.isValid()) {
        const QWidget* from = parentWidget() ? parentWidget() : this;
        return from->palette().color(from->backgroundRole());
    }
    return backgroundColor_;
}

void ToggleSwitch::setBackgroundColor(const QColor& value) {
    parentBackground_ = false;
    change(backgroundColor_, value);
}

void ToggleSwitch::setParentBackground(bool value) {
    change(parentBackground_, value);
}

int ToggleSwitch::captionWidth() const {
    QFont captionFont = font();
    const double size = captionFont.pointSizeF() > 0 ? captionFont.pointSizeF() : captionFont.pixelSize();
    // 10 points at 144 dpi give 15 pixels. renderToImage repeats this sizing, and the two must
    // agree or captionExtent misjudges the fit. setPixelSize needs at least 1.
    captionFont.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(logicalDpiY() / 96.0 * size))));
    return QFontMetrics(captionFont).horizontalAdvance(caption_) + 1;
}

int ToggleSwitch::captionExtent() const {
    // The switch takes two heights, beside a 5-pixel gap.
    return 2 * height() + 5 + captionWidth();
}

QSize ToggleSwitch::sizeHint() const {
    constexpr int kHeight = 30;
    return {std::max(60, 2 * kHeight + 5 + captionWidth() + 2), kHeight};
}

QImage ToggleSwitch::renderToImage() const {
    const int W = width();
    const int H = height();
    QImage image = surfaceFor(*this);
    // rgb() drops any transparency, which keeps the picture opaque as WA_OpaquePaintEvent demands.
    image.fill(backgroundColor().rgb());
    // A painter cannot begin on an empty image.
    if (W <= 0 || H <= 0) {
        return image;
    }
    const int h = H / 2;
    const int r = H / 3;
    const QColor track = !isEnabled() ? fromBgr(0x808080) : checked_ ? trackColor_ : trackOffColor_;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    int knobX = 0;
    int captionX = 0;
    if (!textBeforeButton_) {
        // At height 30 the rectangle spans 15 to 45 and circles of radius 15 centred on 15 and 45
        // round its ends; the knob sits at 45 when on, at 15 when off.
        painter.fillRect(QRect(h, 0, H, H), track);
        fillCircle(painter, h, h, h, track);
        fillCircle(painter, h + H, h, h, track);
        knobX = checked_ ? 2 * H - h : h;
        captionX = 2 * H + 5;
    } else {
        // The same shape against the right edge: at width 200 and height 30 the end circles centre
        // on 155 and 185.
        painter.fillRect(QRect(W - H - h, 0, 2 * h, H), track);
        fillCircle(painter, W - 2 * H + h, h, h, track);
        fillCircle(painter, W - h, h, h, track);
        knobX = checked_ ? W - h : W - H - h;
        captionX = 5;
    }
    fillCircle(painter, knobX, h, r, checked_ ? knobCheckedColor_ : knobUncheckedColor_);

    // The font's size in points becomes its em height in pixels at this screen density.
    QFont captionFont = font();
    const double size = captionFont.pointSizeF() > 0 ? captionFont.pointSizeF() : captionFont.pixelSize();
    captionFont.setPixelSize(std::max(1, static_cast<int>(std::nearbyint(logicalDpiY() / 96.0 * size))));
    captionFont.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(captionFont);
    // A disabled widget's palette answers with its disabled colours, which dims the caption.
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(captionFont);
    painter.drawText(
        QRect(captionX, h - metrics.height() / 2, metrics.horizontalAdvance(caption_) + 1, metrics.height()),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
    return image;
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, renderToImage());
}

void ToggleSwitch::mouseMoveEvent(QMouseEvent* event) {
    setCursor(Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void ToggleSwitch::leaveEvent(QEvent* event) {
    pressed_ = false;
    unsetCursor();
    QWidget::leaveEvent(event);
}

void ToggleSwitch::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held also cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void ToggleSwitch::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        // The flip reads checked_ after the handlers ran, so a directly connected one that calls
        // setChecked(true) ends up with the switch off. Such a handler must also leave the switch
        // alive.
        emit clicked();
        setChecked(!checked_);
    }
}

} // namespace lumeno::controls
