/*
 * setPage stores the picture and target and schedules a repaint; paintEvent then scales the
 * picture smoothly into the target, whose proportions alone decide the drawn shape.
 */
#include "PrintPreview.h"

#include <QPainter>

namespace lumeno::view {

PrintPreview::PrintPreview(QWidget* parent) : QWidget(parent) {}

void PrintPreview::setPage(const QImage& picture, std::optional<QRect> target) {
    picture_ = picture;
    target_ = target;
    update();
}

void PrintPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (target_ && !picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(*target_, picture_);
    }
}

} // namespace lumeno::view
