#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace lumeno::process {

// One row of the metadata table: (Name, Value).
using TableRow = std::pair<QString, QString>;

// A tool output line cut at every ": ": the name is the first piece, the value the second (a
// value holding ": " is cut there; a line without it has an empty value). Names keep padding.
TableRow splitToolLine(const QString& line);

// The rows of a whole output text, one per line in order (the text's final line break, if any,
// ends the last line rather than adding an empty one).
std::vector<TableRow> rowsFromLines(const QStringList& lines);
QStringList outputLines(const QString& text);

} // namespace lumeno::process
