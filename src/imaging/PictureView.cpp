/*
 * Paints a picture scaled into the widget and keeps the scaled copy, so that repaints at the same
 * size need no new scaling. setPicture and resizeEvent drop the copy, and the next paintEvent
 * makes another.
 */
#include "PictureView.h"

#include "DisplayRule.h"
#include "FastScale.h"

#include <QPainter>

namespace lumeno::imaging {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::setPicture(const QImage& picture) {
    picture_ = picture;
    // Without this, a new picture with the same target size would pass paintEvent's size test and
    // the old one would stay visible.
    scaled_ = QImage();
    update();
}

QRect PictureView::pictureRect() const {
    return displayRect(width(), height(), picture_.width(), picture_.height());
}

void PictureView::resizeEvent(QResizeEvent* event) {
    scaled_ = QImage();
    QWidget::resizeEvent(event);
}

void PictureView::paintEvent(QPaintEvent*) {
    const QRect target = pictureRect();
    if (target.isEmpty()) {
        return;
    }
    if (scaled_.size() != target.size()) {
        scaled_ = target.size() == picture_.size() ? picture_ : scaleForDisplay(picture_, target.size());
    }
    QPainter painter(this);
    painter.drawImage(target.topLeft(), scaled_);
}

} // namespace lumeno::imaging
