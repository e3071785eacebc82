#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace lumeno::core {

// One setting of a scanner as the option dialog shows and edits it.
struct ScannerOption {
    enum class Kind { Switch, Number, Choice, Text };

    QString name;  // the scanner's own name ("resolution")
    QString title; // shown to the user
    Kind kind = Kind::Text;
    QVariant value;      // bool, double or QString by kind
    QStringList choices; // for Choice
    double minimum = 0;  // for Number
    double maximum = 0;
    int decimals = 0;
};

} // namespace lumeno::core
