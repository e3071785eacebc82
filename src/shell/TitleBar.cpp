#include "TitleBar.h"

#include "controls/BgrColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumeno::shell {

TitleBar::TitleBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TitleBar"));
    setFixedHeight(36);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, controls::fromBgr(0x201717));
    pal.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
    setPalette(pal);
}

void TitleBar::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption_);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        downPos_ = event->position().toPoint();
    }
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        QWidget* frame = window();
        frame->move(frame->pos() + event->position().toPoint() - downPos_);
    }
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent*) {
    // A double click on the bar neither maximises nor restores.
}

} // namespace lumeno::shell
