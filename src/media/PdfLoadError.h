#pragma once

#include <QPdfDocument>
#include <QString>

namespace lumeno::media {

// The PDF engine's error codes (0 none … 8 XFA layout) and the message the user sees for each.
QString pdfErrorMessage(int engineCode);

// The engine code behind a QPdfDocument load error.
int engineErrorCode(QPdfDocument::Error error);

} // namespace lumeno::media
