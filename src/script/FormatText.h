#pragma once

#include <QString>

namespace lumeno::script {

class Interpreter;
struct Value;

// Delphi's Format for %s %d %u %f %e %g %n %x %% with index, "-", width and precision. `args` is
// an array of values or one value; a directive that does not fit its value raises EConvertError.
QString formatText(Interpreter& engine, const QString& format, const Value& args);

// A float as FloatToStr and %g write it: up to 15 significant digits, "NAN", "INF", "-INF".
QString floatText(double value);

} // namespace lumeno::script
