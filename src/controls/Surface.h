#pragma once

#include <QImage>
#include <QWidget>
#include <cmath>

namespace lumeno::controls {

// The off-screen picture an own control draws on: the control's size, 32-bit, and at the
// control's screen density so text measured on the control has the same size on the picture.
inline QImage surfaceFor(const QWidget& widget) {
    QImage image(widget.width() > 0 ? widget.width() : 0, widget.height() > 0 ? widget.height() : 0,
                 QImage::Format_ARGB32);
    const auto perMetre = [](int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); };
    image.setDotsPerMeterX(perMetre(widget.logicalDpiX()));
    image.setDotsPerMeterY(perMetre(widget.logicalDpiY()));
    return image;
}

} // namespace lumeno::controls
