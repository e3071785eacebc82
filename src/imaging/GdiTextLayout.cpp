/*
 * Sizes a font for the current mapping and works out where the baseline starts relative to the
 * text's reference point. The pixel height comes first, since the metrics, and through them the
 * alignment shifts, depend on it. All results are in device pixels, with y pointing down.
 */
#include "GdiTextLayout.h"

#include "GdiModes.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace lumeno::imaging {

namespace {

// The font's height in device pixels: GDI heights count from the logical y axis.
double pixelHeight(const GdiObject& font, const QTransform& toDevice) {
    // A quarter turn makes m22 zero; a scale of 1 then keeps the text from vanishing. With m22 at
    // -2, a height of -20 gives 40 pixels and a height of 20 gives 32.
    const double scale = std::abs(toDevice.m22()) > 0 ? std::abs(toDevice.m22()) : 1.0;
    double pixels = std::abs(font.fontHeight) * scale;
    if (font.fontHeight > 0) {
        pixels *= 0.8; // a cell height includes the internal leading
    }
    return pixels;
}

double horizontalShift(quint32 align, double width) {
    // Center contains the bit of Right, so the whole masked value is compared, not single bits.
    switch (align & textAlign::HorizontalMask) {
    case textAlign::Center:
        return -width / 2;
    case textAlign::Right:
        return -width;
    default:
        return 0; // TA_LEFT
    }
}

double verticalShift(quint32 align, const QFontMetricsF& metrics) {
    switch (align & textAlign::VerticalMask) {
    case textAlign::Baseline:
        return 0;
    case textAlign::Bottom:
        return -metrics.descent();
    default:
        return metrics.ascent(); // TA_TOP
    }
}

} // namespace

std::optional<GdiTextLayout> layoutGdiText(const GdiObject& font, const QTransform& toDevice, quint32 align,
                                           const QString& text) {
    const double pixels = pixelHeight(font, toDevice);
    // Written as a negation so that NaN is turned away too.
    if (!(pixels >= 1) || pixels > 4096) {
        return std::nullopt;
    }
    GdiTextLayout layout;
    layout.font = font.font;
    layout.font.setPixelSize(std::max(1, static_cast<int>(std::lrint(pixels))));
    const QFontMetricsF metrics(layout.font);
    layout.width = metrics.horizontalAdvance(text);
    layout.baseline = QPointF(horizontalShift(align, layout.width), verticalShift(align, metrics));
    layout.ascent = metrics.ascent();
    layout.height = metrics.height();
    return layout;
}

} // namespace lumeno::imaging
