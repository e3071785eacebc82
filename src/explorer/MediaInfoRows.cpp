/*
 * Turns the library's report on one file into table rows: a status row first, then the library
 * version and the report's own rows, or the error status alone when nothing could be read.
 */
#include "MediaInfoRows.h"

#include "MediaInfoLibrary.h"

namespace lumeno::explorer {

std::vector<TableRow> mediaInfoRows(const QString& fileName) {
    std::vector<TableRow> rows;
    const auto text = MediaInfoLibrary::read(fileName);
    if (!text) {
        rows.emplace_back(QStringLiteral("MediaInfo Status"), QStringLiteral("Error"));
        return rows;
    }
    rows.emplace_back(QStringLiteral("MediaInfo Status"), QStringLiteral("OK"));
    rows.emplace_back(QStringLiteral("Library version"), text->version);
    for (TableRow& row : rowsFromLines(outputLines(text->report))) {
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace lumeno::explorer
