#pragma once

#include <QColor>
#include <cstdint>

namespace lumeno::script {

// Script colours are Delphi's 0x00BBGGRR; the few system colours (high byte set) and anything
// else out of range read as black.
QColor fromScriptColour(std::int64_t value);
std::int64_t toScriptColour(const QColor& colour);

} // namespace lumeno::script
