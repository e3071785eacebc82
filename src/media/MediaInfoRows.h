#pragma once

#include "process/ToolOutputRows.h"

#include <QString>
#include <vector>

namespace lumeno::media {

// The rows of the metadata table for "Show Media Information": "MediaInfo Status" ("OK" or, when
// the library cannot be loaded, "Error" and nothing more), "Library version", then one row per
// line of the library's report, cut at ": " as the tool output is.
std::vector<process::TableRow> mediaInfoRows(const QString& fileName);

} // namespace lumeno::media
