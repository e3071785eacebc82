#pragma once

#include "process/ToolOutputRows.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

namespace lumeno::explorer {

// The texts of the quick-info panel; an empty text is an empty field.
struct QuickInfo {
    QString camera;
    QString resolution;
    QString date;
    QString iso;
    QString aperture;
    QString shutter;
    QString compensation;
    QString focalLength;
    QString flash;
    QString exposureProgram;
    QString metering;
    QString author;
    QString copyright;

    bool operator==(const QuickInfo&) const = default;
};

// The external tool's tag options of a quick-info read, in order; the file's path follows them.
QStringList quickInfoArguments();

// Texts of the camera values as the built-in reader shows them.
QString exposureTimeText(double seconds);    // 0 "(manual)", 15 "15s", 2.5 "2.5s", 0.004 "1/250s"
QString apertureText(double apexValue);      // 5 "F/5.7"
QString focalLengthText(double millimetres); // 50 "50.0 mm"
QString compensationText(double ev);         // -0.33 "-0.33 EV", 0 "0 EV"
QString exposureProgramText(long value);
QString meteringModeText(long value);
QString flashText(long value);
// Short date and long time of `locale`; the time is left out at exactly midnight.
QString captureDateText(const QDateTime& when, const QLocale& locale = QLocale::system());

// The panel filled from table rows: names are compared exactly with the tool's descriptions
// padded to 32 characters; a later matching row overwrites an earlier one.
QuickInfo quickInfoFromRows(const std::vector<process::TableRow>& rows);

} // namespace lumeno::explorer
