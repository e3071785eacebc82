/*
 * Converts between Qt dates and the day-number form scripts use, and renders a moment from a
 * format string. The two directions mirror each other: the whole part counts days from one base
 * date, and the size of the fraction is the time of day, whatever the sign. Formatting is a single
 * left-to-right scan over runs of the same letter, with one flag carried between runs to tell
 * minutes from months.
 */
#include "DateTimeValue.h"

#include <QLocale>
#include <cmath>

namespace lumeno::script {

namespace {

const QDate kDateBase(1899, 12, 30);

} // namespace

double toDateTimeValue(const QDateTime& moment) {
    // The fraction points away from zero, so before the base day it is subtracted: 29 December
    // 1899 at 06:00 is -1 - 0.25 = -1.25. fromDateTimeValue relies on this when it splits the
    // number again.
    const double days = toDateValue(moment.date());
    const double fraction = moment.time().msecsSinceStartOfDay() / 86400000.0;
    return days + (days >= 0 ? fraction : -fraction);
}

double toDateValue(const QDate& date) {
    return static_cast<double>(kDateBase.daysTo(date));
}

QDateTime fromDateTimeValue(double value) {
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) {
        value = 0;
    }
    // Truncating towards zero undoes the sign rule of toDateTimeValue: -1.25 gives day -1 and a
    // remainder of 0.25, which is 06:00. Rounding down would give day -2 and 18:00 instead.
    const double whole = std::trunc(value);
    const QDate date = kDateBase.addDays(static_cast<qint64>(whole));
    const int msecs = static_cast<int>(std::llround(std::fabs(value - whole) * 86400000.0)) % 86400000;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
}

QString formatDateTime(const QString& format, const QDateTime& moment) {
    const QLocale locale = QLocale::system();
    const QDate d = moment.date();
    const QTime t = moment.time();
    QString out;
    // Survives spaces, colons and quoted text, while another field or literal clears it. With
    // "hh:mm" at 09:05 the colon leaves it set, so "mm" writes 05 and not the month.
    bool lastWasHour = false;
    qsizetype i = 0;
    // Counts how many characters from i on match c. Only the format side is lowered, so c must
    // already be lower case.
    auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < format.size() && format.at(i + n).toLower() == c) {
            ++n;
        }
        return n;
    };
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar lower = c.toLower();
        if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the format: the length -1 makes mid() run to the
            // end, and i then moves there too.
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        const qsizetype n = run(lower);
        // One or two letters give two digits, three or more the full year: 2007 is 07 for "yy" and
        // 2007 for "yyyy".
        if (lower == u'y') {
            out += n <= 2 ? QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'))
                          : QString::number(d.year());
        } else if (lower == u'm' && lastWasHour && n <= 2) {
            out += n == 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'))
                          : QString::number(t.minute());
        } else if (lower == u'm') {
            out += n == 1   ? QString::number(d.month())
                   : n == 2 ? QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'))
                   : n == 3 ? locale.monthName(d.month(), QLocale::ShortFormat)
                            : locale.monthName(d.month(), QLocale::LongFormat);
        } else if (lower == u'd') {
            out += n == 1   ? QString::number(d.day())
                   : n == 2 ? QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'))
                   : n == 3 ? locale.dayName(d.dayOfWeek(), QLocale::ShortFormat)
                            : locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
        } else if (lower == u'h') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0'))
                          : QString::number(t.hour());
        } else if (lower == u'n') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'))
                          : QString::number(t.minute());
        } else if (lower == u's') {
            out += n >= 2 ? QStringLiteral("%1").arg(t.second(), 2, 10, QLatin1Char('0'))
                          : QString::number(t.second());
        } else if (lower == u'z') {
            out += n >= 3 ? QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'))
                          : QString::number(t.msec());
        } else {
            out += format.mid(i, n > 0 ? n : 1);
            i += n > 0 ? n : 1;
            if (!c.isSpace() && c != u':') {
                lastWasHour = false;
            }
            continue;
        }
        lastWasHour = lower == u'h';
        i += n;
    }
    return out;
}

} // namespace lumeno::script
