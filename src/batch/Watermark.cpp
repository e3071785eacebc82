/*
 * Places and draws the two kinds of watermark, and converts the colour and size a font dialog
 * gives. For a picture mark, pictureWatermarkPosition() yields the top left corner that
 * putOpaqueOnly() takes and clips; for a text mark, drawTextWatermark() gets its font from
 * watermarkFont().
 */
#include "Watermark.h"

#include "controls/BgrColor.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace lumeno::batch {

// Other anchor values mean the top left corner. An 800x600 picture with a 100x50 mark, anchor 4
// and offset (-10, -10) gives (700, 550) and then (690, 540). A mark larger than the picture can
// give negative coordinates.
QPoint pictureWatermarkPosition(QSize picture, QSize mark, const PictureWatermarkPlacement& p) {
    const int W = picture.width(), H = picture.height(), w = mark.width(), h = mark.height();
    QPoint anchor(0, 0);
    switch (p.anchor) {
    case 1:
        anchor = {0, H - h};
        break;
    case 2:
        anchor = {W / 2 - w / 2, H / 2 - h / 2};
        break;
    case 3:
        anchor = {W - w, 0};
        break;
    case 4:
        anchor = {W - w, H - h};
        break;
    default:
        break;
    }
    return anchor + QPoint(p.x, p.y);
}

void putOpaqueOnly(QImage& target, const QImage& source, QPoint at) {
    const QImage src =
        source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    // The caller's image itself changes format here, so that its rows can be accessed as QRgb.
    if (target.format() != QImage::Format_ARGB32) {
        target = target.convertToFormat(QImage::Format_ARGB32);
    }
    // Only the overlap is visited: a 40 wide mark at x 80 on a 100 wide target fills columns 80 to
    // 99 from its own 0 to 19. Without overlap the loops do not run.
    const int x0 = std::max(0, at.x()), y0 = std::max(0, at.y());
    const int x1 = std::min(target.width(), at.x() + src.width());
    const int y1 = std::min(target.height(), at.y() + src.height());
    for (int y = y0; y < y1; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y - at.y()));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            const QRgb pixel = in[x - at.x()];
            // There is no blending; even alpha 254 leaves the target pixel untouched.
            if (qAlpha(pixel) == 255) {
                out[x] = pixel;
            }
        }
    }
}

QFont watermarkFont(const TextWatermark& text) {
    QFont font;
    if (text.fontName.compare(QLatin1String("default"), Qt::CaseInsensitive) != 0 &&
        !text.fontName.isEmpty()) {
        font.setFamily(text.fontName);
    } else if (qGuiApp) {
        font.setFamily(QGuiApplication::font().family());
    }
    // QFont rejects pixel sizes below 1, so 0 or a negative size becomes 1.
    font.setPixelSize(std::max(1, text.size));
    font.setBold(text.bold);
    font.setItalic(text.italic);
    return font;
}

void drawTextWatermark(QImage& picture, const TextWatermark& text) {
    if (text.text.isEmpty() || picture.isNull()) {
        return;
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFont font = watermarkFont(text);
    painter.setFont(font);
    painter.setPen(controls::fromBgr(static_cast<quint32>(text.color)));
    const QFontMetricsF metrics(font, &picture);
    // drawText() takes the baseline, so the ascent is added to make text.y the top of the text.
    painter.drawText(QPointF(text.x, text.y + metrics.ascent()), text.text);
}

// Red is the lowest byte and alpha is dropped: (255, 128, 0) gives 255 + 128 * 256 = 33023.
int bgrFromColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

// Without a point size the pixel height is converted, whatever its sign: 16 or -16 at 96 per inch
// gives 12. In the default rounding mode halves go to the even number, so 6 pixels (4.5) give 4.
int fontSizeFromDialog(int pointSize, int pixelHeight, double pixelsPerInch) {
    if (pointSize != 0) {
        return pointSize;
    }
    if (pixelsPerInch <= 0) {
        pixelsPerInch = 96;
    }
    const double h = pixelHeight > 0 ? -pixelHeight : pixelHeight;
    return static_cast<int>(std::nearbyint(-h * 72.0 / pixelsPerInch));
}

} // namespace lumeno::batch
