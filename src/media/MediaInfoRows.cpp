/*
 * Turns the MediaInfo library's answer for one file into table rows, status first, with the
 * report's lines cut by the same parser as tool output.
 */
#include "MediaInfoRows.h"

#include "MediaInfoLibrary.h"

#include <QCoreApplication>

namespace lumeno::media {

namespace {

// The context of this file's shown texts in the catalogues.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lumeno::media::MediaInfoRows)
};

} // namespace

std::vector<process::TableRow> mediaInfoRows(const QString& fileName) {
    std::vector<process::TableRow> rows;
    const auto text = MediaInfoLibrary::read(fileName);
    if (!text) {
        rows.emplace_back(Texts::tr("MediaInfo Status"), Texts::tr("Error"));
        return rows;
    }
    // This speaks for the library alone: a file it could not read also gets here, with an empty
    // report.
    rows.emplace_back(Texts::tr("MediaInfo Status"), Texts::tr("OK"));
    rows.emplace_back(Texts::tr("Library version"), text->version);
    for (process::TableRow& row : process::rowsFromLines(process::outputLines(text->report))) {
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace lumeno::media
