#pragma once

class QPdfDocument;
class QPrinter;

namespace lumeno::media {

// Prints the pages of `document` that `printer` asks for (its from-to range, every page when it
// names none) one per sheet, each rendered at the printer's resolution (at most 300 dots per
// inch) and scaled to fit the paper with its aspect kept. Throws core::UserError when the
// printing system refuses the job.
void printPdfDocument(QPdfDocument& document, QPrinter& printer);

} // namespace lumeno::media
