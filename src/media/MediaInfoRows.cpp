/*
 * Puts a status row and the library version in front of the rows cut from the file's report. An
 * unreadable file still has the status OK with an empty report; only a library that cannot be
 * loaded gives Error.
 */
#include "MediaInfoRows.h"

#include "MediaInfoLibrary.h"

namespace lumeno::media {

std::vector<process::TableRow> mediaInfoRows(const QString& fileName) {
    std::vector<process::TableRow> rows;
    const auto text = MediaInfoLibrary::read(fileName);
    if (!text) {
        rows.emplace_back(QStringLiteral("MediaInfo Status"), QStringLiteral("Error"));
        return rows;
    }
    rows.emplace_back(QStringLiteral("MediaInfo Status"), QStringLiteral("OK"));
    rows.emplace_back(QStringLiteral("Library version"), text->version);
    for (process::TableRow& row : process::rowsFromLines(process::outputLines(text->report))) {
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace lumeno::media
