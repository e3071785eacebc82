#include "PictureView.h"

#include "imaging/DisplayRule.h"
#include "imaging/FastScale.h"

#include <QPainter>
#include <QScreen>

namespace lumeno::view {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::setPicture(const QImage& picture) {
    picture_ = picture;
    reduced_ = QImage();
    scaled_ = QImage();
    update();
}

QRect PictureView::pictureRect() const {
    return imaging::displayRect(width(), height(), picture_.width(), picture_.height());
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
        if (target.size() == picture_.size()) {
            scaled_ = picture_;
        } else {
            // Resizing the window rescales a screen-sized copy, not the whole photograph.
            if (reduced_.isNull()) {
                const QScreen* shown = screen();
                const QSize screenSize = shown ? shown->size() : QSize(1920, 1080);
                reduced_ = imaging::reduceByHalves(picture_, screenSize.expandedTo(target.size()));
            }
            scaled_ = imaging::scaleForDisplay(reduced_, target.size());
        }
    }
    QPainter painter(this);
    painter.drawImage(target.topLeft(), scaled_);
}

} // namespace lumeno::view
