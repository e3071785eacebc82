#include "ToolOutputRows.h"

namespace lumeno::process {

TableRow splitToolLine(const QString& line) {
    const QStringList pieces = line.split(QStringLiteral(": "));
    return {pieces.value(0), pieces.value(1)};
}

std::vector<TableRow> rowsFromLines(const QStringList& lines) {
    std::vector<TableRow> rows;
    rows.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines) {
        rows.push_back(splitToolLine(line));
    }
    return rows;
}

QStringList outputLines(const QString& text) {
    // As a memo holds text: lines end at CR LF or LF; a final line break adds no line.
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (normalised.isEmpty()) {
        return {};
    }
    if (normalised.endsWith(QLatin1Char('\n'))) {
        normalised.chop(1);
    }
    return normalised.split(QLatin1Char('\n'));
}

} // namespace lumeno::process
