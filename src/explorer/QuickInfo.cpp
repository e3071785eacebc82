/*
 * Produces the texts of the quick-info panel along two separate routes. One turns raw numbers into
 * text: the formatters for exposure, aperture, focal length, compensation and date, and the three
 * code tables behind fromTable. The other, quickInfoFromRows, takes rows whose values are already
 * worded and sorts them into a QuickInfo by their padded names, adding little more than a prefix
 * or unit. The functions keep no state between calls apart from constant lookup tables.
 */
#include "QuickInfo.h"

#include <cmath>
#include <map>

namespace lumeno::explorer {

QStringList quickInfoArguments() {
    // A tag asked for here reaches the panel only if quickInfoFromRows lists its description, so
    // the two lists change together. Width stands before height because the resolution text is
    // built in that order.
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
    // Tested first, since zero would otherwise fall through to the division at the end.
    if (seconds == 0.0) {
        return QStringLiteral("(manual)");
    }
    // Long times drop the fraction, so 12.4 reads "12s"; from 1 up to 10 one decimal stays, so 1
    // reads "1.0s".
    if (seconds >= 10.0) {
        return QString::asprintf("%.0fs", seconds);
    }
    if (seconds >= 1.0) {
        return QString::asprintf("%.1fs", seconds);
    }
    // Below one second the reciprocal is rounded to a whole number: 0.3 gives 3.33 and reads
    // "1/3s".
    return QString::asprintf("1/%.0fs", 1.0 / seconds);
}

QString apertureText(double apexValue) {
    // An APEX aperture is twice the base-2 logarithm of the f-number, hence the halving: 5 gives 2
    // to the power 2.5, about 5.66, and 4 gives "F/4.0".
    return QString::asprintf("F/%.1f", std::pow(2.0, apexValue * 0.5));
}

QString focalLengthText(double millimetres) {
    return QString::asprintf("%.1f mm", millimetres);
}

QString compensationText(double ev) {
    // Two decimals at most (thirds of a stop read as -0.33), without trailing zeros.
    QString text = QString::number(std::nearbyint(ev * 100.0) / 100.0, 'f', 2);
    // The text has a decimal point here, which stops the loop before it can eat zeros of the whole
    // part: "10.00" becomes "10." and then "10", while "0.50" becomes "0.5".
    while (text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    // A value such as -0.001 rounds to negative zero, whose sign must not show.
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    return text + QStringLiteral(" EV");
}

namespace {

// A code missing from the table still shows its number, so 10 as an exposure program reads
// "Unknown (10)".
QString fromTable(const std::map<long, const char*>& table, long value) {
    const auto found = table.find(value);
    if (found == table.end()) {
        return QStringLiteral("Unknown (%1)").arg(value);
    }
    return QString::fromLatin1(found->second);
}

} // namespace

QString exposureProgramText(long value) {
    static const std::map<long, const char*> table{{0, "Not defined"},
                                                   {1, "Manual"},
                                                   {2, "Program AE"},
                                                   {3, "Aperture-priority AE"},
                                                   {4, "Shutter speed priority AE"},
                                                   {5, "Creative (slow speed)"},
                                                   {6, "Action (high speed)"},
                                                   {7, "Portrait"},
                                                   {8, "Landscape"},
                                                   {9, "Bulb"}};
    return fromTable(table, value);
}

QString meteringModeText(long value) {
    // Code 0 has its own entry and reads plain "Unknown"; an unlisted code such as 7 reads
    // "Unknown (7)".
    static const std::map<long, const char*> table{
        {0, "Unknown"}, {1, "Average"},    {2, "Center-weighted average"},
        {3, "Spot"},    {4, "Multi-spot"}, {5, "Multi-segment"},
        {6, "Partial"}, {255, "Other"}};
    return fromTable(table, value);
}

QString flashText(long value) {
    // The value is looked up whole, not bit by bit, so each combination needs its own entry; 2 has
    // none and reads "Unknown (2)".
    static const std::map<long, const char*> table{
        {0, "No flash"},
        {1, "Fired"},
        {5, "Fired; return not detected"},
        {7, "Fired; return detected"},
        {8, "On; did not fire"},
        {9, "On; fired"},
        {13, "On; return not detected"},
        {15, "On; return detected"},
        {16, "Off; did not fire"},
        {20, "Off; did not fire, return not detected"},
        {24, "Auto; did not fire"},
        {25, "Auto; fired"},
        {29, "Auto; fired; return not detected"},
        {31, "Auto; fired; return detected"},
        {32, "No flash function"},
        {48, "Off, no flash function"},
        {65, "Fired; red-eye reduction"},
        {69, "Fired; red-eye reduction; return not detected"},
        {71, "Fired; red-eye reduction; return detected"},
        {73, "On; red-eye reduction"},
        {77, "On; red-eye reduction, return not detected"},
        {79, "On, red-eye reduction, return detected"},
        {80, "Off; red-eye reduction"},
        {88, "Auto; did not fire; red-eye reduction"},
        {89, "Auto; fired; red-eye reduction"},
        {93, "Auto; fired; red-eye reduction; return not detected"},
        {95, "Auto; fired; red-eye reduction, return detected"}};
    return fromTable(table, value);
}

QString captureDateText(const QDateTime& when, const QLocale& locale) {
    QString text = locale.toString(when.date(), QLocale::ShortFormat);
    // The comparison is exact: one second past midnight already brings the time back.
    if (when.time() != QTime(0, 0)) {
        // The long time format without the time-zone part, which a camera date does not have.
        QString format = locale.timeFormat(QLocale::LongFormat);
        // Each t goes, which covers both the short "t" and the long "tttt" form; "HH:mm:ss t"
        // leaves a trailing space that trimmed() takes off below.
        format.remove(QLatin1Char('t'));
        text += QLatin1Char(' ') + when.time().toString(format.trimmed());
    }
    return text;
}

namespace {

// Pads on the right and never cuts: "ISO" gets 29 spaces, and a name longer than 32 characters
// would stay whole.
QString padded(const char* description) {
    return QString::fromLatin1(description).leftJustified(32, QLatin1Char(' '));
}

} // namespace

// Goes through the rows once, in order. Rows with other names are skipped, and a field without a
// row stays empty.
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
    // Built once, on the first call. Both date descriptions lead to the same field, so when both
    // rows are present the later one decides the date shown.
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
            // The prefix is added only when the row exists, so a picture without the value shows
            // an empty field and not a bare "ISO".
            info.iso = QStringLiteral("ISO ") + value;
            break;
        case Aperture:
            info.aperture = QStringLiteral("f/") + value;
            break;
        case Shutter:
            info.shutter = value;
            break;
        case Compensation:
            // The value is kept as text and not parsed, so "-1/3" becomes "-1/3 EV".
            info.compensation = value + QStringLiteral(" EV");
            break;
        case Length:
            info.focalLength = value;
            break;
        case Width:
            // Width sets the text and height appends to it, so the width row has to come first:
            // 6000, then 4000, gives "6000x4000". In the other order the width would overwrite the
            // height.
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
