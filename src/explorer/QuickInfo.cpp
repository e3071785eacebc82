/*
 * Produces the short texts of the quick-info panel by two routes. Numeric camera values go through
 * the formatting functions, each of which handles one value and keeps no state. Rows of an
 * external tool's output already hold finished texts, and quickInfoFromRows sorts them into a
 * QuickInfo by their padded names. The two routes word some values differently, such as "F/5.7"
 * here and "f/" before the tool's own aperture text. Row order matters on the second route,
 * because later rows overwrite or extend earlier ones.
 */
#include "QuickInfo.h"

#include <QCoreApplication>
#include <cmath>
#include <map>

namespace lumeno::explorer {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    // Gives the class a tr() bound to this context. The table texts below are marked with the same
    // context string; if the two differed, their translations would not be found and the English
    // text would show.
    Q_DECLARE_TR_FUNCTIONS(lumeno::explorer::QuickInfo)
};

} // namespace

QStringList quickInfoArguments() {
    // Width stands before height because quickInfoFromRows builds the resolution in that order.
    // Both date options fill the same field, where the later row wins.
    return {QStringLiteral("-model"),
            QStringLiteral("-iso"),
            QStringLiteral("-ImageWidth"),
            QStringLiteral("-ImageHeight"),
            QStringLiteral("-ExposureTime"),
            QStringLiteral("-DateTimeOriginal"),
            QStringLiteral("-Artist"),
            QStringLiteral("-Copyright"),
            QStringLiteral("-ExposureCompensation"),
            QStringLiteral("-ExposureProgram"),
            QStringLiteral("-MeteringMode"),
            QStringLiteral("-FocalLength"),
            QStringLiteral("-Aperture"),
            QStringLiteral("-Flash"),
            QStringLiteral("-CreateDate")};
}

QString exposureTimeText(double seconds) {
    // Zero is taken out first, which also keeps it from the division at the end.
    if (seconds == 0.0) {
        return QStringLiteral("(manual)");
    }
    if (seconds >= 10.0) {
        return QString::asprintf("%.0fs", seconds);
    }
    if (seconds >= 1.0) {
        return QString::asprintf("%.1fs", seconds);
    }
    // Times under a second are shown as a fraction with a rounded denominator: 0.0166667 gives 1 /
    // 0.0166667, about 60, and so "1/60s".
    return QString::asprintf("1/%.0fs", 1.0 / seconds);
}

QString apertureText(double apexValue) {
    // Each unit of the value multiplies the f-number by the square root of two, hence the half in
    // the exponent: 3 gives 2 to the power 1.5, about 2.83, shown as "F/2.8".
    return QString::asprintf("F/%.1f", std::pow(2.0, apexValue * 0.5));
}

QString focalLengthText(double millimetres) {
    return QString::asprintf("%.1f mm", millimetres);
}

QString compensationText(double ev) {
    // Two decimals at most (thirds of a stop read as -0.33), without trailing zeros.
    QString text = QString::number(std::nearbyint(ev * 100.0) / 100.0, 'f', 2);
    // Two decimals are always written, so this loop stops at the decimal point at the latest and
    // zeros of the whole part survive: "10.00" becomes "10." and then "10", while "0.50" becomes
    // "0.5".
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    // A small negative value such as -0.001 rounds to minus zero, whose sign must not be shown.
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    return text + QStringLiteral(" EV");
}

namespace {

// The tables hold the English source texts and the translation happens at each lookup, so the
// static tables stay valid when the language changes. A value without an entry keeps its number:
// exposure program 12 reads "Unknown (12)".
QString fromTable(const std::map<long, const char*>& table, long value) {
    const auto found = table.find(value);
    if (found == table.end()) {
        return Texts::tr("Unknown (%1)").arg(value);
    }
    return Texts::tr(found->second);
}

} // namespace

QString exposureProgramText(long value) {
    static const std::map<long, const char*> table{
        {0, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Not defined")},
        {1, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Manual")},
        {2, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Program AE")},
        {3, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Aperture-priority AE")},
        {4, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Shutter speed priority AE")},
        {5, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Creative (slow speed)")},
        {6, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Action (high speed)")},
        {7, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Portrait")},
        {8, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Landscape")},
        {9, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Bulb")}};
    return fromTable(table, value);
}

QString meteringModeText(long value) {
    // Value 0 is a listed "Unknown" without a number, unlike a missing value: 7 gives "Unknown
    // (7)".
    static const std::map<long, const char*> table{
        {0, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Unknown")},
        {1, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Average")},
        {2, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Center-weighted average")},
        {3, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Spot")},
        {4, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Multi-spot")},
        {5, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Multi-segment")},
        {6, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Partial")},
        {255, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Other")}};
    return fromTable(table, value);
}

QString flashText(long value) {
    // The whole value is the key, so each combination needs its own entry and is not assembled
    // from parts. The red-eye entries lie 64 above their plain forms, as 25 "Auto; fired" and 89
    // "Auto; fired; red-eye reduction" show. An unlisted combination such as 17 reads "Unknown
    // (17)".
    static const std::map<long, const char*> table{
        {0, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "No flash")},
        {1, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Fired")},
        {5, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Fired; return not detected")},
        {7, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Fired; return detected")},
        {8, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "On; did not fire")},
        {9, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "On; fired")},
        {13, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "On; return not detected")},
        {15, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "On; return detected")},
        {16, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Off; did not fire")},
        {20, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Off; did not fire, return not detected")},
        {24, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Auto; did not fire")},
        {25, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Auto; fired")},
        {29, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Auto; fired; return not detected")},
        {31, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Auto; fired; return detected")},
        {32, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "No flash function")},
        {48, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Off, no flash function")},
        {65, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Fired; red-eye reduction")},
        {69,
         QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Fired; red-eye reduction; return not detected")},
        {71, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Fired; red-eye reduction; return detected")},
        {73, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "On; red-eye reduction")},
        {77, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "On; red-eye reduction, return not detected")},
        {79, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "On, red-eye reduction, return detected")},
        {80, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Off; red-eye reduction")},
        {88, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Auto; did not fire; red-eye reduction")},
        {89, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo", "Auto; fired; red-eye reduction")},
        {93, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo",
                               "Auto; fired; red-eye reduction; return not detected")},
        {95, QT_TRANSLATE_NOOP("lumeno::explorer::QuickInfo",
                               "Auto; fired; red-eye reduction, return detected")}};
    return fromTable(table, value);
}

QString captureDateText(const QDateTime& when, const QLocale& locale) {
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    // Midnight is taken to mean that only a date is known, so a picture really taken at 00:00:00
    // shows no time either.
    if (when.time() != QTime(0, 0)) {
        // The long time format without the time-zone part, which a camera date does not have.
        QString format = locale.timeFormat(QLocale::LongFormat);
        // Removing the zone letter can leave a space at the end, which trimmed() takes off:
        // "HH:mm:ss t" becomes "HH:mm:ss".
        format.remove(QLatin1Char('t'));
        text += QLatin1Char(' ') + when.time().toString(format.trimmed());
    }
    return text;
}

namespace {

QString padded(const char* description) {
    // "ISO" gets 29 spaces to fill the 32 characters. Without the padding the names would not
    // equal those of the rows, and the lookup would find nothing.
    return QString::fromLatin1(description).leftJustified(32, QLatin1Char(' '));
}

} // namespace

QuickInfo quickInfoFromRows(const std::vector<process::TableRow>& rows) {
    enum Field {
        Camera,
        Date,
        Iso,
        Aperture,
        Shutter,
        Compensation,
        Length,
        Width,
        Height,
        Author,
        Copyright,
        Flash,
        Program,
        Metering
    };
    // Built on the first call and shared by later ones. Two names lead to Date, so either tag can
    // supply it.
    static const std::map<QString, Field> byName{{padded("Camera Model Name"), Camera},
                                                 {padded("Date/Time Original"), Date},
                                                 {padded("Create Date"), Date},
                                                 {padded("ISO"), Iso},
                                                 {padded("Aperture"), Aperture},
                                                 {padded("Exposure Time"), Shutter},
                                                 {padded("Exposure Compensation"), Compensation},
                                                 {padded("Focal Length"), Length},
                                                 {padded("Image Width"), Width},
                                                 {padded("Image Height"), Height},
                                                 {padded("Artist"), Author},
                                                 {padded("Copyright"), Copyright},
                                                 {padded("Flash"), Flash},
                                                 {padded("Exposure Program"), Program},
                                                 {padded("Metering Mode"), Metering}};

    QuickInfo info;
    for (const auto& [name, value] : rows) {
        const auto found = byName.find(name);
        // Rows with other names are skipped, and a field without a matching row stays empty.
        if (found == byName.end()) {
            continue;
        }
        switch (found->second) {
        case Camera:
            info.camera = value;
            break;
        case Date:
            info.date = value;
            break;
        case Iso:
            // The tool's value comes without a unit here, so "200" becomes "ISO 200"; aperture and
            // compensation are completed in the same way.
            info.iso = QStringLiteral("ISO ") + value;
            break;
        case Aperture:
            info.aperture = QStringLiteral("f/") + value;
            break;
        case Shutter:
            info.shutter = value;
            break;
        case Compensation:
            info.compensation = value + QStringLiteral(" EV");
            break;
        case Length:
            info.focalLength = value;
            break;
        case Width:
            // Width replaces the text and height is added to it, so the width row has to come
            // first: 6000 and then 4000 give "6000x4000". A height alone gives "x4000".
            info.resolution = value;
            break;
        case Height:
            info.resolution += QLatin1Char('x') + value;
            break;
        case Author:
            info.author = value;
            break;
        case Copyright:
            info.copyright = value;
            break;
        case Flash:
            info.flash = value;
            break;
        case Program:
            info.exposureProgram = value;
            break;
        case Metering:
            info.metering = value;
            break;
        }
    }
    return info;
}

} // namespace lumeno::explorer
