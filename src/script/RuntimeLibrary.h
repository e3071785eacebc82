#pragma once

#include <QDateTime>
#include <QString>

namespace lumeno::script {

class Interpreter;
struct Value;

// Gives `engine` the language's common routines (IntToStr, Copy, Format, Inc, SetLength, …)
// and the string list and exception types scripts create.
void addRuntimeLibrary(Interpreter& engine);

// Delphi's Format for %s %d %u %f %e %g %n %x %% with index, "-", width and precision.
QString formatText(Interpreter& engine, const QString& format, const Value& args);

// Dates are days since 30 December 1899 with the time of day as the fraction.
double toDateTimeValue(const QDateTime& moment);
QDateTime fromDateTimeValue(double value);
QString formatDateTime(const QString& format, const QDateTime& moment);

} // namespace lumeno::script
