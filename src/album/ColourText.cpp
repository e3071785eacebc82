/*
 * Converts between QColor and hexadecimal text; what colourToText writes for an opaque colour,
 * textToColour reads back unchanged.
 */
#include "ColourText.h"

namespace lumeno::album {

QString colourToText(const QColor& colour) {
    if (!colour.isValid()) {
        return {};
    }
    return QStringLiteral("#%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QColor textToColour(const QString& text, const QColor& fallback) {
    qsizetype i = text.startsWith(QLatin1Char('#')) ? 1 : 0;
    const qsizetype begin = i;
    // The run takes in letters that are not hexadecimal too, so "#fffx" counts four characters and
    // gives the fallback instead of white, while "#fff;" stops at the semicolon.
    while (i < text.size() && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('_'))) {
        ++i;
    }
    const QString digits = text.mid(begin, i - begin);
    if (digits.size() != 3 && digits.size() != 6) {
        return fallback;
    }
    int value[6] = {};
    for (qsizetype k = 0; k < digits.size(); ++k) {
        const QChar c = digits[k];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            value[k] = c.unicode() - '0';
        } else if (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')) {
            value[k] = c.toLower().unicode() - 'a' + 10;
        } else {
            return fallback;
        }
    }
    if (digits.size() == 3) {
        // One digit stands for a doubled pair, d * 16 + d = d * 17: "#f80" gives 255, 136, 0.
        return QColor(value[0] * 17, value[1] * 17, value[2] * 17);
    }
    // "#1a2B3c" gives 1 * 16 + 10 = 26, then 43 and 60.
    return QColor(value[0] * 16 + value[1], value[2] * 16 + value[3], value[4] * 16 + value[5]);
}

} // namespace lumeno::album
