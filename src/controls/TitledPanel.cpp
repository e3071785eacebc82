/*
 * Draws a caption and an optional one-pixel frame straight onto the widget, working out the frame
 * from the current size and font at each paint. The property setters ask for a repaint only when a
 * value differs. The background has no field: it lives in the palette together with the auto-fill
 * flag, so Qt has filled it before paintEvent() runs.
 */
#include "TitledPanel.h"

#include "BgrColor.h"

#include <QPainter>

namespace lumeno::controls {

TitledPanel::TitledPanel(QWidget* parent) : QWidget(parent), borderColor_(fromBgr(0xB16300)) {
    resize(60, 28);
    setContentsMargins(5, 20, 5, 5);
}

void TitledPanel::setCaption(const QString& value) {
    if (caption_ != value) {
        caption_ = value;
        update();
    }
}

void TitledPanel::setBorderColor(const QColor& value) {
    if (borderColor_ != value) {
        borderColor_ = value;
        update();
    }
}

void TitledPanel::setBorderVisible(bool value) {
    if (borderVisible_ != value) {
        borderVisible_ = value;
        update();
    }
}

// Without auto-fill the panel shows what lies behind it, so the parent's palette answers; a panel
// with no parent uses its own.
QColor TitledPanel::backgroundColor() const {
    if (!autoFillBackground()) {
        const QWidget* from = parentWidget() ? parentWidget() : this;
        return from->palette().color(from->backgroundRole());
    }
    return palette().color(backgroundRole());
}

void TitledPanel::setBackgroundColor(const QColor& value) {
    QPalette pal = palette();
    pal.setColor(backgroundRole(), value);
    setPalette(pal);
    // This flag also switches backgroundColor() from the parent's palette to the panel's own.
    setAutoFillBackground(true);
    update();
}

void TitledPanel::paintEvent(QPaintEvent*) {
    // The background is already painted: the parent's, or our own colour when one was set.
    QPainter painter(this);
    const int W = width();
    const int H = height();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QFontMetrics metrics(font());
    painter.drawText(QRect(15, 0, metrics.horizontalAdvance(caption_) + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
    if (!borderVisible_) {
        return;
    }
    painter.setPen(QPen(borderColor_, 1));
    if (!caption_.isEmpty()) {
        // With text 16 high and 40 wide, the top line lies at y = 8, halfway down the caption. The
        // text covers x = 15 to 55, so the line stops at 12 and resumes at 58, three pixels clear
        // on both sides.
        const int t = metrics.height();
        const int c = metrics.horizontalAdvance(caption_);
        const int mid = t / 2;
        painter.drawLine(1, mid + 1, 1, H - 1);
        painter.drawLine(2, mid, 12, mid);
        painter.drawLine(c + 18, mid, W - 3, mid);
        painter.drawLine(W - 3, mid + 1, W - 3, H - 1);
        painter.drawLine(2, H - 1, W - 3, H - 1);
    } else {
        // The brush fills the frame's inside as well, which hides no text because the caption is
        // empty here.
        painter.setBrush(backgroundColor());
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Covers the pixels 2 … W − 3 and 2 … H − 3, corners of 4 × 4.
        painter.drawRoundedRect(QRect(2, 2, W - 5, H - 5), 2, 2);
    }
}

} // namespace lumeno::controls
