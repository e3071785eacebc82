/*
 * Converts colours between script numbers and QColor; alpha is not carried over.
 */
#include "ControlColour.h"

#include "controls/BgrColor.h"

namespace lumeno::script {

QColor fromScriptColour(std::int64_t value) {
    if (value < 0 || value > 0xFFFFFF) {
        return QColor(Qt::black);
    }
    return controls::fromBgr(static_cast<quint32>(value));
}

std::int64_t toScriptColour(const QColor& colour) {
    // Red 255, green 128, blue 0 gives 0x80FF.
    return (static_cast<std::int64_t>(colour.blue()) << 16) | (colour.green() << 8) | colour.red();
}

} // namespace lumeno::script
