/*
 * Draws a picture scaled into the rectangle the display rule gives and keeps the scaled copy
 * between paints. A new picture, stretch setting or widget size empties that copy, and the next
 * paint makes it again.
 */
#include "PreviewImage.h"

#include "imaging/DisplayRule.h"
#include "imaging/FastScale.h"

#include <QPainter>

namespace lumeno::view {

PreviewImage::PreviewImage(QWidget* parent) : QWidget(parent) {}

void PreviewImage::setPicture(const QImage& picture) {
    picture_ = picture;
    scaled_ = QImage();
    update();
}

void PreviewImage::setStretch(bool stretch) {
    if (stretch_ != stretch) {
        stretch_ = stretch;
        scaled_ = QImage();
        update();
    }
}

void PreviewImage::resizeEvent(QResizeEvent* event) {
    scaled_ = QImage();
    QWidget::resizeEvent(event);
}

void PreviewImage::paintEvent(QPaintEvent*) {
    const QRect target =
        imaging::previewRect(width(), height(), picture_.width(), picture_.height(), stretch_);
    if (target.isEmpty()) {
        return;
    }
    // An emptied copy has the size 0 x 0, which cannot equal a target that is not empty, so
    // clearing scaled_ is enough to force new scaling.
    if (scaled_.size() != target.size()) {
        scaled_ = target.size() == picture_.size()
                      ? picture_
                      : (target.width() > picture_.width()
                             ? picture_.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             : imaging::scaleForDisplay(picture_, target.size()));
    }
    QPainter painter(this);
    painter.drawImage(target.topLeft(), scaled_);
}

} // namespace lumeno::view
