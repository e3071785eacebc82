#pragma once

#include <QColor>
#include <QtGlobal>

namespace lumeno::controls {

// Colours are written in the 0x00BBGGRR order throughout the program's tables (0x201717 is red
// 0x17, green 0x17, blue 0x20). This is the one place that turns such a value into a QColor.
constexpr QRgb rgbFromBgr(quint32 bgr) {
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

inline QColor fromBgr(quint32 bgr) {
    return QColor::fromRgb(rgbFromBgr(bgr));
}

} // namespace lumeno::controls
