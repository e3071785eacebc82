/*
 * Encodes a text once when it changes and draws the stored symbol at each repaint, sized to the
 * widget.
 */
#include "QrCodeView.h"

#include "QrSvg.h"

#include <QPainter>
#include <algorithm>

namespace lumeno::tools {

QrCodeView::QrCodeView(QWidget* parent) : QWidget(parent) {
    setText(tr("QR Code"));
}

void QrCodeView::setText(const QString& text) {
    // The count lets the very first call through even if its text equals the initial empty text_.
    if (text == text_ && encodeCount_ > 0) {
        return;
    }
    QrSymbol symbol = encodeQrText(text);
    text_ = text;
    symbol_ = std::move(symbol);
    ++encodeCount_;
    update();
}

int QrCodeView::modulePixels(int symbolSize, QSize area) {
    const int side = symbolSize + 2 * kQrQuietZoneModules;
    // For 21 modules in 260 by 260 pixels, side is 29 and the result 8.
    return std::max(1, std::min(area.width(), area.height()) / side);
}

void QrCodeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int unit = modulePixels(symbol_.size, size());
    const int side = (symbol_.size + 2 * kQrQuietZoneModules) * unit;
    // Negative when even one pixel per module is too big; the drawing is then cut off evenly on
    // both sides.
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    painter.fillRect(QRect(origin, QSize(side, side)), QColor(kQrBackground));
    const QColor dark(kQrForeground);
    const QPoint first = origin + QPoint(kQrQuietZoneModules * unit, kQrQuietZoneModules * unit);
    for (int y = 0; y < symbol_.size; ++y) {
        for (int x = 0; x < symbol_.size; ++x) {
            if (symbol_.dark(x, y)) {
                painter.fillRect(first.x() + x * unit, first.y() + y * unit, unit, unit, dark);
            }
        }
    }
}

} // namespace lumeno::tools
