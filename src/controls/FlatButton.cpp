/*
 * Draws a flat push button by hand and turns mouse events into hover and click. Setters store a
 * value and ask for a repaint; painting renders the whole button into an image, with the face
 * colour chosen by the hover state, and copies that image to the widget. The size hint measures
 * the caption with the same offsets the renderer uses, so the two must be changed together. A
 * click needs a left press and a left release, both on the button.
 */
#include "FlatButton.h"

#include "BgrColor.h"
#include "Surface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace lumeno::controls {

namespace {

// Read when a button is constructed: a later change of the application palette does not reach
// colours already stored.
QColor buttonFace() {
    return QApplication::palette().color(QPalette::Button);
}

// Text with its box filled in the face colour, top-left corner at (x, y).
void textOut(QPainter& painter, int x, int y, const QString& text) {
    // The filled box comes from the painter's opaque background mode, which the caller has to set
    // together with the background colour.
    const QFontMetrics metrics(painter.font());
    painter.drawText(QRect(x, y, metrics.horizontalAdvance(text) + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

FlatButton::FlatButton(QWidget* parent)
    : QWidget(parent), normalColor_(buttonFace()), hoverColor_(fromBgr(0xC0C0C0)), borderColor_(Qt::black),
      backgroundColor_(buttonFace()) {
    resize(width(), 32);
    // Without tracking, move events arrive only while a mouse button is held, and the hover state
    // is set from move events.
    setMouseTracking(true);
    // Draws every pixel itself; the parent's background never shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FlatButton::FlatButton(const QString& caption, QWidget* parent) : FlatButton(parent) {
    caption_ = caption;
}

// Setting an equal value costs no repaint, so callers may set properties repeatedly.
template <typename T> void FlatButton::change(T& field, const T& value) {
    if (field != value) {
        field = value;
        update();
    }
}

void FlatButton::setDescription(const QString& value) {
    change(description_, value);
}
void FlatButton::setNormalColor(const QColor& value) {
    change(normalColor_, value);
}
void FlatButton::setCaption(const QString& value) {
    change(caption_, value);
}
void FlatButton::setDescriptionVisible(bool value) {
    change(descriptionVisible_, value);
}
void FlatButton::setBorderVisible(bool value) {
    change(borderVisible_, value);
}
void FlatButton::setBorderColor(const QColor& value) {
    change(borderColor_, value);
}
void FlatButton::setRoundedCorners(bool value) {
    change(roundedCorners_, value);
}
void FlatButton::setCaptionCentered(bool value) {
    change(captionCentered_, value);
}
void FlatButton::setArrowVisible(bool value) {
    change(arrowVisible_, value);
}
void FlatButton::setBackgroundColor(const QColor& value) {
    change(backgroundColor_, value);
}

QImage FlatButton::renderToImage(bool hover) const {
    const int w = width();
    const int h = height();
    const QColor fill = hover ? hoverColor_ : normalColor_;
    QImage image = surfaceFor(*this);
    // With rounded corners this colour stays visible outside the curve; with square ones the face
    // covers it completely.
    image.fill(backgroundColor_.rgb());
    if (w <= 0 || h <= 0) {
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, roundedCorners_);
    painter.setPen(Qt::NoPen);
    if (roundedCorners_) {
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(0, 0, w, h), 10, 10);
    } else {
        painter.fillRect(image.rect(), fill);
    }
    if (borderVisible_) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(borderColor_, 1));
        if (roundedCorners_) {
            // Pixel centres lie half a pixel in: the outline runs through pixels 0 and W − 1.
            painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 10, 10);
        } else {
            painter.setRenderHint(QPainter::Antialiasing, false);
            // A one pixel outline reaches one pixel beyond the rectangle's size: for a width of
            // 100 the rectangle is 99 wide and its sides fall on columns 0 and 99.
            painter.drawRect(QRect(0, 0, w - 1, h - 1));
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBackgroundMode(Qt::OpaqueMode);
    // The text boxes are filled with the current face colour, hovered or not, so they do not stand
    // out from it.
    painter.setBackground(fill);
    const QFontMetrics captionMetrics(font());

    if (arrowVisible_) {
        const QString arrow = QStringLiteral(">");
        textOut(painter, w - captionMetrics.horizontalAdvance(arrow) - 10,
                h / 2 - captionMetrics.height() / 2, arrow);
    }

    const int captionHeight = captionMetrics.height();
    if (images_) {
        // With an image list, index -1 leaves out the caption and description too; face, border
        // and arrow are already drawn. Any other index outside the list loses only the picture and
        // keeps its text.
        if (imageIndex_ == -1) {
            return image;
        }
        // 96 dpi is scale 1. At 120 dpi the scale is 1.25, so a design width of 32 asks for 40 and
        // the picture starts at 10 instead of 8.
        const double scale = logicalDpiX() / 96.0;
        const int listWidth = static_cast<int>(std::nearbyint(scale * images_->designSize().width()));
        const QSize iconSize = images_->sizeForWidth(listWidth);
        const int iw = iconSize.width();
        const int ih = iconSize.height();
        if (imageIndex_ >= 0 && imageIndex_ < images_->count()) {
            painter.drawPixmap(static_cast<int>(std::nearbyint(scale * 8)), h / 2 - ih / 2,
                               images_->image(imageIndex_, listWidth));
        }
        if (descriptionVisible_) {
            textOut(painter, iw + 16, h / 2 - captionHeight - 1, caption_);
            painter.setFont(descriptionFont_);
            const QFontMetrics descMetrics(descriptionFont_);
            // The text starts at iw + 16 and keeps 16 pixels free on the right. With w = 200 and
            // iw = 32 a description of 135 pixels is shown, one of 136 becomes "...".
            const bool fits = descMetrics.horizontalAdvance(description_) < w - iw - 32;
            textOut(painter, iw + 16, h / 2 + 1, fits ? description_ : QStringLiteral("..."));
        } else {
            textOut(painter, iw + 16, h / 2 - captionHeight / 2, caption_);
        }
    } else if (descriptionVisible_) {
        textOut(painter, 8, h / 2 - captionHeight - 1, caption_);
        painter.setFont(descriptionFont_);
        textOut(painter, 8, h / 2 + 1, description_);
    } else if (captionCentered_) {
        textOut(painter, w / 2 - captionMetrics.horizontalAdvance(caption_) / 2, h / 2 - captionHeight / 2,
                caption_);
    } else {
        textOut(painter, 8, h / 2 - captionHeight / 2, caption_);
    }
    return image;
}

// Gives the caption's right edge, or just its width when centred, since no left margin applies
// then. The description and the arrow are not counted.
int FlatButton::captionExtent() const {
    const QFontMetrics metrics(font());
    const int text = metrics.horizontalAdvance(caption_) + 1;
    if (images_ && imageIndex_ != -1) {
        const double scale = logicalDpiX() / 96.0;
        const int listWidth = static_cast<int>(std::nearbyint(scale * images_->designSize().width()));
        return images_->sizeForWidth(listWidth).width() + 16 + text;
    }
    if (captionCentered_) {
        return text;
    }
    return 8 + text;
}

QSize FlatButton::sizeHint() const {
    // A caption 60 pixels wide gives 8 + 61 + 8 = 77; one of 50 gives 67 and is raised to 75.
    return {std::max(75, captionExtent() + 8), 32};
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, renderToImage(hover_));
}

void FlatButton::mouseMoveEvent(QMouseEvent* event) {
    // Only the first move after entering asks for a repaint; further moves change nothing visible.
    if (!hover_) {
        hover_ = true;
        update();
    }
    setCursor(Qt::PointingHandCursor);
    QWidget::mouseMoveEvent(event);
}

void FlatButton::leaveEvent(QEvent* event) {
    hover_ = false;
    // The press is forgotten along with the hover, so a release that follows does not count as a
    // click.
    pressed_ = false;
    unsetCursor();
    update();
    QWidget::leaveEvent(event);
}

void FlatButton::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag and so cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void FlatButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal goes out, so a slot that runs its own event loop finds no press
    // pending.
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

} // namespace lumeno::controls
