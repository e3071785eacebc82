#pragma once

#include <QDateTime>
#include <QString>

namespace lumeno::script {

// Script dates are days since 30 December 1899 with the time of day as the fraction.
double toDateTimeValue(const QDateTime& moment);
// The whole days of `date`.
double toDateValue(const QDate& date);
// Values beyond about 8,000 years, and non-finite ones, read as the base day.
QDateTime fromDateTimeValue(double value);

// Delphi's FormatDateTime: y, m, d, h, n, s, z runs ("m" after "h" is the minute), quoted text
// kept as written, month and day names in the system's language.
QString formatDateTime(const QString& format, const QDateTime& moment);

} // namespace lumeno::script
